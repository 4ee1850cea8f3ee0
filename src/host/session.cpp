/*
 * Runs the game together with its desktop services and the overlay that can cover it. A call of
 * RunFrame runs the game if no view is open, then the overlay. Services ask for views and notices
 * through the callbacks that ConnectServices sets. The engine is paused while hidden_ is set or
 * coveredGame_ holds a picture, so UpdatePause must follow when either changes.
 */
#include "host/session.h"

#include "host/overlays/profile_views.h"
#include "host/overlays/video_clip.h"

namespace host {
namespace {

using services::Localized;

// Language() picks a text by its position, with the same index that RunOverlay uses for
// kLanguageCodes, so the translations must stay in that order.
constexpr Localized kDeadLink{"Bu bağlantı kullanılamıyor.",
                              "This link is not available.",
                              "Este enlace no está disponible.",
                              "Este link não está disponível.",
                              "Ce lien n'est pas disponible.",
                              "Эта ссылка недоступна.",
                              "此链接不可用。",
                              "このリンクは利用できません。"};
constexpr Localized kCannotSave{"İlerlemen şu anda kaydedilemiyor.",
                                "Your progress cannot be saved right now.",
                                "Ahora no se puede guardar tu progreso.",
                                "Não é possível salvar seu progresso agora.",
                                "Impossible d'enregistrer votre progression.",
                                "Сейчас не удаётся сохранить прогресс.",
                                "暂时无法保存进度。",
                                "現在、進行状況を保存できません。"};

}  // namespace

// Members are built in the order of the class: device_ must stay before analytics_, which takes
// it, and game_ after the services, so that it is destroyed before them.
Session::Session(const Surroundings& surroundings, platform::PixelSize window, std::uint64_t seed,
                 const services::Settings& settings)
    : window_(window),
      store_(surroundings.folder / "preferences.db"),
      device_(surroundings.desktop),
      analytics_(surroundings.folder, device_, seed, surroundings.journal),
      profile_(surroundings.folder / "profile.json", surroundings.journal),
      overlay_(surroundings.textMeasurer, window) {
    const platform::Platform services{store_,
                                      surroundings.textMeasurer,
                                      surroundings.audio,
                                      web_,
                                      videos_,
                                      analytics_,
                                      profile_,
                                      surroundings.notifications,
                                      device_};
    game_ = std::make_unique<app::Game>(services, window, seed, settings);
    // Comes last because the callbacks reach into game_ for resources and the language.
    ConnectServices();
}

void Session::ConnectServices() {
    store_.onFailure = [this] { Notify(kCannotSave); };
    device_.onDeadLink = [this] { Notify(kDeadLink); };
    videos_.onShow = [this] { overlay_.Open(VideoClip(Context(), videos_.onRewarded)); };
    profile_.onShowLeaderboards = [this] { overlay_.Open(LeaderboardsView(Context(), profile_.Kept())); };
    profile_.onShowAchievements = [this] { overlay_.Open(AchievementsView(Context(), profile_.Kept())); };
}

platform::Input& Session::GetInput() {
    return overlay_.HasView() ? overlay_.GetInput() : game_->engine.input;
}

void Session::Resize(platform::PixelSize window) {
    window_ = window;
    game_->engine.screen.SetWindowSize(window);
    overlay_.Resize(window);
    FitCoveredGame();
}

void Session::SetHidden(bool hidden) {
    hidden_ = hidden;
    if (hidden) overlay_.GetInput().CancelTouches();
    UpdatePause();
}

void Session::RunFrame(float seconds) {
    web_.Poll();
    // Under an open view the web client is still polled, but answers to sign-in requests wait with
    // the game.
    if (!overlay_.HasView()) {
        profile_.Poll();
        game_->engine.RunFrame(seconds);
    }
    RunOverlay(seconds);
}

void Session::RunOverlay(float seconds) {
    // The game frame that just ran may have opened the view. Its picture is taken once, and kept
    // until the view closes.
    if (overlay_.HasView() && !coveredGame_) {
        coveredGame_ = game_->engine.LastFrame();
        UpdatePause();
    }
    overlay_.RunFrame(seconds, services::kLanguageCodes[Language()]);
    if (auto closed = overlay_.TakeClosedView()) {
        // The game is resumed before OnClosed, and the view is destroyed before ReleaseUnused, so
        // that resources it still holds can count as unused.
        coveredGame_.reset();
        UpdatePause();
        closed->OnClosed();
        closed.reset();
        game_->engine.resources.ReleaseUnused();
        // At once, so that a reward is stored and the game fits a window that has changed meanwhile.
        game_->engine.RunFrame(0);
    }
}

void Session::UpdatePause() {
    const bool paused = hidden_ || coveredGame_.has_value();
    // The engine hears of changes alone. If a view opens, the window is hidden and shown again,
    // and the view closes, SetPaused is called twice: true, then false.
    if (std::exchange(paused_, paused) != paused) game_->engine.SetPaused(paused);
}

void Session::FitCoveredGame() {
    if (!coveredGame_) return;
    // The held picture keeps its size from when it was taken; a new window size changes just its
    // mapping to the window.
    platform::Screen screen(coveredGame_->size);
    screen.Freeze();
    screen.SetWindowSize(window_);
    coveredGame_->toWindow = screen.ToWindow();
}

Frame Session::LastFrame() const {
    return {window_, coveredGame_ ? *coveredGame_ : game_->engine.LastFrame(), overlay_.LastFrame(),
            coveredGame_.has_value()};
}

services::LanguageIndex Session::Language() const {
    return services::StoredLanguage(game_->engine.prefs);
}

ViewContext Session::Context() {
    return {game_->engine.resources, Language(), device_.UserLocale()};
}

void Session::Notify(const Localized& text) {
    overlay_.Notify(game_->engine.resources, text[Language()]);
}

}  // namespace host

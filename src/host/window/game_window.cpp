/*
 * Opens the game's window and drives the session in it. Each round of Run handles the waiting
 * events, then either advances, draws and sleeps until the next frame is due, or, while the window
 * is hidden, only waits and polls the reminders. FollowWindow is the one place that passes the
 * window's size, display and visibility on to the controls, the desktop and the session. Advance
 * also works before there is a window, and the constructor relies on that.
 */
#include "host/window/game_window.h"

#include <random>
#include <stdexcept>
#include <thread>

#include "host/window/icon.h"

namespace host {
namespace {

using platform::PixelSize;

constexpr double kShareOfDesktopHeight = 0.9;
constexpr double kPortrait = 9.0 / 16;
constexpr PixelSize kSmallestWindow{180, 180};
/// Our own pace is a little faster than the display's, so that it gives way to vsync where there is one.
constexpr double kShareOfRefresh = 0.99;
/// How often a minimised window looks for reminders.
constexpr int kIdleMilliseconds = 500;

// Called for the argument that starts SDL's video, so that the hints are in place before it.
// Touches must not come as mouse events too, or Controls would count each one twice.
Uint32 VideoForPlayer() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Blackjack");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL settles for a driver that shows nothing. `SDL_VIDEODRIVER` still overrides this.
    std::string drivers = std::getenv("DISPLAY") ? "x11," : "";
    if (std::getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    // SDL tries the list from left to right: with both variables set it is "x11,wayland,kmsdrm",
    // with neither just "kmsdrm".
    SDL_SetHint(SDL_HINT_VIDEODRIVER, (drivers + "kmsdrm").c_str());
    return SDL_INIT_VIDEO;
}

PixelSize FirstSize(const WindowOptions& options) {
    // The page's size stays in place if SDL cannot tell the display's bounds. A desktop 1080 high
    // gives a window 972 high and 972 * 9 / 16, rounded to 547, wide.
    SDL_Rect desktop{0, 0, kPage.width, kPage.height};
    SDL_GetDisplayBounds(0, &desktop);
    if (options.fullscreen) return {desktop.w, desktop.h};
    const double height = desktop.h * kShareOfDesktopHeight;
    return options.size.value_or(
        PixelSize{platform::RoundToInt(height * kPortrait), platform::RoundToInt(height)});
}

std::uint64_t SeedFromSystem() {
    // The device yields fewer than 64 bits per call; the distribution draws as often as it takes
    // to fill the seed.
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

std::chrono::sys_seconds SystemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void SetIcon(SDL_Window* window, std::vector<std::uint8_t> icon) {
    // The surface borrows the pixels of `icon`, which therefore has to outlive it. SDL makes its
    // own copy for the window.
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.data(), kIconSide, kIconSide, 32, kIconSide * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

GameWindow::Display::Display() : video(VideoForPlayer()) {
    if (!video) throw std::runtime_error("There is no display to open the window on.");
}

// Members are built in the order of their declaration, not of this list: the display comes first,
// so a missing one throws before the others exist, and goes last, after the window and renderer in
// `graphics_`.
GameWindow::GameWindow(const WindowOptions& options)
    : folder_(options.dataDir),
      size_(FirstSize(options)),
      reminders_(folder_ / "reminders.json", notifier_, SystemTime),
      session_({folder_, typesetter_, mixer_, reminders_, desktop_}, size_, SeedFromSystem(),
               options.settings) {
    // The boot frame loads the menu, whose pictures are then painted while the window opens.
    Advance(0);
    Open(options);
}

void GameWindow::Open(const WindowOptions& options) {
    auto icon = std::async(std::launch::async, PaintIcon, "ic_launcher");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    graphics_ = Graphics::Open(size_, flags, SDL_RENDERER_PRESENTVSYNC);
    // A window asked for at 100 by 150 gets that as its minimum, since SDL would otherwise enlarge
    // it to 180 by 180.
    SDL_SetWindowMinimumSize(graphics_.window.get(), std::min(kSmallestWindow.width, size_.width),
                             std::min(kSmallestWindow.height, size_.height));
    SetIcon(graphics_.window.get(), icon.get());
    renderer_.Attach(graphics_.renderer.get());
    FollowWindow();
}

void GameWindow::Run() {
    // Starting the clock here keeps the time spent on opening the window out of the first frame.
    lastFrame_ = nextFrame_ = Clock::now();
    for (HandleEvents(); !closing_ && !session_.GetDevice().WantsQuit(); HandleEvents()) {
        if (hidden_) {
            Idle();
        } else {
            ShowFrame();
            AwaitNextFrame();
        }
    }
    session_.Close();
}

void GameWindow::HandleEvents() {
    bool windowChanged = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL also reports SIGINT and SIGTERM this way.
        closing_ |= event.type == SDL_QUIT;
        windowChanged |= event.type == SDL_WINDOWEVENT;
        controls_.Handle(event);
    }
    // Dragging an edge sends many window events; one look after the last of them is enough.
    if (windowChanged) FollowWindow();
}

void GameWindow::FollowWindow() {
    SDL_Window* window = graphics_.window.get();
    PixelSize points;
    PixelSize pixels;
    SDL_GetWindowSize(window, &points.width, &points.height);
    SDL_GetRendererOutputSize(graphics_.renderer.get(), &pixels.width, &pixels.height);
    controls_.SetWindowSize(points, pixels);
    // An empty size is ignored, so the session keeps the last usable one.
    if (pixels != size_ && pixels.width > 0 && pixels.height > 0) session_.Resize(size_ = pixels);

    const int display = SDL_GetWindowDisplayIndex(window);
    // The new number has to be stored before RefreshRate, which reads it. A negative index means
    // that SDL could not tell, and the old display stands.
    if (display >= 0 && std::exchange(desktop_.display, display) != display) {
        session_.GetEngine().device.SetTargetFrameRate(desktop_.RefreshRate());
    }
    hidden_ = (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    session_.SetHidden(hidden_);
}

void GameWindow::Advance(float seconds) {
    controls_.BeginFrame(seconds);
    session_.RunFrame(seconds);
    reminders_.Poll();
    // Changes are taken after the session has run, so that those made in this frame are prepared
    // before it is drawn.
    renderer_.Prepare(session_.LastFrame(), session_.GetEngine().resources.TakeChanges());
}

void GameWindow::Draw() {
    renderer_.Draw(session_.LastFrame());
    SDL_RenderPresent(graphics_.renderer.get());
}

void GameWindow::ShowFrame() {
    const Clock::time_point now = Clock::now();
    Advance(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
    Draw();
}

void GameWindow::AwaitNextFrame() {
    // At 60 frames a second the period is 0.99 / 60, or 16.5 ms, against the display's 16.7. After
    // a frame of 40 ms the due time has passed, so it moves up to now and the sleep ends at once.
    const std::chrono::duration<double> period(kShareOfRefresh / session_.GetDevice().TargetFrameRate());
    // A late frame is not made up for.
    nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void GameWindow::Idle() {
    // Given no event to fill, SDL leaves the one that ends the wait in the queue for HandleEvents.
    SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
    reminders_.Poll();
    // Otherwise the first frame after the window returns would last as long as it was hidden.
    lastFrame_ = nextFrame_ = Clock::now();
}

}  // namespace host

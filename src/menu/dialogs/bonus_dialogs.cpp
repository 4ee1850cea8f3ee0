/*
 * Draws the daily and the earned bonus dialogs afresh on each call and acts on a press in that
 * same call. Both hand their text to DrawCelebration, which lays it over the rays, and then ask
 * YesButton whether to close. The wording comes from the tables below, picked by the menu's
 * language and filled with figures from its economy. Tint and zoom are held in local variables and
 * last until the scope ends, so the order of the statements decides what they affect.
 */
#include "menu/dialogs/dialogs.h"
#include "menu/widgets.h"

namespace menu {
namespace {

// The amount, the level and the greeting.
constexpr Localized kHolidayMessage{
    "%3\n<color=lime>%1*</color>'lik Özel Bonusun Hesabına Yüklendi!",
    "%3\nYour <color=lime>$%1</color> Special Bonus Is Here!",
    "%3\n¡Tu bono especial de <color=lime>$%1</color> ya está aquí!",
    "%3\nO Seu Bónus Especial de <color=lime>$%1</color> Chegou!",
    "%3\nVotre Bonus Spécial De <color=lime>$%1</color> Est Arrivé!",
    "%3\nВаш Особый Бонус <color=lime>$%1</color> Уже Здесь!",
    "%3\n您的<color=lime>%1</color>美元特别奖励已经到位！",
    "%3\n特別ボーナスの<color=lime>%1</color>ドルが届きました！",
};
// Receives the same three values as the holiday text but uses just the amount.
constexpr Localized kFridayMessage{
    "Bugün Cuma!\n<color=lime>%1 *</color>'lik Cuma Bonusun Hesabına Yüklendi!",
    "It's Friday!\nYour <color=lime>$%1</color> Friday Bonus Is Here!",
    "¡Es viernes!\nTu bono de <color=lime>$%1</color> de viernes ya está aquí.",
    "É Sexta-feira!\nO Bónus de Sexta-feira de <color=lime>$%1</color> Chegou!",
    "C'est Vendredi!\nVotre Bonus Du Vendredi De <color=lime>$%1</color> Est Arrivé!",
    "Сегодня Пятница!\n Ваш Пятничный Бонус <color=lime>$%1</color> Уже Здесь!",
    "星期五！\n您的<color=lime>%1</color>美元周五奖励已经到位！ ",
    "今日は金曜日です。\n金曜日のボーナス<color=lime>%1</color>ドルが届きました！",
};
// The amount is %1 and the level %2. Placeholders go by number and not by position, so a
// translation may name the level first, as the Japanese one does.
constexpr Localized kDailyMessage{
    "<color=lime>%1 *</color>'lik %2. Seviye Günlük Bonusun Hesabına Yüklendi!",
    "Your <color=lime>$%1</color> Level %2 Daily Bonus Is Here!",
    "Tu bono diario de Nivel %2 de <color=lime>$%1</color> ya está aquí!",
    "O Bónus Diário do Nível %2 de <color=lime>$%1</color> Chegou!",
    "Votre Bonus Quotidien De <color=lime>$%1</color> Est Arrivé!",
    "Ваш Ежедневный Бонус <color=lime>$%1</color> %2-го Уровня Уже Здесь!",
    "您的<color=lime>%1</color>美元每日%2级奖励已经到位！",
    "レベル%2で毎日<color=lime>%1</color>ドル受け取れます！",
};
// The order is that of the other tables: Turkish, English, Spanish, Portuguese, French, Russian,
// Chinese, Japanese. The language serves as the index, so a text in the wrong place would show up
// in another language.
constexpr Localized kCollect{"TOPLA",     "COLLECT", "RECLAMAR", "RECOLHER",
                             "RÉCUPÉRER", "ПРИНЯТЬ", "收集奖励", "受け取る"};
constexpr Localized kInstallTip{
    "Diğer oyunlarımızdan yükleyerek\n<color=lime>bonuslarını katla!</color>",
    "<b>Tap</b> here to <color=lime><b>multiply your bonuses</b></color>\nby downloading our other games.",
    "¡Descargar Otro Juego!\n<color=lime>¡Dobla tu bono!</color>",
    "Baixar Outro Jogo!\n<color=lime>Duplique</color> o seu bônus!",
    "Télécharger Un Autre Jeu!\n<color=lime>Doublez</color> votre bonus!",
    "Скачать другие игры!\n<color=lime>Двойной</color> бонус!",
    "下载其 他游戏！\n加倍您的奖金！",
    "他のゲー ムを遊ぶ！\nあなたのボーナスを倍増！",
};
/// The amount, the balance, and a gap between lines.
constexpr Localized kEarnedMessage{
    "Tebrikler!\n<color=lime>%1 *</color> kazandın!\nBakiye: %2 *",
    "Congrats!%3You earned <color=lime>$%1!</color>\nBalance: $%2",
    "¡Felicidades!\nTe ganaste<color=lime> $%1.</color>\nTu Saldo: $%2",
    "Parabéns!\nGanhou<color=lime> $%1.</color>\n O Seu Saldo: $%2",
    "Bravo!\nGagné<color=lime> $%1.</color>\nVotre Solde: $%2",
    "Поздравляем!\nВы получили<color=lime> $%1.</color>\nВаш Баланс: $%2",
    "恭喜！\n您赚取<color=lime>%1</color>美元。\n您的余额： $%2",
    "おめでとう！\n<color=lime>%1</color>ドル稼ぎました。\n現在の残高: $%2",
};

// A special message wins over Friday, and Friday over the ordinary text: on a Friday with a
// greeting set, the holiday text appears. All three get the same values in the same order, so %1
// is the amount in each.
std::string DailyMessage(const Menu& menu) {
    const DailyBonus& daily = menu.economy.daily;
    const Localized& ordinary = daily.friday ? kFridayMessage : kDailyMessage;
    return Fill(
        (daily.specialMessage.empty() ? ordinary : kHolidayMessage)[menu.language],
        {menu.FormatNumber(daily.bonus), std::to_string(menu.economy.currentLevel), daily.specialMessage});
}

/// The rays behind the falling chips, and the words between them and the button.
void DrawCelebration(Menu& menu, const ChipRain& rain, double sunburstY, std::string_view message) {
    const Layout& at = menu.layout;
    // The rays go first so that the words lie on top. Places and sizes are shares of the layout's
    // height, which keeps the parts together in a window of another size.
    DrawSunburst(menu, {at.cx, sunburstY}, 0.39 * at.h, -1, rain.SunburstAlpha());
    menu.gui.Label(at.Centered(0.505 * at.h, at.h / 2, 0.19 * at.h), menu.styles.InsuranceBox(), message);
}

void DrawInstallTip(Menu& menu) {
    const Layout& at = menu.layout;
    {
        // A twentieth of the menu's fade leaves the button a faint patch that still takes presses.
        // The inner scope ends this tint before the label, which would otherwise be as faint.
        const auto tint = menu.Tint(menu.fades.alpha / 20);
        if (menu.gui.Button(at.Centered(0.93 * at.h, 1.2 * at.w, 0.1 * at.h), menu.styles.white))
            menu.DownloadOtherApp(menu.data.settings.otherGamesLink);
    }
    // The added line breaks carry a size tag of their own, so the space they take is set apart
    // from the size of the words.
    menu.gui.Label(at.Centered(0.975 * at.h, at.w), menu.styles.EarnChipLabel().Sized(at.HeightOver(60)),
                   std::string(kInstallTip[menu.language]) + SizeTag(at.HeightOver(150), "\n\n"));
}

}  // namespace

void DrawDailyBonusDialog(Menu& menu) {
    const Layout& at = menu.layout;
    // Set before anything is drawn, so the toast and the install tip fade along with the dialog.
    // The zoom starts after those two and leaves them at their size.
    const auto tint = menu.Tint(menu.dialogs.dailyBonus.alpha);
    DrawTopToast(menu);
    if (menu.economy.showInstallTip) DrawInstallTip(menu);
    const auto zoom = menu.ZoomPanel();
    DrawCelebration(menu, menu.dailyRain, 0.15 * at.h + 1.7 * at.u, DailyMessage(menu));
    menu.gui.Label(Rect::At({at.mid, 0.86 * at.h}), menu.styles.EarnChipLabel().Sized(at.HeightOver(35)),
                   kCollect[menu.language]);
    // Until the button is pressed the dialog only draws; the bonus is collected on the press, just
    // before closing.
    if (!YesButton(menu, 0.71 * at.h, 0.12 * at.h)) return;
    menu.economy.CollectDailyBonus();
    menu.Close(menu.dialogs.dailyBonus, menu.sounds.chaching);
}

void DrawEarnedBonusDialog(Menu& menu) {
    const Layout& at = menu.layout;
    DrawTopToast(menu);
    // Here the toast has been drawn already, so unlike in the daily dialog it does not fade with
    // the rest.
    const auto tint = menu.Tint(menu.dialogs.earnedBonus.alpha);
    const auto zoom = menu.ZoomPanel();
    // The balance is read on each call, so the text follows it while the dialog is open. The third
    // value, a gap with its own size, is used by the English text alone; the others have a plain
    // line break there.
    DrawCelebration(menu, menu.earnedRain, 0.15 * at.h + 1.8 * at.u,
                    Fill(kEarnedMessage[menu.language], {menu.FormatNumber(menu.economy.earnedBonusAmount),
                                                         menu.FormatNumber(menu.economy.Balance()),
                                                         SizeTag(at.HeightOver(25) / 3.5, "\n\n")}));
    // Nothing is collected here: this dialog just reports an amount that the economy holds, and
    // the press does no more than close it with a sound.
    if (YesButton(menu, 0.72 * at.h, 0.14 * at.h)) menu.Close(menu.dialogs.earnedBonus, menu.sounds.chaching);
}

}  // namespace menu

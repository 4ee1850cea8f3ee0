/*
 * Prepares the figures of the statistics screen and carries out the resets the player chooses. The
 * graphs and the lifetime list are computed afresh from the preferences at each call, so they show
 * a reset as soon as they are built again. Counters are stored as plain integers and chip amounts
 * as longs, and a reset has to use the same form as the reader. ApplyResets runs the chosen resets
 * and then reports the new state once.
 */
#include "menu/rules/statistics.h"

#include "services/earnings.h"
#include "services/long_preference.h"
#include "services/number_text.h"

namespace menu {
namespace {

using services::GetLong;
using services::kGraphColumns;
using services::SetLong;

constexpr Localized kTotalTime{"Toplam Süre", "Total Time",  "Tiempo Total", "Tiempo Total",
                               "Temps Total", "Общее Время", "总时间",       "合計時間"};
constexpr Localized kTotalBet{"Toplam Bahis", "Total Bet",    "Apuesta Total", "Aposta Total",
                              "Mise Totale",  "Общая Ставка", "总赌注",        "ベット合計"};
constexpr Localized kHighestCash{"En Yüksek Paran", "Highest Cash",      "Myr. Suma de Din.", "Maior Prémio",
                                 "Plus Haut Solde", "Наибольшие Деньги", "最高的现金",        "最高額"};
constexpr Localized kAverageBet{"Ortalama Bahsin", "Average Bet",    "Apuesta Promedio", "Aposta Média",
                                "Mise Moyenne",    "Средняя Ставка", "平均投注",         "平均ベット"};
// Heads a decimal number, not a percentage like the ratios that follow.
constexpr Localized kHitsPerRound{"Kart Alma / El",  "Hit / Round", "Pedidas / Ronda", "Pedir / Ronda",
                                  "Tirage / Manche", "Еще / Сдача", "命中/轮",         "ヒット/ラウンド"};
// This label and the next four head percentages of the rounds played.
constexpr Localized kWinRatio{"Galibiyet Oranın",
                              "Win Ratio",
                              "Prop. de Victorias",
                              "Taxa de Vitórias",
                              "Ratio Victoire",
                              "RКоэф. Побед",
                              "胜率",
                              "勝率"};
constexpr Localized kBlackjackRatio{"Yirmibir Oranın",   "Blackjack Ratio",   "Prop. de Blackjack",
                                    "Taxa de Blackjack", "Ratio Blackjack",   "RКоэф. Блэкджека",
                                    "二十一点比率",      "ブラックジャック率"};
constexpr Localized kSurrenderRatio{
    "Teslim Oranın", "Surrender Ratio", "Prop. de Rendidas", "Taxa de Desistência", "Ratio Abandon",
    "RКоэф. Отказа", "分流率",          "サレンダー率"};
constexpr Localized kDoubleRatio{"Katlama Oranın", "Doubledown Ratio", "Prop. de dobles", "Taxa de Dobrar",
                                 "Ratio Doubler",  "RКоэф. Дабла",     "双倍下注比率",    "ダブルダウン率"};
constexpr Localized kSplitRatio{"Ayırma Oranın",   "Split Ratio",      "Prop. de Divididas",
                                "Taxa de Divisão", "Ratio Séparation", "RКоэф. Сплита",
                                "分流比",          "スプリット率"};
constexpr Localized kBestStreak{
    "En Uzun Seri",          "Best Win Streak",    "Mejor Racha Gan.", "Maior Vitória Seguida",
    "Meilleure Série Vict.", "Лучшая Пол. Выигр.", "最佳连胜",         "最強のステーク"};
constexpr Localized kCountedCards{
    "Sayılan Kart",    "Counted Cards", "Cartas Contadas", "Cartas Contadas", "Cartes Comptées",
    "Подсчита. Карты", "算牌",          "計算済カード"};

std::string MonthAndDay(const platform::Device& device, int daysAgo) {
    const auto date = platform::Date::Of(device.Now() - std::chrono::days(daysAgo));
    // The month comes first in every locale, and just the separator varies: 5 March with a slash
    // reads "03/05". Padding to two digits keeps the labels equally long.
    return platform::ZeroPadded(date.month, 2) + device.UserLocale().dateSeparator +
           platform::ZeroPadded(date.day, 2);
}

void ResetStats(platform::Preferences& prefs) {
    for (const key::Key counter :
         {key::kTotalTime, key::kLongestStreak, key::kTotalHit, key::kTotalSplit, key::kTotalDoubledown,
          key::kTotalSurrender, key::kTotalWin, key::kTotalBlackjack, key::kCountedCardTotal,
          key::kCountedCardCorrect, key::kCountedCardWrong}) {
        prefs.SetInt(counter, 0);
    }
    SetLong(prefs, key::kTotalBetNew, 0);
    SetLong(prefs, key::kHighestChips, 0);
    // The rounds divide the averages and ratios, so they restart at 1 while the totals above
    // restart at 0, and the averages then read 0.
    prefs.SetInt(key::kTotalRound, 1);
}

void ResetCash(services::DataScript& data) {
    platform::Engine& engine = data.GetEngine();
    // GetGraphReady works back from the balance by subtracting these earnings. Old records left in
    // place would be taken off the new stake of 100 and distort the earlier columns; with zeros,
    // each day shows 100.
    for (int daysAgo = 0; daysAgo < kGraphColumns; ++daysAgo)
        SetLong(engine.prefs, services::DailyEarningsKey(engine.device, daysAgo), 0);
    data.SendEvent(kMonetizationEvent, "Reset Cash", "Reset");
    SetLong(engine.prefs, key::kChips, kFirstStake);
}

void ResetLevel(platform::Preferences& prefs, BonusEconomy& economy) {
    // Payout reads this copy and not the preference, so both must change together or bonuses would
    // still be paid at the old level.
    economy.currentLevel = 1;
    prefs.SetInt(key::kLevel, 1);
    prefs.SetInt(key::kHighestLevel, 1);
    prefs.SetInt(key::kPoints, 0);
}

}  // namespace

services::MoneyGraphs GetGraphReady(platform::Engine& engine) {
    services::MoneyGraphs graphs;
    // Earlier balances are not looked up but derived, starting from today's. With 1000 chips now,
    // 300 earned today and 200 yesterday, the cash columns read 1000, 700 and 500 going back in
    // time.
    Money balance = services::StoredChips(engine.prefs);
    for (int daysAgo = 0; daysAgo < kGraphColumns; ++daysAgo) {
        // Today belongs in the last column, so time runs from left to right although the loop goes
        // backwards.
        const int column = kGraphColumns - 1 - daysAgo;
        const Money earned = services::EarningsOf(engine, daysAgo);
        const std::string date = MonthAndDay(engine.device, daysAgo);
        graphs.earnings[column] = {earned, date};
        graphs.cash[column] = {balance, date, balance > 0};
        // Must follow the two assignments: the column of a day shows the balance after that day's
        // earnings, and the subtraction yields the one for the day before.
        balance = services::SubtractMoney(balance, earned);
    }
    return graphs;
}

std::array<services::Statistic, 12> LifetimeStatistics(platform::Engine& engine, LanguageIndex language) {
    platform::Preferences& prefs = engine.prefs;
    const platform::Locale& locale = engine.device.UserLocale();
    const int rounds = prefs.GetInt(key::kTotalRound);
    // Works in the type it is given. A Money total is divided as a whole number, so 1000 chips
    // over 300 rounds give 3, while a float keeps its fraction. Without rounds the result is 0
    // instead of a division by zero.
    const auto perRound = [rounds](auto total) { return rounds > 0 ? total / rounds : 0; };
    const auto ratio = [&](key::Key counter) {
        // The sign stands before the number in all languages, so 45 wins in 100 rounds read "%45".
        return "%" + std::to_string(services::Percentage(prefs.GetInt(counter), rounds));
    };
    const auto money = [&](Money amount) {
        return services::WithMoneyUnit(services::FormatNumber(amount, language, locale), language);
    };
    const Money totalBet = GetLong(prefs, key::kTotalBetNew);
    // Converted before the division so that the two decimals mean something: 5 hits in 2 rounds
    // give 2.5, where integers would give 2.
    const auto totalHit = static_cast<float>(prefs.GetInt(key::kTotalHit));
    // The array has a fixed size of 12, so adding or removing a row means changing the return type
    // here and in the header.
    return {{
        {kTotalTime[language], services::DurationText(prefs.GetInt(key::kTotalTime))},
        {kTotalBet[language], money(totalBet)},
        {kHighestCash[language], money(GetLong(prefs, key::kHighestChips))},
        {kAverageBet[language], money(perRound(totalBet))},
        {kHitsPerRound[language], services::FixedNumber(perRound(totalHit), 2, locale)},
        {kWinRatio[language], ratio(key::kTotalWin)},
        {kBlackjackRatio[language], ratio(key::kTotalBlackjack)},
        {kSurrenderRatio[language], ratio(key::kTotalSurrender)},
        {kDoubleRatio[language], ratio(key::kTotalDoubledown)},
        {kSplitRatio[language], ratio(key::kTotalSplit)},
        {kBestStreak[language], std::to_string(prefs.GetInt(key::kLongestStreak))},
        {kCountedCards[language], std::to_string(prefs.GetInt(key::kCountedCardTotal))},
    }};
}

void ApplyResets(services::DataScript& data, BonusEconomy& economy, ResetChoices choices) {
    platform::Preferences& prefs = data.GetEngine().prefs;
    // The three choices are independent and may be combined. Clearing the statistics also clears
    // the highest balance, but leaves the chips and the highest level to the other two.
    if (choices.stats) ResetStats(prefs);
    if (choices.cash) ResetCash(data);
    if (choices.level) ResetLevel(prefs, economy);
    // Sent after the resets so that it reports their result, and sent even when nothing was
    // chosen.
    services::SendInfo(data);
}

}  // namespace menu

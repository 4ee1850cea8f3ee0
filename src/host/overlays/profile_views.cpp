/*
 * Builds the two list views of the player's profile: best scores and achievements. An overload of
 * RowOf turns each entry of a fixed table, together with what Records holds about it, into a
 * ListRow, choosing texts by the context's language and formatting numbers by its locale. The rows
 * are made once, when the view is built, so a record that changes later does not show in a view
 * that is already open.
 */
#include "host/overlays/profile_views.h"

#include <algorithm>

#include "host/overlays/achievements.h"
#include "host/overlays/list_view.h"
#include "services/number_text.h"

namespace host {
namespace {

using services::Localized;

// The language is a position in the list, so the translations in each table must keep one order:
// Turkish, English, Spanish, Portuguese, French, Russian, Chinese, Japanese.
constexpr Localized kLeaderboards{"Skor Tabloları", "Leaderboards", "Clasificaciones", "Classificações",
                                  "Classements",    "Рекорды",      "排行榜",          "ランキング"};
constexpr Localized kAllTime{"Tüm zamanların en iyi skorların",
                             "Your best scores of all time",
                             "Tus mejores marcas de siempre",
                             "Seus melhores resultados de sempre",
                             "Vos meilleurs scores de tous les temps",
                             "Ваши лучшие результаты за всё время",
                             "您的历史最佳成绩",
                             "これまでの自己ベスト"};
constexpr Localized kAchievements{"Başarımlar", "Achievements", "Logros", "Conquistas",
                                  "Succès",     "Достижения",   "成就",   "実績"};
// %1 is the number unlocked and %2 the number there are.
constexpr Localized kUnlocked{"Açılan: %1 / %2",        "%1 of %2 unlocked",     "%1 de %2 desbloqueados",
                              "%1 de %2 desbloqueadas", "Débloqués : %1 sur %2", "Открыто %1 из %2",
                              "已解锁 %1 / %2",         "%1 / %2 解除済み"};

constexpr float kScoreSize = 30;
constexpr float kTaskSize = 17;

struct Leaderboard {
    std::string_view id;
    std::string_view icon;
    Localized title;
    bool isMoney = false;
};

constexpr Leaderboard kBoards[] = {
    {"chips",
     "Menu/offerButton",
     {"En Yüksek Bakiye", "Highest Balance", "Saldo más alto", "Maior saldo", "Meilleur solde",
      "Наибольший баланс", "最高余额", "最高残高"},
     true},
    {"level",
     "Menu/highscore",
     {"En Yüksek Seviye", "Highest Level", "Nivel más alto", "Maior nível", "Meilleur niveau",
      "Наивысший уровень", "最高等级", "最高レベル"}},
    {"card_counting",
     "Menu/count",
     {"En Uzun Kart Sayma Serisi", "Longest Card Count", "Conteo de cartas más largo",
      "Maior contagem de cartas", "Plus long comptage de cartes", "Лучшая серия счёта карт", "最长算牌纪录",
      "カウンティング最長記録"}},
};

// A row starts with a dash and as not earned, and keeps both if the player has no record on this
// board. A recorded score of 0 still counts as earned, because the entry's presence decides and
// not its value.
ListRow RowOf(const Leaderboard& board, const Records& records, const ViewContext& context) {
    ListRow row{context.resources.Load(board.icon), std::string(board.title[context.language]), "—"};
    if (const auto best = records.bestScores.find(board.id); best != records.bestScores.end()) {
        const std::string score = services::GroupedNumber(best->second, context.locale);
        row.detail = board.isMoney ? services::WithMoneyUnit(score, context.language) : score;
        row.earned = true;
    }
    return row;
}

// The task's text is the same whether or not the achievement is unlocked; only the last field of
// the row differs.
ListRow RowOf(const Achievement& achievement, const Records& records, const ViewContext& context) {
    const std::string number = services::GroupedNumber(achievement.number, context.locale);
    return {context.resources.Load("Menu/achievement"), std::string(achievement.title[context.language]),
            services::Fill(achievement.task[context.language], {number}), records.IsUnlocked(achievement.id)};
}

}  // namespace

std::unique_ptr<View> LeaderboardsView(const ViewContext& context, const Records& records) {
    std::vector<ListRow> rows;
    for (const Leaderboard& board : kBoards) rows.push_back(RowOf(board, records, context));
    return std::make_unique<ListView>(context.resources, kLeaderboards[context.language],
                                      std::string(kAllTime[context.language]), std::move(rows), kScoreSize);
}

std::unique_ptr<View> AchievementsView(const ViewContext& context, const Records& records) {
    std::vector<ListRow> rows;
    for (const Achievement& each : AllAchievements()) rows.push_back(RowOf(each, records, context));
    // Being stable, the partition keeps the table's order within both groups. It returns the first
    // locked row, whose distance from the start is the number unlocked: of four rows with the
    // second and fourth earned, it is 2.
    const auto locked = std::stable_partition(rows.begin(), rows.end(), std::mem_fn(&ListRow::earned));
    // Made in a statement of its own, because the rows are moved away in the call below, where the
    // order in which arguments are evaluated is not fixed.
    std::string tally = services::Fill(kUnlocked[context.language],
                                       {std::to_string(locked - rows.begin()), std::to_string(rows.size())});
    return std::make_unique<ListView>(context.resources, kAchievements[context.language], std::move(tally),
                                      std::move(rows), kTaskSize);
}

}  // namespace host

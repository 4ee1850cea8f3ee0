/*
 * Finds the greeting for a date by walking a table of fixed holidays, after a separate test for
 * Thanksgiving, whose date moves. The result also sets the size of the daily bonus: BonusEconomy
 * pays the holiday base whenever the greeting is not empty.
 */
#include "menu/rules/holidays.h"

namespace menu {
namespace {

struct Holiday {
    // A row has a single month, so a holiday that runs across the end of a month needs two rows.
    int month;
    int firstDay;
    int lastDay;
    LocalizedOrTurkish greeting;  ///< Empty where it is not kept.
};

constexpr Holiday kHolidayGreetingTable[] = {
    {1,
     1,
     1,
     {"Yılbaşınız Kutlu Olsun!", "Happy New Year!", "¡Feliz Año Nuevo!", "Feliz Ano Novo!", "Bonne Année!",
      "С Новым Годом!", "新年快乐！", "ハッピー・ニュー・イヤー！"}},
    {4, 23, 23, {"23 Nisan Kutlu Olsun!", "", "", "", "", "", "", ""}},
    {5,
     1,
     1,
     {"1 Mayıs Kutlu Olsun!", "Happy Workers Day!", "¡Feliz Día Del Trabajador!", "Feliz Dia do Trabalhador!",
      "Bonne Fête du Travail!", "С Днем Работника!", "工人节快乐！", "ハッピー・ワーカー・デイ！"}},
    {5, 19, 19, {"19 Mayıs Kutlu Olsun!", "", "", "", "", "", "", ""}},
    {7, 4, 4, {"", "Happy July 4th!", "", "", "", "", "", ""}},
    {8, 30, 30, {"30 Ağustos Kutlu Olsun!", "", "", "", "", "", "", ""}},
    {9,
     1,
     1,
     {"", "Happy Labor Day!", "¡Feliz Día Del Trabajo!", "Feliz Dia do Trabalho!", "Bonne Fête du Travail!",
      "С Днем Труда!", "劳动节快乐！", "ハッピー・レイバー・デイ！"}},
    {10, 25, 31, {"", "Happy Halloween!", "¡Feliz Halloween!", "Feliz Halloween!", "", "", "", ""}},
    {10, 29, 29, {"29 Ekim Kutlu Olsun!", "", "", "", "", "", "", ""}},
    {12,
     25,
     25,
     {"", "Merry Christmas!", "Feliz Navidad!", "Feliz Natal!", "Joyeux Noël!", "С Рождеством!",
      "圣诞节快乐！", "メリークリスマス！"}},
};

/// The fourth Thursday of November, in the years for which it is kept.
bool IsThanksgiving(const platform::Date& date) {
    // The fourth Thursday falls on day 22 to 28, and (22 - 1) / 7 and (28 - 1) / 7 both give 3,
    // while day 21 gives 2 and day 29 gives 4.
    return date.year >= 2021 && date.year <= 2026 && date.month == 11 &&
           date.weekday == std::chrono::Thursday && (date.day - 1) / 7 == 3;
}

}  // namespace

std::string_view HolidayGreeting(const platform::Date& date, LanguageIndex language) {
    if (language == LanguageIndex::English && IsThanksgiving(date)) return "Happy Thanksgiving!";
    for (const Holiday& holiday : kHolidayGreetingTable) {
        const bool today =
            date.month == holiday.month && date.day >= holiday.firstDay && date.day <= holiday.lastDay;
        // An empty greeting must not end the search. On 29 October the Halloween row matches first
        // but is empty in Turkish, so the loop goes on to the row made for that day.
        if (today && !holiday.greeting[language].empty()) return holiday.greeting[language];
    }
    return {};
}

}  // namespace menu

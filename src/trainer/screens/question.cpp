/*
 * Draws the question on a ribbon with the possible counts on buttons below, and works out where
 * the mark for an option belongs. Ribbon and buttons zoom about different pivots. The mark is
 * placed outside the GUI's zoom, so its point is scaled by hand about the buttons' pivot.
 */
#include "trainer/screens/banner.h"
#include "trainer/screens/screens.h"

namespace trainer {
namespace {

constexpr services::LocalizedOrTurkish kQuestionLabel{"Toplam değeri seç!",
                                                      "Select the count!",
                                                      "¡Seleccione la cuenta!",
                                                      "Escolher a contagem!",
                                                      "Choisir le comte!",
                                                      "выберите количество!",
                                                      "选择计数",
                                                      "カウントを選択する"};

constexpr BannerPlace kQuestionPlace{.y = 0.01, .height = 0.09, .pivotY = 0.125};

constexpr double kButtonsPivotY = 0.7;
constexpr double kButtonY = 0.8;
constexpr double kButtonSize = 0.13;
// Left edges: with a width of 0.13 the buttons span -0.25 to -0.12, -0.065 to 0.065 and 0.12 to
// 0.25, evenly about the middle.
constexpr std::array<double, kOptionCount> kButtonX{-0.25, -0.065, 0.12};

// The marks are sprites, which the GUI covers, so they rise from above the buttons.
constexpr double kMarkY = 0.74;
constexpr std::array<double, kOptionCount> kMarkX{-0.18, 0.02, 0.21};

}  // namespace

std::optional<int> DrawQuestion(const View& view, const Options& answers) {
    DrawBanner(view, kQuestionPlace, view.scaleFactor, view.styles.question.Sized(view.h / 29),
               kQuestionLabel[view.language]);

    const auto zoom = view.Zoom(view.scaleFactor, kButtonsPivotY);
    const auto margin = static_cast<float>(0.02 * view.h);
    const platform::Style style =
        view.styles.answer.Sized(view.h / 15).Bold().Fitted().Padded({margin, 0, margin, 0});
    std::optional<int> pressed;
    for (int option = 0; option < kOptionCount; ++option) {
        const platform::Rect area = view.Area(kButtonX[option], kButtonY, kButtonSize, kButtonSize);
        // The result is the option's index, not the count written on the button.
        if (view.gui.Button(area, style, std::to_string(answers[option]))) pressed = option;
    }
    return pressed;
}

platform::Vec2 MarkPoint(const View& view, int option) {
    const platform::Vec2 pivot = view.Point(0, kButtonsPivotY);
    // Repeats the buttons' zoom: at a scale of 1.5, a mark 0.04 below the pivot lands 0.06 below
    // it, at 0.76.
    return pivot + (view.Point(kMarkX[option], kMarkY) - pivot) * view.scaleFactor;
}

}  // namespace trainer

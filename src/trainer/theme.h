#pragma once

#include "platform/engine.h"
#include "services/themes.h"

namespace trainer {

/// The pictures of the trainer's screens in one table theme. The screens size the texts as they draw them.
struct Styles {
    Styles(platform::Resources& resources, const services::TableTheme& theme);

    platform::Style white;

    platform::Style background;  ///< Behind the timer and the points.
    platform::Style clock;
    platform::Style question;
    platform::Style answer;

    platform::Style bannerRed;
    platform::Style greenBanner;
    platform::Style restart;
    platform::Style exit;
    platform::Style infoButton;

    platform::Style insuranceColorYes;
    platform::Style insuranceNo;

    platform::Style instruction;   ///< The board of a page, and of the exit dialog.
    platform::Style insuranceYes;  ///< Turns the page.
    platform::Style play;
    platform::Style triangle;
    platform::Style plus;
    platform::Style minus;
    platform::Style zero;
    platform::Style example;
    platform::Style shuffle;
};

/// Lays the trainer's own rug for `theme`. Roseate gets one of three, picked anew each time.
void LayRug(platform::Engine& engine, const services::TableTheme& theme);

}  // namespace trainer

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "platform/screen.h"
#include "services/language.h"
#include "tour.h"

namespace gallery {

/// How a tour is taken.
struct Setting {
    platform::PixelSize size;
    services::LanguageIndex language;
    int theme;
    std::function<bool(const Shot&)> wanted;
    bool takesPhotographs;
};

struct Findings {
    std::vector<Photograph> photographs;
    std::vector<std::string> flaws;  ///< Each begins with the shot, the size and the language.
};

/// "540x960".
std::string SizeName(platform::PixelSize size);

/// Launches a game of its own, and plays the tour as far as its last wanted shot.
Findings Visit(const Tour& tour, const Setting& setting);

}  // namespace gallery

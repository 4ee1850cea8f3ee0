#pragma once

#include <string>

#include "menu/vocabulary.h"

namespace menu {

/// A "mailto:" link whose body tells the support desk which game and device it comes from. Empty without an
/// address.
std::string SupportMail(const std::string& address, const platform::Device& device,
                        std::string_view clientID);

}  // namespace menu

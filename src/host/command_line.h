#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>

#include "platform/screen.h"

namespace host {

/// The limits of a window's sides, in pixels.
inline constexpr int kSmallestSide = 64;
inline constexpr int kLargestSide = 8192;

/// Reads "540x960". Throws `CLI::ValidationError` for anything else.
platform::PixelSize ParseSize(std::string_view text);
/// Adds "--size WxH".
void AddSizeOption(CLI::App& app, std::optional<platform::PixelSize>& size);
/// Adds "--web-host URL".
void AddWebHostOption(CLI::App& app, std::string& webHost);

/// Lets `describe` add the options, reads them, calls `run` and gives the exit code. Whatever goes wrong is
/// told in one sentence.
int RunProgram(const char* name, int argc, char** argv, const std::function<void(CLI::App&)>& describe,
               const std::function<void()>& run);

}  // namespace host

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Every sound of the game, synthesised on request by its name. Safe to call from several threads.
namespace art {

inline constexpr int kSampleRate = 44100;

/// Mono samples; empty for a name that gives nothing.
std::vector<std::int16_t> MakeSound(std::string_view name);

std::vector<std::string> SoundNames();

}  // namespace art

#pragma once

#include <filesystem>

namespace sheets {

/// Writes every sound into `folder` as a WAV file, and prints its length and the time that making it took.
void WriteSounds(const std::filesystem::path& folder);

}  // namespace sheets

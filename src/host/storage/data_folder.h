#pragma once

#include <cstdio>
#include <filesystem>

#include "host/handle.h"

namespace host {

/// The folder with all that the game keeps, held for one running game at a time.
class DataFolder {
public:
    /// Makes it if need be. Throws if it cannot be written, or if another game holds it.
    explicit DataFolder(std::filesystem::path path);

    /// Under `XDG_DATA_HOME`.
    static std::filesystem::path Default();

    std::filesystem::path operator/(const char* file) const { return path_ / file; }

private:
    std::filesystem::path path_;
    Handle<std::FILE, std::fclose> lock_;
};

/// Renames a file that cannot be used to a name that is still free, and gives that name.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace host

#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace test {

/// An empty folder that goes away with all that is put into it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::string& path);
/// Runs SQL on a store as another program would, and gives the last value that it selects.
std::string Query(const std::string& database, const std::string& sql);

/// Asks again and again, in real time, and tells whether the condition came to hold.
bool Eventually(const std::function<bool()>& condition);

}  // namespace test

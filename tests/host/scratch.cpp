/*
 * Gives the tests a temporary folder, whole-file reading, one-shot SQL and a polling wait that
 * runs in real time, with no state kept between calls outside the ScratchFolder object.
 */
#include "host/scratch.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace test {

using namespace std::chrono_literals;

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the six X's in place, so the buffer must be writable and holds the real
    // name only after the call.
    std::string pattern = std::filesystem::temp_directory_path() / "blackjack-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

std::string Query(const std::string& database, const std::string& sql) {
    // Runs once per row and overwrites the value, so the first column of the last row remains;
    // NULL becomes an empty string.
    const auto keep = [](void* last, int, char** values, char**) {
        *static_cast<std::string*>(last) = values[0] ? values[0] : "";
        return 0;
    };
    std::string last;
    sqlite3* connection = nullptr;
    sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(connection, sql.c_str(), keep, &last, nullptr);
    sqlite3_close(connection);
    return last;
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace test

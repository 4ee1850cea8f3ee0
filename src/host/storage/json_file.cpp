/*
 * Reads and writes small JSON files so that neither a damaged file nor a failed write destroys
 * what was stored.
 */
#include "host/storage/json_file.h"

#include <fstream>

#include "host/storage/data_folder.h"

namespace host {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadJsonFile(const fs::path& path, const std::function<void(const Json&)>& use) {
    if (!fs::exists(path)) return;
    try {
        use(Json::parse(std::ifstream(path)));
    } catch (const std::exception&) {
        // Whatever `use` took over before it threw stays with the caller.
        SetAside(path);
    }
}

bool WriteJsonFile(const fs::path& path, const Json& value) {
    const fs::path draft = path.string() + ".new";
    std::ofstream file(draft);
    file << JsonText(value) << '\n';
    // Closing flushes the buffer, so a full disk may show only now, before the rename.
    file.close();
    std::error_code error;
    if (file) fs::rename(draft, path, error);
    return file && !error;
}

}  // namespace host

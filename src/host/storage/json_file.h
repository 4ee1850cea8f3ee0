#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace host {

/// On one line. Bytes that are not UTF-8 become replacement characters.
std::string JsonText(const nlohmann::ordered_json& value);

/// Hands the file's content to `use`, if there is a file. One that is not JSON, or not of the shape that
/// `use` reads, is set aside.
void ReadJsonFile(const std::filesystem::path& path,
                  const std::function<void(const nlohmann::ordered_json&)>& use);

/// Replaces the file as a whole or not at all, and tells which.
bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::ordered_json& value);

}  // namespace host

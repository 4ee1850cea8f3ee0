#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <future>

#include "host/handle.h"
#include "platform/preferences.h"

namespace host {

/// The preferences in an SQLite file, which other programs may read meanwhile.
class PreferenceFile : public platform::PreferenceStore {
public:
    /// A damaged file is set aside and a new one begun. Throws if no file can be used.
    explicit PreferenceFile(std::filesystem::path path);

    platform::PreferenceValues Load() override;
    bool Commit(const platform::PreferenceChanges& changes) override;
    /// The disk is waited for on another thread, so that no frame is.
    void Sync() override;

    /// Called when writing begins to fail, and not again until it has worked.
    std::function<void()> onFailure;

private:
    using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

    /// Gives SQLite's result code.
    int Open();
    int CheckIntegrity();
    void SetDamagedAside();
    int Execute(const char* sql);
    Statement Prepare(const char* sql);
    bool Write(const std::string& key, const std::optional<platform::PreferenceValue>& value);

    std::filesystem::path path_;
    Handle<sqlite3, sqlite3_close> database_;
    Statement set_;
    Statement delete_;
    std::future<void> syncing_;
    bool failing_ = false;
};

}  // namespace host

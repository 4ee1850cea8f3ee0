/*
 * Stores preferences in an SQLite database. Opening checks the file before writing to it, and
 * replaces a damaged one with a fresh one. Load reads the values, Commit writes a set of changes
 * in one transaction, and Sync pushes committed data to the disk in the background. The two
 * prepared statements, set_ and delete_, are made by Open and serve all the writes.
 */
#include "host/storage/preference_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "host/storage/data_folder.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using platform::PreferenceValue;

/// How long opening waits for another program that is writing.
constexpr int kPatienceMilliseconds = 2000;
constexpr const char* kLogSuffix = "-wal";

/// Whether a result is the file's fault, and not that of a busy or full disk.
bool MeansDamage(int result) {
    // SQLITE_ERROR belongs here because a table of another shape makes Prepare fail with it. Busy,
    // full or read-only results leave the file where it is.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR ||
           result == SQLITE_CANTOPEN;
}

std::string TextOf(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, as SQLite may convert it first. The length keeps zero
    // bytes inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// Nothing for a value that the game could not have written.
std::optional<PreferenceValue> ValueOf(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT) return TextOf(row, column);
    // The stored type decides the type in the game. 2,147,483,648 does not fit an int and is left
    // out rather than cut down.
    if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column))) {
        return sqlite3_column_int(row, column);
    }
    if (type == SQLITE_FLOAT && std::abs(sqlite3_column_double(row, column)) <= FLT_MAX) {
        return static_cast<float>(sqlite3_column_double(row, column));
    }
    return std::nullopt;
}

void Bind(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLite must copy the text: Write passes its key as a temporary PreferenceValue, which is
        // gone before the statement runs.
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else if (const auto* whole = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *whole);
    } else {
        sqlite3_bind_double(statement, index, std::get<float>(value));
    }
}

void SyncToDisk(const fs::path& path) {
    // Read access is enough for fsync, and lets the same function serve for a folder.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    fsync(file);
    close(file);
}

}  // namespace

PreferenceFile::PreferenceFile(fs::path path) : path_(std::move(path)) {
    int result = Open();
    // SQLITE_CANTOPEN may also mean that there is no file, and then there is nothing to set aside.
    if (MeansDamage(result) && fs::exists(path_)) {
        SetDamagedAside();
        result = Open();
    }
    if (result != SQLITE_OK) {
        throw std::runtime_error(path_.string() + " cannot be opened (" + sqlite3_errstr(result) + ").");
    }
    // From here on a locked database fails at once instead of holding up the caller for two
    // seconds.
    sqlite3_busy_timeout(database_.get(), 0);
}

int PreferenceFile::Open() {
    sqlite3* database = nullptr;
    int result = sqlite3_open(fs::absolute(path_).c_str(), &database);
    // SQLite can hand out a connection even when opening fails, so it is owned before the result
    // is checked.
    database_.reset(database);
    sqlite3_busy_timeout(database, kPatienceMilliseconds);
    if (result == SQLITE_OK) result = CheckIntegrity();
    if (result != SQLITE_OK) return result;
    // SQLite falls back to reading alone if it may not write. That is reported here, before the
    // first write is tried.
    if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_READONLY;

    result = Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    if (result != SQLITE_OK) return result;
    set_ = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    // sqlite3_errcode speaks of the latest call, so a second Prepare would hide the failure of the
    // first.
    if (set_) delete_ = Prepare("DELETE FROM preferences WHERE key = ?");
    return sqlite3_errcode(database);
}

int PreferenceFile::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
    return TextOf(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

void PreferenceFile::SetDamagedAside() {
    // Closing would otherwise write the log into the damaged file.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Statements go before their connection, which cannot close fully while they exist.
    set_.reset();
    delete_.reset();
    database_.reset();
    const fs::path aside = SetAside(path_);
    std::error_code absent;
    // The log moves along under the matching name, as "preferences.db.damaged-wal". Left behind,
    // it would lie beside the new database as if it were its own.
    fs::rename(path_.string() + kLogSuffix, aside.string() + kLogSuffix, absent);
    fs::remove(path_.string() + "-shm", absent);
}

platform::PreferenceValues PreferenceFile::Load() {
    platform::PreferenceValues values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (auto value = ValueOf(rows.get(), 1)) values.emplace(TextOf(rows.get(), 0), std::move(*value));
    }
    // To go on with some of the values would overwrite the rest with defaults.
    if (result != SQLITE_DONE) {
        throw std::runtime_error(path_.string() + " cannot be read (" + sqlite3_errstr(result) + ").");
    }
    return values;
}

bool PreferenceFile::Commit(const platform::PreferenceChanges& changes) {
    const auto write = [this](const auto& change) { return Write(change.first, change.second); };
    // IMMEDIATE takes the write lock at the start, so a busy database fails before any change is
    // written.
    if (Execute("BEGIN IMMEDIATE") == SQLITE_OK && std::ranges::all_of(changes, write) &&
        Execute("COMMIT") == SQLITE_OK) {
        failing_ = false;
        return true;
    }
    // Three failures in a row give one notice; after a success, the next failure gives another.
    // The message is read before ROLLBACK, which would replace it.
    if (!std::exchange(failing_, true)) {
        std::cerr << path_.string() << " cannot be written (" << sqlite3_errmsg(database_.get())
                  << "); the game will keep trying.\n";
        if (onFailure) onFailure();
    }
    Execute("ROLLBACK");
    return false;
}

bool PreferenceFile::Write(const std::string& key, const std::optional<PreferenceValue>& value) {
    sqlite3_stmt* statement = value ? set_.get() : delete_.get();
    Bind(statement, 1, key);
    if (value) Bind(statement, 2, *value);
    sqlite3_step(statement);
    // Resetting returns the error of the step before it, and readies the statement for the next
    // change.
    return sqlite3_reset(statement) == SQLITE_OK;
}

void PreferenceFile::Sync() {
    // A commit lives in the log until a checkpoint, which SQLite syncs itself.
    syncing_ = std::async(std::launch::async, [path = path_, earlier = std::move(syncing_)]() mutable {
        // Letting go of a future from std::async waits for its task. This happens on the new
        // thread, so syncs run one after another and the caller does not wait.
        earlier = {};
        SyncToDisk(path.string() + kLogSuffix);
        // The folder is synced too, so that the names of newly made files also survive a power
        // cut.
        SyncToDisk(fs::absolute(path).parent_path());
    });
}

int PreferenceFile::Execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
    // Null if the SQL could not be prepared; sqlite3_step then returns an error, which Load turns
    // into an exception.
    return Statement(statement);
}

}  // namespace host

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// A key without a value was deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// Where the preferences are kept between launches.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceValues Load() = 0;
    /// Writes all of `changes` or none, and tells which. After a failure they are offered again.
    virtual bool Commit(const PreferenceChanges& changes) = 0;
    /// Makes what was committed survive a power cut.
    virtual void Sync() = 0;
};

/// Values by key, read from memory. A value of another type than the one asked for reads as absent.
class Preferences {
public:
    explicit Preferences(PreferenceStore& store) : store_(store), values_(store.Load()) {}

    /// Whether the key holds a value of any type.
    bool HasKey(std::string_view key) const { return values_.contains(key); }
    bool HasInt(std::string_view key) const { return Find<int>(key) != nullptr; }

    int GetInt(std::string_view key, int absent = 0) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    /// Counts up without wrapping round, and gives the new value.
    int AddToInt(std::string_view key, int amount = 1);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Asks that this frame's commit be synced to the disk.
    void Save() { syncWanted_ = true; }
    /// Hands the changes to the store. The engine calls it at the end of each frame.
    void Commit();

private:
    template <typename T>
    const T* Find(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    }
    void Set(std::string_view key, PreferenceValue value);

    PreferenceStore& store_;
    PreferenceValues values_;
    PreferenceChanges changes_;
    bool syncWanted_ = false;
};

}  // namespace platform

/*
 * Answers reads from memory and notes each write that alters something in a change set as well.
 * `Commit` hands that set to the store in one piece, so several writes to a key between commits
 * reach it as the last one.
 */
#include "platform/preferences.h"

#include <algorithm>
#include <climits>

namespace platform {

int Preferences::GetInt(std::string_view key, int absent) const {
    const int* value = Find<int>(key);
    return value ? *value : absent;
}

float Preferences::GetFloat(std::string_view key) const {
    const float* value = Find<float>(key);
    return value ? *value : 0;
}

std::string Preferences::GetString(std::string_view key) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string();
}

int Preferences::AddToInt(std::string_view key, int amount) {
    // The sum is formed in a wider type, so 2147483647 plus 1 is clamped back to 2147483647.
    const long long sum = static_cast<long long>(GetInt(key)) + amount;
    const int value = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    SetInt(key, value);
    return value;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    changes_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // Noted before the erase, because `found->first` dies with the entry.
    changes_[found->first].reset();
    values_.erase(found);
}

void Preferences::DeleteAll() {
    for (const auto& entry : values_) changes_[entry.first].reset();
    values_.clear();
}

void Preferences::Commit() {
    // On failure both the changes and the wish to sync stay for the next call.
    if (!changes_.empty() && !store_.Commit(changes_)) return;
    changes_.clear();
    if (syncWanted_) store_.Sync();
    syncWanted_ = false;
}

}  // namespace platform

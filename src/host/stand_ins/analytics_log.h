#pragma once

#include <cstdint>

#include "host/stand_ins/journal.h"
#include "host/storage/data_folder.h"
#include "platform/analytics.h"
#include "platform/device.h"

namespace host {

/// Writes events to "analytics.jsonl", one a line. Nothing leaves the machine.
class AnalyticsLog : public platform::Analytics {
public:
    /// In bytes. A full file becomes "analytics.old.jsonl", in place of the one before.
    static constexpr std::uintmax_t kLargestFile = 256 << 10;

    /// The installation's id is made from `seed`, the first time that it is asked for.
    AnalyticsLog(const DataFolder& folder, const platform::Device& device, std::uint64_t seed,
                 Journal journal)
        : folder_(folder), device_(device), seed_(seed), journal_(std::move(journal)) {}

    void Send(const platform::AnalyticsEvent& event) override;
    std::string ExternalUserId() override;

private:
    const DataFolder& folder_;
    const platform::Device& device_;
    std::uint64_t seed_;
    Journal journal_;
    std::string id_;
};

}  // namespace host

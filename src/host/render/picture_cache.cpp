#include "host/render/picture_cache.h"

#include <algorithm>
#include <chrono>

#include "host/allocator.h"
#include "platform/maths.h"

namespace host {
namespace {

using Version = PictureCache::Version;

/// A window must keep its size for so many frames before all is painted anew.
constexpr int kFramesToSettle = 12;
/// A zoom must last so many frames to get a version of its own, which a passing animation does not.
constexpr int kFramesToDeserveVersion = 30;

/// A version that no frame has drawn for so long gives its memory back, and is painted again when it is next
/// wanted: half a minute at 60 frames a second.
constexpr long long kFramesToForget = 1800;
constexpr long long kFramesBetweenForgetting = 60;

/// A picture that is fading in may come a few frames late, which shows less than frames that stand still.
constexpr float kFaintestWaitedFor = 0.5f;

/// A version is stretched by this much at most before the next larger one takes over.
constexpr float kMostStretch = 1.15f;
/// In design pixels; no larger version of a picture goes beyond it.
constexpr double kLargestVersionArea = 1100 * 1100;
/// What any graphics card can hold.
constexpr int kLongestSide = 4096;
// In shares of a huge picture's width.
constexpr float kWidestWorthCutting = 0.5f;
constexpr float kCutMargin = 0.01f;

constexpr std::chrono::milliseconds kUploadTime{2};

void Finish(TextureMaker& maker, Version& version) {
    const Painting painting = version.job->result.get();
    version.job.reset();
    version.texture = maker.Upload(painting.image, painting.opacity);
    version.texture.columns = painting.columns;
}

double AreaOf(const PictureCache::Entry& entry) {
    return entry.info->size.width * entry.info->size.height;
}

/// The usual version stands in until its successor is painted.
void DropVersions(PictureCache::Entry& entry) {
    Texture standIn = std::move(entry.At(0).texture);
    entry.versions = {};
    entry.At(0).texture = std::move(standIn);
}

/// Cuts a picture down to the columns that are `seen` once it stands still, and makes it whole when it moves
/// on.
void FollowView(PictureCache::Entry& entry, Columns seen) {
    const bool standsStill = std::exchange(entry.seen, seen) == seen;
    if (!entry.kept.Contains(seen)) {
        entry.kept = {};
        DropVersions(entry);
    } else if (standsStill && entry.kept == Columns{} && seen.Width() < kWidestWorthCutting) {
        entry.kept = {std::max(seen.left - kCutMargin, 0.0f), std::min(seen.right + kCutMargin, 1.0f)};
        DropVersions(entry);
    }
}

/// The uploaded version nearest to `step` that has all that is seen, or null.
const Texture* Nearest(PictureCache::Entry& entry, int step) {
    for (int distance = 0; distance <= 2 * PictureCache::kSteps; ++distance) {
        for (const int other : {step + distance, step - distance}) {
            if (std::abs(other) > PictureCache::kSteps) continue;
            const Texture& texture = entry.At(other).texture;
            if (texture.pixels && texture.columns.Contains(entry.seen)) return &texture;
        }
    }
    return nullptr;
}

}  // namespace

void PictureCache::BeginFrame(const platform::Resources::Changes& changes, float screenScale) {
    ++frame_;
    for (const std::string& name : changes.released) entries_.erase(name);
    FollowScreen(screenScale);
    if (pace_ == Pace::Still) return;
    if (frame_ % kFramesBetweenForgetting == 0) ForgetIdle();
    for (const std::string& name : changes.loaded) {
        if (art::FindPicture(name)) Order(*Find(name), 0);
    }
}

void PictureCache::FollowScreen(float screenScale) {
    if (std::exchange(nextScale_, screenScale) != screenScale) nextScaleSince_ = frame_;
    const bool settled = pace_ == Pace::Still || scale_ == 0 || frame_ - nextScaleSince_ >= kFramesToSettle;
    if (screenScale == scale_ || !settled) return;

    scale_ = screenScale;
    if (pace_ == Pace::Still) entries_.clear();
    for (auto& picture : entries_) {
        DropVersions(picture.second);
        Order(picture, 0);
    }
}

void PictureCache::ForgetIdle() {
    for (auto& picture : entries_) {
        for (Version& version : picture.second.versions) {
            const long long idleSince = std::max(version.wantedLast, version.orderedAt);
            if (version.texture.pixels && !version.job && idleSince < frame_ - kFramesToForget) {
                version = {};
                memoryFreed_ = true;
            }
        }
    }
}

PictureCache::Entries::iterator PictureCache::Find(std::string_view name) {
    const auto found = entries_.find(name);
    return found != entries_.end() ? found : entries_.emplace(name, Entry{art::FindPicture(name)}).first;
}

PictureCache::Ticket PictureCache::Want(std::string_view name, float laidOut, float shown, Columns seen) {
    auto& picture = *Find(name);
    Entry& entry = picture.second;
    if (pace_ == Pace::Live && AreaOf(entry) > kLargestVersionArea) FollowView(entry, seen);
    int step = StepFor(entry, shown);
    Version& ideal = entry.At(step);
    if (ideal.wantedLast < frame_ - 1) ideal.wantedSince = frame_;
    ideal.wantedLast = frame_;

    const bool lasting =
        step == StepFor(entry, laidOut) || frame_ - ideal.wantedSince >= kFramesToDeserveVersion;
    if (pace_ == Pace::Live && !lasting && !ideal.ordered) step = 0;
    Order(picture, step);
    if (const auto& job = entry.At(step).job) painters_.Hurry(job);
    return {&entry, step};
}

int PictureCache::StepFor(const Entry& entry, float scale) const {
    if (entry.info->soft) return 0;
    const float steps = std::ceil(std::log2(scale / scale_ / kMostStretch));
    int step = steps > -kSteps ? platform::RoundToInt(std::min<float>(steps, kSteps)) : -kSteps;
    while (step > 0 && std::ldexp(AreaOf(entry), 2 * step) > kLargestVersionArea) --step;
    return step;
}

void PictureCache::Order(Entries::value_type& picture, int step) {
    Version& version = picture.second.At(step);
    if (std::exchange(version.ordered, true)) return;
    version.orderedAt = frame_;
    const auto pixels = [&](double length) {
        return std::clamp(platform::RoundToInt(std::ldexp(length * scale_, step)), 1, kLongestSide);
    };
    const art::Size size = picture.second.info->size;
    memoryFreed_ = true;
    version.job =
        painters_.Order(picture.first, {pixels(size.width), pixels(size.height)}, picture.second.kept);
}

const Texture& PictureCache::Get(TextureMaker& maker, Ticket ticket, float opacity) {
    Version& version = ticket.entry->At(ticket.step);
    if (version.job && pace_ == Pace::Live && !version.job->IsDone()) {
        if (const Texture* standIn = Nearest(*ticket.entry, ticket.step)) return *standIn;
        if (opacity < kFaintestWaitedFor) return version.texture;
    }
    if (version.job) Finish(maker, version);
    return version.texture;
}

void PictureCache::UploadSome(TextureMaker& maker) {
    const auto deadline = std::chrono::steady_clock::now() + kUploadTime;
    for (auto& picture : entries_) {
        for (Version& version : picture.second.versions) {
            if (!version.job || !version.job->IsDone()) continue;
            Finish(maker, version);
            if (std::chrono::steady_clock::now() > deadline) return;
        }
    }
}

void PictureCache::EndFrame() {
    // The allocator would hold on to the painters' scratch memory, which is as much as the pictures take.
    if (!IsBusy() && std::exchange(memoryFreed_, false)) GiveBackFreeMemory();
}

bool PictureCache::IsBusy() const {
    return std::ranges::any_of(entries_, [](const auto& picture) {
        return std::ranges::any_of(picture.second.versions, [](const Version& each) { return !!each.job; });
    });
}

double PictureCache::Bytes() const {
    double bytes = 0;
    for (const auto& picture : entries_) {
        for (const Version& version : picture.second.versions) {
            if (version.texture.pixels) bytes += 4.0 * version.texture.size.x * version.texture.size.y;
        }
    }
    return bytes;
}

}  // namespace host

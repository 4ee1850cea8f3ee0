/*
 * Plays the part of the device, the sound and the notifications for a game without a window. Time
 * is a sum of frame lengths, and the date, the playing of sounds and the answers to permission
 * requests all follow from it. What the game does is noted in `seen`, which grows until its owner
 * empties it.
 */
#include "simulation.h"

#include <algorithm>
#include <utility>

#include "art/sounds.h"

namespace drive {

Simulation::Simulation(const Conditions& conditions)
    : conditions_(conditions),
      locale_(platform::Locale::FromName(conditions.locale)),
      sounds_(art::SoundNames()) {}

void Simulation::Advance(double seconds) {
    elapsed_ += seconds;
    // The list is emptied before the answers run, so one that asks again is queued for the next
    // frame and does not disturb this loop.
    for (const auto& answer : std::exchange(askingPermission_, {})) {
        answer(platform::NotificationPermission::Authorized);
    }
}

platform::LocalTime Simulation::Now() const {
    // Sixty sixtieths must make a whole second.
    constexpr double kRoundingSlack = 1e-6;
    // The cast drops fractions: after 1.9 seconds the clock shows one second past the start.
    return conditions_.start + std::chrono::seconds(static_cast<long long>(elapsed_ + kRoundingSlack));
}

bool Simulation::OpenLink(const std::string& url) {
    seen.events.push_back("url " + url);
    return true;
}

bool Simulation::Exists(std::string_view sound) {
    if (std::ranges::find(sounds_, sound) != sounds_.end()) return true;
    seen.missing.emplace(sound);
    return false;
}

void Simulation::Play(std::string_view name) {
    seen.events.push_back("sound " + std::string(name));
    // Playing a sound again restarts its time. A missing sound gets no start, so it never counts
    // as playing.
    if (Exists(name)) startedAt_[std::string(name)] = elapsed_;
}

bool Simulation::IsPlaying(std::string_view name) const {
    const auto started = startedAt_.find(name);
    if (started == startedAt_.end()) return false;
    const auto [length, added] = lengths_.try_emplace(started->first);
    // Samples divided by samples per second give seconds, worked out once for each sound. One that
    // starts at 2.0 and lasts 0.5 plays until the clock reaches 2.5.
    if (added) length->second = static_cast<double>(art::MakeSound(name).size()) / art::kSampleRate;
    return elapsed_ < started->second + length->second;
}

void Simulation::RequestPermission(std::function<void(platform::NotificationPermission)> answer) {
    askingPermission_.push_back(std::move(answer));
}

void Simulation::Schedule(const platform::Notification& notification) {
    seen.events.push_back("reminder " + notification.id + " " + std::to_string(notification.delay.count()));
}

}  // namespace drive

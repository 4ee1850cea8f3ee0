#pragma once

#include <string>
#include <string_view>

#include "platform/routine.h"

namespace platform {

/// Sounds by name. Each name is one voice: playing it again starts it anew.
class Audio {
public:
    virtual ~Audio() = default;

    /// Gets the sound ready, so that playing it later costs nothing.
    virtual void Load(std::string_view name) = 0;
    virtual void Play(std::string_view name) = 0;
    virtual void Stop(std::string_view name) = 0;
    virtual bool IsPlaying(std::string_view name) const = 0;
    /// The volume of everything, 0 to 1.
    virtual void SetVolume(float volume) = 0;
};

/// A loaded sound.
class Sound {
public:
    Sound(Audio& audio, std::string_view name) : audio_(&audio), name_(name) { audio.Load(name); }

    void Play() const { audio_->Play(name_); }
    void Stop() const { audio_->Stop(name_); }
    bool IsPlaying() const { return audio_->IsPlaying(name_); }

private:
    Audio* audio_;
    std::string name_;
};

inline Routine PlayNextFrame(Sound sound) {
    co_await Wait::NextFrame();
    sound.Play();
}

}  // namespace platform

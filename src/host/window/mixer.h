#pragma once

#include <SDL_mixer.h>

#include <future>
#include <map>
#include <string>
#include <vector>

#include "host/render/graphics.h"
#include "platform/audio.h"

namespace host {

/// Plays the game's sounds, each on a channel of its own. Without an audio device it is silent.
class Mixer : public platform::Audio {
public:
    /// Returns at once; the device is opened, and all sounds are made, in the background.
    Mixer();
    ~Mixer() override;

    void Load(std::string_view) override {}
    void Play(std::string_view name) override;
    void Stop(std::string_view name) override;
    bool IsPlaying(std::string_view name) const override;
    void SetVolume(float volume) override;

private:
    struct Voice {
        int channel;
        std::vector<std::int16_t> samples;
        Mix_Chunk chunk{};
    };

    void Open();
    /// Null for an unknown sound, and for any until they are ready.
    const Voice* Find(std::string_view name) const;
    bool IsReady() const;

    SdlSystem audio_;
    std::map<std::string, Voice, std::less<>> voices_;
    std::future<void> opening_;
    int volume_ = MIX_MAX_VOLUME;
};

}  // namespace host

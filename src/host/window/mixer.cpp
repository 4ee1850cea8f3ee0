#include "host/window/mixer.h"

#include <dlfcn.h>

#include "art/sounds.h"
#include "platform/maths.h"

namespace host {
namespace {

/// 12 ms: short enough for a click to belong to its tap.
constexpr int kBufferSamples = 512;
constexpr int kAllChannels = -1;
/// How long a sound that is played right after the launch may wait for the device.
constexpr std::chrono::milliseconds kPatience{20};

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// SDL's sound, with ALSA told to keep quiet. Without a sound card it would print its complaints on the
/// terminal, where a player takes them for a failure; the game is merely silent. The library stays loaded,
/// so that this holds whenever SDL loads it too.
Uint32 QuietAudio() {
    using SetHandler = int (*)(decltype(&IgnoreComplaint));
    if (void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
        if (auto* set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(IgnoreComplaint);
    }
    return SDL_INIT_AUDIO;
}

}  // namespace

Mixer::Mixer() : audio_(QuietAudio()), opening_(std::async(std::launch::async, &Mixer::Open, this)) {}

Mixer::~Mixer() {
    opening_.wait();
    if (!voices_.empty()) Mix_CloseAudio();
}

void Mixer::Open() {
    if (!audio_ || Mix_OpenAudioDevice(art::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0)
        return;
    for (const std::string& name : art::SoundNames()) {
        const int channel = static_cast<int>(voices_.size());
        Voice& voice = voices_[name] = {channel, art::MakeSound(name)};
        voice.chunk = {.abuf = reinterpret_cast<Uint8*>(voice.samples.data()),
                       .alen = static_cast<Uint32>(voice.samples.size() * sizeof(std::int16_t)),
                       .volume = MIX_MAX_VOLUME};
    }
    Mix_AllocateChannels(static_cast<int>(voices_.size()));
}

bool Mixer::IsReady() const {
    return opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Mixer::Voice* Mixer::Find(std::string_view name) const {
    if (!IsReady()) return nullptr;
    const auto found = voices_.find(name);
    return found == voices_.end() ? nullptr : &found->second;
}

void Mixer::Play(std::string_view name) {
    opening_.wait_for(kPatience);
    const Voice* voice = Find(name);
    if (!voice) return;
    Mix_Volume(voice->channel, volume_);
    Mix_PlayChannel(voice->channel, const_cast<Mix_Chunk*>(&voice->chunk), 0);
}

void Mixer::Stop(std::string_view name) {
    if (const Voice* voice = Find(name)) Mix_HaltChannel(voice->channel);
}

bool Mixer::IsPlaying(std::string_view name) const {
    const Voice* voice = Find(name);
    return voice && Mix_Playing(voice->channel) != 0;
}

void Mixer::SetVolume(float volume) {
    volume_ = platform::RoundToInt(platform::Clamp01(volume) * MIX_MAX_VOLUME);
    if (IsReady() && !voices_.empty()) Mix_Volume(kAllChannels, volume_);
}

}  // namespace host

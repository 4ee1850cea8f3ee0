/*
 * Turns each sound's samples into a mono 16-bit WAV file, assembled in memory from nested chunks
 * and then written in one go.
 */
#include "sound_files.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "art/sounds.h"

namespace sheets {
namespace {

// Shifting gives the same bytes on any machine: the 16-bit value 258 becomes 2, 1.
template <typename Integer>
std::string LittleEndian(Integer value) {
    std::string bytes;
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// RIFF wants a padding byte after an odd body. None is added here, because every body is even: 16
// bytes of format, 2 for each sample.
std::string Chunk(const std::string& tag, const std::string& body) {
    return tag + LittleEndian(static_cast<std::uint32_t>(body.size())) + body;
}

// The order and widths of the format fields are fixed by WAV. For 100 samples the outer size is 4
// + 24 + 8 + 200 = 236. More channels would also multiply the byte rate and the block size.
std::string Wave(const std::vector<std::int16_t>& samples) {
    constexpr std::uint16_t kPcm = 1, kChannels = 1, kSampleBytes = 2, kSampleBits = 16;
    constexpr std::uint32_t kRate = art::kSampleRate;
    const std::string format = LittleEndian(kPcm) + LittleEndian(kChannels) + LittleEndian(kRate) +
                               LittleEndian(kRate * kSampleBytes) + LittleEndian(kSampleBytes) +
                               LittleEndian(kSampleBits);
    std::string data;
    for (const std::int16_t sample : samples) data += LittleEndian(sample);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

void WriteSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const std::string& name : art::SoundNames()) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::int16_t> samples = art::MakeSound(name);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        const std::filesystem::path path = (folder / name).replace_extension(".wav");
        std::ofstream file(path, std::ios::binary);
        // Flushing makes a full disk show up here instead of going unnoticed when the file closes.
        if (!(file << Wave(samples) << std::flush)) throw std::runtime_error("cannot write " + path.string());
        const double seconds = static_cast<double>(samples.size()) / art::kSampleRate;
        std::printf("%-20s %5.2f s %7.2f ms\n", name.c_str(), seconds, took.count());
    }
}

}  // namespace sheets

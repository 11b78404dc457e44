#pragma once

// Wave images made in memory, so that a test states the exact samples it
// plays or decodes.

#include <cmath>
#include <cstdint>
#include <string>

namespace zorbly::testing {

inline void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A PCM RIFF/WAVE image around the given sample bytes.
inline std::string waveImage(int rate, int channels, int bits, const std::string& data) {
    const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    std::string out = "RIFF";
    putLittleEndian(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(rate) * blockAlign, 4);
    putLittleEndian(out, blockAlign, 2);
    putLittleEndian(out, static_cast<std::uint32_t>(bits), 2);
    out += "data";
    putLittleEndian(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

// A 16-bit mono 440 Hz tone of the given length.
inline std::string toneWave(int rate, double seconds) {
    std::string data;
    const auto frames = static_cast<int>(rate * seconds);
    for (int i = 0; i < frames; ++i) {
        const double value = 12000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        putLittleEndian(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2);
    }
    return waveImage(rate, 1, 16, data);
}

}  // namespace zorbly::testing

#pragma once

#include "engine/base/List.h"

namespace engine::test {

/// The content of a WAV file of that many seconds.
inline Bytes SilentWav(int seconds) {
    constexpr int kRate = 8000;
    Bytes file;
    const auto tag = [&](std::string_view text) { file.insert(file.end(), text.begin(), text.end()); };
    const auto words = [&](std::initializer_list<int> values) {
        for (const int value : values)
            for (int shift = 0; shift < 32; shift += 8)
                file.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    tag("RIFF"), words({36 + seconds * kRate});
    // Plain samples on one channel, of one byte each.
    tag("WAVEfmt "), words({16, 1 | 1 << 16, kRate, kRate, 1 | 8 << 16});
    tag("data"), words({seconds * kRate});
    file.resize(file.size() + seconds * kRate, 128);
    return file;
}

} // namespace engine::test

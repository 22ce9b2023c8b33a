#pragma once

// The byte order of the WAVE files the mixer is handed and of the voice's banks.

#include <cstddef>
#include <cstdint>
#include <string>

namespace kutyapik {

// Appends the low `bytes` bytes of `value`, least significant first.
inline void appendLittleEndian(std::string& out, std::uint32_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

}  // namespace kutyapik

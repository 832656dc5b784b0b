#pragma once

#include <array>
#include <cstdint>

namespace vantrelisk {

// Windows-1252 by table. Bytes 0x80-0x9F mostly stand for characters outside Latin-1; the five
// bytes the code page leaves undefined stand for the control characters of the same number, so
// every byte survives a round trip.
inline constexpr char16_t kCodePageHighUnits[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline constexpr char kCodePageUnmappable = '?';

inline constexpr std::array<char16_t, 256> kCodePageUnits = [] {
    std::array<char16_t, 256> units{};
    for (int b = 0; b < 256; ++b)
        units[b] = b >= 0x80 && b < 0xA0 ? kCodePageHighUnits[b - 0x80] : static_cast<char16_t>(b);
    return units;
}();

// The byte of each UTF-16 unit; a unit the code page cannot hold (a surrogate too) gives '?'.
inline constexpr std::array<std::uint8_t, 65536> kCodePageBytes = [] {
    std::array<std::uint8_t, 65536> bytes{};
    bytes.fill(kCodePageUnmappable);
    for (int b = 0; b < 256; ++b) bytes[kCodePageUnits[b]] = static_cast<std::uint8_t>(b);
    return bytes;
}();

}  // namespace vantrelisk

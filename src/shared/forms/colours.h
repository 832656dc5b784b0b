#pragma once

#include <QColor>
#include <cstdint>

namespace vantrelisk {

// Colours are numbers &HBBGGRR; &H80000000 + n is system colour n.
namespace colours {
inline constexpr std::uint32_t LightCyan = 0xFFFFC0;
inline constexpr std::uint32_t WindowBackground = 0x80000005;
inline constexpr std::uint32_t ButtonFace = 0x8000000F;
inline constexpr std::uint32_t WindowText = 0x80000008;
inline constexpr std::uint32_t Highlight = 0x8000000D;
inline constexpr std::uint32_t HighlightText = 0x8000000E;
inline constexpr std::uint32_t ButtonText = 0x80000012;
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Black = 0x000000;
}  // namespace colours

QColor ToQColor(std::uint32_t colour);

}  // namespace vantrelisk

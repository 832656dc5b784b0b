#pragma once

#include <Qt>

class QKeyEvent;

namespace vantrelisk {

// Key codes of KeyDown and KeyUp, and the values KeyPress gives the keys that type a control character.
// Letters and digits are their upper-case character; F1 to F12 follow on from F1.
namespace keys {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
// The punctuation keys of a US keyboard.
inline constexpr int Semicolon = 186;
inline constexpr int Equal = 187;
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int Period = 190;
inline constexpr int Slash = 191;
}  // namespace keys

// The key code of a Qt key, 0 for keys without one.
int KeyCode(int qtKey);
// Shift state: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Qt::KeyboardModifiers modifiers);
// The character a key press types, as KeyPress sees it; 0 when it types none.
int KeyAscii(const QKeyEvent* event);

}  // namespace vantrelisk

/*
 * Translates Qt key input into the numeric key codes, shift states and typed characters that the
 * control events hand to handlers. KeyCode looks a key up in a fixed table of named keys before
 * falling back to ranges for letters, digits and function keys. KeyAscii works from the event's
 * key, modifiers and text instead.
 */
#include "shared/forms/keys.h"

#include <QKeyEvent>
#include <QString>
#include <utility>

namespace vantrelisk {

namespace {

// Pairs of Qt key and key code, searched in order; Backtab and Enter share the codes of Tab and
// Return.
constexpr std::pair<int, int> NamedKeys[] = {
    {Qt::Key_Backspace, keys::Back},  {Qt::Key_Tab, keys::Tab},       {Qt::Key_Backtab, keys::Tab},
    {Qt::Key_Return, keys::Return},   {Qt::Key_Enter, keys::Return},  {Qt::Key_Shift, keys::Shift},
    {Qt::Key_Control, keys::Control}, {Qt::Key_Alt, keys::Menu},      {Qt::Key_Escape, keys::Escape},
    {Qt::Key_Space, keys::Space},     {Qt::Key_PageUp, keys::PageUp}, {Qt::Key_PageDown, keys::PageDown},
    {Qt::Key_End, keys::End},         {Qt::Key_Home, keys::Home},     {Qt::Key_Left, keys::Left},
    {Qt::Key_Up, keys::Up},           {Qt::Key_Right, keys::Right},   {Qt::Key_Down, keys::Down},
    {Qt::Key_Insert, keys::Insert},   {Qt::Key_Delete, keys::Delete}, {Qt::Key_Semicolon, keys::Semicolon},
    {Qt::Key_Equal, keys::Equal},     {Qt::Key_Comma, keys::Comma},   {Qt::Key_Minus, keys::Minus},
    {Qt::Key_Period, keys::Period},   {Qt::Key_Slash, keys::Slash},
};

}  // namespace

int KeyCode(int key) {
    for (const auto& [qtKey, code] : NamedKeys) {
        if (qtKey == key) return code;
    }
    // Qt numbers digits and letters by their upper-case character codes, which are already the key
    // codes.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    // Qt numbers F1 to F12 consecutively, so F5 maps to keys::F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return keys::F1 + (key - Qt::Key_F1);
    return 0;
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int KeyAscii(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Backspace:
            return keys::Back;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keys::Return;
        case Qt::Key_Escape:
            return keys::Escape;
        default:
            break;
    }
    // Alt combinations type nothing.
    if (event->modifiers() & Qt::AltModifier) return 0;
    // Ctrl with a letter types a control character (Ctrl+C is 3, Ctrl+V is 22).
    if (event->modifiers() & Qt::ControlModifier)
        return event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z ? event->key() - Qt::Key_A + 1 : 0;
    const QString text = event->text();
    // Empty text, text of several characters and non-printing characters give 0.
    if (text.size() != 1 || !text[0].isPrint()) return 0;
    return text[0].unicode();
}

}  // namespace vantrelisk

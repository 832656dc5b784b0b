#pragma once

#include <QString>

namespace vantrelisk {

class TextBox;
class ComboBox;

// Focus colouring: gaining the focus selects all the text and turns the box light cyan;
// losing it restores the window background colour.
void FocusColourIn(TextBox& box);
void FocusColourOut(TextBox& box);
// The combo boxes' form: the colour only, the text is not selected.
void FocusColourIn(ComboBox& box);
void FocusColourOut(ComboBox& box);

// The text the box would hold after the key: the typed character replaces the selection;
// Backspace removes the selection or the character before the caret.
QString TextAfterKey(const TextBox& box, int keyAscii);

}  // namespace vantrelisk

#pragma once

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
// Sets the box's GotFocus and LostFocus to the focus colouring, for a box with no other focus handling.
void ColourOnFocus(TextBox& box);

}  // namespace vantrelisk

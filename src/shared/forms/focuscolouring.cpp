/*
 * Applies the focus colouring by setting a box's back colour, and for text boxes also selects the
 * whole text on entry; ColourOnFocus wires both halves to a text box's focus events.
 */
#include "shared/forms/focuscolouring.h"

#include "shared/forms/colours.h"
#include "shared/forms/combobox.h"
#include "shared/forms/textbox.h"

namespace vantrelisk {

void FocusColourIn(TextBox& box) {
    box.SetSelStart(0);
    // Selecting from 0 over the full length selects everything, for example 5 characters for
    // "Smith".
    box.SetSelLength(static_cast<int>(box.Text().size()));
    box.SetBackColor(colours::LightCyan);
}

void FocusColourOut(TextBox& box) {
    box.SetBackColor(colours::WindowBackground);
}

void FocusColourIn(ComboBox& box) {
    box.SetBackColor(colours::LightCyan);
}

void FocusColourOut(ComboBox& box) {
    box.SetBackColor(colours::WindowBackground);
}

void ColourOnFocus(TextBox& box) {
    // The handlers hold the box by reference, so they rely on the box living as long as its own
    // events.
    box.GotFocus = [&box] { FocusColourIn(box); };
    box.LostFocus = [&box] { FocusColourOut(box); };
}

}  // namespace vantrelisk

/*
 * Gives text boxes and combo boxes their focus colouring, and defines TextAfterKey, the text a key
 * would leave in a box.
 */
#include "shared/forms/textboxes.h"

#include "shared/forms/controls.h"

namespace vantrelisk {

void FocusColourIn(TextBox& box) {
    // SetSelStart clears any old selection, so selecting from 0 over the whole length selects all
    // the text.
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
    box.SetBackColor(colours::LightCyan);
}

void FocusColourOut(TextBox& box) {
    box.SetBackColor(colours::WindowBackground);
}

// Combo boxes only change colour; their text is not selected.
void FocusColourIn(ComboBox& box) {
    box.SetBackColor(colours::LightCyan);
}

void FocusColourOut(ComboBox& box) {
    box.SetBackColor(colours::WindowBackground);
}

QString TextAfterKey(const TextBox& box, int keyAscii) {
    QString text = box.Text();
    int start = box.SelStart();
    int length = box.SelLength();
    if (keyAscii == keys::Back) {
        // Backspace at the start of the text with nothing selected removes nothing.
        if (length == 0 && start > 0) {
            --start;
            length = 1;
        }
        return text.remove(start, length);
    }
    return text.replace(start, length, QChar(static_cast<char16_t>(keyAscii)));
}

}  // namespace vantrelisk

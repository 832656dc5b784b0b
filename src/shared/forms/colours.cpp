/*
 * Converts the program's numeric colours to QColor values.
 */
#include "shared/forms/colours.h"

#include <QApplication>
#include <QPalette>

namespace vantrelisk {

QColor ToQColor(std::uint32_t colour) {
    if (colour & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        // Only the low byte picks the system colour, read from the current application palette;
        // unlisted numbers fall back to the window colour.
        switch (colour & 0xFFu) {
            case 0x05:
                return palette.color(QPalette::Base);
            case 0x08:
                return palette.color(QPalette::Text);
            case 0x0D:
                return palette.color(QPalette::Highlight);
            case 0x0E:
                return palette.color(QPalette::HighlightedText);
            case 0x0F:
                return palette.color(QPalette::Button);
            case 0x12:
                return palette.color(QPalette::ButtonText);
            default:
                return palette.color(QPalette::Window);
        }
    }
    // Bytes run red, green, blue from the low end: LightCyan 0xFFFFC0 gives QColor(192, 255, 255).
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace vantrelisk

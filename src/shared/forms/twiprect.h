#pragma once

namespace vantrelisk {

// A control's place in a design, in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Moves a control (anything with Move(left, top, width, height)) to its place.
template <typename Control>
void Place(Control& control, const TwipRect& rect) {
    control.Move(rect.left, rect.top, rect.width, rect.height);
}

}  // namespace vantrelisk

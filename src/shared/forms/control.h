#pragma once

#include <QFocusEvent>
#include <QWidget>

#include "shared/forms/events.h"
#include "shared/forms/focustracker.h"

namespace vantrelisk {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int ToPixels(int twips) {
    return (twips + (twips >= 0 ? 7 : -7)) / TwipsPerPixel;
}
inline constexpr int ToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

// A length in twips that reads back exactly as set while the pixel length it maps to is unchanged.
class TwipLength {
public:
    int Get(int pixels) const { return pixels == ToPixels(twips_) ? twips_ : ToTwips(pixels); }
    int Set(int twips) {
        twips_ = twips;
        return ToPixels(twips);
    }

private:
    int twips_ = -1;
};

// True once the control's window is being unloaded: it raises no more events.
bool WindowDying(const QWidget* widget);
void MarkWindowDying(QWidget* window);

// Position, size, visibility, enabled state and focus of a control, in twips, over a Qt widget, and
// its GotFocus and LostFocus events.
template <typename Widget>
class Control : public Widget {
public:
    using Widget::Widget;

    int Left() const { return left_.Get(this->x()); }
    int Top() const { return top_.Get(this->y()); }
    int Width() const { return width_.Get(QWidget::width()); }
    int Height() const { return height_.Get(QWidget::height()); }
    void SetLeft(int twips) { this->move(left_.Set(twips), this->y()); }
    void SetTop(int twips) { this->move(this->x(), top_.Set(twips)); }
    void SetWidth(int twips) { this->resize(width_.Set(twips), QWidget::height()); }
    void SetHeight(int twips) { this->resize(QWidget::width(), height_.Set(twips)); }
    void Move(int left, int top, int width, int height) {
        this->setGeometry(left_.Set(left), top_.Set(top), width_.Set(width), height_.Set(height));
    }

    // Visible is the control's own setting: a control of a window not shown yet is still Visible.
    bool Visible() const { return !this->isHidden(); }
    void SetVisible(bool visible) { this->setHidden(!visible); }
    bool Enabled() const { return this->isEnabled(); }
    void SetEnabled(bool enabled) { this->setEnabled(enabled); }
    void SetFocus() {
        this->setFocus(Qt::OtherFocusReason);
        focus_.FocusSet();
    }

    Event<> GotFocus;
    Event<> LostFocus;

protected:
    bool Alive() const { return !WindowDying(this); }

    void focusInEvent(QFocusEvent* event) override {
        Widget::focusInEvent(event);
        focus_.FocusIn();
    }
    void focusOutEvent(QFocusEvent* event) override {
        Widget::focusOutEvent(event);
        focus_.FocusOut(event);
    }

private:
    TwipLength left_, top_, width_, height_;
    FocusTracker focus_{*this, GotFocus, LostFocus};
};

}  // namespace vantrelisk

#pragma once

#include <QFocusEvent>
#include <QWidget>

#include "shared/forms/events.h"

namespace vantrelisk {

// The focus as the forms see it: in each window, the control whose GotFocus came last without its
// LostFocus. The focus events of an active window move it, except its losing and regaining the
// activation or a menu opening; SetFocus moves it at once, also while its window is inactive (just
// after a message box), and the window's later activation then raises nothing again. The control that
// held it gets its LostFocus before the new one gets its GotFocus.
class FocusTracker {
public:
    FocusTracker(QWidget& control, Event<>& gotFocus, Event<>& lostFocus)
        : control_(control), gotFocus_(gotFocus), lostFocus_(lostFocus) {}
    ~FocusTracker();
    FocusTracker(const FocusTracker&) = delete;
    FocusTracker& operator=(const FocusTracker&) = delete;

    void FocusIn();
    void FocusOut(const QFocusEvent* event);
    // After the control asked Qt for the focus.
    void FocusSet();
    bool Focused() const { return focused_; }

    // The control of the window that holds the focus, or nullptr.
    static QWidget* Holder(const QWidget* window);

private:
    void Take();
    void Lose();

    QWidget& control_;
    Event<>& gotFocus_;
    Event<>& lostFocus_;
    const QWidget* window_ = nullptr;  // the window whose holder this is, while focused
    bool focused_ = false;
};

}  // namespace vantrelisk

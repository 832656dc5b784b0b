/*
 * Keeps, for each top-level window, the one FocusTracker that holds the focus as the forms see it,
 * in a map shared by all trackers. FocusIn, FocusOut and FocusSet filter Qt's focus traffic and
 * call Take or Lose. Those two update the map and the tracker's flag before raising GotFocus or
 * LostFocus.
 */
#include "shared/forms/focustracker.h"

#include <unordered_map>

#include "shared/forms/control.h"

namespace vantrelisk {

namespace {
// An entry exists only while its tracker is focused; it maps the window to that tracker.
std::unordered_map<const QWidget*, FocusTracker*> holders;
}  // namespace

FocusTracker::~FocusTracker() {
    if (!window_) return;
    const auto held = holders.find(window_);
    // Only an entry that still points at this tracker is removed, because another control may
    // already hold the window.
    if (held != holders.end() && held->second == this) holders.erase(held);
}

QWidget* FocusTracker::Holder(const QWidget* window) {
    const auto held = holders.find(window);
    return held == holders.end() ? nullptr : &held->second->control_;
}

void FocusTracker::FocusIn() {
    if (!focused_) Take();
}

void FocusTracker::FocusOut(const QFocusEvent* event) {
    if (!focused_ || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason)
        return;
    Lose();
}

// An active window has already delivered the focus events; a window not shown yet gets them when it
// is first activated.
void FocusTracker::FocusSet() {
    const QWidget* window = control_.window();
    // An already focused tracker, a hidden window or a control Qt did not focus is skipped, so no
    // second GotFocus follows.
    if (focused_ || !window->isVisible() || window->focusWidget() != &control_) return;
    Take();
}

void FocusTracker::Take() {
    const QWidget* window = control_.window();
    const auto held = holders.find(window);
    if (held != holders.end() && held->second != this) held->second->Lose();
    focused_ = true;
    window_ = window;
    holders[window] = this;
    // On a window being discarded the map and flag still change, but no event is raised.
    if (!WindowDying(&control_)) gotFocus_();
}

void FocusTracker::Lose() {
    focused_ = false;
    const auto held = holders.find(window_);
    if (held != holders.end() && held->second == this) holders.erase(held);
    window_ = nullptr;
    if (!WindowDying(&control_)) lostFocus_();
}

}  // namespace vantrelisk

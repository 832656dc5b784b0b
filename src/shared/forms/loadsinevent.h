#pragma once

#include <cstddef>

namespace vantrelisk {

class Form;

// The forms loaded while the outermost handler of an event runs, one scope for each event loop
// level. An error that nothing traps unloads those of them not shown yet, so that a form whose
// loading, or the filling a command does before showing it, failed starts from its design state at
// its next showing instead of showing what was left half done.
class LoadsInEvent {
public:
    LoadsInEvent();
    ~LoadsInEvent();
    LoadsInEvent(const LoadsInEvent&) = delete;
    LoadsInEvent& operator=(const LoadsInEvent&) = delete;

    // Discards, without their unload handlers, the forms loaded in this scope and not shown.
    void DiscardUnshown();

    // Called by every load; outside any scope (the program's start) it records nothing.
    static void Loaded(Form& form);

private:
    std::size_t mark_;
};

}  // namespace vantrelisk

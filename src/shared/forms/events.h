#pragma once

#include <functional>
#include <utility>

namespace vantrelisk {

// Runs an event handler. A run-time error, or any other exception, that no procedure on the way
// traps reaches the outermost handler of the current event loop, where it is shown in a critical
// message box, the forms that the event loaded and has not shown are unloaded, and the program keeps
// running with its data; inside a handler it propagates to the caller's trap.
void RaiseEvent(const std::function<void()>& handler);

// Opens a fresh dispatch level for a nested event loop (a modal form): errors in handlers run
// inside it stop at its top instead of unwinding through the loop.
class NestedEventLoopScope {
public:
    NestedEventLoopScope();
    ~NestedEventLoopScope();
    NestedEventLoopScope(const NestedEventLoopScope&) = delete;
    NestedEventLoopScope& operator=(const NestedEventLoopScope&) = delete;

private:
    int savedDepth_;
};

// An event of a control: a handler the form sets, raised through RaiseEvent.
template <typename... Args>
class Event {
public:
    template <typename F>
    void operator=(F&& handler) {
        handler_ = std::forward<F>(handler);
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()(Args... args) const {
        if (handler_) RaiseEvent([&] { handler_(args...); });
    }

private:
    std::function<void(Args...)> handler_;
};

}  // namespace vantrelisk

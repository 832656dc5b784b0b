#include "shared/forms/events.h"

#include <QString>
#include <new>
#include <stdexcept>

#include "shared/forms/desktop.h"
#include "shared/forms/loadsinevent.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

namespace {
int depth = 0;

// The exception being handled as a run-time error: the runtime's own, or the standard error
// nearest to what a C++ exception says.
RuntimeError UntrappedError() {
    try {
        throw;
    } catch (const RuntimeError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return RuntimeError(errors::OutOfMemory);
    } catch (const std::out_of_range&) {
        return RuntimeError(errors::SubscriptOutOfRange);
    } catch (...) {
        return RuntimeError(errors::InternalError);
    }
}
}  // namespace

// The last trap of every event: whatever a handler throws, the program keeps running with its data.
void RaiseEvent(const std::function<void()>& handler) {
    if (ProgramEnding()) return;
    ++depth;
    struct Leave {
        ~Leave() { --depth; }
    } leave;
    if (depth > 1) {
        handler();
        return;
    }
    LoadsInEvent loads;
    try {
        handler();
    } catch (...) {
        loads.DiscardUnshown();
        if (ProgramEnding()) return;
        const RuntimeError error = UntrappedError();
        desktop().MsgBox(QStringLiteral("Run-time error '%1':\n\n%2")
                             .arg(error.number())
                             .arg(QString::fromStdString(error.what())),
                         MsgIcon::Critical);
    }
}

NestedEventLoopScope::NestedEventLoopScope() : savedDepth_(depth) {
    depth = 0;
}
NestedEventLoopScope::~NestedEventLoopScope() {
    depth = savedDepth_;
}

}  // namespace vantrelisk

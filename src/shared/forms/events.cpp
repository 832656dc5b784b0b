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

void ShowUntrapped(int number, const QString& description) {
    if (ProgramEnding()) return;
    desktop().MsgBox(QStringLiteral("Run-time error '%1':\n\n%2").arg(number).arg(description),
                     MsgIcon::Critical);
}

void ShowUntrapped(int number) {
    ShowUntrapped(number, QString::fromStdString(ErrorDescription(number)));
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
    } catch (const RuntimeError& error) {
        loads.DiscardUnshown();
        ShowUntrapped(error.number(), QString::fromStdString(error.what()));
    } catch (const std::bad_alloc&) {
        loads.DiscardUnshown();
        ShowUntrapped(errors::OutOfMemory);
    } catch (const std::out_of_range&) {
        loads.DiscardUnshown();
        ShowUntrapped(errors::SubscriptOutOfRange);
    } catch (...) {
        loads.DiscardUnshown();
        ShowUntrapped(errors::InternalError);
    }
}

NestedEventLoopScope::NestedEventLoopScope() : savedDepth_(depth) {
    depth = 0;
}
NestedEventLoopScope::~NestedEventLoopScope() {
    depth = savedDepth_;
}

}  // namespace vantrelisk

#include "shared/forms/events.h"

#include <QString>

#include "shared/forms/desktop.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

namespace {
int depth = 0;
bool ending = false;
}  // namespace

void RaiseEvent(const std::function<void()>& handler) {
    if (ending) return;
    ++depth;
    struct Leave {
        ~Leave() { --depth; }
    } leave;
    if (depth > 1) {
        handler();
        return;
    }
    try {
        handler();
    } catch (const RuntimeError& error) {
        if (ending) return;
        desktop().MsgBox(QStringLiteral("Run-time error '%1':\n\n%2")
                             .arg(error.number())
                             .arg(QString::fromStdString(error.what())),
                         MsgIcon::Critical);
    }
}

bool ProgramEnding() {
    return ending;
}
void SetProgramEnding(bool isEnding) {
    ending = isEnding;
}

NestedEventLoopScope::NestedEventLoopScope() : savedDepth_(depth) {
    depth = 0;
}
NestedEventLoopScope::~NestedEventLoopScope() {
    depth = savedDepth_;
}

}  // namespace vantrelisk

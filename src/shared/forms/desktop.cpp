#include "shared/forms/desktop.h"

#include "shared/forms/events.h"

namespace vantrelisk {

namespace {
Desktop* installed = nullptr;
}

Desktop& Desktop::Current() {
    Q_ASSERT(installed);
    return *installed;
}

void Desktop::Install(Desktop* desktop) {
    installed = desktop;
}

MsgAnswer Desktop::MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) {
    return ShowMessage(text, icon, buttons, title.isEmpty() ? programTitle_ : title);
}

void Desktop::SetMousePointer(int pointer) {
    if (pointer == mousePointer_) return;
    mousePointer_ = pointer;
    ApplyMousePointer(pointer);
}

void Desktop::End() {
    SetProgramEnding();
    EndProgram();
}

}  // namespace vantrelisk

/*
 * Holds the process-wide state behind Desktop: the installed desktop and the ending flag that
 * RaiseEvent checks. It also holds the shared parts of MsgBox, the mouse pointer and End, which
 * hand the real work to the virtual hooks.
 */
#include "shared/forms/desktop.h"

namespace vantrelisk {

namespace {
Desktop* installed = nullptr;
bool ending = false;
}  // namespace

Desktop& Desktop::Current() {
    // Install must have been given a desktop before any form code asks for it.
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
    // Setting the pointer it already has does not reach ApplyMousePointer.
    if (pointer == mousePointer_) return;
    mousePointer_ = pointer;
    ApplyMousePointer(pointer);
}

bool ProgramEnding() {
    return ending;
}
void SetProgramEnding(bool isEnding) {
    ending = isEnding;
}

void Desktop::End() {
    // The flag is set before EndProgram, so RaiseEvent already drops every event raised while the
    // program shuts down.
    ending = true;
    EndProgram();
}

}  // namespace vantrelisk

/*
 * Runs the desktop's file and printer dialogs; a choice updates the state, while a cancel goes
 * through Cancelled.
 */
#include "shared/forms/commondialog.h"

#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

bool CommonDialog::ShowOpen() {
    return ShowFile(FileDialogKind::Open);
}
bool CommonDialog::ShowSave() {
    return ShowFile(FileDialogKind::Save);
}

bool CommonDialog::ShowFile(FileDialogKind kind) {
    // fileName_ is offered as the starting name and replaced only when the user chooses.
    const std::optional<QString> chosen = desktop().FileDialog({kind, fileName_, filter_, defaultExt_});
    if (!chosen) return Cancelled();
    fileName_ = *chosen;
    return true;
}

bool CommonDialog::ShowPrinter() {
    if (!desktop().PrinterDialog(orientation_)) return Cancelled();
    return true;
}

bool CommonDialog::Cancelled() {
    if (cancelError_) throw RuntimeError(errors::CancelError);
    return false;
}

}  // namespace vantrelisk

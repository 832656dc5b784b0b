/*
 * Holds the behaviour shared by the reference-table forms: building the Save and Cancel buttons
 * and the logo, the guarded save, and the question asked on unload. A derived form's cmdSave_Click
 * passes its table write to SaveAndClose. That save is refused while tableRead_ is false, which
 * ReportUnreadTable sets when a load fails. A RuntimeError from the write is reported and the form
 * stays open. Form_Unload sets tableRead_ back to true, so the next showing starts able to save.
 */
#include "lease/tables/tableform.h"

#include "shared/dialogs/pictures.h"
#include "shared/forms/desktop.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

void TableForm::CreateSaveAndCancel(const Place& save, const Place& cancel) {
    cmdSave_ = new CommandButton(Client());
    cmdSave_->SetCaption(QStringLiteral("&Save"));
    cmdSave_->Move(save.left, save.top, save.width, save.height);
    cmdCancel_ = new CommandButton(Client());
    cmdCancel_->SetCaption(QStringLiteral("&Cancel"));
    cmdCancel_->Move(cancel.left, cancel.top, cancel.width, cancel.height);
    // Save dispatches through the virtual cmdSave_Click to the derived form's handler.
    cmdSave_->Click = [this] { cmdSave_Click(); };
    cmdCancel_->Click = [this] { cmdCancel_Click(); };
}

void TableForm::CreateLogo() {
    PicLogo_ = NewLogo(Client());
}

void TableForm::SaveAndClose(const std::function<void()>& write) {
    // Set false by ReportUnreadTable, so a partly read table cannot overwrite the full file.
    if (!tableRead_) {
        desktop().MsgBox(
            QStringLiteral("This table could not be read in full, so it has not been saved: saving it "
                           "would lose the entries that were not read."),
            MsgIcon::Critical, MsgButtons::OK, QStringLiteral("Error"));
        return;
    }
    try {
        write();
    } catch (const RuntimeError&) {
        ReportTableError();
        return;
    }
    // Cleared before Unload, so Form_Unload does not ask to save what was just written.
    TableChanged = kFalse;
    Unload();
}

void TableForm::Form_Unload() {
    if (TableChanged != kFalse &&
        desktop().MsgBox(QStringLiteral("Save changes before exiting?"), MsgIcon::Question, MsgButtons::YesNo,
                         QStringLiteral("Save?")) == MsgAnswer::Yes)
        cmdSave_Click();
    // Reset on every unload so that one failed load does not block saves in later showings.
    tableRead_ = true;
}

void TableForm::ReportUnreadTable() {
    tableRead_ = false;
    ReportTableError();
}

void TableForm::ReportTableError() {
    desktop().MsgBox(QStringLiteral("An error."), MsgIcon::Critical, MsgButtons::OK, QStringLiteral("Error"));
}

std::string TableForm::ProgramFolder() const {
    return desktop().ProgramFolder().toStdString();
}

}  // namespace vantrelisk::lease

#include "lease/tables/tableform.h"

#include "shared/forms/desktop.h"

namespace vantrelisk::lease {

void TableForm::Form_Unload() {
    if (TableChanged == False) return;
    if (desktop().MsgBox(QStringLiteral("Save changes before exiting?"), MsgIcon::Question, MsgButtons::YesNo,
                         QStringLiteral("Save?")) == MsgAnswer::Yes)
        cmdSave_Click();
}

void TableForm::ReportTableError() {
    desktop().MsgBox(QStringLiteral("An error."), MsgIcon::Critical, MsgButtons::OK, QStringLiteral("Error"));
}

std::string TableForm::ProgramFolder() const {
    return desktop().ProgramFolder().toStdString();
}

}  // namespace vantrelisk::lease

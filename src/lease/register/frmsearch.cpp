#include "lease/register/frmsearch.h"

#include "lease/register/frmlease.h"
#include "lease/register/leasecolumns.h"
#include "shared/forms/desktop.h"
#include "shared/forms/program.h"

namespace vantrelisk::lease {

namespace {
constexpr int kKeyLength = 15;
const QString kTitle = QStringLiteral("Lease Search.");
}  // namespace

frmSearch::frmSearch() : SearchFrame({.clientWidth = 6330, .buttonsLeft = 4680, .okIsDefault = false}) {}

void frmSearch::CreateKeyControls() {
    lblLeaseNumber_ = new Label(Client());
    lblLeaseNumber_->SetCaption(QStringLiteral("&Lease Number"));
    lblLeaseNumber_->Move(120, 360, 1155, 255);
    txtLeaseNumber_ = new TextBox(Client());
    txtLeaseNumber_->setObjectName(QStringLiteral("txtLeaseNumber"));
    txtLeaseNumber_->Move(1440, 360, 3015, 285);
    txtLeaseNumber_->SetMaxLength(kKeyLength);
    lblItemNumber_ = new Label(Client());
    lblItemNumber_->SetCaption(QStringLiteral("&Item Number"));
    lblItemNumber_->Move(120, 840, 1155, 255);
    txtItemNumber_ = new TextBox(Client());
    txtItemNumber_->setObjectName(QStringLiteral("txtItemNumber"));
    txtItemNumber_->Move(1440, 840, 855, 285);
    txtItemNumber_->SetMaxLength(kKeyLength);
    txtItemNumber_->SetText(QStringLiteral("1"));

    ColourOnFocus(*txtLeaseNumber_);
    ColourOnFocus(*txtItemNumber_);
}

// The first row from the top whose lease number and item number equal the keys, compared without
// regard to case; the cells are compared as they stand, the keys trimmed.
void frmSearch::cmdOK_Click() {
    const QString leaseKey = txtLeaseNumber_->Text().trimmed().toUpper();
    const QString itemKey = txtItemNumber_->Text().trimmed().toUpper();
    if (leaseKey.isEmpty() && itemKey.isEmpty()) {
        desktop().MsgBox(QStringLiteral("All feilds must have a value."), MsgIcon::Question, MsgButtons::OK,
                         kTitle);
        return;
    }
    frmLease& main = Forms<frmLease>();
    GridControl& grid = main.Grid();
    grid.SetCol(kLeaseNumberColumn);
    grid.SetRow(0);
    if (grid.Rows() <= 2) return;

    desktop().SetMousePointer(pointers::Hourglass);
    bool found = false;
    do {
        grid.SetRow(grid.Row() + 1);
        grid.SetCol(kLeaseNumberColumn);
        if (grid.Text().toUpper() == leaseKey) {
            grid.SetCol(kItemNoColumn);
            if (grid.Text().toUpper() == itemKey) {
                found = true;
                desktop().SetMousePointer(pointers::Normal);
                main.EditLease();
            }
        }
    } while (!found && grid.Row() != grid.Rows() - 1);
    if (!found) desktop().MsgBox(QStringLiteral("No Lease Found"), MsgIcon::Question, MsgButtons::OK, kTitle);
    desktop().SetMousePointer(pointers::Normal);
    Unload();
}

}  // namespace vantrelisk::lease

/*
 * Builds the key boxes of the lease search dialog and runs its OK action. The base search dialog
 * calls CreateKeyControls to place a lease number box and an item number box. The OK click then
 * searches the main window's register grid through SearchRegister, testing each row's lease number
 * and item number cells, and hands a match to the main form's EditLease.
 */
#include "lease/register/frmsearch.h"

#include "lease/register/frmlease.h"
#include "lease/register/leasecolumns.h"
#include "shared/forms/program.h"
#include "shared/forms/trim.h"

namespace vantrelisk::lease {

namespace {
// Both key boxes accept at most this many characters.
constexpr int kKeyLength = 15;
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
    const QString leaseKey = Trim(txtLeaseNumber_->Text()).toUpper();
    const QString itemKey = Trim(txtItemNumber_->Text()).toUpper();
    // Only when both keys are blank is the search refused. With one blank key the search still
    // runs, and that key matches only an empty cell.
    if (leaseKey.isEmpty() && itemKey.isEmpty()) {
        KeyMissing();
        return;
    }
    frmLease& main = Forms<frmLease>();
    GridControl& grid = main.Grid();
    SearchRegister(
        grid,
        [&] {
            grid.SetCol(kLeaseNumberColumn);
            // The lease number is tested first, so the item number cell is read only for rows
            // whose lease number matches. SetCol moves the grid's current column, which stays on
            // the last column read.
            if (grid.Text().toUpper() != leaseKey) return false;
            grid.SetCol(kItemNoColumn);
            return grid.Text().toUpper() == itemKey;
        },
        [&main] { main.EditLease(); });
}

}  // namespace vantrelisk::lease

/*
 * Lays out the search dialog's key field inside SearchFrame: a label and a text box of at most 15
 * characters. On OK it hands SearchRegister the main grid, a test of the current row's account
 * number, and EditTermDeposit as the action to run.
 */
#include "termdeposit/register/frmsearch.h"

#include "shared/forms/program.h"
#include "shared/forms/trim.h"
#include "termdeposit/register/frmtermdeposit.h"
#include "termdeposit/register/termdepositcolumns.h"

namespace vantrelisk::termdeposit {

frmSearch::frmSearch() : SearchFrame({.clientWidth = 7410, .buttonsLeft = 5880, .okIsDefault = false}) {}

void frmSearch::CreateKeyControls() {
    lblLeaseNumber_ = new Label(Client());
    lblLeaseNumber_->SetCaption(QStringLiteral("&Account Number"));
    lblLeaseNumber_->Move(120, 360, 1575, 255);
    txtLeaseNumber_ = new TextBox(Client());
    txtLeaseNumber_->setObjectName(QStringLiteral("txtLeaseNumber"));
    txtLeaseNumber_->Move(1980, 360, 3675, 285);
    txtLeaseNumber_->SetMaxLength(15);
    ColourOnFocus(*txtLeaseNumber_);
}

// The first row from the top whose account number, as it stands, equals the trimmed key without
// regard to case.
void frmSearch::cmdOK_Click() {
    // Example: "  ab12 " becomes "AB12", which matches a cell reading "ab12" but not one reading "
    // AB12".
    const QString key = Trim(txtLeaseNumber_->Text()).toUpper();
    if (key.isEmpty()) {
        KeyMissing();
        return;
    }
    frmTermDeposit& main = Forms<frmTermDeposit>();
    GridControl& grid = main.Grid();
    SearchRegister(
        grid, [&] { return grid.TextMatrix(grid.Row(), kAccountNumberColumn).toUpper() == key; },
        [&main] { main.EditTermDeposit(); });
}

}  // namespace vantrelisk::termdeposit

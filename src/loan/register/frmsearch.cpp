/*
 * Adds the loan code box to the shared search frame. On OK, it walks the main form's register grid
 * down column 0 looking for the typed code and opens the first match through frmLoan's EditLoan.
 * The frame's size, button position and default button come from the options passed to
 * SearchFrame.
 */
#include "loan/register/frmsearch.h"

#include "loan/register/frmloan.h"
#include "shared/forms/desktop.h"
#include "shared/forms/program.h"
#include "shared/forms/trim.h"

namespace vantrelisk::loan {

frmSearch::frmSearch() : SearchFrame({.clientWidth = 5715, .buttonsLeft = 4080, .okIsDefault = true}) {}

void frmSearch::CreateKeyControls() {
    lblMorgageCode_ = new Label(Client());
    lblMorgageCode_->SetCaption(QStringLiteral("&Morgage Code"));
    lblMorgageCode_->Move(240, 360, 1275, 255);
    txtMorgageCode_ = new TextBox(Client());
    txtMorgageCode_->setObjectName(QStringLiteral("txtMorgageCode"));
    txtMorgageCode_->Move(1440, 360, 2295, 285);
    // 15 is the length of the Loan Code field in a loan file's record.
    txtMorgageCode_->SetMaxLength(15);
}

// The first row whose code in upper case equals the typed code trimmed and in upper case is
// edited; the dialog unloads in every case.
void frmSearch::cmdOK_Click() {
    frmLoan& main = Forms<frmLoan>();
    GridControl& grid = main.Grid();
    // Column 0 holds the loan code. Starting on row 0 makes the loop's first step land on row 1,
    // so row 0 is never compared.
    grid.SetCol(0);
    grid.SetRow(0);
    const QString key = Trim(txtMorgageCode_->Text()).toUpper();
    if (grid.Rows() > 2 && !key.isEmpty()) {
        desktop().SetMousePointer(pointers::Hourglass);
        bool found = false;
        do {
            grid.SetRow(grid.Row() + 1);
            if (grid.Text().toUpper() == key) {
                found = true;
                main.EditLoan();
            }
        } while (!found && grid.Row() != grid.Rows() - 1);
        desktop().SetMousePointer(pointers::Normal);
        if (!found)
            desktop().MsgBox(QStringLiteral("No Loan Found"), MsgIcon::Question, MsgButtons::OK,
                             QStringLiteral("Loan Search."));
    }
    Unload();
}

}  // namespace vantrelisk::loan

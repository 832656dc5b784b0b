/*
 * Runs the term deposit register window, which RegisterWindow builds from TermDepositDesign, and
 * supplies its commands. The constructor binds new, edit, delete and amortise in that order.
 * ShowSearch opens the search dialog, whose OK passes EditTermDeposit to SearchRegister. Edit
 * copies the grid's current row into the details form before showing it, and amortise lets through
 * only a deposit of whole years with no monthly saving.
 */
#include "termdeposit/register/frmtermdeposit.h"

#include "shared/forms/desktop.h"
#include "shared/forms/program.h"
#include "termdeposit/register/frmamortise.h"
#include "termdeposit/register/frmsearch.h"
#include "termdeposit/register/frmtermdepositdetails.h"
#include "termdeposit/register/termdepositcolumns.h"
#include "termdeposit/register/termdepositdesign.h"

namespace vantrelisk::termdeposit {

frmTermDeposit::frmTermDeposit() : RegisterWindow(TermDepositDesign()) {
    BindCommands({[this] { NewTermDeposit(); }, [this] { EditTermDeposit(); },
                  [this] { DeleteTermDeposit(); }, [this] { Amortise(); }});
}

void frmTermDeposit::NewTermDeposit() {
    if (PointerNormal()) Forms<frmTermDepositDetails>().ShowModal();
}

// The stored term date and future value replace the ones recomputed as the texts are set; the
// check boxes stay off. A start date that does not read as a date leaves the form's own (today).
void frmTermDeposit::EditTermDeposit() {
    GridControl& grid = Grid();
    if (grid.Row() > 0 && !grid.Text().isEmpty()) {
        frmTermDepositDetails& details = Forms<frmTermDepositDetails>();
        // Each cell read moves the grid's current column, so the grid is left on kActiveColumn.
        auto cell = [&grid](int column) {
            grid.SetCol(column);
            return grid.Text();
        };
        details.txtAccountNumber().SetText(cell(kAccountNumberColumn));
        details.txtSaveEachMonth().SetText(cell(kSaveEachMonthColumn));
        details.txtInterest().SetText(cell(kInterestColumn));
        details.txtTermYears().SetText(cell(kTermYearsColumn));
        details.txtTermMonths().SetText(cell(kTermMonthsColumn));
        if (const auto start = ReadShortDate(cell(kStartDateColumn).toStdString()))
            details.DTPicStartDate().SetValue(*start);
        details.lblTermDate().SetCaption(cell(kTermDateColumn));
        details.txtAccountBalance().SetText(cell(kAccountBalanceColumn));
        details.lblFutureValue().SetCaption(cell(kFutureValueColumn));
        // Only exactly "No" selects No; any other text, blank included, selects Yes.
        if (cell(kActiveColumn) == QStringLiteral("No"))
            details.OptNo().SetValue(true);
        else
            details.OptYes().SetValue(true);
    }
    // The form is shown even when nothing was copied, that is when row 0 or an empty cell is
    // current.
    Forms<frmTermDepositDetails>().ShowModal();
}

// Only a deposit of whole years without a monthly saving has a growth table.
void frmTermDeposit::Amortise() {
    const QString title = QStringLiteral("Amortise Term Deposit");
    if (!EntrySelected()) {
        desktop().MsgBox(QStringLiteral("A Term Deposit must be selected from the grid to amortise."),
                         MsgIcon::Information, MsgButtons::OK, title);
        return;
    }
    GridControl& grid = Grid();
    // These reads leave the grid's current column on kSaveEachMonthColumn while its current row
    // stays the one frmAmortise copies.
    grid.SetCol(kTermMonthsColumn);
    const QString months = grid.Text();
    grid.SetCol(kSaveEachMonthColumn);
    // This is an exact text test: "0" passes, but "0.0" or " 0" does not.
    if (months != QStringLiteral("0") || grid.Text() != QStringLiteral("0")) {
        desktop().MsgBox(QStringLiteral("To Amortise the months and save each month value must be zero."),
                         MsgIcon::Information, MsgButtons::OK, title);
        return;
    }
    Forms<frmAmortise>().ShowModal();
}

void frmTermDeposit::ShowSearch() {
    Forms<frmSearch>().ShowModal();
}

}  // namespace vantrelisk::termdeposit

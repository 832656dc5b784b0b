/*
 * Builds the term deposit main window as a Form holding one grid, with a fixed header row and a
 * fixed first column, and carries out its new, edit and amortise commands. Form_Load shows a
 * greeting message box, then gives each column its width and header text from kTermDepositFields.
 * The commands open the details form or the amortise form modally. Edit first copies the grid's
 * current row into the details form, and amortise checks that row before opening. Each command
 * reads cells by moving the grid's current column, so it leaves that column changed.
 */
#include "termdeposit/frmtermdeposit.h"

#include "shared/forms/desktop.h"
#include "shared/forms/program.h"
#include "termdeposit/frmamortise.h"
#include "termdeposit/frmtermdepositdetails.h"
#include "termdeposit/termdepositcolumns.h"

namespace vantrelisk::termdeposit {

namespace {

// The commands act only while the desktop pointer is the normal one; under any other pointer New
// does nothing and DepositSelected is false.
bool PointerNormal() {
    return desktop().MousePointer() == pointers::Normal;
}

}  // namespace

frmTermDeposit::frmTermDeposit() : Form(QStringLiteral("frmTermDeposit")) {}

void frmTermDeposit::CreateControls() {
    SetCaption(QStringLiteral("Vantrelisk Information Technology Term Deposit - Untitled"));
    SetClientSize(9120, 5655);
    SetFixedBorder(false);
    // The grid starts with two rows: row 0 for the headers and row 1 for the first entry.
    Grid_ = new GridControl(Client());
    Grid_->Move(180, 1200, 8595, 4275);
    Grid_->SetRows(2);
    Grid_->SetCols(kTermDepositColumnCount);
    Grid_->SetFixedRows(1);
    Grid_->SetFixedCols(1);
}

void frmTermDeposit::Form_Load() {
    desktop().MsgBox(QStringLiteral("Thank you for using Vantrelisk Term Deposit.\n\n"
                                    "Visit www.vantrelisk.example for more of our software."),
                     MsgIcon::Information, MsgButtons::OK,
                     QStringLiteral("Vantrelisk Information Technology Term Deposit"));
    GridControl& grid = Grid();
    for (int k = 0; k < kTermDepositColumnCount; ++k) grid.SetColWidth(k, kTermDepositFields[k].width);
    grid.SetRow(0);
    for (int k = 0; k < kTermDepositColumnCount; ++k) {
        grid.SetCol(k);
        grid.SetText(QString::fromLatin1(kTermDepositFields[k].header));
    }
}

bool frmTermDeposit::DepositSelected() {
    GridControl& grid = Grid();
    // A grid holding only its two starting rows is never counted as selected; at least one more
    // row is needed.
    return grid.Rows() > 2 && PointerNormal() && !grid.Text().trimmed().isEmpty();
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
        // Each read moves the current column, so afterwards the grid stands on kActiveColumn, the
        // last column read.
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
    // This runs even when row 0 or an empty cell is current, so the details form opens without
    // values from the grid.
    Forms<frmTermDepositDetails>().ShowModal();
}

// Only a deposit of whole years without a monthly saving has a growth table.
void frmTermDeposit::Amortise() {
    const QString title = QStringLiteral("Amortise Term Deposit");
    if (!DepositSelected()) {
        desktop().MsgBox(QStringLiteral("A Term Deposit must be selected from the grid to amortise."),
                         MsgIcon::Information, MsgButtons::OK, title);
        return;
    }
    GridControl& grid = Grid();
    grid.SetCol(kTermMonthsColumn);
    const QString months = grid.Text();
    grid.SetCol(kSaveEachMonthColumn);
    // The texts are compared exactly: "0" passes, while "00" or "0.00" is refused.
    if (months != QStringLiteral("0") || grid.Text() != QStringLiteral("0")) {
        desktop().MsgBox(QStringLiteral("To Amortise the months and save each month value must be zero."),
                         MsgIcon::Information, MsgButtons::OK, title);
        return;
    }
    Forms<frmAmortise>().ShowModal();
}

}  // namespace vantrelisk::termdeposit

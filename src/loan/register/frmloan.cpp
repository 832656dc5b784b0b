#include "loan/register/frmloan.h"

#include "loan/register/frmloandetails.h"
#include "loan/register/frmsearch.h"
#include "loan/register/loancalculation.h"
#include "loan/register/loandesign.h"
#include "loan/register/loanfile.h"
#include "loan/register/loanprogram.h"
#include "shared/forms/program.h"
#include "shared/register/filenames.h"

namespace vantrelisk::loan {

namespace {

// The repayment table's row for each word of grid column 9; any other text is Monthly.
int FrequencyRow(const QString& word) {
    for (int row = 0; row < kRepaymentRows; ++row) {
        if (word == QString::fromLatin1(kFrequencies[row].word)) return row;
    }
    return 3;
}

}  // namespace

frmLoan::frmLoan() : RegisterWindow(LoanDesign()) {
    BindCommands({[this] { NewLoan(); }, [this] { EditLoan(); }, [this] { DeleteLoan(); }, {}});
}

// The query's scratch table lies hidden over the register grid.
void frmLoan::CreateProgramControls() {
    GridQuery_ = new GridControl(Client());
    GridQuery_->Move(240, 1320, 8895, 4695);
    GridQuery_->SetRows(2);
    GridQuery_->SetCols(kLoanFormat.ColumnCount());
    GridQuery_->SetFixedRows(1);
    GridQuery_->SetFixedCols(1);
    GridQuery_->SetVisible(false);
}

void frmLoan::ShowSearch() {
    Forms<frmSearch>().ShowModal();
}

void frmLoan::MakeUntitled() {
    DlgOpen().SetFileName(QString());
    SetCaption(RegisterCaption(Design().captionPrefix, QString()));
}

// The mouse pointer is not tested.
void frmLoan::NewLoan() {
    LoanProgram::Current().RepaymentFrequency = 4;
    auto& details = Forms<frmLoanDetails>();
    details.MarkRow(3);
    details.ShowModal();
}

// On the header row this opens an empty form with Monthly chosen, as New does.
void frmLoan::EditLoan() {
    GridControl& grid = Grid();
    auto& details = Forms<frmLoanDetails>();
    const int row = grid.Row();
    if (row > 0) {
        details.txtLoanRec(8).SetText(grid.TextMatrix(row, kLoanCodeColumn));
        for (int k = 0; k < kSplitBoxes; ++k) details.txtLoanRec(k).SetText(grid.TextMatrix(row, k + 1));
    }
    const int frequency = FrequencyRow(grid.TextMatrix(row, kRepaymentTimeColumn));
    details.MarkRow(frequency);
    LoanProgram::Current().RepaymentFrequency = static_cast<std::uint8_t>(frequency + 1);
    if (grid.TextMatrix(row, kActiveColumn) == QStringLiteral("No"))
        details.OptNo().SetValue(true);
    else
        details.OptYes().SetValue(true);
    details.ShowModal();
}

}  // namespace vantrelisk::loan

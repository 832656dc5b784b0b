#include "loan/register/frmloan.h"

#include "loan/register/frmsearch.h"
#include "loan/register/loandesign.h"
#include "loan/register/loanfile.h"
#include "shared/forms/program.h"
#include "shared/register/filenames.h"

namespace vantrelisk::loan {

frmLoan::frmLoan() : RegisterWindow(LoanDesign()) {}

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

}  // namespace vantrelisk::loan

#include "loan/register/frmloan.h"

#include "loan/register/loancolumns.h"

namespace vantrelisk::loan {

namespace {
const QString kCaptionPrefix = QStringLiteral("Vantrelisk Information Technology Loan - ");
}

frmLoan::frmLoan() : Form(QStringLiteral("frmLoan")) {}

void frmLoan::CreateControls() {
    SetCaption(kCaptionPrefix + QStringLiteral("Untitled"));
    SetClientSize(9405, 6450);
    SetFixedBorder(false);
    Grid_ = new GridControl(Client());
    Grid_->Move(240, 1320, 8895, 4935);
    Grid_->SetCols(kLoanColumnCount);
    GridQuery_ = new GridControl(Client());
    GridQuery_->Move(240, 1320, 8895, 4695);
    GridQuery_->SetCols(kLoanColumnCount);
    GridQuery_->SetVisible(false);
}

void frmLoan::MakeUntitled() {
    DlgOpen_.SetFileName(QString());
    SetCaption(kCaptionPrefix + QStringLiteral("Untitled"));
}

}  // namespace vantrelisk::loan

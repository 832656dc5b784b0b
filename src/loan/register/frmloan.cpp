#include "loan/register/frmloan.h"

#include "loan/register/frmloandetails.h"
#include "loan/register/frmsearch.h"
#include "loan/register/loandesign.h"
#include "loan/register/loanfile.h"
#include "loan/register/loanprogram.h"
#include "shared/forms/printer.h"
#include "shared/forms/program.h"
#include "shared/register/filenames.h"
#include "shared/runtime/numbers.h"

namespace vantrelisk::loan {

namespace {

// The repayment table's row for each word of grid column 9; any other text is Monthly.
int FrequencyRow(const QString& word) {
    const char* const words[] = {"Weekly", "Fortnightly", "Bi Monthly", "Monthly", "Quarterly"};
    for (int row = 0; row < kRepaymentRows; ++row) {
        if (word == QString::fromLatin1(words[row])) return row;
    }
    return 3;
}

struct PrintedField {
    const char* label;    // its trailing blanks separate it from the value
    const char* pattern;  // applied to the number the text reads as; a text that is none prints as it is
    const char* suffix;
};

// The code prints as its text: a code of digits is not an amount.
constexpr PrintedField kPrintedFields[kLoanColumnCount] = {
    {"Loan Description    ", nullptr, ""},
    {"Loan Principal    ", "###,##0.00", ""},
    {"Loan Term    ", nullptr, "  Years"},
    {"Variable Principal    ", nullptr, "  Percent"},
    {"Variable Interest PA    ", nullptr, "  Percent"},
    {"Variable Principal    ", "###,##0.00", ""},
    {"Fixed Principal    ", nullptr, "  Percent"},
    {"Fixed Interst PA    ", nullptr, "   Percent"},
    {"Fixed Principal    ", "$###,##0.00", ""},
    {"Payment Time    ", nullptr, ""},
    {"Installment    ", "$###,##0.00", ""},
    {"Yearly Payment    ", "$###,##0.00", ""},
    {"Active    ", nullptr, ""},
};

QString Formatted(const QString& text, const char* pattern) {
    const std::string value = text.toStdString();
    if (!pattern || !IsNumber(value)) return text;
    return QString::fromStdString(FormatNumber(NumberValue(value), pattern));
}

}  // namespace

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

// The mouse pointer is not tested.
void frmLoan::NewEntry() {
    LoanProgram::Current().RepaymentFrequency = 4;
    auto& details = Forms<frmLoanDetails>();
    details.MarkRow(3);
    details.ShowModal();
}

// On the header row this opens an empty form with Monthly chosen, as New does.
void frmLoan::EditEntry() {
    GridControl& grid = Grid();
    auto& details = Forms<frmLoanDetails>();
    const int row = grid.Row();
    if (row > 0) {
        details.txtLoanRec(8).SetText(grid.TextMatrix(row, LoanCode));
        for (int k = 0; k < kSplitBoxes; ++k) details.txtLoanRec(k).SetText(grid.TextMatrix(row, k + 1));
    }
    const int frequency = FrequencyRow(grid.TextMatrix(row, RepaymentTime));
    details.MarkRow(frequency);
    LoanProgram::Current().RepaymentFrequency = static_cast<std::uint8_t>(frequency + 1);
    if (grid.TextMatrix(row, Active) == QStringLiteral("No"))
        details.OptNo().SetValue(true);
    else
        details.OptYes().SetValue(true);
    details.ShowModal();
}

void frmLoan::PrintLoan() {
    Printer& printer = Printer::Current();
    GridControl& grid = Grid();
    printer.SetFontSize(12);
    printer.Print();
    printer.SetFontSize(16);
    for (int k = 0; k < kLoanColumnCount; ++k) {
        grid.SetCol(k);
        const PrintedField& field = kPrintedFields[k];
        printer.Print({{0, QString::fromLatin1(field.label)},
                       {0, Formatted(grid.Text(), field.pattern) + QString::fromLatin1(field.suffix)}});
    }
}

}  // namespace vantrelisk::loan

#include <iterator>

#include "lease/register/frmlease.h"
#include "lease/register/leasecolumns.h"
#include "shared/forms/printer.h"

namespace vantrelisk::lease {

namespace {

struct PrintedField {
    const char* label;  // its trailing blanks separate it from the cell text
    const char* suffix;
};

// The columns before Active, which is not printed.
constexpr PrintedField kPrintedFields[kActiveColumn] = {
    {"Lease Number    ", ""},        {"Item Number    ", ""},
    {"Leased Item    ", ""},         {"Bank Code    ", ""},
    {"Bank Name    ", ""},           {"Branch Code     ", ""},
    {"Department Code     ", ""},    {"Department Name     ", ""},
    {"Lease Term    ", "  Years"},   {"Lease Term Months    ", "  Months"},
    {"Start Date     ", ""},         {"Term Date    ", ""},
    {"Lease Value    ", ""},         {"Residual Value     ", ""},
    {"Interest Rate     ", "  %"},   {"Monthly Installment     ", ""},
    {"Amortisation Method    ", ""},
};

}  // namespace

void frmLease::PrintLease() {
    Printer& printer = Printer::Current();
    GridControl& grid = Grid();
    printer.SetFontSize(10);
    printer.Print();
    printer.SetFontSize(12);
    for (int k = 0; k < static_cast<int>(std::size(kPrintedFields)); ++k) {
        grid.SetCol(k);
        const PrintedField& field = kPrintedFields[k];
        printer.Print({{0, QString::fromLatin1(field.label)},
                       {0, grid.Text()},
                       {0, QString::fromLatin1(field.suffix)}});
    }
}

}  // namespace vantrelisk::lease

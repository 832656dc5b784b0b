#include <iterator>

#include "lease/register/frmlease.h"
#include "shared/dialogs/frmprint.h"
#include "shared/forms/desktop.h"
#include "shared/forms/printer.h"
#include "shared/forms/program.h"

namespace vantrelisk::lease {

namespace {

constexpr int kActiveColumn = 17;

struct PrintedField {
    const char* label;  // its trailing blanks separate it from the cell text
    const char* suffix;
};

// Columns 0 to 16 of a lease; the Active column is not printed.
constexpr PrintedField kPrintedFields[] = {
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

// File Print, run under the File menu's error trap: a cancelled printer dialog ends it there.
void frmLease::PrintRegister() {
    Program& program = Program::Current();
    GridControl& grid = Grid();
    if (grid.Row() <= 0 || grid.Text().trimmed().isEmpty()) {
        desktop().MsgBox(QStringLiteral("A Lease must be selected to print. Select a Lease from the grid."),
                         MsgIcon::Question, MsgButtons::OK, QStringLiteral("Printing Lease."));
        return;
    }
    frmPrint& options = Forms<frmPrint>();
    options.SetProgramKind(ProgramKind::Lease);
    options.ShowModal();
    if (program.PrintCancelled == True) return;
    DlgOpen_.ShowPrinter();

    Printer& printer = Printer::Current();
    desktop().SetMousePointer(pointers::Hourglass);
    if (program.PrintAll == True) {
        // Rows 1 to Rows-2: the trailing blank row is never printed.
        int onPage = 0;
        grid.SetRow(0);
        while (grid.Row() < grid.Rows() - 2) {
            grid.SetRow(grid.Row() + 1);
            grid.SetCol(kActiveColumn);
            const QString active = grid.Text();
            if ((active == QStringLiteral("No") && program.PrintActive == False) ||
                (active == QStringLiteral("Yes") && program.PrintActive == True)) {
                PrintLease();
                if (++onPage == 2) {
                    printer.NewPage();
                    onPage = 0;
                }
            }
        }
    } else {
        PrintLease();
    }
    desktop().SetMousePointer(pointers::Normal);
    printer.EndDoc();
}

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

/*
 * Describes the loan program's main window as one RegisterDesign value: captions, window and grid
 * sizes, file dialog texts, the Grid menu and toolbar, delete and print prompts, the printed entry
 * and the About box. MakeLoanDesign fills it, and LoanDesign builds it once, on its first call,
 * and hands out that same object afterwards.
 */
#include "loan/register/loandesign.h"

#include "loan/register/loanfile.h"

namespace vantrelisk::loan {

namespace {

RegisterDesign MakeLoanDesign() {
    using Command = RegisterCommand;
    RegisterDesign design;
    design.formName = QStringLiteral("frmLoan");
    design.captionPrefix = QStringLiteral("Vantrelisk Information Technology Loan - ");
    design.noticeText = QStringLiteral(
        "Thank you for using Vantrelisk Loan.\n\nVisit www.vantrelisk.example for more of our software.");
    design.noticeTitle = QStringLiteral("Vantrelisk Information Technology Loan");
    design.clientWidth = 9405;
    design.clientHeight = 6450;
    design.grid = {240, 1320, 8895, 4935};
    // One fixed column, the loan code at column 0.
    design.fixedCols = 1;
    // The file format also fixes the grid's 13 columns and a record of 114 bytes: the 113 field
    // characters plus a carriage return.
    design.format = &kLoanFormat;

    design.defaultExt = QStringLiteral("loa");
    design.filter = QStringLiteral("Loan Files (*.loa)");
    design.fileKind = QStringLiteral("loan");
    design.wrongFileText = QStringLiteral("This is not a loan file. Select a loan file.");
    design.wrongFileTitle = QStringLiteral("Loan File Only");
    design.replaceText =
        QStringLiteral("This loan file already exists. Replace existing loan by over writing it?");
    design.replaceTitle = QStringLiteral("Over Write?");

    design.gridMenuCaption = QStringLiteral("&Grid");
    // Each menu entry pairs a caption and shortcut with the command it runs; the toolbar below
    // runs the same four commands.
    design.gridMenu = {{{QStringLiteral("&New"), QStringLiteral("Ctrl+N")}, Command::New},
                       {{QStringLiteral("&Edit"), QStringLiteral("Ctrl+E")}, Command::Edit},
                       {{QStringLiteral("&Delete"), QStringLiteral("Ctrl+D")}, Command::Delete},
                       {{QStringLiteral("&Search"), QStringLiteral("Ctrl+C")}, Command::Search}};
    design.toolbarTop = 20;
    // The buttons stand 1080 apart, in the same order as the Grid menu.
    design.toolbar = {{QStringLiteral("new"), 3720, Command::New},
                      {QStringLiteral("edit"), 4800, Command::Edit},
                      {QStringLiteral("delete"), 5880, Command::Delete},
                      {QStringLiteral("search"), 6960, Command::Search}};

    design.entryRowSelected = true;
    design.deleteQuestion = QStringLiteral("Delete the existing Loan?");
    design.deleteRefusal = QStringLiteral("A Loan must be selected from the grid to Delete.");
    design.printRefusal = QStringLiteral("A Loan must be selected to print. Select a Loan from the grid.");
    design.printRefusalTitle = QStringLiteral("Printing Loan.");
    // Column 12, whose field starts at byte 110 of a record.
    design.activeColumn = kActiveColumn;
    // Every column, Active too; the code prints as its text, as a code of digits is not an amount.
    design.printedEntry.gapSize = 12;
    design.printedEntry.fontSize = 16;
    // One entry per column, 13 in column order: caption, column, optional suffix, optional number
    // format.
    design.printedEntry.fields = {{"Loan Description    ", kLoanCodeColumn},
                                  {"Loan Principal    ", kPrincipalColumn, "", "###,##0.00"},
                                  {"Loan Term    ", kTermYearsColumn, "  Years"},
                                  {"Variable Principal    ", kVariablePercentColumn, "  Percent"},
                                  {"Variable Interest PA    ", kVariableInterestColumn, "  Percent"},
                                  {"Variable Principal    ", kVariablePrincipalColumn, "", "###,##0.00"},
                                  {"Fixed Principal    ", kFixedPercentColumn, "  Percent"},
                                  {"Fixed Interst PA    ", kFixedInterestColumn, "   Percent"},
                                  {"Fixed Principal    ", kFixedPrincipalColumn, "", "$###,##0.00"},
                                  {"Payment Time    ", kRepaymentTimeColumn},
                                  {"Installment    ", kInstallmentColumn, "", "$###,##0.00"},
                                  {"Yearly Payment    ", kYearlyPaymentColumn, "", "$###,##0.00"},
                                  {"Active    ", kActiveColumn}};
    design.printDialog = {QStringLiteral("Vantrelisk Loan - Print"), 240, 1080};

    // Without a logo, the icon and title move to y 120 and the version to 840, instead of the
    // default 1440 and 2160, and the box is 4455 high instead of 5850.
    AboutVariant& about = design.about;
    about.programName = QStringLiteral("Loan");
    about.clientWidth = 4335;
    about.clientHeight = 4455;
    about.logo = false;
    about.icon = {120, 120, 540, 540};
    about.title = {960, 120, 3165, 600};
    about.version = {960, 840, 3165, 225};
    about.description = {960, 1200, 3195, 1050};
    about.disclaimer = {120, 2520, 2550, 1785};
    about.ok = {2880, 3960, 1260, 345};
    // Both separator lines run at y 2400, just above the disclaimer at 2520.
    about.white = {105, 4200, 2400};
    about.grey = {120, 4200, 2400};
    return design;
}

}  // namespace

const RegisterDesign& LoanDesign() {
    // A function-local static: it is initialised on the first call, then every caller gets the
    // same object.
    static const RegisterDesign design = MakeLoanDesign();
    return design;
}

}  // namespace vantrelisk::loan

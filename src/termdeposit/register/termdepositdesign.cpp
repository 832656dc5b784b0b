/*
 * Describes the term deposit main window as a RegisterDesign value for the shared register window
 * to read. The value holds captions and messages, the file extension and filter, the grid menu and
 * toolbar commands, the printed entry layout, and a pointer to kTermDepositFormat for the record
 * layout. The design is built on the first call to TermDepositDesign, and every later call returns
 * the same object.
 */
#include "termdeposit/register/termdepositdesign.h"

#include "termdeposit/register/termdepositcolumns.h"

namespace vantrelisk::termdeposit {

namespace {

RegisterDesign MakeTermDepositDesign() {
    using Command = RegisterCommand;
    RegisterDesign design;
    design.formName = QStringLiteral("frmTermDeposit");
    design.captionPrefix = QStringLiteral("Vantrelisk Information Technology Term Deposit - ");
    design.noticeText = QStringLiteral(
        "Thank you for using Vantrelisk Term Deposit.\n\nVisit www.vantrelisk.example for more of our "
        "software.");
    design.noticeTitle = QStringLiteral("Vantrelisk Information Technology Term Deposit");
    design.fixedCols = 1;
    // Points at the constexpr format, which lives for the whole program, so the column table is
    // never copied into the design.
    design.format = &kTermDepositFormat;

    design.defaultExt = QStringLiteral("tmd");
    design.filter = QStringLiteral("Term Deposit Files (*.tmd)");
    design.fileKind = QStringLiteral("term deposit");
    design.wrongFileText = QStringLiteral("This is not a Term Deposit file. Select a Term Deposit file.");
    design.wrongFileTitle = QStringLiteral("Term Deposit File Only");
    design.replaceText = QStringLiteral(
        "This Term Deposit file already exists. Replace existing Term Deposit by over writing it?");
    design.replaceTitle = QStringLiteral("Modify?");

    design.gridMenuCaption = QStringLiteral("&Term Deposit");
    // Each menu entry and each toolbar button names a RegisterCommand, so a menu choice and the
    // matching button run the same command.
    design.gridMenu = {{{QStringLiteral("&New"), QStringLiteral("Ctrl+N")}, Command::New},
                       {{QStringLiteral("&Edit"), QStringLiteral("Ctrl+E")}, Command::Edit},
                       {{QStringLiteral("&Delete"), QStringLiteral("Ctrl+D")}, Command::Delete},
                       {{QStringLiteral("&Search"), QStringLiteral("Ctrl+C")}, Command::Search},
                       {{QStringLiteral("&Amortise"), QStringLiteral("Ctrl+M")}, Command::Amortise}};
    design.toolbarTop = 15;
    design.toolbar = {{QStringLiteral("new"), 3720, Command::New},
                      {QStringLiteral("edit"), 4800, Command::Edit},
                      {QStringLiteral("delete"), 5880, Command::Delete},
                      {QStringLiteral("search"), 6960, Command::Search},
                      {QStringLiteral("amortise"), 8040, Command::Amortise}};

    design.deleteQuestion = QStringLiteral("Delete the existing Term Deposit?");
    design.deleteRefusal = QStringLiteral("A Term Deposit must be selected from the grid to Delete.");
    design.printRefusal =
        QStringLiteral("A Term Deposit must be selected to print. Select a Term Deposit from the grid.");
    design.printRefusalTitle = QStringLiteral("Printing Term Deposit.");
    // Names the column in which the details dialog writes "Yes" or "No".
    design.activeColumn = kActiveColumn;
    // Every column but Active.
    design.printedEntry.indent = QStringLiteral("          ");
    // Each label carries its own trailing blanks, which are printed before the value. The fields
    // follow the column order.
    design.printedEntry.fields = {{"Account Number    ", kAccountNumberColumn},
                                  {"Saving Each Month    ", kSaveEachMonthColumn},
                                  {"Interest    ", kInterestColumn},
                                  {"Years    ", kTermYearsColumn},
                                  {"Months    ", kTermMonthsColumn},
                                  {"Start Date     ", kStartDateColumn},
                                  {"Term Date     ", kTermDateColumn},
                                  {"Account Balance     ", kAccountBalanceColumn},
                                  {"Future Value    ", kFutureValueColumn}};
    design.printDialog = {QStringLiteral("Vantrelisk Term Deposit - Print"), 120, 840};
    design.about.programName = QStringLiteral("Term Deposit");
    design.about.disclaimer.left = 180;
    return design;
}

}  // namespace

const RegisterDesign& TermDepositDesign() {
    // A function-local static is initialised once, on the first call, and that initialisation is
    // thread-safe since C++11, so all callers share one design.
    static const RegisterDesign design = MakeTermDepositDesign();
    return design;
}

}  // namespace vantrelisk::termdeposit

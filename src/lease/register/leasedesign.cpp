/*
 * Builds the lease program's main-window description as one RegisterDesign value. The value covers
 * the form and notice captions, the file dialog texts, the grid menu and toolbar commands, the
 * refusal and question texts, the printed entry layout and the print dialog. MakeLeaseDesign fills
 * a fresh value field by field. LeaseDesign keeps that value in a function-local static, so the
 * first call builds it and every later call returns the same object. The record layout comes from
 * kLeaseFormat in leasefile.h, whose column constants the printed entry refers to.
 */
#include "lease/register/leasedesign.h"

#include "lease/register/leasefile.h"

namespace vantrelisk::lease {

namespace {

// Every field is set here and nowhere else; the caller only ever sees the finished value through
// LeaseDesign.
RegisterDesign MakeLeaseDesign() {
    using Command = RegisterCommand;
    RegisterDesign design;
    design.formName = QStringLiteral("frmLease");
    design.captionPrefix = QStringLiteral("Vantrelisk Information Technology Lease - ");
    design.noticeText = QStringLiteral(
        "Thank you for using Vantrelisk Lease.\n\nVisit www.vantrelisk.example for more of our software.");
    design.noticeTitle = QStringLiteral("Vantrelisk Information Technology Lease");
    // Two fixed columns; in kLeaseColumns order these are Lease Number and Item No.
    design.fixedCols = 2;
    // kLeaseFormat is an inline constexpr object with static storage, so this pointer stays valid
    // for the whole run.
    design.format = &kLeaseFormat;

    design.defaultExt = QStringLiteral("lea");
    design.filter = QStringLiteral("Lease Files (*.lea)");
    design.fileKind = QStringLiteral("lease");
    design.wrongFileText = QStringLiteral("This is not a Lease file. Select a Lease file.");
    design.wrongFileTitle = QStringLiteral("Lease File Only");
    design.replaceText =
        QStringLiteral("This Lease file already exists. Replace existing Lease by over writing it?");
    design.replaceTitle = QStringLiteral("Modify?");

    design.gridMenuCaption = QStringLiteral("&Lease");
    // Each entry pairs its caption, with & marking the access letter, and its shortcut text with
    // the RegisterCommand it issues; the toolbar below issues the same five commands in the same
    // order.
    design.gridMenu = {{{QStringLiteral("&New"), QStringLiteral("Ctrl+N")}, Command::New},
                       {{QStringLiteral("&Edit"), QStringLiteral("Ctrl+E")}, Command::Edit},
                       {{QStringLiteral("&Delete"), QStringLiteral("Ctrl+D")}, Command::Delete},
                       {{QStringLiteral("&Search"), QStringLiteral("Ctrl+C")}, Command::Search},
                       {{QStringLiteral("&Amortise"), QStringLiteral("Ctrl+M")}, Command::Amortise}};
    design.toolbarTop = 20;
    // Each button has its name, a position value and its command; the position value steps by 1080
    // from one button to the next, from 3720 to 8040.
    design.toolbar = {{QStringLiteral("new"), 3720, Command::New},
                      {QStringLiteral("edit"), 4800, Command::Edit},
                      {QStringLiteral("delete"), 5880, Command::Delete},
                      {QStringLiteral("search"), 6960, Command::Search},
                      {QStringLiteral("amortise"), 8040, Command::Amortise}};

    design.deleteQuestion = QStringLiteral("Delete the existing Lease?");
    design.deleteRefusal = QStringLiteral("A Lease must be selected from the grid to Delete.");
    design.printRefusal = QStringLiteral("A Lease must be selected to print. Select a Lease from the grid.");
    design.printRefusalTitle = QStringLiteral("Printing Lease.");
    // Active sits at offset 221 of the 225-character record (leasefile.h); the printed entry below
    // lists the other 17 columns. Term Years, Term Months and Interest Rate carry a unit text
    // after the value.
    design.activeColumn = kActiveColumn;
    // Every column but Active.
    design.printedEntry.fields = {{"Lease Number    ", kLeaseNumberColumn},
                                  {"Item Number    ", kItemNoColumn},
                                  {"Leased Item    ", kLeasedItemColumn},
                                  {"Bank Code    ", kBankCodeColumn},
                                  {"Bank Name    ", kBankNameColumn},
                                  {"Branch Code     ", kBranchCodeColumn},
                                  {"Department Code     ", kDepartmentCodeColumn},
                                  {"Department Name     ", kDepartmentNameColumn},
                                  {"Lease Term    ", kTermYearsColumn, "  Years"},
                                  {"Lease Term Months    ", kTermMonthsColumn, "  Months"},
                                  {"Start Date     ", kStartDateColumn},
                                  {"Term Date    ", kTermDateColumn},
                                  {"Lease Value    ", kLeaseValueColumn},
                                  {"Residual Value     ", kResidualValueColumn},
                                  {"Interest Rate     ", kInterestRateColumn, "  %"},
                                  {"Monthly Installment     ", kMonthlyInstalmentColumn},
                                  {"Amortisation Method    ", kAmortisationMethodColumn}};
    design.printDialog = {QStringLiteral("Vantrelisk Lease - Print"), 120, 840};
    design.about.programName = QStringLiteral("Lease");
    return design;
}

}  // namespace

// A function-local static is initialised once, on first call, and C++ makes that initialisation
// thread-safe; the returned reference stays valid until the program ends.
const RegisterDesign& LeaseDesign() {
    static const RegisterDesign design = MakeLeaseDesign();
    return design;
}

}  // namespace vantrelisk::lease

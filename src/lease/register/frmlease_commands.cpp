/*
 * Gives the lease register window its menus and its command actions. CreateProgramMenus builds the
 * Tables and Reports menus, whose clicks come back by item index, and the command methods open the
 * lease details, amortisation, search and table forms modally. Editing copies the selected grid
 * row into the shared details form, cell by cell, before showing it. None of those writes is
 * guarded, so an exception from any of them leaves EditLease before ShowModal. The Reports menu's
 * clicks do nothing.
 */
#include <QMenuBar>

#include "lease/register/frmlease.h"
#include "lease/register/frmleasedetails.h"
#include "lease/register/frmsearch.h"
#include "lease/register/leasecolumns.h"
#include "lease/reports/frmamortise.h"
#include "lease/tables/frmbank.h"
#include "lease/tables/frmbranch.h"
#include "lease/tables/frmchartofaccounts.h"
#include "lease/tables/frmdepartment.h"
#include "lease/tables/frmperiod.h"
#include "shared/forms/desktop.h"
#include "shared/forms/program.h"
#include "shared/runtime/dates.h"

namespace vantrelisk::lease {

void frmLease::CreateProgramMenus() {
    // The item order is the index mnuDefaultsItem_Click switches on, from Accounting Period at 0
    // to Chart Of Accounts at 4.
    mnuDefaultsItem_.Create(MenuBar(), QStringLiteral("&Tables"),
                            {{QStringLiteral("&Accounting Period"), {}},
                             {QStringLiteral("Ba&nk"), {}},
                             {QStringLiteral("&Branch"), {}},
                             {QStringLiteral("&Department"), {}},
                             {QStringLiteral("Chart Of Accounts"), {}}});
    mnuDefaultsItem_.Click = [this](int index) { mnuDefaultsItem_Click(index); };
    // Its clicks reach mnuReportItem_Click, which ignores every index.
    mnuReportItem_.Create(MenuBar(), QStringLiteral("&Reports"),
                          {{QStringLiteral("&Monthly Journal"), {}},
                           {QStringLiteral("&Year To Date"), {}},
                           {QStringLiteral("&Leased Item Scedule"), {}}});
    mnuReportItem_.Click = [this](int index) { mnuReportItem_Click(index); };
}

void frmLease::NewLease() {
    // The details form opens only while PointerNormal is true.
    if (PointerNormal()) Forms<frmLeaseDetails>().ShowModal();
}

void frmLease::EditLease() {
    GridControl& grid = Grid();
    // A row number of 0, or an empty current cell, skips the copy, so the form opens holding
    // whatever it had.
    if (grid.Row() > 0 && !grid.Text().isEmpty()) {
        auto& details = Forms<frmLeaseDetails>();
        // Each read moves the grid's current column; the row stays the selected one.
        auto cell = [&grid](int column) {
            grid.SetCol(column);
            return grid.Text();
        };
        details.txtLeaseNumber().SetText(cell(kLeaseNumberColumn));
        details.txtItemNumber().SetText(cell(kItemNoColumn));
        details.txtLeaseItem().SetText(cell(kLeasedItemColumn));
        details.lblBankCode().SetCaption(cell(kBankCodeColumn));
        details.lblBankName().SetCaption(cell(kBankNameColumn));
        details.lblBranchCode().SetCaption(cell(kBranchCodeColumn));
        details.lblDepartmentCode().SetCaption(cell(kDepartmentCodeColumn));
        details.lblDepartmentName().SetCaption(cell(kDepartmentNameColumn));
        details.txtTermYears().SetText(cell(kTermYearsColumn));
        details.txtTermMonths().SetText(cell(kTermMonthsColumn));
        // A start date that does not read as a date leaves the form's own (today).
        const QString start = cell(kStartDateColumn);
        // trimmed() makes whitespace-only text count as blank, so it is never parsed.
        if (!start.trimmed().isEmpty()) {
            if (const auto date = ReadShortDate(start.toStdString()))
                details.DTPicStartDate().SetValue(*date);
        }
        // This is set after the term boxes and the start date, so the stored term date is the
        // caption that remains.
        details.lblTermDate().SetCaption(cell(kTermDateColumn));
        details.txtLeaseValue().SetText(cell(kLeaseValueColumn));
        details.txtResidualValue().SetText(cell(kResidualValueColumn));
        details.txtInterestRate().SetText(cell(kInterestRateColumn));
        // Any text but Straight Line, empty included, selects Reducing Balance.
        if (cell(kAmortisationMethodColumn) == QStringLiteral("Straight Line"))
            details.OptStraightLine().SetValue(true);
        else
            details.OptReducingBalance().SetValue(true);
        // Only the exact text No selects No; anything else selects Yes.
        if (cell(kActiveColumn) == QStringLiteral("No"))
            details.OptNo().SetValue(true);
        else
            details.OptYes().SetValue(true);
    }
    // Shown whether or not a row was copied.
    Forms<frmLeaseDetails>().ShowModal();
}

void frmLease::Amortise() {
    // With no entry selected, only the message appears.
    if (!EntrySelected()) {
        desktop().MsgBox(QStringLiteral("A Lease must be selected from the grid to amortise."),
                         MsgIcon::Information, MsgButtons::OK, QStringLiteral("Amortise Lease"));
        return;
    }
    // The schedule is opened without being handed the grid.
    Forms<frmAmortise>().ShowModal();
}

void frmLease::ShowSearch() {
    Forms<frmSearch>().ShowModal();
}

// Whatever the mouse pointer; each form reads and writes its own file.
void frmLease::mnuDefaultsItem_Click(int index) {
    // Indexes follow the Tables menu item order; any other index is ignored.
    switch (index) {
        case 0:
            Forms<frmPeriod>().ShowModal();
            break;
        case 1:
            Forms<frmBank>().ShowModal();
            break;
        case 2:
            Forms<frmBranch>().ShowModal();
            break;
        case 3:
            Forms<frmDepartment>().ShowModal();
            break;
        case 4:
            Forms<frmChartOfAccounts>().ShowModal();
            break;
        default:
            break;
    }
}

// Year To Date and Leased Item Scedule have no action.
void frmLease::mnuReportItem_Click(int) {}

}  // namespace vantrelisk::lease

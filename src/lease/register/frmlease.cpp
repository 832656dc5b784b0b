/*
 * Gives the lease register window its commands and menus. The constructor binds New, Edit, Delete
 * and Amortise to the register window's commands, and CreateProgramMenus builds the Tables and
 * Reports menus, whose clicks come back here by item index. Editing copies the selected grid row
 * into the shared lease details form, cell by cell, and then shows that form modally; the form's
 * Add can then write over the row with the same lease and item number. Amortise and the Monthly
 * Journal report give the register grid to their form before showing it. The Tables items open
 * their table forms.
 */
#include "lease/register/frmlease.h"

#include <QMenuBar>

#include "lease/register/frmleasedetails.h"
#include "lease/register/frmsearch.h"
#include "lease/register/leasecolumns.h"
#include "lease/register/leasedesign.h"
#include "lease/reports/frmamortise.h"
#include "lease/reports/frmyearmonth.h"
#include "lease/tables/frmbank.h"
#include "lease/tables/frmbranch.h"
#include "lease/tables/frmchartofaccounts.h"
#include "lease/tables/frmdepartment.h"
#include "lease/tables/frmperiod.h"
#include "shared/forms/desktop.h"
#include "shared/forms/program.h"
#include "shared/forms/trim.h"
#include "shared/runtime/dates.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

// The handlers are listed as New, Edit, Delete, Amortise, and their place in the list is what
// pairs each one with a command.
frmLease::frmLease() : RegisterWindow(LeaseDesign()) {
    BindCommands(
        {[this] { NewLease(); }, [this] { EditLease(); }, [this] { DeleteLease(); }, [this] { Amortise(); }});
}

void frmLease::CreateProgramMenus() {
    // The item order sets the index that mnuDefaultsItem_Click switches on: Accounting Period is 0
    // and Chart Of Accounts is 4, so inserting an item shifts every case there.
    mnuDefaultsItem_.Create(MenuBar(), QStringLiteral("&Tables"),
                            {{QStringLiteral("&Accounting Period"), {}},
                             {QStringLiteral("Ba&nk"), {}},
                             {QStringLiteral("&Branch"), {}},
                             {QStringLiteral("&Department"), {}},
                             {QStringLiteral("Chart Of Accounts"), {}}});
    mnuDefaultsItem_.Click = [this](int index) { mnuDefaultsItem_Click(index); };
    // Monthly Journal is index 0, the only item mnuReportItem_Click acts on.
    mnuReportItem_.Create(MenuBar(), QStringLiteral("&Reports"),
                          {{QStringLiteral("&Monthly Journal"), {}},
                           {QStringLiteral("&Year To Date"), {}},
                           {QStringLiteral("&Leased Item Scedule"), {}}});
    mnuReportItem_.Click = [this](int index) { mnuReportItem_Click(index); };
}

void frmLease::NewLease() {
    // Nothing opens while PointerNormal is false.
    if (PointerNormal()) Forms<frmLeaseDetails>().ShowModal();
}

// Stored texts that give no term date or instalment (a file written elsewhere) stop no step of the
// copy: the form shows the whole row, and the instalment label the stored text.
void frmLease::EditLease() {
    GridControl& grid = Grid();
    // A row number of 0, or an empty current cell, skips the copy, and the form then opens with
    // whatever it already holds.
    if (grid.Row() > 0 && !grid.Text().isEmpty()) {
        auto& details = Forms<frmLeaseDetails>();
        // Each read moves the grid's current column, so after the copy the grid is left on the
        // last column read; the row stays the selected one.
        auto cell = [&grid](int column) {
            grid.SetCol(column);
            return grid.Text();
        };
        // Swallows a RuntimeError from one write so that the remaining fields are still copied.
        auto copy = [](const auto& write) {
            try {
                write();
            } catch (const RuntimeError&) {
            }
        };
        details.txtLeaseNumber().SetText(cell(kLeaseNumberColumn));
        details.txtItemNumber().SetText(cell(kItemNoColumn));
        details.txtLeaseItem().SetText(cell(kLeasedItemColumn));
        details.lblBankCode().SetCaption(cell(kBankCodeColumn));
        details.lblBankName().SetCaption(cell(kBankNameColumn));
        details.lblBranchCode().SetCaption(cell(kBranchCodeColumn));
        details.lblDepartmentCode().SetCaption(cell(kDepartmentCodeColumn));
        details.lblDepartmentName().SetCaption(cell(kDepartmentNameColumn));
        // On the details form, the term and money boxes carry Change handlers that recompute the
        // term date or the instalment, so a RuntimeError raised while setting them is kept from
        // ending the copy.
        copy([&] { details.txtTermYears().SetText(cell(kTermYearsColumn)); });
        copy([&] { details.txtTermMonths().SetText(cell(kTermMonthsColumn)); });
        // A start date that does not read as a date leaves the form's own (today).
        const QString start = cell(kStartDateColumn);
        // Whitespace-only text skips parsing, and ReadShortDate gives an empty optional for text
        // it cannot read, which also leaves the picker alone.
        if (!Trim(start).isEmpty()) {
            if (const auto date = ReadShortDate(start.toStdString()))
                copy([&] { details.DTPicStartDate().SetValue(*date); });
        }
        // This is set after the term boxes and the start date, so the stored term date is the
        // caption left showing even if those writes recomputed it.
        details.lblTermDate().SetCaption(cell(kTermDateColumn));
        copy([&] { details.txtLeaseValue().SetText(cell(kLeaseValueColumn)); });
        copy([&] { details.txtResidualValue().SetText(cell(kResidualValueColumn)); });
        copy([&] { details.txtInterestRate().SetText(cell(kInterestRateColumn)); });
        // The instalment is recomputed from the copied boxes, and the stored text goes in only
        // when that throws. When the calculation succeeds but yields no value, the caption keeps
        // its earlier text.
        if (!details.TryCalculateInstalment())
            details.lblMonthlyInstalment().SetCaption(cell(kMonthlyInstalmentColumn));
        // Any other text, empty included, selects Reducing Balance.
        if (cell(kAmortisationMethodColumn) == QStringLiteral("Straight Line"))
            details.OptStraightLine().SetValue(true);
        else
            details.OptReducingBalance().SetValue(true);
        // Only the exact text No selects No; anything else, empty included, selects Yes.
        if (cell(kActiveColumn) == QStringLiteral("No"))
            details.OptNo().SetValue(true);
        else
            details.OptYes().SetValue(true);
    }
    // Shown whether or not a row was copied.
    Forms<frmLeaseDetails>().ShowModal();
}

void frmLease::Amortise() {
    // EntrySelected comes from the register window; with no entry, only the message appears.
    if (!EntrySelected()) {
        desktop().MsgBox(QStringLiteral("A Lease must be selected from the grid to amortise."),
                         MsgIcon::Information, MsgButtons::OK, QStringLiteral("Amortise Lease"));
        return;
    }
    frmAmortise& schedule = Forms<frmAmortise>();
    // The schedule is given the register grid before it is shown, so it has the grid when it
    // opens.
    schedule.SetRegister(Grid());
    schedule.ShowModal();
}

void frmLease::ShowSearch() {
    Forms<frmSearch>().ShowModal();
}

// Whatever the mouse pointer; each form reads and writes its own file.
void frmLease::mnuDefaultsItem_Click(int index) {
    // Indexes follow the Tables menu order built in CreateProgramMenus; any other index does
    // nothing.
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
void frmLease::mnuReportItem_Click(int index) {
    // Only Monthly Journal opens anything, and only while PointerNormal holds: it opens the year
    // and month chooser with the grid.
    if (index == 0 && PointerNormal()) {
        frmYearMonth& chooser = Forms<frmYearMonth>();
        chooser.SetRegister(Grid());
        chooser.ShowModal();
    }
}

}  // namespace vantrelisk::lease

/*
 * Shows the amortisation schedule of the register grid's current lease. CreateControls builds two
 * grids: a one-row strip that copies the lease's 18 columns, and the 50-row schedule grid.
 * Form_Load copies the register row into the strip, reads the period table's first accounting
 * month, and passes both to ShowSchedule. ShowSchedule builds the schedule with
 * BuildAmortisationSchedule, writes its cells, and rethrows any error the schedule kept, so that
 * error reaches Form_Load's message box. SetRegister must be called before the form loads, because
 * Form_Load dereferences register_ without a check.
 */
#include "lease/reports/frmamortise.h"

#include <QFont>

#include "lease/register/leasefile.h"
#include "lease/reports/amortisation.h"
#include "lease/tables/tablefiles.h"
#include "shared/forms/desktop.h"
#include "shared/forms/program.h"
#include "shared/forms/trim.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

// The lease strip's widths: the register's, but wider key columns and a narrower leased item.
int StripWidth(int col) {
    // Any column other than the two keys and the leased item keeps its width from kLeaseColumns.
    switch (col) {
        case kLeaseNumberColumn:
        case kItemNoColumn:
            return 1800;
        case kLeasedItemColumn:
            return 4300;
        default:
            return kLeaseColumns[static_cast<std::size_t>(col)].width;
    }
}

constexpr int kMonthColumnWidth = 800;
constexpr int kCaptionColumnWidth = 1600;
constexpr int kYearColumnWidth = 1500;
constexpr int kLeftVerticalCentre = 1;

}  // namespace

frmAmortise::frmAmortise() : Form(QStringLiteral("frmAmortise")) {}

void frmAmortise::CreateControls() {
    SetCaption(QStringLiteral("Lease Amortisation"));
    SetClientSize(9075, 6720);

    Grid_ = new GridControl(Client());
    Grid_->setObjectName(QStringLiteral("Grid"));
    Grid_->Move(120, 120, 8895, 945);
    Grid_->SetRows(2);
    Grid_->SetCols(kLeaseColumnCount);
    Grid_->SetFixedRows(1);
    // The strip has a header row and one data row, with the same two fixed key columns as the
    // register.
    Grid_->SetFixedCols(2);

    GridAmortisation_ = new GridControl(Client());
    GridAmortisation_->setObjectName(QStringLiteral("GridAmortisation"));
    GridAmortisation_->Move(120, 1200, 8895, 5415);
    GridAmortisation_->SetRows(kScheduleRows);
    // There are three columns until ShowSchedule resizes the grid to the schedule's column count.
    GridAmortisation_->SetCols(kScheduleDesignCols);
    GridAmortisation_->SetFixedRows(1);
    GridAmortisation_->SetFixedCols(2);
    // Slightly closer lettering, so that "10th Months Interest" fits its caption column.
    QFont lettering = GridAmortisation_->font();
    lettering.setLetterSpacing(QFont::PercentageSpacing, 95);
    GridAmortisation_->setFont(lettering);
}

void frmAmortise::Form_Load() {
    Centre();
    desktop().SetMousePointer(pointers::Hourglass);
    desktop().SetMousePointer(pointers::Normal);
    // register_ is set only by SetRegister; it must point at the register grid by now.
    GridControl& lease = *register_;
    try {
        // The strip is filled before the period table is read, so it shows the lease even when the
        // table read or the walk fails.
        CopyLease(lease);
        const PeriodRecord period =
            ReadSingleRecordTable<PeriodRecord>(desktop().ProgramFolder().toStdString());
        // The period table's FirstMonth text is passed as it is; any text that is not an exact
        // month name lays the schedule out from January without month names.
        ShowSchedule(lease, period.FirstMonth);
        desktop().SetMousePointer(pointers::Normal);
    } catch (const RuntimeError&) {
        desktop().SetMousePointer(pointers::Normal);
        desktop().MsgBox(QStringLiteral("An Amortisation error."), MsgIcon::Critical, MsgButtons::OK,
                         QStringLiteral("Amortise Error"));
    }
}

// The headers, then the register's current row cell by cell, the two keys trimmed.
void frmAmortise::CopyLease(GridControl& lease) {
    // Each lease.SetCol moves the register's current column. After the loop it rests on the last
    // column until ShowSchedule sets it to the schedule's last-read column.
    GridControl& strip = *Grid_;
    for (int k = 0; k < kLeaseColumnCount; ++k) strip.SetColWidth(k, StripWidth(k));
    strip.SetRow(0);
    for (int k = 0; k < kLeaseColumnCount; ++k) {
        strip.SetCol(k);
        strip.SetText(QString::fromLatin1(kLeaseColumns[static_cast<std::size_t>(k)].header));
    }
    strip.SetRow(1);
    for (int k = 0; k < kLeaseColumnCount; ++k) {
        strip.SetCol(k);
        lease.SetCol(k);
        const QString text = lease.Text();
        strip.SetText(k == kLeaseNumberColumn || k == kItemNoColumn ? Trim(text) : text);
    }
}

void frmAmortise::ShowSchedule(GridControl& lease, const std::string& firstMonth) {
    GridControl& grid = *GridAmortisation_;
    grid.SetColWidth(0, kMonthColumnWidth);
    grid.SetColWidth(1, kCaptionColumnWidth);
    // TextMatrix reads the current row's cells without moving the register's cursor, unlike the
    // SetCol calls in CopyLease.
    const int row = lease.Row();
    auto text = [&lease, row](LeaseColumn column) { return lease.TextMatrix(row, column).toStdString(); };
    const AmortisationSchedule schedule =
        BuildAmortisationSchedule({.termYears = text(kTermYearsColumn),
                                   .startDate = text(kStartDateColumn),
                                   .leaseValue = text(kLeaseValueColumn),
                                   .residualValue = text(kResidualValueColumn),
                                   .interestRate = text(kInterestRateColumn),
                                   .monthlyInstalment = text(kMonthlyInstalmentColumn)},
                                  firstMonth);
    // This is 3 when the walk failed before reading the term; otherwise it is the term in years
    // plus 4.
    grid.SetCols(schedule.cols);
    for (int n = kFirstYearColumn; n < schedule.cols; ++n) {
        grid.SetColWidth(n, kYearColumnWidth);
        grid.SetColAlignment(n, kLeftVerticalCentre);
    }
    // Cells are applied in the order they were written, so a later write to a cell replaces the
    // earlier one on screen.
    for (const ScheduleCell& cell : schedule.cells) {
        grid.SetRow(cell.row);
        grid.SetCol(cell.col);
        grid.SetText(QString::fromStdString(cell.text));
    }
    // The register's column is set even when the walk failed, before the error is rethrown to
    // Form_Load.
    lease.SetCol(schedule.lastColumnRead);
    if (schedule.error) throw RuntimeError(*schedule.error);
}

}  // namespace vantrelisk::lease

/*
 * Shows the growth of the main register's current deposit. Form_Load centres the form, copies that
 * row and the headers into the strip, then builds the table below it. FillTable must run after
 * CopyDepositToStrip, because it reads the start date, term date, balance and interest back from
 * the strip's row 1 as text and passes them to GrowthTable. Each GrowthYear becomes one table row,
 * with its year in column 0 and its amounts in the columns after it.
 */
#include "termdeposit/register/frmamortise.h"

#include "shared/forms/program.h"
#include "shared/forms/trim.h"
#include "termdeposit/register/frmtermdeposit.h"
#include "termdeposit/register/growthtable.h"
#include "termdeposit/register/termdepositcolumns.h"

namespace vantrelisk::termdeposit {

namespace {

constexpr const char* kTableHeaders[] = {"Year", "Annually", "Quaterly", "Monthly", "Weekly", "Dayly"};
// The width given to each amount column once the table holds more than one year.
constexpr int kWideAmountColumn = 1600;

}  // namespace

frmAmortise::frmAmortise() : Form(QStringLiteral("frmAmortise")) {}

void frmAmortise::CreateControls() {
    SetCaption(QStringLiteral("Lease Amortisation"));
    SetClientSize(9075, 6720);

    Grid_ = new GridControl(Client());
    Grid_->Move(120, 120, 8895, 945);
    Grid_->SetRows(2);
    Grid_->SetCols(kTermDepositColumnCount);
    Grid_->SetFixedRows(1);
    Grid_->SetFixedCols(1);

    GridAmortisation_ = new GridControl(Client());
    GridAmortisation_->Move(120, 1200, 8895, 5415);
    GridAmortisation_->SetRows(2);
    // The column count comes from kTableHeaders, so FillTable's header loop never reads past the
    // array.
    GridAmortisation_->SetCols(static_cast<int>(std::size(kTableHeaders)));
    GridAmortisation_->SetFixedRows(1);
    GridAmortisation_->SetFixedCols(0);
}

void frmAmortise::Form_Load() {
    Centre();
    CopyDepositToStrip();
    FillTable();
}

// The register keeps its current row; its current column is left on the last column.
void frmAmortise::CopyDepositToStrip() {
    GridControl& strip = Grid();
    GridControl& source = Forms<frmTermDeposit>().Grid();
    strip.SetRow(0);
    for (int k = 0; k < kTermDepositColumnCount; ++k) {
        strip.SetColWidth(k, kTermDepositColumns[k].width);
        strip.SetCol(k);
        strip.SetText(QString::fromLatin1(kTermDepositColumns[k].header));
    }
    strip.SetRow(1);
    for (int k = 0; k < kTermDepositColumnCount; ++k) {
        strip.SetCol(k);
        source.SetCol(k);
        // Only the account number and the monthly saving are trimmed; every other cell is copied
        // as it stands.
        const bool trimmed = k == kAccountNumberColumn || k == kSaveEachMonthColumn;
        strip.SetText(trimmed ? Trim(source.Text()) : source.Text());
    }
}

void frmAmortise::FillTable() {
    GridControl& table = GridAmortisation();
    table.SetRow(0);
    for (int c = 0; c < table.Cols(); ++c) {
        table.SetCol(c);
        table.SetText(QString::fromLatin1(kTableHeaders[c]));
    }
    const GridControl& strip = Grid();
    const std::vector<GrowthYear> years =
        GrowthTable(strip.TextMatrix(1, kStartDateColumn).toStdString(),
                    strip.TextMatrix(1, kTermDateColumn).toStdString(),
                    strip.TextMatrix(1, kAccountBalanceColumn).toStdString(),
                    strip.TextMatrix(1, kInterestColumn).toStdString());
    if (years.size() > 1) {
        for (int c = 1; c < table.Cols(); ++c) table.SetColWidth(c, kWideAmountColumn);
    }
    for (std::size_t k = 0; k < years.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        // Rows are added as the years need them and never removed. For example, three years fill
        // rows 1 to 3 and leave a row count of 4.
        if (row >= table.Rows()) table.SetRows(row + 1);
        table.SetTextMatrix(row, 0, QString::number(years[k].year));
        for (std::size_t c = 0; c < years[k].amounts.size(); ++c)
            table.SetTextMatrix(row, static_cast<int>(c) + 1, QString::fromStdString(years[k].amounts[c]));
    }
}

}  // namespace vantrelisk::termdeposit

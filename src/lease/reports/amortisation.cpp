/*
 * Computes a lease's month-by-month amortisation as a list of cells for a 50-row grid, without
 * touching any grid itself. BuildAmortisationSchedule runs a Walk over the lease's register texts.
 * LayOutRows writes the month names and row captions, then Run heads the year columns and steps
 * through the months, four rows each, carrying the balance until it is no more than the residual
 * value. Every Read records its column, so the caller learns which register column was read last.
 * A RuntimeError thrown part way is caught and kept as the error number, with the cells already
 * written; cells beyond the final column count are then dropped.
 */
#include "lease/reports/amortisation.h"

#include <array>

#include "lease/reports/calendar.h"
#include "shared/runtime/dates.h"
#include "shared/runtime/numbers.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

constexpr std::array<std::string_view, 12> kOrdinals{"1st", "2nd", "3rd", "4th",  "5th",  "6th",
                                                     "7th", "8th", "9th", "10th", "11th", "12th"};
// Row 49, where the twelfth month of an accounting year writes its closing balance.
constexpr int kLastRow = kScheduleRows - 1;
// Each month uses four rows: interest, balance with interest, instalment, balance after. Month k
// of the year (from 1) uses rows 4k-2 to 4k+1, and row 1 holds the year's opening balance.
constexpr int kRowsPerMonth = 4;

// Shown amounts are rounded to cents, halves to even, only for display; the walk keeps the
// unrounded value.
std::string Amount(double value) {
    return MoneyText(RoundHalfEven(value, 2));
}

class Walk {
public:
    Walk(const AmortisationLease& lease, AmortisationSchedule& schedule)
        : lease_(lease), schedule_(schedule) {}

    void Run(std::string_view firstMonth) {
        const int offset = LayOutRows(firstMonth);

        // The start month's opening row is found by shifting the calendar row by the offset. For
        // example, with July as first month the offset is -24; a March start gives 4*2+1-24 = -15.
        // That is negative, so it belongs to the accounting year begun the calendar year before
        // and moves to row 33, the ninth month's opening row. The row can never be 0, because the
        // offset is a multiple of 4.
        int startRow = kRowsPerMonth * (DateValue(Read(kStartDateColumn)).month - 1) + 1 + offset;
        const int previousYear = startRow < 0 ? 1 : 0;
        if (startRow < 0) startRow += 12 * kRowsPerMonth;

        // The term becomes two fixed columns plus years + 2 year columns. The checks mirror a
        // 16-bit column count: above 32767 overflows, and below 0 is invalid.
        const int years = WholeNumber(Read(kTermYearsColumn));
        if (years + 4 > 32767) throw RuntimeError(errors::Overflow);
        if (years + 4 < 0) throw RuntimeError(errors::InvalidColValue);
        schedule_.cols = years + 4;
        const int lastYearColumn = years + 3;
        // The first heading starts at the accounting year the start date falls in. A start year Y
        // heads the first column "Y / Y+1", or "Y-1 / Y" when the start row wrapped.
        int year = DateValue(Read(kStartDateColumn)).year - 1 - previousYear;
        for (int n = kFirstYearColumn; n <= lastYearColumn; ++n) {
            ++year;
            Put(0, n, std::to_string(year) + " / " + std::to_string(year + 1));
        }

        // A term of -2 or -3 leaves no year column (cols 2 or 1), so the walk fails before writing
        // any amount.
        if (kFirstYearColumn >= schedule_.cols) throw RuntimeError(errors::InvalidColValue);
        int col = kFirstYearColumn;
        int row = startRow;
        // The opening balance is written as its register text, unformatted.
        Put(row, col, Read(kLeaseValueColumn));
        double balance = MoneyValue(Read(kLeaseValueColumn));
        // The monthly rate is the annual percentage over 1200, taken through its text form
        // (NumberText, then LeadingValue) before use; for example, 12 gives 0.01.
        const double rate = LeadingValue(NumberText(NumberValue(Read(kInterestRateColumn)) / 100 / 12));
        do {
            // The residual value is reread every month, which is why a finished walk leaves
            // ResidualValue as the last column read.
            const double residual = MoneyValue(Read(kResidualValueColumn));
            // For a balance of 10000, a residual of 1000 and a rate of 0.01, this gives 90 + 10 =
            // 100, the same as balance * rate.
            const double interest = (balance - residual) * rate + residual * rate;
            Put(++row, col, Amount(interest));
            const double withInterest = balance + interest;
            Put(++row, col, Amount(withInterest));
            Put(++row, col, Read(kMonthlyInstalmentColumn));
            balance = withInterest - MoneyValue(Read(kMonthlyInstalmentColumn));
            Put(++row, col, Amount(balance));
            // If the balance never falls to the residual, the walk does not loop forever: it ends
            // with the error thrown below when it runs past the last year column.
            if (row == kLastRow) {
                // The next accounting year opens with this closing balance; past the last one the
                // grid has no column.
                if (col == lastYearColumn) throw RuntimeError(errors::InvalidColValue);
                ++col;
                row = 1;
                Put(row, col, Amount(balance));
            }
        } while (RoundHalfEven(balance, 0) > MoneyValue(Read(kResidualValueColumn)));
    }

private:
    // The month names from the first accounting month and the row captions; returns the start row's
    // offset for the accounting year's first month.
    int LayOutRows(std::string_view firstMonth) {
        // An unknown month name gives 0: there are no month names, and the offset is 0, so the
        // layout starts from January.
        const int first = MonthNumber(firstMonth);
        if (first != 0) {
            // Each month's three-letter name goes on its interest row (2, 6, ..., 46), wrapping
            // past December. For example, first month 7 gives Jul through Jun.
            for (int j = 0; j < 12; ++j)
                Put(kRowsPerMonth * j + 2, 0, std::string(kMonthNames[(first - 1 + j) % 12].substr(0, 3)));
        }
        for (int k = 0; k < 12; ++k) {
            Put(kRowsPerMonth * k + 2, 1, std::string(kOrdinals[k]) + " Months Interest");
            Put(kRowsPerMonth * k + 4, 1, std::string(kOrdinals[k]) + " Instalment");
        }
        return first == 0 ? 0 : -kRowsPerMonth * (first - 1);
    }

    // Every read, including a repeated one, updates lastColumnRead. A column not listed falls to
    // the monthly instalment.
    const std::string& Read(LeaseColumn column) {
        schedule_.lastColumnRead = column;
        switch (column) {
            case kTermYearsColumn:
                return lease_.termYears;
            case kStartDateColumn:
                return lease_.startDate;
            case kLeaseValueColumn:
                return lease_.leaseValue;
            case kResidualValueColumn:
                return lease_.residualValue;
            case kInterestRateColumn:
                return lease_.interestRate;
            case kMonthlyInstalmentColumn:
            default:
                return lease_.monthlyInstalment;
        }
    }

    // Writes are only appended, so a later write to the same cell follows the earlier one in the
    // list, and a reader applying them in order keeps the last.
    void Put(int row, int col, std::string text) { schedule_.cells.push_back({row, col, std::move(text)}); }

    const AmortisationLease& lease_;
    AmortisationSchedule& schedule_;
};

}  // namespace

// The walk writes straight into this schedule, so its cells and column count survive when an error
// cuts the walk short.
AmortisationSchedule BuildAmortisationSchedule(const AmortisationLease& lease, std::string_view firstMonth) {
    AmortisationSchedule schedule;
    try {
        Walk(lease, schedule).Run(firstMonth);
    } catch (const RuntimeError& error) {
        // Only RuntimeError is kept; any other exception leaves this function.
        schedule.error = error.number();
    }
    // Fewer columns than the fixed two (a negative term) drop what was written there.
    std::erase_if(schedule.cells,
                  [&schedule](const ScheduleCell& cell) { return cell.col >= schedule.cols; });
    return schedule;
}

}  // namespace vantrelisk::lease

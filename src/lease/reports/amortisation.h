#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lease/register/leasecolumns.h"

namespace vantrelisk::lease {

// The schedule grid: 50 rows; two fixed columns (month names, row captions) and, once the term is
// read, TermYears + 2 year columns. Design columns before that: 3.
inline constexpr int kScheduleRows = 50;
inline constexpr int kScheduleDesignCols = 3;
inline constexpr int kFirstYearColumn = 2;

// The register texts of one lease that its schedule is computed from, as they stand.
struct AmortisationLease {
    std::string termYears;
    std::string startDate;
    std::string leaseValue;
    std::string residualValue;
    std::string interestRate;
    std::string monthlyInstalment;
};

struct ScheduleCell {
    int row;
    int col;
    std::string text;

    bool operator==(const ScheduleCell&) const = default;
};

// What the schedule grid holds once the month walk has run, or has failed part way.
struct AmortisationSchedule {
    int cols = kScheduleDesignCols;
    // Every cell text in the order it is written (a later write to a cell replaces the earlier);
    // only cells within `cols`.
    std::vector<ScheduleCell> cells;
    // The register column read last: ResidualValue after a complete schedule.
    LeaseColumn lastColumnRead = kStartDateColumn;
    // The run-time error that ended the walk; the cells written before it stay.
    std::optional<int> error;
};

// The schedule of a lease over the accounting years that begin in `firstMonth` ("January" to
// "December", exactly; any other text lays it out from January without month names). The balance
// is carried unrounded, each shown amount is rounded to cents with halves to even, and the walk
// stops once the balance rounded to whole units is no more than the residual value. A walk that
// would need a month beyond the last year column ends with an error; so do a term, date or rate
// text that does not read, and an overflow.
AmortisationSchedule BuildAmortisationSchedule(const AmortisationLease& lease, std::string_view firstMonth);

}  // namespace vantrelisk::lease

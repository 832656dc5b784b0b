/*
 * Tests BuildAmortisationSchedule, which turns one lease's texts and the name of the accounting
 * year's first month into a list of cell writes for a schedule grid. It also returns the column
 * count, the last lease column it read and any runtime error code. Column 0 holds month names,
 * column 1 row captions, and each column from 2 on is one accounting year. In a year column, month
 * k of that year starts at row 4k + 1, and its closing balance is the next month's opening, with
 * the twelfth month's closing at row 49 repeated in row 1 of the next column. The helpers fold the
 * writes into a map so later writes win, and the cases cover layout, rounding, the stopping rule
 * and errors that stop the walk part way.
 */
#include "lease/reports/amortisation.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "lease/register/instalment.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {
namespace {

using Cells = std::map<std::pair<int, int>, std::string>;

// The grid as it stands after the writes: a later write to a cell replaces the earlier.
Cells Grid(const AmortisationSchedule& schedule) {
    Cells cells;
    for (const ScheduleCell& cell : schedule.cells) cells[{cell.row, cell.col}] = cell.text;
    return cells;
}

std::string At(const Cells& cells, int row, int col) {
    const auto found = cells.find({row, col});
    // A cell that was never written reads as empty.
    return found == cells.end() ? std::string() : found->second;
}

// Column 0's month names in rows 2, 6, ..., 46, joined by blanks.
std::string MonthNames(const Cells& cells) {
    std::string names;
    // Twelve rows, 2 to 46 in steps of 4, one per month; when every name is empty the result is 11
    // spaces.
    for (int row = 2; row <= 46; row += 4) names += At(cells, row, 0) + (row < 46 ? " " : "");
    return names;
}

// The non-empty cells of one column below its caption row, by row.
std::map<int, std::string> Column(const Cells& cells, int col) {
    std::map<int, std::string> column;
    // Keeps every written cell of the column below row 0, keyed by row, including cells whose text
    // is empty.
    for (const auto& [place, text] : cells)
        if (place.second == col && place.first > 0) column[place.first] = text;
    return column;
}

// $100.00 with a residual of $100.00 at 12 % (1 % a month) and an instalment above the month's
// interest: one month.
AmortisationLease OneMonthLease(const std::string& start = "15/03/2005") {
    // Opening 100 + interest 1 - instalment 2 = 99, which is not above the residual of 100, so the
    // walk stops after the first month.
    return {.termYears = "1",
            .startDate = start,
            .leaseValue = "$100.00",
            .residualValue = "$100.00",
            .interestRate = "12",
            .monthlyInstalment = "$2.00"};
}

TEST(AmortisationSchedule, MonthNamesStartRowAndYearCaptionsFollowTheFirstAccountingMonth) {
    const std::string fromJuly = "Jul Aug Sep Oct Nov Dec Jan Feb Mar Apr May Jun";
    const std::string fromJanuary = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec";
    // Eleven spaces: twelve empty month names joined by blanks.
    const std::string none = "           ";
    struct Case {
        const char* firstMonth;
        const char* start;
        std::string names;
        const char* firstYear;
        int valueRow;
    };
    // From July, March is place 8, so its value row is 4 × 8 + 1 = 33 and its year is 2004 / 2005.
    // A July start is place 0, row 1, in 2005 / 2006, and from January, March is place 2, row 9.
    // From December, January is place 1, row 5, in the year that began in December 2004. An empty
    // or unrecognised name, "july" and "Jul" included, gives blank names and is laid out as from
    // January.
    const Case cases[] = {
        {"July", "15/03/2005", fromJuly, "2004 / 2005", 33},
        {"July", "01/07/2005", fromJuly, "2005 / 2006", 1},
        {"January", "15/03/2005", fromJanuary, "2005 / 2006", 9},
        {"December", "31/01/2005", "Dec Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov", "2004 / 2005", 5},
        {"", "15/03/2005", none, "2005 / 2006", 9},  // Period.cod missing: a blank month
        {"july", "15/03/2005", none, "2005 / 2006", 9},
        {"Jul", "15/03/2005", none, "2005 / 2006", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firstMonth) + " " + c.start);
        const AmortisationSchedule schedule = BuildAmortisationSchedule(OneMonthLease(c.start), c.firstMonth);
        ASSERT_FALSE(schedule.error);
        const Cells cells = Grid(schedule);
        EXPECT_EQ(MonthNames(cells), c.names);
        EXPECT_EQ(At(cells, 0, 2), c.firstYear);
        // The second year column's caption is one year on from the first.
        EXPECT_EQ(At(cells, 0, 3), std::to_string(std::stoi(c.firstYear) + 1) + " / " +
                                       std::to_string(std::stoi(c.firstYear) + 2));
        EXPECT_EQ(At(cells, 0, 0), "");
        EXPECT_EQ(At(cells, 0, 1), "");
        EXPECT_EQ(At(cells, c.valueRow, 2), "$100.00");
        EXPECT_EQ(At(cells, c.valueRow + 1, 2), "$1.00");
        const std::map<int, std::string> year = Column(cells, 2);
        // One month writes five cells in the first year column: opening, interest, balance with
        // interest, instalment and closing.
        EXPECT_EQ(year.size(), 5u);
        EXPECT_EQ(year.begin()->first, c.valueRow);
    }
}

TEST(AmortisationSchedule, RowCaptionsNameEachMonthsInterestAndInstalment) {
    const Cells cells = Grid(BuildAmortisationSchedule(OneMonthLease(), "July"));
    const std::map<int, std::string> captions = Column(cells, 1);
    // Two captions per month for twelve months: the interest at row 4k + 2 and the instalment at
    // row 4k + 4, numbered 1st to 12th.
    EXPECT_EQ(captions.size(), 24u);
    EXPECT_EQ(At(cells, 2, 1), "1st Months Interest");
    EXPECT_EQ(At(cells, 4, 1), "1st Instalment");
    EXPECT_EQ(At(cells, 6, 1), "2nd Months Interest");
    EXPECT_EQ(At(cells, 12, 1), "3rd Instalment");
    EXPECT_EQ(At(cells, 42, 1), "11th Months Interest");
    EXPECT_EQ(At(cells, 46, 1), "12th Months Interest");
    EXPECT_EQ(At(cells, 48, 1), "12th Instalment");
}

TEST(AmortisationSchedule, TermYearsGiveTwoMoreYearColumns) {
    struct Case {
        const char* termYears;
        int cols;
        std::vector<std::string> captions;
    };
    // cols is the term in years plus 4, the two label columns and term + 2 year columns: 0 gives 4
    // and 5 gives 9. Each year column has its caption in row 0, counting from 2005 / 2006.
    const Case cases[] = {
        {"0", 4, {"2005 / 2006", "2006 / 2007"}},
        {"5",
         9,
         {"2005 / 2006", "2006 / 2007", "2007 / 2008", "2008 / 2009", "2009 / 2010", "2010 / 2011",
          "2011 / 2012"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.termYears);
        AmortisationLease lease = OneMonthLease();
        lease.termYears = c.termYears;
        const AmortisationSchedule schedule = BuildAmortisationSchedule(lease, "January");
        EXPECT_FALSE(schedule.error);
        EXPECT_EQ(schedule.cols, c.cols);
        const Cells cells = Grid(schedule);
        std::vector<std::string> captions;
        for (const auto& [place, text] : cells)
            if (place.first == 0) captions.push_back(text);
        EXPECT_EQ(captions, c.captions);
    }
}

TEST(AmortisationSchedule, WalksOneMonthAtLeast) {
    // The opening $100.00 already equals the residual, yet one month is written before the balance
    // is compared.
    const AmortisationSchedule schedule = BuildAmortisationSchedule(OneMonthLease("01/01/2005"), "January");
    EXPECT_FALSE(schedule.error);
    const std::map<int, std::string> expected{
        {1, "$100.00"}, {2, "$1.00"}, {3, "$101.00"}, {4, "$2.00"}, {5, "$99.00"}};
    EXPECT_EQ(Column(Grid(schedule), 2), expected);
    // The walk ends right after reading the residual value for the stopping check.
    EXPECT_EQ(schedule.lastColumnRead, kResidualValueColumn);
}

// The closing balance is rounded to whole units, halves to even, and compared with the residual
// value in cents.
TEST(AmortisationSchedule, StopsOnceTheBalanceInWholeUnitsIsNoMoreThanTheResidual) {
    struct Case {
        const char* leaseValue;
        const char* residualValue;
        std::map<int, std::string> closings;
    };
    // With no interest and a $100.00 instalment, each month takes exactly $100 off the balance.
    const Case cases[] = {
        {"$200.50", "$100.00", {{5, "$100.50"}}},                // 100.50 rounds to 100
        {"$200.60", "$100.75", {{5, "$100.60"}, {9, "$0.60"}}},  // 100.60 rounds to 101
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaseValue);
        const AmortisationLease lease{.termYears = "1",
                                      .startDate = "01/01/2005",
                                      .leaseValue = c.leaseValue,
                                      .residualValue = c.residualValue,
                                      .interestRate = "0",
                                      .monthlyInstalment = "$100.00"};
        const AmortisationSchedule schedule = BuildAmortisationSchedule(lease, "January");
        EXPECT_FALSE(schedule.error);
        std::map<int, std::string> closings;
        for (const auto& [row, text] : Column(Grid(schedule), 2))
            if (row > 1 && row % 4 == 1) closings[row] = text;
        EXPECT_EQ(closings, c.closings);
    }
}

TEST(AmortisationSchedule, ShowsAmountsRoundedHalfToEvenAndCarriesThemUnrounded) {
    struct Case {
        const char* leaseValue;
        const char* interest;
        const char* withInterest;
        const char* secondInterest;
    };
    // 1 % a month; an instalment of $1,000.00 leaves 224.625 (shown $224.62), then 249.875.
    const Case cases[] = {
        {"$1,212.50", "$12.12", "$1,224.62", "$2.25"},  // 12.125, 1224.625; then 2.24625
        {"$1,237.50", "$12.38", "$1,249.88", "$2.50"},  // 12.375, 1249.875; then 2.49875
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaseValue);
        const AmortisationLease lease{.termYears = "1",
                                      .startDate = "01/01/2005",
                                      .leaseValue = c.leaseValue,
                                      .residualValue = "$0.00",
                                      .interestRate = "12",
                                      .monthlyInstalment = "$1,000.00"};
        const Cells cells = Grid(BuildAmortisationSchedule(lease, "January"));
        // Row 2 is the first month's interest, row 3 its balance with interest, and row 6 the
        // second month's interest.
        EXPECT_EQ(At(cells, 2, 2), c.interest);
        EXPECT_EQ(At(cells, 3, 2), c.withInterest);
        EXPECT_EQ(At(cells, 6, 2), c.secondInterest);
    }
}

// Without an instalment the balance only grows: every month of both year columns is filled, then
// there is no column for the next year.
TEST(AmortisationSchedule, ABalanceThatNeverFallsToTheResidualEndsInAnErrorAfterTheLastYear) {
    const AmortisationLease lease{.termYears = "0",
                                  .startDate = "15/03/2005",
                                  .leaseValue = "$500.00",
                                  .residualValue = "$100.00",
                                  .interestRate = "12",
                                  .monthlyInstalment = ""};
    // From July a March start is place 8, row 33; with a term of 0 there are only two year
    // columns, 2 and 3.
    const AmortisationSchedule schedule = BuildAmortisationSchedule(lease, "July");
    EXPECT_EQ(schedule.error, errors::InvalidColValue);
    EXPECT_EQ(schedule.cols, 4);
    const Cells cells = Grid(schedule);
    EXPECT_EQ(Column(cells, 2).size(), 17u);  // March to June
    EXPECT_EQ(Column(cells, 2).begin()->first, 33);
    EXPECT_EQ(Column(cells, 3).size(), 49u);  // the opening balance and 12 months
    EXPECT_EQ(At(cells, 33, 2), "$500.00");
    EXPECT_EQ(At(cells, 34, 2), "$5.00");
    EXPECT_EQ(At(cells, 36, 2), "");  // an empty instalment text, shown as it stands
    EXPECT_EQ(At(cells, 37, 2), "$505.00");
    // The closing written at row 49 of the first year column is repeated as the opening of the
    // next.
    EXPECT_EQ(At(cells, 1, 3), At(cells, 49, 2));
    EXPECT_EQ(At(cells, 1, 3), "$520.30");                               // 500 x 1.01^4
    // The last write is the sixteenth month's closing; no year column is left for the month after
    // it.
    EXPECT_EQ(schedule.cells.back(), (ScheduleCell{49, 3, "$586.29"}));  // 500 x 1.01^16
    // The last lease column read is the empty instalment text.
    EXPECT_EQ(schedule.lastColumnRead, kMonthlyInstalmentColumn);
}

TEST(AmortisationSchedule, TextsThatDoNotReadEndInAnErrorKeepingWhatWasWritten) {
    struct Case {
        const char* name;
        void (*spoil)(AmortisationLease&);
        int error;
        LeaseColumn lastRead;
        int cols;
        std::size_t cellsInYearColumns;  // captions included
    };
    // A bad term years or start date stops before any year-column cell is written, and cols is 3.
    // A bad interest rate or an overflowing interest stops after four year-column cells, with cols
    // 5. A term of -2 gives cols 2, which leaves no year column. In every case the 24 row captions
    // are already written.
    const Case cases[] = {
        {"term years not a number", [](AmortisationLease& l) { l.termYears = "two"; }, errors::TypeMismatch,
         kTermYearsColumn, 3, 0},
        {"start date not a date", [](AmortisationLease& l) { l.startDate = "31/02/2005"; },
         errors::TypeMismatch, kStartDateColumn, 3, 0},
        {"interest rate not a number", [](AmortisationLease& l) { l.interestRate = "7.5%"; },
         errors::TypeMismatch, kInterestRateColumn, 5, 4},
        {"no interest rate", [](AmortisationLease& l) { l.interestRate = ""; }, errors::TypeMismatch,
         kInterestRateColumn, 5, 4},
        {"an interest that overflows",
         [](AmortisationLease& l) {
             // The interest on these two values goes beyond the numeric range and gives Overflow.
             l.leaseValue = "$1E300";
             l.interestRate = "1E300";
         },
         errors::Overflow, kResidualValueColumn, 5, 4},
        {"a negative term leaves no year column", [](AmortisationLease& l) { l.termYears = "-2"; },
         errors::InvalidColValue, kStartDateColumn, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AmortisationLease lease = OneMonthLease();
        c.spoil(lease);
        const AmortisationSchedule schedule = BuildAmortisationSchedule(lease, "July");
        EXPECT_EQ(schedule.error, c.error);
        EXPECT_EQ(schedule.lastColumnRead, c.lastRead);
        EXPECT_EQ(schedule.cols, c.cols);
        const Cells cells = Grid(schedule);
        EXPECT_EQ(Column(cells, 1).size(), 24u);
        std::size_t yearCells = 0;
        // Counts cells from kFirstYearColumn on, captions in row 0 included.
        for (const auto& [place, text] : cells) yearCells += place.second >= kFirstYearColumn;
        EXPECT_EQ(yearCells, c.cellsInYearColumns);
    }
}

// $25,000 less a $5,000 residual over 3 years at 7.5 %, from 15 March 2005, accounting years from
// July. The instalment is the entry form's: $653.37. Each month: opening, interest at 0.625 %
// (of the unrounded balance), with interest, instalment, closing.
TEST(AmortisationSchedule, ThreeYearLeaseCellByCell) {
    const AmortisationLease lease{.termYears = "3",
                                  .startDate = "15/03/2005",
                                  .leaseValue = "$25,000.00",
                                  .residualValue = "$5,000.00",
                                  .interestRate = "7.5",
                                  .monthlyInstalment = "$653.37"};
    // The schedule uses the instalment that MonthlyInstalment computes for the same lease over 3
    // years and 0 months.
    ASSERT_EQ(MonthlyInstalment({.termYears = "3",
                                 .termMonths = "0",
                                 .leaseValue = lease.leaseValue,
                                 .residualValue = lease.residualValue,
                                 .interestRate = lease.interestRate}),
              lease.monthlyInstalment);
    struct Month {
        const char* opening;
        const char* interest;
        const char* withInterest;
        const char* closing;
    };
    // The monthly rate is 7.5 / 12 = 0.625 %: 25,000 × 0.00625 = 156.25, then 25,156.25 - 653.37 =
    // 24,502.88.
    const Month months[] = {
        {"$25,000.00", "$156.25", "$25,156.25", "$24,502.88"},  // Mar 2005
        {"$24,502.88", "$153.14", "$24,656.02", "$24,002.65"},
        {"$24,002.65", "$150.02", "$24,152.67", "$23,499.30"},
        {"$23,499.30", "$146.87", "$23,646.17", "$22,992.80"},  // Jun 2005
        {"$22,992.80", "$143.71", "$23,136.51", "$22,483.14"},  // Jul 2005
        {"$22,483.14", "$140.52", "$22,623.65", "$21,970.28"},
        {"$21,970.28", "$137.31", "$22,107.60", "$21,454.23"},
        {"$21,454.23", "$134.09", "$21,588.32", "$20,934.95"},
        {"$20,934.95", "$130.84", "$21,065.79", "$20,412.42"},
        {"$20,412.42", "$127.58", "$20,540.00", "$19,886.63"},
        {"$19,886.63", "$124.29", "$20,010.92", "$19,357.55"},
        {"$19,357.55", "$120.98", "$19,478.54", "$18,825.17"},
        {"$18,825.17", "$117.66", "$18,942.82", "$18,289.45"},
        {"$18,289.45", "$114.31", "$18,403.76", "$17,750.39"},
        {"$17,750.39", "$110.94", "$17,861.33", "$17,207.96"},
        {"$17,207.96", "$107.55", "$17,315.51", "$16,662.14"},  // Jun 2006
        {"$16,662.14", "$104.14", "$16,766.28", "$16,112.91"},  // Jul 2006
        {"$16,112.91", "$100.71", "$16,213.62", "$15,560.25"},
        {"$15,560.25", "$97.25", "$15,657.50", "$15,004.13"},
        {"$15,004.13", "$93.78", "$15,097.90", "$14,444.53"},
        {"$14,444.53", "$90.28", "$14,534.81", "$13,881.44"},
        {"$13,881.44", "$86.76", "$13,968.20", "$13,314.83"},
        {"$13,314.83", "$83.22", "$13,398.05", "$12,744.68"},
        {"$12,744.68", "$79.65", "$12,824.33", "$12,170.96"},
        {"$12,170.96", "$76.07", "$12,247.03", "$11,593.66"},
        {"$11,593.66", "$72.46", "$11,666.12", "$11,012.75"},
        {"$11,012.75", "$68.83", "$11,081.58", "$10,428.21"},
        {"$10,428.21", "$65.18", "$10,493.39", "$9,840.02"},  // Jun 2007
        {"$9,840.02", "$61.50", "$9,901.52", "$9,248.15"},    // Jul 2007
        {"$9,248.15", "$57.80", "$9,305.95", "$8,652.58"},
        {"$8,652.58", "$54.08", "$8,706.66", "$8,053.29"},
        {"$8,053.29", "$50.33", "$8,103.62", "$7,450.25"},
        {"$7,450.25", "$46.56", "$7,496.81", "$6,843.44"},
        {"$6,843.44", "$42.77", "$6,886.22", "$6,232.85"},
        {"$6,232.85", "$38.96", "$6,271.80", "$5,618.43"},
        {"$5,618.43", "$35.12", "$5,653.55", "$5,000.18"},  // Feb 2008: 5,000 in whole units
    };
    Cells expected;
    // Five year columns from 2004 / 2005: a 3-year term gives cols 7, and March 2005 lies in the
    // year that started in July 2004.
    const char* captions[] = {"2004 / 2005", "2005 / 2006", "2006 / 2007", "2007 / 2008", "2008 / 2009"};
    for (int n = 0; n < 5; ++n) expected[{0, 2 + n}] = captions[n];
    const char* names[] = {"Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
                           "Jan", "Feb", "Mar", "Apr", "May", "Jun"};
    for (int k = 0; k < 12; ++k) expected[{4 * k + 2, 0}] = names[k];
    int place = 8;  // March is the ninth month from July
    for (const Month& month : months) {
        // Place 8 is March 2005 at column 2, row 33; place 12 is July 2005 at column 3, row 1.
        const int col = 2 + place / 12;
        const int row = 4 * (place % 12) + 1;
        expected[{row, col}] = month.opening;
        expected[{row + 1, col}] = month.interest;
        expected[{row + 2, col}] = month.withInterest;
        expected[{row + 3, col}] = "$653.37";
        expected[{row + 4, col}] = month.closing;
        // A month whose closing lands on row 49 also has it written in row 1 of the next column.
        if (row + 4 == 49) expected[{1, col + 1}] = month.closing;
        ++place;
    }

    const AmortisationSchedule schedule = BuildAmortisationSchedule(lease, "July");
    EXPECT_FALSE(schedule.error);
    EXPECT_EQ(schedule.cols, 7);
    EXPECT_EQ(schedule.lastColumnRead, kResidualValueColumn);
    Cells actual = Grid(schedule);
    // Column 1's captions are left out of the comparison;
    // RowCaptionsNameEachMonthsInterestAndInstalment checks them.
    std::erase_if(actual, [](const auto& cell) { return cell.first.second == 1; });
    EXPECT_EQ(actual, expected);
    // Place 43, February 2008, writes its closing last, at column 5, row 33, because 5,000.18 is
    // 5,000 in whole units and no more than the residual.
    EXPECT_EQ(schedule.cells.back(), (ScheduleCell{33, 5, "$5,000.18"}));
}

}  // namespace
}  // namespace vantrelisk::lease

/*
 * Checks the calculation functions behind the loan details form, without showing any form.
 * CalculateRepayments turns the eight split boxes into the fifteen cells of five repayment rows,
 * and raises on a rate that is not a number. RecalculateSplit rewrites the dependent boxes after
 * the box at an index has changed. FilterKey, with the limits from FilterRange, decides whether a
 * typed key is kept. RaisedError catches what a call raises so that the error code can be
 * compared.
 */
#include "loan/register/loancalculation.h"

#include <gtest/gtest.h>

#include "shared/runtime/runtimeerror.h"
#include "support/raisederror.h"

namespace vantrelisk::loan {
namespace {

// Principal 900 over 3 years, 40 % variable at 6 %, 60 % fixed at 5 %.
LoanBoxes WorkedLoan() {
    // Boxes 4 and 7 are 40 % and 60 % of 900, and boxes 2 and 5 sum to 100.
    return {"900", "3", "40", "6", "360", "60", "5", "540"};
}

// Each row's difference is its yearly payment less that of the row above, so the weekly row has
// none.
TEST(RepaymentTable, WorkedLoanForEveryFrequency) {
    RepaymentCells cells;
    CalculateRepayments(WorkedLoan(), cells);
    const RepaymentCells expected = {"$6.24",  "$325.12", "",        // Weekly
                                     "$12.48", "$325.27", "$0.15",   // Fortnightly
                                     "$13.55", "$325.30", "$0.03",   // Bi Monthly
                                     "$27.14", "$325.63", "$0.33",   // Monthly
                                     "$81.74", "$326.98", "$1.35"};  // Quarterly
    EXPECT_EQ(cells, expected);
}

// With both rates at 0, each installment is the principal over the periods: monthly 900 / 36 =
// $25.00, a year of those $300.00, quarterly 900 / 12 = $75.00.
TEST(RepaymentTable, ZeroRatesDivideThePrincipalByThePeriods) {
    RepaymentCells cells;
    CalculateRepayments({"900", "3", "40", "0", "360", "60", "0", "540"}, cells);
    EXPECT_EQ(cells[9], "$25.00");
    EXPECT_EQ(cells[10], "$300.00");
    EXPECT_EQ(cells[12], "$75.00");
}

TEST(RepaymentTable, AnEmptyBoxEmptiesTheTable) {
    for (int box = 0; box < kSplitBoxes; ++box) {
        LoanBoxes boxes = WorkedLoan();
        boxes[box] = "  ";
        RepaymentCells cells;
        cells.fill("$1.00");
        CalculateRepayments(boxes, cells);
        EXPECT_EQ(cells, RepaymentCells{}) << "box " << box;
    }
}

// A rate of a lone point raises a type mismatch while the first cell keeps its earlier text, so
// the raise comes before any write.
TEST(RepaymentTable, ARateThatIsNotANumberRaisesBeforeAnyCellIsWritten) {
    for (int box : {3, 6}) {
        LoanBoxes boxes = WorkedLoan();
        boxes[box] = ".";
        RepaymentCells cells;
        cells.fill("kept");
        EXPECT_EQ(RaisedError([&] { CalculateRepayments(boxes, cells); }), errors::TypeMismatch)
            << "box " << box;
        EXPECT_EQ(cells[0], "kept");
    }
}

// Only a negative rate, stored by hand in a file, makes a later row cheaper a year.
TEST(RepaymentTable, ANegativeDifferenceReadsDollarMinus) {
    RepaymentCells cells;
    // All 1000 is variable at -50 %; the loop starts at row 1 because row 0 has no difference, and
    // cell 3 r + 2 is row r's difference.
    CalculateRepayments({"1000", "1", "100", "-50", "1000", "0", "0", "0"}, cells);
    for (int r = 1; r < kRepaymentRows; ++r) EXPECT_EQ(cells[3 * r + 2].substr(0, 2), "$-") << r;
}

// Each case changes one box and lists every box after the split is recalculated from it.
TEST(LoanSplit, EachKindOfBoxSetsTheOtherPart) {
    struct Case {
        const char* name;
        LoanBoxes before;
        int index;
        LoanBoxes after;
    };
    // A share sets its amount and the other share and amount. A principal keeps both shares, even
    // 30 and 30, and a negative principal becomes 0. Without a principal an amount changes
    // nothing. Shares round to three decimals and amounts to two, half to even: 1 / 1600 = 0.0625
    // % gives 0.062, and 12.5 % of 1 = 0.125 gives 0.12.
    const Case cases[] = {
        {"variable share",
         {"900", "3", "40", "6", "", "", "5", ""},
         2,
         {"900", "3", "40", "6", "360", "60", "5", "540"}},
        {"variable amount",
         {"900", "3", "", "0", "300", "", "0", ""},
         4,
         {"900", "3", "33.333", "0", "300", "66.667", "0", "600"}},
        {"fixed share, the variable share as just written",
         {"900", "3", "40", "0", "360", "25", "0", "540"},
         5,
         {"900", "3", "75", "0", "675", "25", "0", "225"}},
        {"fixed amount",
         {"900", "3", "", "0", "", "", "0", "300"},
         7,
         {"900", "3", "66.667", "0", "600", "33.333", "0", "300"}},
        {"principal keeps both shares",
         {"1000", "3", "30", "0", "270", "30", "0", "270"},
         0,
         {"1000", "3", "30", "0", "300", "30", "0", "300"}},
        {"negative principal",
         {"-5", "3", "30", "0", "1", "70", "0", "2"},
         0,
         {"0", "3", "30", "0", "1", "70", "0", "2"}},
        {"amount without a principal",
         {"", "3", "40", "0", "300", "60", "0", "1"},
         4,
         {"", "3", "40", "0", "300", "60", "0", "1"}},
        {"shares half to even",
         {"1600", "1", "", "0", "1", "", "0", ""},
         4,
         {"1600", "1", "0.062", "0", "1", "99.938", "0", "1599"}},
        {"amounts half to even",
         {"1", "1", "12.5", "0", "", "87.5", "0", ""},
         0,
         {"1", "1", "12.5", "0", "0.12", "87.5", "0", "0.88"}},
    };
    for (const Case& c : cases) {
        LoanBoxes boxes = c.before;
        RecalculateSplit(boxes, c.index);
        EXPECT_EQ(boxes, c.after) << c.name;
    }
    // The term, both rates and index 8 change no box.
    for (int index : {1, 3, 6, 8}) {
        LoanBoxes boxes = {"900", "3", "1", "2", "3", "4", "5", "6"};
        RecalculateSplit(boxes, index);
        EXPECT_EQ(boxes, (LoanBoxes{"900", "3", "1", "2", "3", "4", "5", "6"})) << index;
    }
}

// FilterKey returns the key when the text after it is allowed and 0 when it is refused;
// FilterRange gives the box's limits, which for the amounts depend on the principal.
TEST(LoanKeyFilter, RangesDecimalPointsAndOtherKeys) {
    struct Case {
        int box;
        const char* principal;
        const char* text;
        const char* afterKey;
        char key;
        bool kept;
    };
    // The principal, and an amount without a principal, allow up to eight digits; the term allows
    // 1 to 100 without a point, a share up to 100, and an amount up to the principal. One point is
    // allowed, letters and minus are refused, and key code 8 is kept.
    const Case cases[] = {
        {0, "", "9999999", "99999999", '9', true},
        {0, "", "99999999", "999999999", '9', false},
        {1, "", "", "0", '0', false},
        {1, "", "10", "101", '1', false},
        {1, "", "10", "100", '0', true},
        {1, "", "1", "1.", '.', false},
        {4, "900", "90", "901", '1', false},
        {4, "900", "90", "900", '0', true},
        {7, "2.5", "", "3", '3', false},
        {7, "2.5", "", "2", '2', true},
        {7, "", "9999999", "99999999", '9', true},
        {2, "", "100", "1001", '1', false},
        {3, "", "5.", "5.", '.', false},
        {6, "", ".", "", '.', false},  // the "." is selected: still refused
        {5, "", "5", "5.", '.', true},
        {0, "", "5", "", 8, true},
        {0, "", "5", "5a", 'a', false},
        {2, "", "5", "-5", '-', false},
    };
    for (const Case& c : cases) {
        const int result = FilterKey(c.key, c.text, c.afterKey, FilterRange(c.box, c.principal));
        EXPECT_EQ(result, c.kept ? c.key : 0) << "box " << c.box << " after " << c.afterKey;
    }
}

}  // namespace
}  // namespace vantrelisk::loan

/*
 * Checks BuildJournal, which turns the lease register rows, a chart of accounts and a month and
 * year into that month's journal. The journal is a row of account codes, a row of headings, one
 * line per lease running in the month, then a totals row. Each test builds a register from
 * ThreeYearLease, changes a column or two and compares cells, the error code and the register row
 * and column the build stopped on. A failing build keeps the rows written so far and adds no
 * totals row.
 */
#include "lease/reports/journal.h"

#include <gtest/gtest.h>

#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {
namespace {

// $10,000 at 12 % (1 % a month) from 1 March 2007 to 1 March 2010, $332.14 a month, straight line.
RegisterRow ThreeYearLease(const std::string& number = "L1") {
    // Worked numbers for the cases below: in March 2007 the interest is 1 % of $10,000 = $100.00,
    // so the liability falls by 332.14 − 100.00 = $232.14. The balance then shrinks each month, so
    // the interest falls and the reduction grows.
    return {number,       "1",        "Photocopier", "B1",      "First Bank",    "BR1",
            "D1",         "Accounts", "3",           "0",       "01/03/2007",    "01/03/2010",
            "$10,000.00", "$0.00",    "12",          "$332.14", "Straight Line", "Yes"};
}

// Row 1 of every journal; the last five headings name the five amount columns.
const JournalRow kHeadings{
    "Lease No.",       "Item No.",         "Leased Item",    "Branch",           "Department",    "Bank",
    "Lease Liability", "Interest Expense", "Lease Clearing", "Amortise Expense", "Asset Amortise"};

// A totals row labels the first column and leaves the five describing columns blank before the
// amounts.
JournalRow TotalsRow(const std::string& liability, const std::string& interest, const std::string& clearing,
                     const std::string& amortisation, const std::string& asset) {
    return {"Totals", "", "", "", "", "", liability, interest, clearing, amortisation, asset};
}

// Puts the month and year last and makes the chart of accounts optional, so most tests need no
// chart.
Journal Build(const std::vector<RegisterRow>& leases, const char* month, const char* year,
              const ChartOfAccountsRecord& codes = {}) {
    return BuildJournal(leases, codes, month, year);
}

TEST(Journal, AnEmptyRegisterGivesTheHeaderRowsAndZeroTotalsInRowTwo) {
    // The padded current-liability code shows that codes are trimmed; the leased-assets and
    // non-current codes have no column in the journal.
    const ChartOfAccountsRecord codes{.LeasedAssets = "1000",
                                      .LeaseLiabilityCurrent = " 2100 ",
                                      .LeaseLiabilityNonCurrent = "2200",
                                      .LeaseClearing = "2300",
                                      .LeasedAssetAmortisation = "1100",
                                      .AmortisationExpense = "6100",
                                      .InterestExpense = "6200"};
    // Runs once with a filled chart and once with an empty one; an empty chart gives a
    // default-constructed codes row.
    for (const ChartOfAccountsRecord& chart : {codes, ChartOfAccountsRecord{}}) {
        const Journal journal = Build({}, "January", "2008", chart);
        ASSERT_EQ(journal.rows.size(), 3u);
        const JournalRow expectedCodes =
            chart.LeasedAssets.empty() ? JournalRow{} : JournalRow{"",     "",     "",     "",     "",    "",
                                                                   "2100", "6200", "2300", "6100", "1100"};
        EXPECT_EQ(journal.rows[0], expectedCodes);
        EXPECT_EQ(journal.rows[1], kHeadings);
        // With no lease lines every total is $0.00 and sits straight after the headings.
        EXPECT_EQ(journal.rows[2], TotalsRow("$0.00", "$0.00", "$0.00", "$0.00", "$0.00"));
        EXPECT_FALSE(journal.error);
        // The build stops on the register row after the last lease; with no lease that is row 1.
        EXPECT_EQ(journal.registerRow, 1);
        EXPECT_FALSE(journal.registerColumn);
    }
}

// Which months a lease of March 2007 to March 2010 runs in, and the interest of the month: each month
// the balance gains 1 % and loses one instalment.
TEST(Journal, ALeaseRunsFromItsStartMonthToTheMonthBeforeItsTermMonth) {
    struct Case {
        const char* month;
        const char* year;
        bool included;
        const char* interest;
        const char* liability;
    };
    // Each month is built on its own; an included month gives four rows (codes, headings, the
    // line, totals), the others three.
    const Case cases[] = {
        {"February", "2007", false, "", ""},
        {"March", "2007", true, "$100.00", "$232.14"},   // the start month, on the lease value
        {"January", "2008", true, "$75.71", "$256.43"},  // the eleventh month
        {"December", "2009", true, "$9.77", "$322.37"},
        {"February", "2010", true, "$3.29", "$328.85"},
        {"March", "2010", false, "", ""},  // the term month
        {"January", "2011", false, "", ""},
    };
    for (const Case& c : cases) {
        const Journal journal = Build({ThreeYearLease()}, c.month, c.year);
        ASSERT_FALSE(journal.error) << c.month << ' ' << c.year;
        ASSERT_EQ(journal.rows.size(), c.included ? 4u : 3u) << c.month << ' ' << c.year;
        if (!c.included) continue;
        // The lease line is row 2, between the headings and the totals.
        const JournalRow& line = journal.rows[2];
        EXPECT_EQ(line[kJournalInterest], c.interest) << c.month << ' ' << c.year;
        EXPECT_EQ(line[kJournalLiability], c.liability) << c.month << ' ' << c.year;
    }
}

TEST(Journal, ALeaseLineCopiesItsCodesAndBalancesItsAmounts) {
    // Padding in the lease number and the item is copied as it stands, not trimmed.
    RegisterRow lease = ThreeYearLease(" L1 ");
    lease[kLeasedItemColumn] = "Photocopier ";
    const Journal journal = Build({lease}, "January", "2008");
    ASSERT_EQ(journal.rows.size(), 4u);
    // The amounts balance: liability 256.43 + interest 75.71 = the instalment 332.14, shown
    // negative as clearing. Straight-line amortisation is 10,000 / 36 months = 277.777…, shown
    // $277.78 as expense and −$277.78 against the asset.
    EXPECT_EQ(journal.rows[2], (JournalRow{" L1 ", "1", "Photocopier ", "BR1", "D1", "B1", "$256.43",
                                           "$75.71", "-$332.14", "$277.78", "-$277.78"}));
    // With one line the totals equal that line.
    EXPECT_EQ(journal.rows[3], TotalsRow("$256.43", "$75.71", "-$332.14", "$277.78", "-$277.78"));
    // The register is left on its trailing blank row.
    EXPECT_EQ(journal.registerRow, 2);
}

TEST(Journal, InactiveAndNotRunningLeasesAreLeftOutAndTheNextRowIsExamined) {
    RegisterRow inactive = ThreeYearLease("OFF");
    inactive[kActiveColumn] = "No";
    RegisterRow later = ThreeYearLease("LATER");
    // Starting in February 2008, this lease has not begun in January 2008.
    later[kStartDateColumn] = "01/02/2008";
    RegisterRow ended = ThreeYearLease("ENDED");
    // A term date in January 2008 makes January its term month, which is left out.
    ended[kTermDateColumn] = "15/01/2008";
    const Journal journal = Build({inactive, later, ThreeYearLease("ON"), ended}, "January", "2008");
    ASSERT_EQ(journal.rows.size(), 4u);
    EXPECT_EQ(journal.rows[2][kJournalLeaseNumber], "ON");
    // Four lease rows put the stop at row 5, one past the last lease.
    EXPECT_EQ(journal.registerRow, 5);

    const Journal none = Build({inactive}, "January", "2008");
    // A register with no running lease builds the same rows as an empty one, $0.00 totals
    // included.
    EXPECT_EQ(none.rows, Build({}, "January", "2008").rows);
}

TEST(Journal, AmortisationIsStraightLineOverTheTermOrTheLiabilityReduction) {
    RegisterRow straight = ThreeYearLease("S");
    // Three months of (1,500 − 500) gives 1,000 / 3 = 333.333… a month, shown $333.33: straight
    // line spreads the value less the residual over the term.
    straight[kTermYearsColumn] = "0";
    straight[kTermMonthsColumn] = "3";
    straight[kLeaseValueColumn] = "$1,500.00";
    straight[kResidualValueColumn] = "$500.00";
    RegisterRow reducing = ThreeYearLease("R");
    // Reducing balance amortises by the month's fall in liability, $232.14 in the start month.
    reducing[kAmortisationMethodColumn] = "Reducing Balance";
    const Journal journal = Build({straight, reducing}, "March", "2007");
    ASSERT_EQ(journal.rows.size(), 5u);
    EXPECT_EQ(journal.rows[2][kJournalAmortisation], "$333.33");
    EXPECT_EQ(journal.rows[2][kJournalAssetAmortisation], "-$333.33");
    EXPECT_EQ(journal.rows[3][kJournalAmortisation], journal.rows[3][kJournalLiability]);
    EXPECT_EQ(journal.rows[3][kJournalAmortisation], "$232.14");
    EXPECT_EQ(journal.rows[3][kJournalAssetAmortisation], "-$232.14");
    EXPECT_EQ(journal.rows[4][kJournalAmortisation], "$565.47");  // 333.333… + 232.14
    EXPECT_EQ(journal.rows[4][kJournalAssetAmortisation], "-$565.47");
    EXPECT_EQ(journal.registerColumn, kAmortisationMethodColumn);
}

// The totals add the unrounded amounts: two interests of 0.004 show $0.00 each and $0.01 together.
TEST(Journal, TotalsAddTheUnroundedAmounts) {
    RegisterRow small = ThreeYearLease();
    // A $0.40 lease at 1 % a month earns $0.004 interest, under half a cent, so each line shows
    // $0.00.
    small[kLeaseValueColumn] = "$0.40";
    small[kMonthlyInstalmentColumn] = "$1.00";
    const Journal journal = Build({small, small}, "March", "2007");
    ASSERT_EQ(journal.rows.size(), 5u);
    EXPECT_EQ(journal.rows[2][kJournalInterest], "$0.00");
    EXPECT_EQ(journal.rows[3][kJournalInterest], "$0.00");
    EXPECT_EQ(journal.rows[4][kJournalInterest], "$0.01");
    // Each line reduces the liability by 1.00 − 0.004 = 0.996, so the total is 1.992, shown $1.99.
    EXPECT_EQ(journal.rows[4][kJournalLiability], "$1.99");
    // The clearing total is two whole instalments, −$2.00.
    EXPECT_EQ(journal.rows[4][kJournalClearing], "-$2.00");
}

// A failure keeps what was written: the lines before it and the codes of the failing line.
TEST(Journal, ARuntimeErrorEndsTheBuildWithWhatWasWritten) {
    struct Case {
        const char* what;
        LeaseColumn column;
        const char* text;
        int error;
        const char* failingLine;  // what the row being filled holds in its first column
    };
    // Bad dates leave the failing line empty, so dates are read before its codes are copied; bad
    // numbers come after the codes, so that line shows BAD.
    const Case cases[] = {
        {"start date not a date", kStartDateColumn, "31/02/2007", errors::TypeMismatch, ""},
        {"term date not a date", kTermDateColumn, "soon", errors::TypeMismatch, ""},
        {"instalment not a number", kMonthlyInstalmentColumn, "lots", errors::TypeMismatch, "BAD"},
        {"rate not a number", kInterestRateColumn, "12%", errors::TypeMismatch, "BAD"},
        {"term of no months", kTermYearsColumn, "0", errors::DivisionByZero, "BAD"},
    };
    for (const Case& c : cases) {
        RegisterRow bad = ThreeYearLease("BAD");
        bad[c.column] = c.text;
        // With months also zero the term has no months, and the monthly straight-line amount
        // divides by zero.
        if (c.column == kTermYearsColumn) bad[kTermMonthsColumn] = "0";
        const Journal journal =
            Build({ThreeYearLease("GOOD"), bad, ThreeYearLease("NEVER")}, "January", "2008");
        EXPECT_EQ(journal.error, c.error) << c.what;
        // Codes, headings, GOOD and the failing line: no totals row is added after an error.
        ASSERT_EQ(journal.rows.size(), 4u) << c.what;
        EXPECT_EQ(journal.rows[2][kJournalLeaseNumber], "GOOD") << c.what;
        EXPECT_EQ(journal.rows[3][kJournalLeaseNumber], c.failingLine) << c.what;
        // The register row stays on the failing lease, row 2.
        EXPECT_EQ(journal.registerRow, 2) << c.what;
    }
}

// A month that is none of the names, or a year text that passes the tests of year texts but whose
// number the walk passes by, could never end the month walk: the build fails at once.
TEST(Journal, AMonthOrYearTheWalkCannotReachFailsAtOnce) {
    for (const auto& [month, year] :
         {std::pair{"january", "2008"}, std::pair{"Smarch", "2008"}, std::pair{"January", "2007.5"}}) {
        // Month names match only exactly, so lower case and an unknown name fail with Overflow,
        // like the fractional year.
        const Journal journal = Build({ThreeYearLease()}, month, year);
        EXPECT_EQ(journal.error, errors::Overflow) << month << ' ' << year;
    }
    // Years are compared as texts: " 2008" sorts before "2007", so the lease is left out.
    EXPECT_EQ(Build({ThreeYearLease()}, "January", " 2008").rows.size(), 3u);
}

}  // namespace
}  // namespace vantrelisk::lease

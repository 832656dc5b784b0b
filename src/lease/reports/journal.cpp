/*
 * Builds the journal in one reused JournalRow and hands each finished row to the writer. The rows
 * are the account codes, the headings, one row for each lease active in the chosen month, and the
 * totals. Build records its progress in the caller's JournalEnd as it goes: the row count, and the
 * register row and column last read. So when a RuntimeError escapes Run, WriteJournal can still
 * record the error number, write the part-filled row and report where the build stopped.
 * BuildJournal runs the same build over strings held in memory.
 */
#include "lease/reports/journal.h"

#include <cmath>

#include "lease/reports/calendar.h"
#include "shared/runtime/dates.h"
#include "shared/runtime/fixedfield.h"
#include "shared/runtime/numbers.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

const JournalRow kHeadings{
    "Lease No.",       "Item No.",         "Leased Item",    "Branch",           "Department",    "Bank",
    "Lease Liability", "Interest Expense", "Lease Clearing", "Amortise Expense", "Asset Amortise"};

// Halves go to even at two places: 0.125 gives 0.12 and 0.375 gives 0.38.
std::string Amount(double value) {
    return MoneyText(RoundHalfEven(value, 2));
}

// Turns an infinite or NaN result of the month walk into the Overflow run-time error.
double Finite(double value) {
    if (!std::isfinite(value)) throw RuntimeError(errors::Overflow);
    return value;
}

// Running sums, unrounded. Clearing holds the instalments as positive amounts and is negated only
// when shown.
struct Totals {
    double liability = 0;
    double interest = 0;
    double clearing = 0;
    double amortisation = 0;
};

class Build {
public:
    // A month name that MonthNumber does not know gives 0, which MonthsInterest refuses.
    Build(const JournalRowWriter& write, std::string_view month, std::string_view year, JournalEnd& end)
        : month_(MonthNumber(month)), year_(year), write_(write), end_(end) {}

    // Writes every row; a failure leaves the row being filled unwritten.
    void Run(const ChartOfAccountsRecord& codes, std::size_t leaseCount, const LeaseReader& lease) {
        // The codes row carries trimmed codes under the five amount columns only, and its other
        // cells stay empty.
        line_[kJournalLiability] = Trim(codes.LeaseLiabilityCurrent);
        line_[kJournalInterest] = Trim(codes.InterestExpense);
        line_[kJournalClearing] = Trim(codes.LeaseClearing);
        line_[kJournalAmortisation] = Trim(codes.AmortisationExpense);
        line_[kJournalAssetAmortisation] = Trim(codes.LeasedAssetAmortisation);
        WriteLine();
        line_ = kHeadings;
        WriteLine();
        for (std::size_t i = 0; i < leaseCount; ++i) {
            lease_ = &lease(i);
            if (const std::optional<Date> start = Included()) AddLine(*start);
            // Counted after the lease is done, so a failure leaves registerRow on the failing
            // lease. A full walk ends on leaseCount + 1, the trailing blank row.
            ++end_.registerRow;
        }
        WriteTotals();
        WriteLine();
    }

    // The row being filled when the build failed.
    void WritePartLine() { WriteLine(); }

private:
    void WriteLine() {
        // Clearing after each write means every row starts empty, so the totals row carries
        // nothing of the last lease.
        write_(end_.rowCount++, line_);
        for (std::string& text : line_) text.clear();
    }

    std::string_view Read(LeaseColumn column) {
        // Noted before the cell is parsed, so a failure leaves registerColumn on the cell that did
        // not read.
        end_.registerColumn = column;
        return (*lease_)[column];
    }

    // The start date of a lease that is active and runs in the chosen month.
    std::optional<Date> Included() {
        if (Read(kActiveColumn) != "Yes") return std::nullopt;
        const Date start = DateValue(Read(kStartDateColumn));
        const std::string startYear = std::to_string(start.year);
        // The year is compared as text and the month as a number. With year "2010", a start in
        // 2009 passes, and so does a start in 2010 up to the chosen month.
        if (!(year_ > startYear || (year_ == startYear && month_ >= start.month))) return std::nullopt;
        const Date term = DateValue(Read(kTermDateColumn));
        const std::string termYear = std::to_string(term.year);
        // The chosen month must fall strictly before the term month: a term date in March 2012
        // includes February 2012 but not March.
        if (!(year_ < termYear || (year_ == termYear && month_ < term.month))) return std::nullopt;
        return start;
    }

    void AddLine(const Date& start) {
        JournalRow& line = line_;
        line[kJournalLeaseNumber] = Read(kLeaseNumberColumn);
        line[kJournalItemNumber] = Read(kItemNoColumn);
        line[kJournalLeasedItem] = Read(kLeasedItemColumn);
        line[kJournalBranch] = Read(kBranchCodeColumn);
        line[kJournalDepartment] = Read(kDepartmentCodeColumn);
        line[kJournalBank] = Read(kBankCodeColumn);

        const double instalment = NumberValue(Read(kMonthlyInstalmentColumn));
        const double instalmentMoney = MoneyValue(Read(kMonthlyInstalmentColumn));
        line[kJournalClearing] = MoneyText(-instalment);
        totals_.clearing = LeadingValue(NumberText(totals_.clearing)) + instalmentMoney;

        const double leaseValue = MoneyValue(Read(kLeaseValueColumn));
        // Annual percent becomes a monthly fraction: 12 gives 0.01.
        const double rate = LeadingValue(NumberText(NumberValue(Read(kInterestRateColumn)) / 100 / 12));
        const double residual = MoneyValue(Read(kResidualValueColumn));
        const double interest = MonthsInterest(start, leaseValue, rate, residual, instalmentMoney);
        line[kJournalInterest] = Amount(interest);
        totals_.interest += interest;
        const double reduction = instalment - interest;
        totals_.liability += reduction;
        line[kJournalLiability] = Amount(reduction);

        if (Read(kAmortisationMethodColumn) == "Straight Line") {
            // The term in whole months: 2 years and 6 months give 30.
            int months = WholeNumber(NumberValue(Read(kTermYearsColumn)) * 12);
            months = WholeNumber(NumberValue(Read(kTermMonthsColumn)) + months);
            const double amortised = leaseValue - residual;
            if (months == 0) throw RuntimeError(amortised == 0 ? errors::Overflow : errors::DivisionByZero);
            // For example, a lease value of 12,000, a residual of 0 and 12 months give 1,000 a
            // month.
            const double amount = amortised / months;
            totals_.amortisation += amount;
            line[kJournalAmortisation] = Amount(amount);
            line[kJournalAssetAmortisation] = MoneyText(-amount);
        } else {
            // The amortisation cells repeat the shown liability reduction, and the total adds that
            // figure rounded to cents.
            const double shown = RoundHalfEven(reduction, 2);
            line[kJournalAmortisation] = line[kJournalLiability];
            totals_.amortisation += shown;
            line[kJournalAssetAmortisation] = MoneyText(-shown);
        }
        WriteLine();
    }

    // The interest of the chosen month: the balance starts at the lease value in the start month and
    // each month gains its interest and loses one instalment.
    double MonthsInterest(const Date& start, double balance, double rate, double residual,
                          double instalment) {
        // Parsed once and kept for every later lease.
        if (!yearNumber_) yearNumber_ = NumberValue(year_);
        // month counts the months already walked in the current year, and years the years still to
        // walk. For a start in March 2020 with May 2020 chosen, month is 2 and years is 0. The
        // loop takes March, April, then May, and returns May's interest on the balance left after
        // two instalments.
        int month = start.month - 1;
        int years = WholeNumber(*yearNumber_ - start.year);
        // The walk ends only on the chosen month of the chosen year: one it can no longer meet
        // would run until the year counter overflowed.
        if (month_ == 0 || years < 0) throw RuntimeError(errors::Overflow);
        double interest = 0;
        do {
            if (month == 12) {
                month = 0;
                // The walk has passed the chosen year without meeting its month. For example, a
                // November start with March of the same year chosen reaches December and wraps to
                // years -1.
                if (--years < 0) throw RuntimeError(errors::Overflow);
            }
            interest = Finite((balance - residual) * rate + residual * rate);
            balance = Finite(balance + interest - instalment);
            ++month;
        } while (!(month == month_ && years == 0));
        return interest;
    }

    void WriteTotals() {
        JournalRow& line = line_;
        line[kJournalLeaseNumber] = "Totals";
        // Clearing and asset amortisation are shown negated; the other totals are shown as summed.
        line[kJournalClearing] = Amount(-totals_.clearing);
        line[kJournalInterest] = Amount(totals_.interest);
        line[kJournalLiability] = Amount(totals_.liability);
        line[kJournalAmortisation] = Amount(totals_.amortisation);
        line[kJournalAssetAmortisation] = Amount(-totals_.amortisation);
    }

    const int month_;
    const std::string year_;
    std::optional<double> yearNumber_;
    const JournalRowWriter& write_;
    JournalEnd& end_;
    const RegisterCells* lease_ = nullptr;
    JournalRow line_;
    Totals totals_;
};

}  // namespace

JournalEnd WriteJournal(std::size_t leaseCount, const LeaseReader& lease, const JournalRowWriter& write,
                        const ChartOfAccountsRecord& codes, std::string_view month, std::string_view year) {
    JournalEnd end;
    Build build(write, month, year, end);
    try {
        build.Run(codes, leaseCount, lease);
    } catch (const RuntimeError& error) {
        // end already holds the rows and register position up to the failure, and the part-filled
        // row is written as the last row.
        end.error = error.number();
        build.WritePartLine();
    }
    return end;
}

Journal BuildJournal(const std::vector<RegisterRow>& leases, const ChartOfAccountsRecord& codes,
                     std::string_view month, std::string_view year) {
    Journal journal;
    // Two heading rows, at most one row per lease, and the totals row.
    journal.rows.reserve(leases.size() + kJournalDesignRows);
    RegisterCells cells;
    const auto lease = [&](std::size_t index) -> const RegisterCells& {
        // The views point into leases, which must outlive the build; cells is reused for every
        // lease.
        for (int k = 0; k < kLeaseColumnCount; ++k) cells[k] = leases[index][k];
        return cells;
    };
    const auto write = [&journal](int, const JournalRow& texts) { journal.rows.push_back(texts); };
    static_cast<JournalEnd&>(journal) = WriteJournal(leases.size(), lease, write, codes, month, year);
    return journal;
}

}  // namespace vantrelisk::lease

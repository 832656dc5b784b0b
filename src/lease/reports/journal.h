#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lease/register/leasecolumns.h"
#include "lease/tables/tablefiles.h"

namespace vantrelisk::lease {

// The journal grid: rows 0 and 1 (the account codes, the headings) and columns 0 and 1 are fixed.
inline constexpr int kJournalCols = 11;
inline constexpr int kJournalDesignRows = 3;
inline constexpr int kJournalFixedRows = 2;
inline constexpr int kJournalFixedCols = 2;
inline constexpr int kFirstJournalLeaseRow = 2;

enum JournalColumn : int {
    kJournalLeaseNumber = 0,
    kJournalItemNumber,
    kJournalLeasedItem,
    kJournalBranch,
    kJournalDepartment,
    kJournalBank,
    kJournalLiability,
    kJournalInterest,
    kJournalClearing,
    kJournalAmortisation,
    kJournalAssetAmortisation,
};

// Column widths in twips.
inline constexpr std::array<int, kJournalCols> kJournalColWidths{1800, 800,  4000, 1000, 1000, 1000,
                                                                 1400, 1400, 1400, 1400, 1400};

using JournalRow = std::array<std::string, kJournalCols>;
// One lease of the register: its cells as they stand, in column order.
using RegisterRow = std::array<std::string, kLeaseColumnCount>;

// One lease as the build reads it: views of its cells, in column order.
using RegisterCells = std::array<std::string_view, kLeaseColumnCount>;
// Lease `index` (from 0) of the register; the views stay valid until the next call.
using LeaseReader = std::function<const RegisterCells&(std::size_t index)>;
// Takes each row of the journal grid in order from row 0, once it is complete; the last is the
// totals row, or the row being filled when the build failed.
using JournalRowWriter = std::function<void(int row, const JournalRow& texts)>;

// How a build ended.
struct JournalEnd {
    // Rows written: never fewer than the design's three.
    int rowCount = 0;
    // The register row (1 for the first lease) and column read last: the trailing blank row after
    // a complete walk; no column when no lease was read.
    int registerRow = 1;
    std::optional<LeaseColumn> registerColumn;
    std::optional<int> error;
};

// What the journal grid holds after the build, or after the run-time error that ended it.
struct Journal : JournalEnd {
    std::vector<JournalRow> rows;
};

// The journal of `month` and `year`, as the user typed them (untrimmed), over the register's leases
// in order. A lease is included when it is active ("Yes") and runs in the month: from its start
// month (years compared as texts) up to the month before its term date's month. Amounts are shown
// rounded to cents, halves to even; the totals add the unrounded amounts. A month and year that a
// lease's month walk can never reach (a month that is not one of the twelve names, a year before
// its start) end the build with Overflow at once; so do a date, number or term that does not read.
JournalEnd WriteJournal(std::size_t leaseCount, const LeaseReader& lease, const JournalRowWriter& write,
                        const ChartOfAccountsRecord& codes, std::string_view month, std::string_view year);
Journal BuildJournal(const std::vector<RegisterRow>& leases, const ChartOfAccountsRecord& codes,
                     std::string_view month, std::string_view year);

}  // namespace vantrelisk::lease

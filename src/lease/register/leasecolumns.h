#pragma once

namespace vantrelisk::lease {

// The lease register's grid columns, in record order; every reader of the lease grid names them.
enum LeaseColumn : int {
    kLeaseNumberColumn = 0,
    kItemNoColumn,
    kLeasedItemColumn,
    kBankCodeColumn,
    kBankNameColumn,
    kBranchCodeColumn,
    kDepartmentCodeColumn,
    kDepartmentNameColumn,
    kTermYearsColumn,
    kTermMonthsColumn,
    kStartDateColumn,
    kTermDateColumn,
    kLeaseValueColumn,
    kResidualValueColumn,
    kInterestRateColumn,
    kMonthlyInstalmentColumn,
    kAmortisationMethodColumn,
    kActiveColumn,
};

inline constexpr int kLeaseColumnCount = kActiveColumn + 1;

}  // namespace vantrelisk::lease

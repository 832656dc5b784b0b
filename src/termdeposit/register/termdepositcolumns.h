#pragma once

#include <array>
#include <cstddef>

#include "shared/register/registerformat.h"

namespace vantrelisk::termdeposit {

// The term deposit register's grid columns, in record order; every reader of the register names them.
enum TermDepositColumn : int {
    kAccountNumberColumn = 0,
    kSaveEachMonthColumn,
    kInterestColumn,
    kTermYearsColumn,
    kTermMonthsColumn,
    kStartDateColumn,
    kTermDateColumn,
    kAccountBalanceColumn,
    kFutureValueColumn,
    kActiveColumn,
};

inline constexpr int kTermDepositColumnCount = kActiveColumn + 1;

// The register's columns and a term deposit file's records: the ten fields, then a carriage return.
// The trailing blank row is not stored.
inline constexpr std::array<RegisterColumn, kTermDepositColumnCount> kTermDepositColumns{{
    {"Account Number", 2500, 20},
    {"Save Each Month", 2000, 15},
    {"Interest", 1200, 7},
    {"Years", 800, 2},
    {"Months", 800, 2},
    {"Start Date", 1500, 10},
    {"Term Date", 1500, 10},
    {"Account Balance", 2000, 15},
    {"Future Value", 2000, 15},
    {"Active", 800, 3},
}};

inline constexpr RegisterFormat kTermDepositFormat{kTermDepositColumns, false};

static_assert(kTermDepositFormat.RecordLength() == 100);
static_assert(kTermDepositFormat.Offset(kAccountBalanceColumn) == 66);
static_assert(kTermDepositFormat.Offset(kActiveColumn) == 96);

}  // namespace vantrelisk::termdeposit

#pragma once

#include <array>
#include <cstddef>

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

struct TermDepositField {
    const char* header;
    int width;  // twips, in the register grid and the growth table's strip
    std::size_t length;
};

inline constexpr std::array<TermDepositField, kTermDepositColumnCount> kTermDepositFields{{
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

}  // namespace vantrelisk::termdeposit

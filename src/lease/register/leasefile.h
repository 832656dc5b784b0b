#pragma once

#include <array>

#include "lease/register/leasecolumns.h"
#include "shared/register/registerformat.h"

namespace vantrelisk::lease {

// The lease register's columns and a lease file's records: the 18 fields, then a carriage return.
// The trailing blank row is not stored.
inline constexpr std::array<RegisterColumn, kLeaseColumnCount> kLeaseColumns{{
    {"Lease Number", 1600, 15},
    {"Item No", 1000, 6},
    {"Leased Item", 6000, 30},
    {"Bank Code", 1000, 6},
    {"Bank / Finace Co. Name", 4300, 30},
    {"Branch Code", 1000, 6},
    {"Department Code", 1000, 6},
    {"Department Name", 4300, 30},
    {"Term Years", 1000, 2},
    {"Term Months", 1500, 2},
    {"Start Date", 1500, 10},
    {"Term Date", 1500, 10},
    {"Lease Value", 1500, 15},
    {"Residual Value", 1500, 15},
    {"Interest Rate", 1000, 7},
    {"Monthly Instalment", 1500, 15},
    {"Amorisation Method", 2000, 16},
    {"Active", 800, 3},
}};

inline constexpr RegisterFormat kLeaseFormat{kLeaseColumns, false};

static_assert(kLeaseFormat.RecordLength() == 225);
static_assert(kLeaseFormat.Offset(kActiveColumn) == 221);

}  // namespace vantrelisk::lease

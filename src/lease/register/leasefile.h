#pragma once

#include <array>
#include <cstddef>

#include "lease/register/leasecolumns.h"

namespace vantrelisk::lease {

// A lease record: the 18 register columns as fixed fields, then a carriage return.
inline constexpr std::size_t kLeaseRecordLength = 225;

struct LeaseField {
    const char* header;
    int width;  // twips, in the register grid
    std::size_t offset;
    std::size_t length;
};

inline constexpr std::array<LeaseField, kLeaseColumnCount> kLeaseFields{{
    {"Lease Number", 1600, 0, 15},
    {"Item No", 1000, 15, 6},
    {"Leased Item", 6000, 21, 30},
    {"Bank Code", 1000, 51, 6},
    {"Bank / Finace Co. Name", 4300, 57, 30},
    {"Branch Code", 1000, 87, 6},
    {"Department Code", 1000, 93, 6},
    {"Department Name", 4300, 99, 30},
    {"Term Years", 1000, 129, 2},
    {"Term Months", 1500, 131, 2},
    {"Start Date", 1500, 133, 10},
    {"Term Date", 1500, 143, 10},
    {"Lease Value", 1500, 153, 15},
    {"Residual Value", 1500, 168, 15},
    {"Interest Rate", 1000, 183, 7},
    {"Monthly Instalment", 1500, 190, 15},
    {"Amorisation Method", 2000, 205, 16},
    {"Active", 800, 221, 3},
}};

inline constexpr std::size_t kRecordEndOffset = 224;

}  // namespace vantrelisk::lease

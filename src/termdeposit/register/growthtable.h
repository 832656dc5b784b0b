#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vantrelisk::termdeposit {

// Compounding periods a year of the growth table's columns: annually, quarterly, monthly, weekly, daily.
inline constexpr std::array<int, 5> kCompoundingsPerYear{1, 4, 12, 52, 365};

struct GrowthYear {
    int year;
    std::array<std::string, 5> amounts;  // money text, in the order of kCompoundingsPerYear
};

// The balance grown year by year at the yearly rate (percent) under each compounding frequency,
// one row for each calendar year from the start date's year to the term date's (at least one).
// Each year grows the amount as the row before shows it, so amounts are rounded to cents once a year.
// Texts that are not numbers read as their leading number; an amount too large to hold is empty and
// stays so. No rows when a date does not read as a short date.
std::vector<GrowthYear> GrowthTable(std::string_view startDate, std::string_view termDate,
                                    std::string_view balance, std::string_view rate);

}  // namespace vantrelisk::termdeposit

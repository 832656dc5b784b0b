#pragma once

#include <array>
#include <string_view>

namespace vantrelisk::lease {

// The month names the reports are chosen by, January first.
inline constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// 1 for "January" to 12 for "December", compared exactly; 0 for any other text.
int MonthNumber(std::string_view name);

// A 16-bit whole number: the text read as a number, halves to even; TypeMismatch when it does not
// read, Overflow when it does not fit.
int WholeNumber(std::string_view text);
// The same for a number already read.
int WholeNumber(double value);

}  // namespace vantrelisk::lease

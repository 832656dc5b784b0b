#pragma once

#include <string>
#include <string_view>

#include "shared/runtime/dates.h"

namespace vantrelisk {

// The term date of a contract as short date text: the years (the leading number of their text) go
// onto the start date first, then the months onto that date as read back from its short date text,
// each clamped to the end of a shorter month. A date past 31/12/9999 raises InvalidProcedureCall.
std::string TermDateText(const Date& start, std::string_view termYears, std::string_view termMonths);

}  // namespace vantrelisk

#include "shared/runtime/termdate.h"

#include <algorithm>

#include "shared/runtime/numbers.h"

namespace vantrelisk {

namespace {

// A count of years or months for the date arithmetic; far beyond any valid date, so that a
// runaway value fails there as an invalid date rather than overflowing the conversion.
int WholeCount(double value) {
    return static_cast<int>(std::clamp(value, -1e6, 1e6));
}

}  // namespace

std::string TermDateText(const Date& start, std::string_view termYears, std::string_view termMonths) {
    const std::string afterYears = ShortDateText(AddYears(start, WholeCount(LeadingValue(termYears))));
    return ShortDateText(AddMonths(DateValue(afterYears), WholeCount(LeadingValue(termMonths))));
}

}  // namespace vantrelisk

/*
 * Reads month names and 16-bit whole numbers for the reports. MonthNumber looks up exact names in
 * kMonthNames, and WholeNumber rounds halves to even within -32768 to 32767.
 */
#include "lease/reports/calendar.h"

#include <algorithm>

#include "shared/runtime/numbers.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

int MonthNumber(std::string_view name) {
    const auto found = std::find(kMonthNames.begin(), kMonthNames.end(), name);
    return found == kMonthNames.end() ? 0 : static_cast<int>(found - kMonthNames.begin()) + 1;
}

int WholeNumber(std::string_view text) {
    return WholeNumber(NumberValue(text));
}

int WholeNumber(double value) {
    const double whole = RoundHalfEven(value, 0);
    // The negated range test also rejects NaN as Overflow.
    if (!(whole >= -32768 && whole <= 32767)) throw RuntimeError(errors::Overflow);
    return static_cast<int>(whole);
}

}  // namespace vantrelisk::lease

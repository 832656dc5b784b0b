/*
 * Builds the yearly growth table for a deposit. The start and term dates fix how many rows there
 * are. The first row grows the balance by one year under each compounding frequency, and each
 * later row regrows the money text that the row before holds. Because amounts pass between rows as
 * text, every year starts from a figure already rounded to cents.
 */
#include "termdeposit/register/growthtable.h"

#include <algorithm>
#include <cmath>

#include "shared/runtime/dates.h"
#include "shared/runtime/numbers.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::termdeposit {

namespace {

// A number too large to hold reads as an infinity, whose amounts are empty.
double ReadNumber(std::string_view text) {
    try {
        return IsNumber(text) ? NumberValue(text) : LeadingValue(text);
    } catch (const RuntimeError&) {
        return HUGE_VAL;
    }
}

std::string Grown(double amount, double rate, int periods) {
    // One year of compounding. With amount 1000, rate 12 and 4 periods, the result is 1000 ×
    // 1.03^4 ≈ 1125.51.
    const double grown = amount * std::pow(1 + rate / 100 / periods, periods);
    return std::isfinite(grown) ? MoneyText(grown) : std::string();
}

}  // namespace

std::vector<GrowthYear> GrowthTable(std::string_view startDate, std::string_view termDate,
                                    std::string_view balance, std::string_view rate) {
    const auto start = ReadShortDate(startDate);
    const auto term = ReadShortDate(termDate);
    if (!start || !term) return {};
    const double yearlyRate = ReadNumber(rate);
    // From 2020 to 2025 this gives five rows, labelled 2021 to 2025. A term date in the start's
    // own year, or an earlier one, still gives one row.
    const int years = std::max(term->year - start->year, 1);

    std::vector<GrowthYear> table;
    table.reserve(static_cast<std::size_t>(years));
    GrowthYear first{start->year + 1, {}};
    for (std::size_t c = 0; c < kCompoundingsPerYear.size(); ++c)
        first.amounts[c] = Grown(ReadNumber(balance), yearlyRate, kCompoundingsPerYear[c]);
    table.push_back(first);
    for (int k = 2; k <= years; ++k) {
        const GrowthYear& before = table.back();
        GrowthYear next{start->year + k, {}};
        for (std::size_t c = 0; c < kCompoundingsPerYear.size(); ++c) {
            // Once a column's amount is empty, every later amount in that column stays empty.
            if (!before.amounts[c].empty())
                next.amounts[c] = Grown(ReadNumber(before.amounts[c]), yearlyRate, kCompoundingsPerYear[c]);
        }
        table.push_back(std::move(next));
    }
    return table;
}

}  // namespace vantrelisk::termdeposit

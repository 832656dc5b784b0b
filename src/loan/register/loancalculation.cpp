/*
 * Does the loan form's arithmetic on the boxes' texts rather than on controls: splitting the
 * principal into its variable and fixed parts, filling the repayment table, and deciding which
 * typed keys a box keeps. Values are read back from text with LeadingValue and written as text
 * after rounding halves to even, so each step uses what a box would show.
 */
#include "loan/register/loancalculation.h"

#include "shared/runtime/fixedfield.h"
#include "shared/runtime/numbers.h"

namespace vantrelisk::loan {

namespace {

// Its values are the indices of LoanBoxes, from 0 Principal to 7 FixedAmount.
enum Box { Principal, Term, VariableShare, VariableRate, VariableAmount, FixedShare, FixedRate, FixedAmount };

constexpr double kMaxAmount = 99999999;

double Value(const LoanBoxes& boxes, Box box) {
    return LeadingValue(boxes[box]);
}

void Write(LoanBoxes& boxes, Box box, double value, int places) {
    boxes[box] = NumberText(RoundHalfEven(value, places));
}

// A rate box as a fraction: its text read in the system's format, then through its text form.
double Rate(const LoanBoxes& boxes, Box box) {
    return LeadingValue(NumberText(NumberValue(boxes[box]) / 100));
}

std::string TableCaption(const std::string& text) {
    if (!IsNumber(text)) return "$" + text;
    return "$" + FormatNumber(NumberValue(text), "##,###,##0.00");
}

}  // namespace

// Example: principal 200000 with variable share 60 and fixed share 40 gives amounts of 120000 and
// 80000. A negative principal is reset to 0 and the amounts are left as they were.
void RecalculateSplit(LoanBoxes& b, int index) {
    switch (index) {
        case Principal:
            if (Value(b, Principal) >= 0) {
                if (Value(b, VariableShare) >= 0)
                    Write(b, VariableAmount, Value(b, VariableShare) / 100 * Value(b, Principal), 2);
                if (Value(b, FixedShare) >= 0)
                    Write(b, FixedAmount, Value(b, FixedShare) / 100 * Value(b, Principal), 2);
            } else {
                b[Principal] = "0";
            }
            break;
        case VariableShare:
            if (Value(b, VariableShare) >= 0) {
                if (Value(b, Principal) >= 0) {
                    Write(b, FixedShare, 100 - Value(b, VariableShare), 3);
                    Write(b, VariableAmount, Value(b, VariableShare) / 100 * Value(b, Principal), 2);
                }
                if (Value(b, FixedShare) >= 0)
                    Write(b, FixedAmount, Value(b, FixedShare) / 100 * Value(b, Principal), 2);
            }
            break;
        case VariableAmount:
            // The principal must be above 0 here because it divides. 50000 of 200000 gives share
            // 25, fixed share 75 and fixed amount 150000.
            if (Value(b, VariableAmount) >= 0 && Value(b, Principal) > 0) {
                Write(b, VariableShare, Value(b, VariableAmount) / Value(b, Principal) * 100, 3);
                // Reads back the share just rounded, so 1 of 3 gives 33.333 and 66.667, which sum
                // to 100.
                Write(b, FixedShare, 100 - Value(b, VariableShare), 3);
                Write(b, FixedAmount, Value(b, Principal) - Value(b, VariableAmount), 2);
            }
            break;
        case FixedShare:
            if (Value(b, Principal) >= 0) {
                Write(b, VariableShare, 100 - Value(b, FixedShare), 3);
                Write(b, VariableAmount, Value(b, VariableShare) / 100 * Value(b, Principal), 2);
                if (Value(b, FixedShare) >= 0)
                    Write(b, FixedAmount, Value(b, FixedShare) / 100 * Value(b, Principal), 2);
            }
            break;
        case FixedAmount:
            if (Value(b, FixedAmount) >= 0 && Value(b, Principal) > 0) {
                Write(b, FixedShare, Value(b, FixedAmount) / Value(b, Principal) * 100, 3);
                Write(b, VariableShare, 100 - Value(b, FixedShare), 3);
                Write(b, VariableAmount, Value(b, Principal) - Value(b, FixedAmount), 2);
            }
            break;
        default:
            break;
    }
}

void CalculateRepayments(const LoanBoxes& b, RepaymentCells& cells) {
    for (const std::string& text : b) {
        if (Trim(text).empty()) {
            cells.fill(std::string());
            return;
        }
    }
    const double variableRate = Rate(b, VariableRate);
    const double fixedRate = Rate(b, FixedRate);
    const double years = Value(b, Term);
    for (int r = 0; r < kRepaymentRows; ++r) {
        const double k = kFrequencies[r].periodsAYear;
        // Each part is paid off separately at its rate per period over k times the years, with its
        // amount passed negated. For weekly, k is 365 / 7, about 52.14.
        const double variable = AnnuityPayment(variableRate / k, k * years, -Value(b, VariableAmount));
        const double fixed = AnnuityPayment(fixedRate / k, k * years, -Value(b, FixedAmount));
        cells[3 * r] = NumberText(RoundHalfEven(variable + fixed, 2));
        // The yearly payment multiplies the unrounded instalment, not the rounded one.
        cells[3 * r + 1] = NumberText(RoundHalfEven((variable + fixed) * k, 2));
        if (r > 0) {
            // Cell 3r - 2 is the row above's yearly payment, still plain number text at this
            // point, because the $ captions are only made after the loop.
            const double difference = LeadingValue(cells[3 * r + 1]) - LeadingValue(cells[3 * r - 2]);
            cells[3 * r + 2] = NumberText(RoundHalfEven(difference, 2));
        }
    }
    for (std::string& caption : cells) caption = TableCaption(caption);
    // Row 0 has no row above, so its difference cell is emptied here; otherwise it would hold the
    // $ that TableCaption adds.
    cells[2].clear();
}

KeyRange FilterRange(int index, std::string_view principal) {
    switch (index) {
        case Principal:
            return {0, kMaxAmount, true};
        case Term:
            return {1, 100, false};
        case VariableAmount:
        case FixedAmount:
            if (Trim(principal).empty()) return {0, kMaxAmount, true};
            // Amounts are capped at the principal rounded to whole units, so with a principal of
            // 1500.75 the largest amount accepted is 1501.
            return {0, RoundHalfEven(LeadingValue(principal), 0), true};
        default:
            return {0, 100, true};
    }
}

int FilterKey(int keyAscii, std::string_view text, std::string_view afterKey, const KeyRange& range) {
    if (keyAscii >= '0' && keyAscii <= '9') {
        // A digit is kept only if the resulting text's value lies in range. In the term box, whose
        // minimum is 1, a leading 0 is dropped.
        const double value = LeadingValue(NumberText(LeadingValue(afterKey)));
        return value >= range.min && value <= range.max ? keyAscii : 0;
    }
    // A point is judged on the current text, so it is refused while the box holds one anywhere.
    if (keyAscii == '.') return range.allowDecimal && text.find('.') == std::string_view::npos ? keyAscii : 0;
    return keyAscii == 8 ? keyAscii : 0;
}

}  // namespace vantrelisk::loan

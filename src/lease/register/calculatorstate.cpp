/*
 * Keeps the state of a keyed calculator. Digits and the point build the readout as text, and an
 * operator key folds the readout into the accumulator. The pending operator is applied once a
 * second operand has been ended. Readout, accumulator and operand are Values holding text or a
 * double, which NumberOf and TextOf convert between. lastInput_ and operandCount_ decide what each
 * key does. Overflow and division by zero come back as a Refusal, and the accumulator is left as
 * it was.
 */
#include "lease/register/calculatorstate.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shared/runtime/numbers.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

// The decimal separator, which the runtime fixes to a point.
constexpr char Sep = '.';
constexpr const char* Zero = "0.";
constexpr const char* NegativeZero = "-0.";

// A value read as a number. Empty reads as 0, and so does a lone minus: a negative number begun
// whose first digit has not come yet. nullopt for a number beyond the range of a double.
std::optional<double> NumberOf(const CalculatorState::Value& value) {
    // A value holding neither a double nor text also reads as 0.
    if (const double* number = std::get_if<double>(&value)) return *number;
    const std::string* text = std::get_if<std::string>(&value);
    if (text == nullptr || *text == "-") return 0.0;
    try {
        return NumberValue(*text);
    } catch (const RuntimeError& e) {
        // Only overflow becomes nullopt; any other runtime error passes on to the caller.
        if (e.number() != errors::Overflow) throw;
        return std::nullopt;
    }
}

std::string TextOf(const CalculatorState::Value& value) {
    if (const double* number = std::get_if<double>(&value)) return NumberText(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

bool IsBinary(CalculatorState::Operator op) {
    using Op = CalculatorState::Operator;
    return op == Op::Add || op == Op::Subtract || op == Op::Multiply || op == Op::Divide || op == Op::Percent;
}

}  // namespace

// Until the point is entered, each digit goes before the trailing separator. From "0." a 5 gives
// "5." and then a 3 gives "53."; after Point, a 2 gives "53.2". After a lone minus, the 5 gives
// "-5.".
void CalculatorState::Digit(int digit) {
    if (lastInput_ != LastInput::Number) {
        readout_ = std::string(1, Sep);
        decimalEntered_ = false;
    }
    const char typed = static_cast<char>('0' + digit);
    if (decimalEntered_) {
        readout_ += typed;
    } else {
        // The min keeps the whole text when there is no separator, since find then returns npos.
        readout_.resize(std::min(readout_.find(Sep), readout_.size()));
        readout_ += typed;
        readout_ += Sep;
    }
    if (lastInput_ == LastInput::Negative) readout_.insert(0, 1, '-');
    lastInput_ = LastInput::Number;
}

// A second Point in the same number changes nothing, because the readout is kept and
// decimalEntered_ is already set.
void CalculatorState::Point() {
    if (lastInput_ == LastInput::Negative)
        readout_ = NegativeZero;
    else if (lastInput_ != LastInput::Number)
        readout_ = Zero;
    decimalEntered_ = true;
    lastInput_ = LastInput::Number;
}

void CalculatorState::Clear() {
    readout_ = Zero;
    accumulator_ = 0.0;
    operand_ = 0.0;
    decimalEntered_ = false;
    operandCount_ = 0;
    lastInput_ = LastInput::None;
    pending_ = Operator::None;
}

void CalculatorState::ClearEntry() {
    readout_ = Zero;
    decimalEntered_ = false;
    lastInput_ = LastInput::ClearedEntry;
}

// "50." becomes 0.5. Pending Percent is later applied as a multiplication by the accumulator.
CalculatorState::Refusal CalculatorState::Percent() {
    const std::optional<double> readout = NumberOf(readout_);
    if (!readout) return Refusal::Overflow;
    readout_ = NumberText(*readout / 100);
    lastInput_ = LastInput::Operator;
    pending_ = Operator::Percent;
    decimalEntered_ = true;
    ++operandCount_;
    return Refusal::None;
}

CalculatorState::Refusal CalculatorState::Press(Operator op) {
    const std::string previous = readout_;
    Refusal refusal = Refusal::None;
    // A number that has just ended counts as an operand; repeated operator keys do not count
    // again.
    if (lastInput_ == LastInput::Number) ++operandCount_;
    switch (operandCount_) {
        case 0:
            // A minus before any operand makes the entry negative, and only once.
            if (op == Operator::Subtract && lastInput_ != LastInput::Negative) {
                readout_.insert(0, 1, '-');
                lastInput_ = LastInput::Negative;
            }
            break;
        case 1:
            accumulator_ = readout_;
            // A minus straight after another operator starts a negative second operand, and the
            // earlier operator stays pending. For example, 5 × − 3 then a further key gives −15.
            if (op == Operator::Subtract && lastInput_ != LastInput::Number && pending_ != Operator::Equals) {
                readout_ = "-";
                lastInput_ = LastInput::Negative;
            }
            break;
        case 2:
            // The second operand is the readout as it stood before this key. After the result is
            // shown, the count drops back to 1, so 2 + 3 + shows 5 and goes on from there.
            operand_ = previous;
            refusal = ApplyPendingOperator();
            readout_ = TextOf(accumulator_);
            operandCount_ = 1;
            break;
        default:
            break;
    }
    // While a negative entry is waiting for its first digit, the operator pressed before it stays
    // pending.
    if (lastInput_ != LastInput::Negative) {
        lastInput_ = LastInput::Operator;
        pending_ = op;
    }
    return refusal;
}

// A division by zero, or an operand or result beyond the range of a double, is refused.
CalculatorState::Refusal CalculatorState::ApplyPendingOperator() {
    const bool binary = IsBinary(pending_);
    if (!binary && pending_ != Operator::Equals) return Refusal::None;

    const std::optional<double> operand = NumberOf(operand_);
    // Equals takes the operand alone as its result, so the accumulator is not read.
    const std::optional<double> accumulator = binary ? NumberOf(accumulator_) : 0.0;
    if (!operand || !accumulator) return Refusal::Overflow;
    double result = *operand;
    switch (pending_) {
        case Operator::Add:
            result = *accumulator + *operand;
            break;
        case Operator::Subtract:
            result = *accumulator - *operand;
            break;
        case Operator::Multiply:
        case Operator::Percent:
            result = *operand * *accumulator;
            break;
        case Operator::Divide:
            // The zero check comes before the division, so the accumulator keeps its earlier
            // value.
            if (*operand == 0) return Refusal::DivideByZero;
            result = *accumulator / *operand;
            break;
        default:
            break;
    }
    if (!std::isfinite(result)) return Refusal::Overflow;
    accumulator_ = result;
    return Refusal::None;
}

}  // namespace vantrelisk::lease

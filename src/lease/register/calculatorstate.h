#pragma once

#include <string>
#include <variant>

namespace vantrelisk::lease {

// The entry form's pocket calculator without its keys. It works on its readout's text: digits go
// in front of the decimal point until the point key is pressed, and a pending operator is applied
// when the next operator key is pressed.
class CalculatorState {
public:
    enum class LastInput { None, ClearedEntry, Number, Negative, Operator };
    enum class Operator { None, Add, Subtract, Multiply, Divide, Percent, Equals };
    // Why a key was refused: its calculation did not happen and the accumulator is as it was.
    enum class Refusal { None, DivideByZero, Overflow };
    // Empty at start, the readout's text as it was when stored, or a computed number.
    using Value = std::variant<std::monostate, std::string, double>;

    const std::string& Readout() const { return readout_; }
    const Value& Accumulator() const { return accumulator_; }
    const Value& Operand() const { return operand_; }
    bool DecimalEntered() const { return decimalEntered_; }
    int OperandCount() const { return operandCount_; }
    LastInput LastKey() const { return lastInput_; }
    Operator PendingOperator() const { return pending_; }

    void Digit(int digit);
    void Point();
    // C: everything starts afresh.
    void Clear();
    // CE, and the readout's fresh start when the calculator opens or closes: only the number being
    // typed is cleared, so an operator pressed next takes the cleared readout as its operand.
    void ClearEntry();
    // The readout as a percentage; the next operator key multiplies the accumulator by it.
    Refusal Percent();
    // A minus with no operand yet, or right after another operator, begins a negative number instead
    // of being an operator; with two operands the pending operator is applied.
    Refusal Press(Operator op);

private:
    Refusal ApplyPendingOperator();

    std::string readout_ = "0.";
    Value accumulator_;
    Value operand_;
    bool decimalEntered_ = false;
    int operandCount_ = 0;
    LastInput lastInput_ = LastInput::None;
    Operator pending_ = Operator::None;
};

}  // namespace vantrelisk::lease

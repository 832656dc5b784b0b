/*
 * Drives CalculatorState through key captions and checks what each sequence leaves behind: the
 * readout text, the accumulator and operand values, the operand count, the kind of the last input
 * and the pending operator. The Press helper turns a blank-separated string into Digit, Point,
 * Clear, ClearEntry, Percent or operator calls, so each test reads like keys typed on the
 * calculator. Refusals come back only from Percent and the operator keys, and a refused key leaves
 * the earlier values in place.
 */
#include "lease/register/calculatorstate.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vantrelisk::lease {
namespace {

using Op = CalculatorState::Operator;
using Input = CalculatorState::LastInput;
using Refusal = CalculatorState::Refusal;
using Value = CalculatorState::Value;

// Presses the keys (captions separated by blanks); returns the last refusal.
Refusal Press(CalculatorState& calc, const std::string& keys) {
    std::istringstream in(keys);
    // Only Percent and operator presses update this, so digits typed after a refused key do not
    // reset it; the result is the refusal of the last Percent or operator key in the string.
    Refusal refusal = Refusal::None;
    for (std::string key; in >> key;) {
        // Only a single character counts as a digit: "10" is not a digit key and would fall
        // through to the operator branch and press Equals, so multi-digit numbers are typed as
        // separate keys.
        if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
            calc.Digit(key[0] - '0');
        else if (key == ".")
            calc.Point();
        else if (key == "C")
            calc.Clear();
        else if (key == "CE")
            calc.ClearEntry();
        else if (key == "%")
            refusal = calc.Percent();
        else
            refusal = calc.Press(key == "+"   ? Op::Add
                                 : key == "-" ? Op::Subtract
                                 : key == "X" ? Op::Multiply
                                 : key == "/" ? Op::Divide
                                              : Op::Equals);
    }
    return refusal;
}

TEST(CalculatorState, ResultsOperandsAndClearing) {
    CalculatorState calc;
    EXPECT_EQ(calc.Readout(), "0.");
    EXPECT_EQ(Press(calc, "5 + 3 ="), Refusal::None);
    EXPECT_EQ(calc.Readout(), "8");
    EXPECT_EQ(calc.Accumulator(), Value(8.0));
    EXPECT_EQ(calc.OperandCount(), 1);
    EXPECT_EQ(calc.PendingOperator(), Op::Equals);

    // A division by zero is refused: the accumulator keeps the dividend as its readout text "12."
    // rather than as a number, and Equals still becomes the pending operator.
    EXPECT_EQ(Press(calc, "C 1 2 / 0 ="), Refusal::DivideByZero);
    EXPECT_EQ(calc.Readout(), "12.");
    EXPECT_EQ(calc.Accumulator(), Value(std::string("12.")));
    EXPECT_EQ(calc.OperandCount(), 1);
    EXPECT_EQ(calc.PendingOperator(), Op::Equals);

    // Percent presses add to the operand count: this sequence leaves 3.
    Press(calc, "C 5 X 1 0 % %");
    EXPECT_EQ(calc.OperandCount(), 3);

    Press(calc, "C");
    EXPECT_EQ(calc.Readout(), "0.");
    EXPECT_EQ(calc.Accumulator(), Value(0.0));
    EXPECT_EQ(calc.Operand(), Value(0.0));
    EXPECT_FALSE(calc.DecimalEntered());
    EXPECT_EQ(calc.OperandCount(), 0);
    EXPECT_EQ(calc.LastKey(), Input::None);
    EXPECT_EQ(calc.PendingOperator(), Op::None);
}

TEST(CalculatorState, EachKeyLeavesItsLastInputAndPendingOperator) {
    struct Case {
        const char* keys;
        const char* readout;
        Input last;
        Op pending;
    };
    const Case cases[] = {
        {"5", "5.", Input::Number, Op::None},
        {".", "0.", Input::Number, Op::None},
        {"5 CE", "0.", Input::ClearedEntry, Op::None},
        {"5 +", "5.", Input::Operator, Op::Add},
        // The percent key is an operator key like the others.
        {"5 %", "0.05", Input::Operator, Op::Percent},
        {"5 X 2 %", "0.02", Input::Operator, Op::Percent},
        // A minus that begins a negative number leaves the pending operator alone.
        {"-", "-0.", Input::Negative, Op::None},
        {"5 + -", "-", Input::Negative, Op::Add},
        {"5 = -", "5.", Input::Operator, Op::Subtract},
        {"5 + - 3", "-3.", Input::Number, Op::Add},
    };
    for (const Case& c : cases) {
        CalculatorState calc;
        Press(calc, c.keys);
        EXPECT_EQ(calc.Readout(), c.readout) << c.keys;
        EXPECT_EQ(calc.LastKey(), c.last) << c.keys;
        EXPECT_EQ(calc.PendingOperator(), c.pending) << c.keys;
    }
}

TEST(CalculatorState, ANumberBeyondTheRangeOfADoubleIsRefusedAndTheAccumulatorKept) {
    // The expected readout is a 1, four hundred zeros and the point the readout appends, far above
    // the largest double (about 1.8e308).
    const std::string huge = "1" + std::string(400, '0') + ".";
    std::string typeHuge = "1";
    for (int i = 0; i < 400; ++i) typeHuge += " 0";

    CalculatorState calc;
    EXPECT_EQ(Press(calc, "2 + " + typeHuge + " ="), Refusal::Overflow);
    EXPECT_EQ(calc.Accumulator(), Value(std::string("2.")));
    EXPECT_EQ(calc.Readout(), "2.");

    // Percent on the same huge number is also refused; the readout keeps the typed digits and no
    // operand is counted.
    EXPECT_EQ(Press(calc, "C " + typeHuge + " %"), Refusal::Overflow);
    EXPECT_EQ(calc.Readout(), huge);
    EXPECT_EQ(calc.OperandCount(), 0);

    // After Clear the calculator works normally again.
    EXPECT_EQ(Press(calc, "C 2 + 2 ="), Refusal::None);
    EXPECT_EQ(calc.Readout(), "4");
}

}  // namespace
}  // namespace vantrelisk::lease

// The entry form's pocket calculator: its keys drive a CalculatorState and show its readout.
// Closing it with a calculator button hands a positive result, as money text, to the lease value
// or the residual value.

#include "lease/register/leasecalculator.h"

#include <utility>

#include "shared/forms/desktop.h"
#include "shared/runtime/numbers.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

constexpr int kKeyWidth = 495;
constexpr int kKeyHeight = 300;
constexpr int kZeroKeyWidth = 1095;
constexpr int kKeyLefts[] = {120, 720, 1320, 1920, 2520};
constexpr int kKeyTops[] = {600, 960, 1320, 1680};

// Captions of the Operator keys by index; the keys take the focus in the order + - X / =.
const char* const kOperators[] = {"/", "+", "X", "-", "="};
constexpr CalculatorState::Operator kOperatorKeys[] = {
    CalculatorState::Operator::Divide, CalculatorState::Operator::Add, CalculatorState::Operator::Multiply,
    CalculatorState::Operator::Subtract, CalculatorState::Operator::Equals};
constexpr int kOperatorTabOrder[] = {1, 3, 2, 0, 4};
// Row and column of each Operator key by index.
constexpr int kOperatorPlace[][2] = {{2, 4}, {1, 3}, {2, 3}, {1, 4}, {3, 3}};

void CalcMessage(const QString& text) {
    desktop().MsgBox(text, MsgIcon::Exclamation, MsgButtons::OK, QStringLiteral("Calculatior"));
}

// A number beyond the range of a double, typed or computed, is refused with the runtime's
// description of the error.
void OverflowMessage() {
    CalcMessage(QString::fromStdString(ErrorDescription(errors::Overflow)));
}

}  // namespace

LeaseCalculator::LeaseCalculator(TargetBox target) : target_(std::move(target)) {}

void LeaseCalculator::CreateButton(int index, QWidget* parent, int top) {
    auto* button = new CommandButton(parent);
    button->SetCaption(QStringLiteral("&Calculator"));
    button->Move(3720, top, 1215, 345);
    button->Click = [this, index] { cmdCalculator_Click(index); };
    cmdCalculator_.at(index) = button;
}

void LeaseCalculator::CreateFrame(QWidget* parent) {
    FrameCalc_ = new Frame(parent);
    FrameCalc_->SetCaption(QStringLiteral("Calculator"));
    FrameCalc_->Move(5760, 4020, 3135, 2055);
    FrameCalc_->SetVisible(false);

    ReadOut_ = new Label(FrameCalc_);
    ReadOut_->Move(120, 240, 2895, 315);
    ReadOut_->SetUseMnemonic(false);
    ReadOut_->SetCaption(QStringLiteral("0."));
    ReadOut_->SetBorderStyle(1);
    ReadOut_->SetAlignment(1);
    ReadOut_->SetBackColor(0x80FFFF);
    // A long number shows its last digits rather than wrapping out of sight.
    ReadOut_->setWordWrap(false);

    auto newKey = [this](const QString& caption, int row, int column, int width = kKeyWidth) {
        auto* key = new CommandButton(FrameCalc_);
        key->SetCaption(caption);
        key->Move(kKeyLefts[column], kKeyTops[row], width, kKeyHeight);
        return key;
    };
    Number_[0] = newKey(QStringLiteral("0"), 3, 0, kZeroKeyWidth);
    for (int digit = 1; digit <= 9; ++digit)
        Number_[digit] = newKey(QString::number(digit), 2 - (digit - 1) / 3, (digit - 1) % 3);
    cmdDecimal_ = newKey(QStringLiteral("."), 3, 2);
    Cancel_ = newKey(QStringLiteral("C"), 0, 3);
    CancelEntry_ = newKey(QStringLiteral("CE"), 0, 4);
    for (int index : kOperatorTabOrder) {
        Operator_[index] = newKey(QString::fromLatin1(kOperators[index]), kOperatorPlace[index][0],
                                  kOperatorPlace[index][1]);
    }
    Percent_ = newKey(QStringLiteral("%"), 3, 4);

    WireEvents();
}

void LeaseCalculator::WireEvents() {
    for (int index = 0; index < static_cast<int>(Number_.size()); ++index)
        Number_[index]->Click = [this, index] { Number_Click(index); };
    for (int index = 0; index < static_cast<int>(Operator_.size()); ++index)
        Operator_[index]->Click = [this, index] { Operator_Click(index); };
    cmdDecimal_->Click = [this] { cmdDecimal_Click(); };
    Cancel_->Click = [this] { Cancel_Click(); };
    CancelEntry_->Click = [this] { CancelEntry_Click(); };
    Percent_->Click = [this] { Percent_Click(); };
}

// Shows the calculator, or hides it and hands a positive readout to the box beside the button
// (index 0 the lease value, 1 the residual value); either way the readout starts afresh.
void LeaseCalculator::cmdCalculator_Click(int index) {
    if (!FrameCalc().Visible()) {
        FrameCalc().SetVisible(true);
    } else {
        FrameCalc().SetVisible(false);
        double value = 0;
        try {
            value = LeadingValue(ReadOut().Caption().toStdString());
        } catch (const RuntimeError& e) {
            if (e.number() != errors::Overflow) throw;
            OverflowMessage();
        }
        if (value > 0) {
            target_(index).SetText(QString::fromStdString(MoneyText(value)));
        }
    }
    ClearReadout();
}

void LeaseCalculator::Reset() {
    ClearReadout();
    FrameCalc().SetVisible(false);
}

void LeaseCalculator::ClearReadout() {
    Calc.ClearEntry();
    ReadOut().SetCaption(QString::fromStdString(Calc.Readout()));
}

void LeaseCalculator::ShowCalculation(CalculatorState::Refusal refusal) {
    if (refusal == CalculatorState::Refusal::DivideByZero)
        CalcMessage(QStringLiteral("Can't divide by zero."));
    if (refusal == CalculatorState::Refusal::Overflow) OverflowMessage();
    ReadOut().SetCaption(QString::fromStdString(Calc.Readout()));
}

void LeaseCalculator::Number_Click(int index) {
    Calc.Digit(index);
    ShowCalculation(CalculatorState::Refusal::None);
}

void LeaseCalculator::cmdDecimal_Click() {
    Calc.Point();
    ShowCalculation(CalculatorState::Refusal::None);
}

void LeaseCalculator::Cancel_Click() {
    Calc.Clear();
    ShowCalculation(CalculatorState::Refusal::None);
    cmdDecimal().SetCaption(QStringLiteral("."));
}

void LeaseCalculator::CancelEntry_Click() {
    ClearReadout();
}

void LeaseCalculator::Percent_Click() {
    ShowCalculation(Calc.Percent());
}

void LeaseCalculator::Operator_Click(int index) {
    ShowCalculation(Calc.Press(kOperatorKeys[index]));
}

}  // namespace vantrelisk::lease

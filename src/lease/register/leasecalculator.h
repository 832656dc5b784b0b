#pragma once

#include <QString>
#include <array>
#include <functional>

#include "lease/register/calculatorstate.h"
#include "shared/forms/controls.h"

namespace vantrelisk::lease {

// The entry form's pocket calculator: the two Calculator buttons, the frame with the readout and
// the keys, and the state behind them. The form creates it once and keeps it for the program's
// run, so the state outlives unloading the form; the controls are re-created with each load and
// are valid only while the form is loaded.
class LeaseCalculator {
public:
    // The box beside Calculator button index (0 the lease value, 1 the residual value).
    using TargetBox = std::function<TextBox&(int index)>;

    explicit LeaseCalculator(TargetBox target);

    // Created at their places in the form's tab order: each button after its box, the frame after
    // the first button.
    void CreateButton(int index, QWidget* parent, int top);
    void CreateFrame(QWidget* parent);
    // The hidden frame and the readout started afresh, as the form's background click leaves them.
    void Reset();

    CommandButton& cmdCalculator(int index) { return *cmdCalculator_.at(index); }
    Frame& FrameCalc() { return *FrameCalc_; }
    Label& ReadOut() { return *ReadOut_; }
    CommandButton& Number(int index) { return *Number_.at(index); }
    CommandButton& cmdDecimal() { return *cmdDecimal_; }
    CommandButton& Cancel() { return *Cancel_; }
    CommandButton& CancelEntry() { return *CancelEntry_; }
    CommandButton& Operator(int index) { return *Operator_.at(index); }
    CommandButton& Percent() { return *Percent_; }

    void cmdCalculator_Click(int index);
    void Number_Click(int index);
    void cmdDecimal_Click();
    void Cancel_Click();
    void CancelEntry_Click();
    void Operator_Click(int index);
    void Percent_Click();

    // One for the program's run; only the C key clears it.
    CalculatorState Calc;

private:
    void WireEvents();
    void ClearReadout();
    void ShowCalculation(CalculatorState::Refusal refusal);

    TargetBox target_;
    std::array<CommandButton*, 2> cmdCalculator_{};
    Frame* FrameCalc_ = nullptr;
    Label* ReadOut_ = nullptr;
    std::array<CommandButton*, 10> Number_{};
    CommandButton* cmdDecimal_ = nullptr;
    CommandButton* Cancel_ = nullptr;
    CommandButton* CancelEntry_ = nullptr;
    std::array<CommandButton*, 5> Operator_{};
    CommandButton* Percent_ = nullptr;
};

}  // namespace vantrelisk::lease

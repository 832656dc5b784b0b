// The entry form's pocket calculator. It works on its readout's text: digits go in front of the
// decimal separator until the point key is pressed, and a pending operator is applied when the
// next operator key is pressed. Closing it with a calculator button hands a positive result, as
// money text, to the lease value or the residual value.
#include <cmath>
#include <optional>
#include <string>

#include "lease/register/frmleasedetails.h"
#include "shared/forms/desktop.h"
#include "shared/runtime/numbers.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

// The system's decimal separator; the runtime fixes it to a point.
const QString& Sep() {
    static const QString sep = QStringLiteral(".");
    return sep;
}

constexpr int kKeyWidth = 495;
constexpr int kKeyHeight = 300;
constexpr int kZeroKeyWidth = 1095;
constexpr int kKeyLefts[] = {120, 720, 1320, 1920, 2520};
constexpr int kKeyTops[] = {600, 960, 1320, 1680};

// Captions of the Operator keys by index; the keys take the focus in the order + - X / =.
const char* const kOperators[] = {"/", "+", "X", "-", "="};
constexpr int kOperatorTabOrder[] = {1, 3, 2, 0, 4};
// Row and column of each Operator key by index.
constexpr int kOperatorPlace[][2] = {{2, 4}, {1, 3}, {2, 3}, {1, 4}, {3, 3}};

// A value read as a number. Empty reads as 0, and so does a lone minus: a negative number begun
// whose first digit has not come yet. nullopt for a number beyond the range of a double.
std::optional<double> CalcNumber(const frmLeaseDetails::CalcValue& value) {
    if (const double* number = std::get_if<double>(&value)) return *number;
    const QString* text = std::get_if<QString>(&value);
    if (text == nullptr || text->trimmed() == QStringLiteral("-")) return 0.0;
    try {
        return NumberValue(text->toStdString());
    } catch (const RuntimeError& e) {
        if (e.number() != errors::Overflow) throw;
        return std::nullopt;
    }
}

QString CalcText(const frmLeaseDetails::CalcValue& value) {
    if (const double* number = std::get_if<double>(&value))
        return QString::fromStdString(NumberText(*number));
    if (const QString* text = std::get_if<QString>(&value)) return *text;
    return {};
}

void CalcMessage(const QString& text) {
    desktop().MsgBox(text, MsgIcon::Exclamation, MsgButtons::OK, QStringLiteral("Calculatior"));
}

// A number beyond the range of a double, typed or computed, is refused with the runtime's
// description of the error.
void OverflowMessage() {
    CalcMessage(QString::fromStdString(ErrorDescription(errors::Overflow)));
}

}  // namespace

void frmLeaseDetails::CreateCalculator() {
    FrameCalc_ = new Frame(Client());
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

    WireCalculatorEvents();
}

void frmLeaseDetails::WireCalculatorEvents() {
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
void frmLeaseDetails::cmdCalculator_Click(int index) {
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
            TextBox& box = index == 0 ? txtLeaseValue() : txtResidualValue();
            box.SetText(QString::fromStdString(MoneyText(value)));
        }
    }
    ClearReadout();
}

void frmLeaseDetails::ResetCalculator() {
    ClearReadout();
    FrameCalc().SetVisible(false);
}

void frmLeaseDetails::ClearReadout() {
    ReadOut().SetCaption(QStringLiteral("0") + Sep());
    CalcDecimalEntered = false;
    CalcLastInput = QStringLiteral("CE");
}

// Until the point is pressed the readout ends with the separator and the digits go in front of it.
void frmLeaseDetails::Number_Click(int index) {
    if (CalcLastInput != QStringLiteral("NUMS")) {
        ReadOut().SetCaption(Sep());
        CalcDecimalEntered = false;
    }
    const QString digit = QString::number(index);
    const QString readout = ReadOut().Caption();
    if (CalcDecimalEntered)
        ReadOut().SetCaption(readout + digit);
    else
        ReadOut().SetCaption(readout.left(readout.indexOf(Sep())) + digit + Sep());
    if (CalcLastInput == QStringLiteral("NEG"))
        ReadOut().SetCaption(QStringLiteral("-") + ReadOut().Caption());
    CalcLastInput = QStringLiteral("NUMS");
}

void frmLeaseDetails::cmdDecimal_Click() {
    if (CalcLastInput == QStringLiteral("NEG"))
        ReadOut().SetCaption(QStringLiteral("-0") + Sep());
    else if (CalcLastInput != QStringLiteral("NUMS"))
        ReadOut().SetCaption(QStringLiteral("0") + Sep());
    CalcDecimalEntered = true;
    CalcLastInput = QStringLiteral("NUMS");
}

void frmLeaseDetails::Cancel_Click() {
    ReadOut().SetCaption(QStringLiteral("0") + Sep());
    CalcAccumulator = 0.0;
    CalcOperand = 0.0;
    CalcDecimalEntered = false;
    CalcOperandCount = 0;
    CalcLastInput = QStringLiteral("NONE");
    CalcPendingOperator = QStringLiteral(" ");
    cmdDecimal().SetCaption(Sep());
}

// Clears the number being typed and nothing else: an operator pressed next takes the cleared
// readout as its operand.
void frmLeaseDetails::CancelEntry_Click() {
    ClearReadout();
}

// The readout as a percentage; the next operator key multiplies the accumulator by it.
void frmLeaseDetails::Percent_Click() {
    const std::optional<double> readout = CalcNumber(ReadOut().Caption());
    if (!readout) {
        OverflowMessage();
        return;
    }
    ReadOut().SetCaption(QString::fromStdString(NumberText(*readout / 100)));
    CalcLastInput = QStringLiteral("Ops");
    CalcPendingOperator = QStringLiteral("%");
    CalcDecimalEntered = true;
    ++CalcOperandCount;
}

// A minus with no operand yet, or right after another operator, begins a negative number instead
// of being an operator; with two operands the pending operator is applied.
void frmLeaseDetails::Operator_Click(int index) {
    const QString op = QString::fromLatin1(kOperators[index]);
    const QString minus = QStringLiteral("-");
    CalcPreviousReadout = ReadOut().Caption();
    if (CalcLastInput == QStringLiteral("NUMS")) ++CalcOperandCount;
    switch (CalcOperandCount) {
        case 0:
            if (op == minus && CalcLastInput != QStringLiteral("NEG")) {
                ReadOut().SetCaption(minus + ReadOut().Caption());
                CalcLastInput = QStringLiteral("NEG");
            }
            break;
        case 1:
            CalcAccumulator = ReadOut().Caption();
            if (op == minus && CalcLastInput != QStringLiteral("NUMS") &&
                CalcPendingOperator != QStringLiteral("=")) {
                ReadOut().SetCaption(minus);
                CalcLastInput = QStringLiteral("NEG");
            }
            break;
        case 2:
            CalcOperand = CalcPreviousReadout;
            ApplyPendingOperator();
            ReadOut().SetCaption(CalcText(CalcAccumulator));
            CalcOperandCount = 1;
            break;
        default:
            break;
    }
    if (CalcLastInput != QStringLiteral("NEG")) {
        CalcLastInput = QStringLiteral("OPS");
        CalcPendingOperator = op;
    }
}

// A division by zero, or an operand or result beyond the range of a double, is refused with a
// message and leaves the accumulator as it was.
void frmLeaseDetails::ApplyPendingOperator() {
    const QString& op = CalcPendingOperator;
    const bool binary = op == QStringLiteral("+") || op == QStringLiteral("-") || op == QStringLiteral("X") ||
                        op == QStringLiteral("/") || op == QStringLiteral("%");
    if (!binary && op != QStringLiteral("=")) return;

    const std::optional<double> operand = CalcNumber(CalcOperand);
    const std::optional<double> accumulator = binary ? CalcNumber(CalcAccumulator) : 0.0;
    if (!operand || !accumulator) {
        OverflowMessage();
        return;
    }
    double result = *operand;
    if (op == QStringLiteral("+")) {
        result = *accumulator + *operand;
    } else if (op == QStringLiteral("-")) {
        result = *accumulator - *operand;
    } else if (op == QStringLiteral("X") || op == QStringLiteral("%")) {
        result = *operand * *accumulator;
    } else if (op == QStringLiteral("/")) {
        if (*operand == 0) {
            CalcMessage(QStringLiteral("Can't divide by zero."));
            return;
        }
        result = *accumulator / *operand;
    }
    if (!std::isfinite(result)) {
        OverflowMessage();
        return;
    }
    CalcAccumulator = result;
}

}  // namespace vantrelisk::lease

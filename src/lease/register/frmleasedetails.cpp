/*
 * Builds and runs the lease entry form. CreateControls lays out the captions, text boxes, bank and
 * department pickers and the value calculator in tab order, then raises the pop-ups and wires each
 * control's events to this form's handlers. A change to the term, start date, values or rate
 * recomputes the term date or the monthly instalment. The money boxes show a plain two-decimal
 * number while focused and money text once focus leaves. Add checks that every field is filled,
 * builds a register row from the controls in column order and hands it to the lease window to
 * write.
 */
#include "lease/register/frmleasedetails.h"

#include "lease/register/frmlease.h"
#include "lease/register/instalment.h"
#include "lease/register/leasecolumns.h"
#include "shared/dialogs/pictures.h"
#include "shared/forms/desktop.h"
#include "shared/forms/focuscolouring.h"
#include "shared/forms/program.h"
#include "shared/forms/trim.h"
#include "shared/runtime/numbers.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

// These layout values share the units of the line tops below: captions start at kCaptionLeft and
// entry boxes at kEntryLeft.
constexpr int kCaptionLeft = 120;
constexpr int kCaptionWidth = 1455;
constexpr int kEntryLeft = 1680;
constexpr int kLineHeight = 255;
constexpr int kBoxHeight = 285;

// Line tops, one every 480 twips.
constexpr int kNumberLine = 1200;
constexpr int kItemLine = 1680;
constexpr int kBankLine = 2160;
constexpr int kDepartmentLine = 2640;
constexpr int kTermLine = 3120;
constexpr int kStartDateLine = 3600;
constexpr int kLeaseValueLine = 4080;
constexpr int kResidualLine = 4560;
constexpr int kRateLine = 5040;
constexpr int kInstalmentLine = 5520;

// These convert between the QString text of the controls and the std::string taken by the
// instalment, date and number helpers.
std::string StdText(const QString& text) {
    return text.toStdString();
}
QString QText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The calculator reaches its target box through this lambda: index 0 is the lease value and any
// other index the residual value, matching the CreateButton indexes used later.
frmLeaseDetails::frmLeaseDetails()
    : Form(QStringLiteral("frmLeaseDetails")), calculator_([this](int index) -> TextBox& {
          return index == 0 ? txtLeaseValue() : txtResidualValue();
      }) {}

void frmLeaseDetails::CreateControls() {
    SetCaption(QStringLiteral("Lease"));
    SetClientSize(9045, 6135);

    PicLogo_ = NewLogo(Client());

    // Entry controls are made before the lower ones so that creation order follows the form from
    // top to bottom.
    CreateEntryControls();
    CreateLowerControls();

    // The drop-down lists and the calculator open over the controls below them.
    pickers_.GridBank().raise();
    pickers_.GridDepartment().raise();
    calculator_.FrameCalc().raise();

    // Wiring comes last, once every control and every lblLease_ slot exists, since the handlers
    // are attached through those pointers.
    WireEntryEvents();
}

// Records the label in lblLease_ at index. WireEntryEvents walks every slot of that array, so each
// slot must be filled here; this form uses indexes 0 to 13.
Label* frmLeaseDetails::NewCaptionLabel(int index, const QString& caption, int left, int top, int width) {
    auto* label = new Label(Client());
    label->SetCaption(caption);
    label->Move(left, top, width, kLineHeight);
    lblLease_[index] = label;
    return label;
}

// Display-only fields are bordered labels with the window background. Mnemonics are off, so an
// ampersand in stored text shows as typed and does not become an access key.
Label* frmLeaseDetails::NewDisplayLabel(int left, int top, int width) {
    auto* label = new Label(Client());
    label->Move(left, top, width, kLineHeight);
    label->SetBorderStyle(1);
    label->SetBackColor(colours::WindowBackground);
    label->SetUseMnemonic(false);
    return label;
}

TextBox* frmLeaseDetails::NewTextBox(int left, int top, int width, int maxLength) {
    auto* box = new TextBox(Client());
    box->Move(left, top, width, kBoxHeight);
    // maxLength caps typing, for example 15 characters for the lease number and the money boxes.
    box->SetMaxLength(maxLength);
    return box;
}

// Controls are created in tab order: lease number to the start date and term date.
void frmLeaseDetails::CreateEntryControls() {
    NewCaptionLabel(0, QStringLiteral("Lease &Number"), kCaptionLeft, kNumberLine, kCaptionWidth)
        ->SetAlignment(1);
    txtLeaseNumber_ = NewTextBox(kEntryLeft, kNumberLine, 1935, 15);
    NewCaptionLabel(1, QStringLiteral("&Item Number"), 5160, kNumberLine, 1215)->SetAlignment(1);
    txtItemNumber_ = NewTextBox(6480, kNumberLine, 735, 6);
    // A new lease starts at item 1.
    txtItemNumber_->SetText(QStringLiteral("1"));
    NewCaptionLabel(2, QStringLiteral("&Leased Item"), kCaptionLeft, kItemLine, kCaptionWidth)
        ->SetAlignment(1);
    txtLeaseItem_ = NewTextBox(kEntryLeft, kItemLine, 5295, 30);

    NewCaptionLabel(3, QStringLiteral("&Bank / Finance Co."), kCaptionLeft, kBankLine, kCaptionWidth)
        ->SetAlignment(1);
    pickers_.CreateBankControls(Client(), kBankLine);
    NewCaptionLabel(4, QStringLiteral("&Department"), kCaptionLeft, kDepartmentLine, kCaptionWidth)
        ->SetAlignment(1);
    pickers_.CreateDepartmentControls(Client(), kDepartmentLine);

    NewCaptionLabel(5, QStringLiteral("Lease Term"), kCaptionLeft, kTermLine, kCaptionWidth)->SetAlignment(1);
    txtTermYears_ = NewTextBox(kEntryLeft, kTermLine, 495, 2);
    NewCaptionLabel(6, QStringLiteral("&Years"), 2280, kTermLine, 855);
    txtTermMonths_ = NewTextBox(3480, kTermLine, 495, 2);
    NewCaptionLabel(7, QStringLiteral("&Months"), 4080, kTermLine, 855);

    NewCaptionLabel(8, QStringLiteral("&Start Date"), kCaptionLeft, kStartDateLine, kCaptionWidth)
        ->SetAlignment(1);
    DTPicStartDate_ = new DatePicker(Client());
    DTPicStartDate_->Move(kEntryLeft, kStartDateLine, 1575, 315);
    NewCaptionLabel(9, QStringLiteral("&Term Date"), 4920, kStartDateLine, 975)->SetAlignment(1);
    lblTermDate_ = NewDisplayLabel(6000, kStartDateLine, 1335);
}

// From the lease value to the buttons, in tab order.
void frmLeaseDetails::CreateLowerControls() {
    NewCaptionLabel(10, QStringLiteral("Lease &Value"), kCaptionLeft, kLeaseValueLine, kCaptionWidth)
        ->SetAlignment(1);
    txtLeaseValue_ = NewTextBox(kEntryLeft, kLeaseValueLine, 1935, 15);
    // Calculator button 0 serves the lease value and sits 30 above its line.
    calculator_.CreateButton(0, Client(), kLeaseValueLine - 30);
    // One frame is created, after the first button, and both buttons share it.
    calculator_.CreateFrame(Client());

    NewCaptionLabel(11, QStringLiteral("&Residual Value"), kCaptionLeft, kResidualLine, kCaptionWidth)
        ->SetAlignment(1);
    txtResidualValue_ = NewTextBox(kEntryLeft, kResidualLine, 1935, 15);
    // Button 1 serves the residual value through the constructor's lambda.
    calculator_.CreateButton(1, Client(), kResidualLine - 30);

    NewCaptionLabel(12, QStringLiteral("I&nterest Rate"), kCaptionLeft, kRateLine, kCaptionWidth)
        ->SetAlignment(1);
    txtInterestRate_ = NewTextBox(kEntryLeft, kRateLine, 855, 7);
    lblPercent_ = new Label(Client());
    lblPercent_->SetCaption(QStringLiteral("%"));
    lblPercent_->Move(2580, kRateLine, 255, kLineHeight);

    NewCaptionLabel(13, QStringLiteral("M&onthly Instalment"), kCaptionLeft, kInstalmentLine, kCaptionWidth)
        ->SetAlignment(1);
    lblMonthlyInstalment_ = NewDisplayLabel(kEntryLeft, kInstalmentLine, 1935);

    FraAmortise_ = new Frame(Client());
    FraAmortise_->SetCaption(QStringLiteral("&Amortisation Method"));
    FraAmortise_->Move(6000, 4080, 2535, 1020);
    OptStraightLine_ = new OptionButton(FraAmortise_);
    OptStraightLine_->SetCaption(QStringLiteral("&Straight Line"));
    OptStraightLine_->Move(120, 300, 2295, 285);
    // Straight Line and, below, Yes are the options a fresh form starts with.
    OptStraightLine_->SetValue(true);
    OptReducingBalance_ = new OptionButton(FraAmortise_);
    OptReducingBalance_->SetCaption(QStringLiteral("&Reducing Balance"));
    OptReducingBalance_->Move(120, 630, 2295, 285);

    FraActive_ = new Frame(Client());
    FraActive_->SetCaption(QStringLiteral("A&ctive"));
    FraActive_->Move(6000, 5220, 2535, 795);
    OptYes_ = new OptionButton(FraActive_);
    OptYes_->SetCaption(QStringLiteral("&Yes"));
    OptYes_->Move(120, 360, 1035, 285);
    OptYes_->SetValue(true);
    OptNo_ = new OptionButton(FraActive_);
    OptNo_->SetCaption(QStringLiteral("&No"));
    OptNo_->Move(1320, 360, 1035, 285);

    cmdAdd_ = new CommandButton(Client());
    cmdAdd_->SetCaption(QStringLiteral("&Add"));
    cmdAdd_->Move(7560, 240, 1335, 495);
    cmdAdd_->SetDefault(true);
    cmdCancel_ = new CommandButton(Client());
    cmdCancel_->SetCaption(QStringLiteral("&Cancel"));
    cmdCancel_->Move(7560, 960, 1335, 495);
}

void frmLeaseDetails::WireEntryEvents() {
    // Every caption's click goes to lblLease_Click with its own index.
    for (int index = 0; index < static_cast<int>(lblLease_.size()); ++index)
        lblLease_[index]->Click = [this, index] { lblLease_Click(index); };
    cmdAdd_->Click = [this] { cmdAdd_Click(); };
    cmdCancel_->Click = [this] { cmdCancel_Click(); };

    txtLeaseNumber_->Click = [this] { txtLeaseNumber_Click(); };
    txtLeaseNumber_->GotFocus = [this] { txtLeaseNumber_GotFocus(); };
    txtLeaseNumber_->LostFocus = [this] { txtLeaseNumber_LostFocus(); };
    txtItemNumber_->Click = [this] { txtItemNumber_Click(); };
    txtItemNumber_->GotFocus = [this] { txtItemNumber_GotFocus(); };
    txtItemNumber_->LostFocus = [this] { txtItemNumber_LostFocus(); };
    txtLeaseItem_->Click = [this] { txtLeaseItem_Click(); };
    txtLeaseItem_->GotFocus = [this] { txtLeaseItem_GotFocus(); };
    txtLeaseItem_->LostFocus = [this] { txtLeaseItem_LostFocus(); };

    // The term boxes and the start date go through UpdateTermDate, which sets the term date and
    // then the instalment.
    txtTermYears_->Change = [this] { txtTermYears_Change(); };
    txtTermYears_->GotFocus = [this] { txtTermYears_GotFocus(); };
    txtTermYears_->KeyPress = [this](int& keyAscii) { txtTermYears_KeyPress(keyAscii); };
    txtTermYears_->LostFocus = [this] { txtTermYears_LostFocus(); };
    txtTermMonths_->Change = [this] { txtTermMonths_Change(); };
    txtTermMonths_->GotFocus = [this] { txtTermMonths_GotFocus(); };
    txtTermMonths_->KeyPress = [this](int& keyAscii) { txtTermMonths_KeyPress(keyAscii); };
    txtTermMonths_->LostFocus = [this] { txtTermMonths_LostFocus(); };
    DTPicStartDate_->Change = [this] { DTPicStartDate_Change(); };

    // The value and rate boxes recompute only the instalment on change.
    txtLeaseValue_->Change = [this] { txtLeaseValue_Change(); };
    txtLeaseValue_->Click = [this] { txtLeaseValue_Click(); };
    txtLeaseValue_->GotFocus = [this] { txtLeaseValue_GotFocus(); };
    txtLeaseValue_->KeyPress = [this](int& keyAscii) { txtLeaseValue_KeyPress(keyAscii); };
    txtLeaseValue_->LostFocus = [this] { txtLeaseValue_LostFocus(); };
    txtResidualValue_->Change = [this] { txtResidualValue_Change(); };
    txtResidualValue_->Click = [this] { txtResidualValue_Click(); };
    txtResidualValue_->GotFocus = [this] { txtResidualValue_GotFocus(); };
    txtResidualValue_->KeyPress = [this](int& keyAscii) { txtResidualValue_KeyPress(keyAscii); };
    txtResidualValue_->LostFocus = [this] { txtResidualValue_LostFocus(); };
    txtInterestRate_->Change = [this] { txtInterestRate_Change(); };
    txtInterestRate_->Click = [this] { txtInterestRate_Click(); };
    txtInterestRate_->GotFocus = [this] { txtInterestRate_GotFocus(); };
    txtInterestRate_->KeyPress = [this](int& keyAscii) { txtInterestRate_KeyPress(keyAscii); };
    txtInterestRate_->LostFocus = [this] { txtInterestRate_LostFocus(); };
}

// Loads with today's date as the start date, centred, the pickers filled from the table files.
// A table file that cannot be read leaves the pickers as filled so far.
void frmLeaseDetails::Form_Load() {
    // The whole load shares one try, so a throw at any step skips the steps after it. The date is
    // set first, so today's date is already in place even if Fill fails.
    try {
        DTPicStartDate().SetValue(desktop().Today());
        Centre();
        pickers_.Fill();
    } catch (const RuntimeError&) {
        desktop().MsgBox(QStringLiteral("An error."), MsgIcon::Critical, MsgButtons::OK,
                         QStringLiteral("Error"));
    }
}

void frmLeaseDetails::Form_Click() {
    // A click on the form's background closes both drop-down lists and resets the calculator.
    HideGridDepartment();
    HideGridBank();
    calculator_.Reset();
}

bool frmLeaseDetails::AnyFieldEmpty() {
    // The start date is tested through its short-date text, the same text cmdAdd_Click stores.
    const QString values[] = {txtLeaseNumber().Text(),
                              txtItemNumber().Text(),
                              txtLeaseItem().Text(),
                              txtTermYears().Text(),
                              txtTermMonths().Text(),
                              txtLeaseValue().Text(),
                              txtResidualValue().Text(),
                              txtInterestRate().Text(),
                              lblBankCode().Caption(),
                              lblBankName().Caption(),
                              lblBranchCode().Caption(),
                              lblDepartmentCode().Caption(),
                              lblDepartmentName().Caption(),
                              lblTermDate().Caption(),
                              lblMonthlyInstalment().Caption(),
                              QText(ShortDateText(DTPicStartDate().Value()))};
    for (const QString& value : values) {
        // Trim makes whitespace-only text count as empty; the check returns at the first empty
        // value.
        if (Trim(value).isEmpty()) return true;
    }
    return false;
}

// Writes the lease into the register: over the row with the same lease and item number when the
// user agrees, else into the trailing blank row, after which a new blank row trails.
void frmLeaseDetails::cmdAdd_Click() {
    if (AnyFieldEmpty()) {
        desktop().MsgBox(QStringLiteral("All fields must have a value."), MsgIcon::Information,
                         MsgButtons::OK, QStringLiteral("Lease"));
        return;
    }
    EntryWrite entry;
    // These two columns are what WriteEntry matches on when it looks for an existing row to
    // overwrite.
    entry.key = {{kLeaseNumberColumn, txtLeaseNumber().Text()}, {kItemNoColumn, txtItemNumber().Text()}};
    entry.overwriteQuestion = QStringLiteral(
        "This Lease Number and Item Number already exists. Modify this existing Lease by over writing Lease "
        "Details?");
    entry.overwriteTitle = QStringLiteral("Over Write Lease?");
    // Cells are in register column order, Lease Number first and Active last. The method and
    // active texts are the same ones EditLease compares when reading a row back.
    entry.cells = {
        Trim(txtLeaseNumber().Text()),
        Trim(txtItemNumber().Text()),
        txtLeaseItem().Text(),
        lblBankCode().Caption(),
        lblBankName().Caption(),
        lblBranchCode().Caption(),
        lblDepartmentCode().Caption(),
        lblDepartmentName().Caption(),
        txtTermYears().Text(),
        txtTermMonths().Text(),
        QText(ShortDateText(DTPicStartDate().Value())),
        lblTermDate().Caption(),
        txtLeaseValue().Text(),
        txtResidualValue().Text(),
        txtInterestRate().Text(),
        lblMonthlyInstalment().Caption(),
        OptStraightLine().Value() ? QStringLiteral("Straight Line") : QStringLiteral("Reducing Balance"),
        OptYes().Value() ? QStringLiteral("Yes") : QStringLiteral("No"),
    };
    // The lease window carries out the row search, the overwrite question and the write.
    Forms<frmLease>().WriteEntry(*this, entry);
}

void frmLeaseDetails::cmdCancel_Click() {
    Unload();
}

// Caption clicks only close the drop-down lists; the index is not used.
void frmLeaseDetails::lblLease_Click(int) {
    HideGridBank();
    HideGridDepartment();
}

// Reads the five inputs as raw text and leaves parsing to MonthlyInstalment. A RuntimeError from
// it reaches the caller, and TryCalculateInstalment is the form of this call that catches it.
void frmLeaseDetails::CalculateInstalment() {
    const std::string years = StdText(txtTermYears().Text());
    const std::string months = StdText(txtTermMonths().Text());
    const std::string leaseValue = StdText(txtLeaseValue().Text());
    const std::string residualValue = StdText(txtResidualValue().Text());
    const std::string interestRate = StdText(txtInterestRate().Text());
    const std::optional<std::string> instalment =
        MonthlyInstalment({years, months, leaseValue, residualValue, interestRate});
    // When MonthlyInstalment returns no value, the caption keeps its last text.
    if (instalment) lblMonthlyInstalment().SetCaption(QText(*instalment));
}

// Reports only whether CalculateInstalment threw; it returns true even when no caption was set.
bool frmLeaseDetails::TryCalculateInstalment() {
    try {
        CalculateInstalment();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

// The term date is set before the instalment, so if the instalment throws, the new term date still
// shows.
void frmLeaseDetails::UpdateTermDate() {
    lblTermDate().SetCaption(QText(TermDateText(DTPicStartDate().Value(), StdText(txtTermYears().Text()),
                                                StdText(txtTermMonths().Text()))));
    CalculateInstalment();
}

void frmLeaseDetails::MoneyBoxGotFocus(TextBox& box) {
    const std::string text = StdText(box.Text());
    // On entry, text that reads as a number is shown as plain two-decimal text for editing, so
    // 1234.5 becomes 1234.50; other text stays as typed.
    if (IsNumber(text)) box.SetText(QText(FormatNumber(NumberValue(text), "0.00")));
    FocusColourIn(box);
}

void frmLeaseDetails::MoneyBoxLostFocus(TextBox& box) {
    // Text already starting with $ is left as it is. Otherwise its leading value is rounded
    // half-even to cents and shown as money, so 10.125 becomes 10.12.
    if (!box.Text().startsWith(u'$'))
        box.SetText(QText(MoneyText(RoundHalfEven(LeadingValue(StdText(box.Text())), 2))));
    FocusColourOut(box);
}

void frmLeaseDetails::txtLeaseNumber_Click() {
    // Clicks in the text boxes close only the bank list.
    HideGridBank();
}
void frmLeaseDetails::txtLeaseNumber_GotFocus() {
    FocusColourIn(txtLeaseNumber());
}
void frmLeaseDetails::txtLeaseNumber_LostFocus() {
    FocusColourOut(txtLeaseNumber());
}
void frmLeaseDetails::txtItemNumber_Click() {
    HideGridBank();
}
void frmLeaseDetails::txtItemNumber_GotFocus() {
    FocusColourIn(txtItemNumber());
}
void frmLeaseDetails::txtItemNumber_LostFocus() {
    FocusColourOut(txtItemNumber());
}
void frmLeaseDetails::txtLeaseItem_Click() {
    HideGridBank();
}
void frmLeaseDetails::txtLeaseItem_GotFocus() {
    FocusColourIn(txtLeaseItem());
}
void frmLeaseDetails::txtLeaseItem_LostFocus() {
    FocusColourOut(txtLeaseItem());
}

void frmLeaseDetails::txtTermYears_Change() {
    UpdateTermDate();
}
void frmLeaseDetails::txtTermYears_GotFocus() {
    FocusColourIn(txtTermYears());
}
void frmLeaseDetails::txtTermYears_KeyPress(int& keyAscii) {
    // Keys are filtered to keep years within 0 to 99, with the final flag off as for months.
    FilterNumberKey(txtTermYears(), keyAscii, 0, 99, false);
}
void frmLeaseDetails::txtTermYears_LostFocus() {
    FocusColourOut(txtTermYears());
}
void frmLeaseDetails::txtTermMonths_Change() {
    UpdateTermDate();
}
void frmLeaseDetails::txtTermMonths_GotFocus() {
    FocusColourIn(txtTermMonths());
}
void frmLeaseDetails::txtTermMonths_KeyPress(int& keyAscii) {
    // Months stay within 0 to 11, so a 14-month term is entered as 1 year and 2 months.
    FilterNumberKey(txtTermMonths(), keyAscii, 0, 11, false);
}
void frmLeaseDetails::txtTermMonths_LostFocus() {
    FocusColourOut(txtTermMonths());
}
void frmLeaseDetails::DTPicStartDate_Change() {
    UpdateTermDate();
}

void frmLeaseDetails::txtLeaseValue_Change() {
    CalculateInstalment();
}
void frmLeaseDetails::txtLeaseValue_Click() {
    HideGridBank();
}
void frmLeaseDetails::txtLeaseValue_GotFocus() {
    MoneyBoxGotFocus(txtLeaseValue());
}
void frmLeaseDetails::txtLeaseValue_KeyPress(int& keyAscii) {
    // The lease value must lie between 1 and 999999999, with the flag on as for the other money
    // box.
    FilterNumberKey(txtLeaseValue(), keyAscii, 1, 999999999, true);
}
void frmLeaseDetails::txtLeaseValue_LostFocus() {
    MoneyBoxLostFocus(txtLeaseValue());
}

void frmLeaseDetails::txtResidualValue_Change() {
    CalculateInstalment();
}
void frmLeaseDetails::txtResidualValue_Click() {
    HideGridBank();
}
void frmLeaseDetails::txtResidualValue_GotFocus() {
    MoneyBoxGotFocus(txtResidualValue());
}
void frmLeaseDetails::txtResidualValue_KeyPress(int& keyAscii) {
    // The residual value's upper bound is the lease value, read again at each key press.
    FilterNumberKey(txtResidualValue(), keyAscii, 0, MoneyValue(StdText(txtLeaseValue().Text())), true);
}
void frmLeaseDetails::txtResidualValue_LostFocus() {
    MoneyBoxLostFocus(txtResidualValue());
}

void frmLeaseDetails::txtInterestRate_Change() {
    CalculateInstalment();
}
void frmLeaseDetails::txtInterestRate_Click() {
    HideGridBank();
}
void frmLeaseDetails::txtInterestRate_GotFocus() {
    FocusColourIn(txtInterestRate());
}
void frmLeaseDetails::txtInterestRate_KeyPress(int& keyAscii) {
    // The rate runs from 1 to 99.9999, which fills the box's 7 characters.
    FilterNumberKey(txtInterestRate(), keyAscii, 1, 99.9999, true);
}
void frmLeaseDetails::txtInterestRate_LostFocus() {
    FocusColourOut(txtInterestRate());
}

}  // namespace vantrelisk::lease

/*
 * Builds the term deposit entry dialog and keeps its two computed labels in step with what the
 * user types. CreateControls creates every control in tab order, each with the form's Client or
 * the Active frame as its parent, and then WireEvents attaches the clicks, changes, key presses
 * and focus losses to the handlers. Changes to the balance, interest or saving recompute the
 * future value label. Changes to the years, months or start date first recompute the term date and
 * then the future value. Add refuses while any entry is blank, and otherwise hands the trimmed
 * texts, in register column order, to the main window's WriteEntry.
 */
#include "termdeposit/register/frmtermdepositdetails.h"

#include "shared/dialogs/pictures.h"
#include "shared/forms/desktop.h"
#include "shared/forms/focuscolouring.h"
#include "shared/forms/program.h"
#include "shared/runtime/fixedfield.h"
#include "shared/runtime/numbers.h"
#include "termdeposit/register/frmtermdeposit.h"
#include "termdeposit/register/futurevalue.h"
#include "termdeposit/register/termdepositcolumns.h"

namespace vantrelisk::termdeposit {

namespace {

// Height given to every text box, the date picker and the two bordered display labels, so that all
// of them share one row height.
constexpr int kBoxHeight = 285;
// Largest value passed to FilterNumberKey for the two money boxes. The interest, years and months
// boxes pass their own limits below.
constexpr double kLargestAmount = 999999999;

// Goes through the shared std::string Trim, so the blank check and the cells written on Add trim
// in exactly the same way.
QString Trimmed(const QString& text) {
    return QString::fromStdString(Trim(text.toStdString()));
}

}  // namespace

frmTermDepositDetails::frmTermDepositDetails() : Form(QStringLiteral("frmTermDepositDetails")) {}

// Labels take the header's default height of 255. The two display labels pass kBoxHeight instead,
// to match the boxes beside them.
Label* frmTermDepositDetails::NewLabel(const QString& caption, int left, int top, int width, int height) {
    auto* label = new Label(Client());
    label->SetCaption(caption);
    label->Move(left, top, width, height);
    return label;
}

// maxLength caps what can be typed. The values passed match the lengths in kTermDepositColumns: 20
// for the account number, 15 for money, 7 for interest and 2 for years and months.
TextBox* frmTermDepositDetails::NewTextBox(int left, int top, int width, int maxLength, const QString& text) {
    auto* box = new TextBox(Client());
    box->Move(left, top, width, kBoxHeight);
    box->SetMaxLength(maxLength);
    box->SetText(text);
    return box;
}

// Each check box starts captioned "&Off". SwitchOptional rewrites the caption to plain "On" or
// "Off" on every click.
CheckBox* frmTermDepositDetails::NewOnOff(int left, int top) {
    auto* check = new CheckBox(Client());
    check->SetCaption(QStringLiteral("&Off"));
    check->Move(left, top, 735, 255);
    return check;
}

// Controls are created in tab order.
void frmTermDepositDetails::CreateControls() {
    SetCaption(QStringLiteral("Vantrelisk Information Technology Term Deposit Details"));
    SetClientSize(9045, 5325);

    lblAccountName_ = NewLabel(QStringLiteral("Account &Number"), 60, 1200, 1455);
    txtAccountNumber_ = NewTextBox(1620, 1200, 3255, 20);
    lblSaveMonth_ = NewLabel(QStringLiteral("&Save Each Month"), 60, 1680, 1455);
    txtSaveEachMonth_ = NewTextBox(1620, 1680, 3255, 15, QStringLiteral("0"));
    lblInterest_ = NewLabel(QStringLiteral("&Interest"), 60, 2100, 1455);
    txtInterest_ = NewTextBox(1620, 2100, 1455, 7);
    lblDepositTerm_ = NewLabel(QStringLiteral("&Deposit Term"), 60, 2580, 1455);
    txtTermYears_ = NewTextBox(1620, 2580, 855, 2);
    lblYears_ = NewLabel(QStringLiteral("&Years"), 2580, 2580, 615);
    txtTermMonths_ = NewTextBox(3540, 2580, 855, 2, QStringLiteral("0"));
    lblMonths_ = NewLabel(QStringLiteral("&Months"), 4500, 2580, 735);
    lblStartDate_ = NewLabel(QStringLiteral("&Start Date"), 60, 3060, 1455);
    DTPicStartDate_ = new DatePicker(Client());
    DTPicStartDate_->Move(1620, 3000, 3015, kBoxHeight);
    lblAccountBalance_ = NewLabel(QStringLiteral("&Account Balance"), 60, 3480, 1455);
    txtAccountBalance_ = NewTextBox(1620, 3480, 3255, 15);
    lblFutureValuelbl_ = NewLabel(QStringLiteral("&Future Value"), 540, 3960, 975);
    // Starts empty and is filled only by CalculateFutureValue.
    lblFutureValue_ = NewLabel(QString(), 1620, 3960, 3255, kBoxHeight);

    FraActive_ = new Frame(Client());
    FraActive_->SetCaption(QStringLiteral("A&ctive"));
    FraActive_->Move(1620, 4500, 2175, 615);
    // Yes and No are children of the Active frame, not of Client. Yes starts selected, so Add
    // writes "Yes" in the Active cell unless No is chosen.
    OptYes_ = new OptionButton(FraActive_);
    OptYes_->SetCaption(QStringLiteral("&Yes"));
    OptYes_->Move(240, 240, 615, 255);
    OptYes_->SetValue(true);
    OptNo_ = new OptionButton(FraActive_);
    OptNo_->SetCaption(QStringLiteral("&No"));
    OptNo_->Move(1200, 240, 735, 255);

    cmdAdd_ = new CommandButton(Client());
    cmdAdd_->SetCaption(QStringLiteral("&Add"));
    cmdAdd_->Move(7560, 240, 1335, 495);
    // As the default button, Add is the one that Enter presses.
    cmdAdd_->SetDefault(true);
    cmdCancel_ = new CommandButton(Client());
    cmdCancel_->SetCaption(QStringLiteral("&Cancel"));
    cmdCancel_->Move(7560, 960, 1335, 495);

    PicLogo_ = NewLogo(Client());
    lblTermDate_ = NewLabel(QString(), 5940, 3060, 2295, kBoxHeight);
    lblTermDatelbl_ = NewLabel(QStringLiteral("Term Date"), 4860, 3060, 975);
    lblPercent_ = NewLabel(QStringLiteral("%"), 3180, 2160, 375);
    // Created after the buttons, so in tab order the two check boxes come last rather than next to
    // the boxes they switch.
    ckSaveMonthOnOff_ = NewOnOff(4980, 1680);
    ckMonthsOnOff_ = NewOnOff(5280, 2580);

    // The two computed labels get a border and the window background so that they look like output
    // boxes. Mnemonics are turned off so that an "&" in a value is shown as text rather than taken
    // as an access key.
    for (Label* display : {lblTermDate_, lblFutureValue_}) {
        display->SetUseMnemonic(false);
        display->SetBorderStyle(1);
        display->SetBackColor(colours::WindowBackground);
    }
    // Wiring comes after every control exists, because each handler reaches the controls through
    // the member pointers set above.
    WireEvents();
}

void frmTermDepositDetails::WireEvents() {
    // Each lambda captures this and forwards to the member handler of the same name.
    cmdAdd_->Click = [this] { cmdAdd_Click(); };
    cmdCancel_->Click = [this] { cmdCancel_Click(); };
    ckSaveMonthOnOff_->Click = [this] { ckSaveMonthOnOff_Click(); };
    ckMonthsOnOff_->Click = [this] { ckMonthsOnOff_Click(); };

    txtAccountBalance_->Change = [this] { txtAccountBalance_Change(); };
    txtInterest_->Change = [this] { txtInterest_Change(); };
    txtSaveEachMonth_->Change = [this] { txtSaveEachMonth_Change(); };
    txtTermYears_->Change = [this] { txtTermYears_Change(); };
    txtTermMonths_->Change = [this] { txtTermMonths_Change(); };
    DTPicStartDate_->Change = [this] { DTPicStartDate_Change(); };

    // The key code is passed by reference, so FilterNumberKey can alter it before the box acts on
    // it.
    txtAccountBalance_->KeyPress = [this](int& keyAscii) { txtAccountBalance_KeyPress(keyAscii); };
    txtSaveEachMonth_->KeyPress = [this](int& keyAscii) { txtSaveEachMonth_KeyPress(keyAscii); };
    txtInterest_->KeyPress = [this](int& keyAscii) { txtInterest_KeyPress(keyAscii); };
    txtTermYears_->KeyPress = [this](int& keyAscii) { txtTermYears_KeyPress(keyAscii); };
    txtTermMonths_->KeyPress = [this](int& keyAscii) { txtTermMonths_KeyPress(keyAscii); };

    // All six text boxes get focus colouring. The two money boxes are then given a LostFocus
    // handler of their own, which calls FocusColourOut itself before formatting.
    for (TextBox* box : {txtAccountNumber_, txtSaveEachMonth_, txtInterest_, txtTermYears_, txtTermMonths_,
                         txtAccountBalance_}) {
        ColourOnFocus(*box);
    }
    txtAccountBalance_->LostFocus = [this] { MoneyBoxLostFocus(*txtAccountBalance_); };
    txtSaveEachMonth_->LostFocus = [this] { MoneyBoxLostFocus(*txtSaveEachMonth_); };
}

// Today's date as the start date shows today's term date and a future value of $0.00.
void frmTermDepositDetails::Form_Load() {
    Centre();
    DTPicStartDate().SetValue(desktop().Today());
    // Both optional boxes start disabled and greyed, matching their unchecked check boxes. They
    // still hold the "0" given in CreateControls, so the future value counts no monthly saving and
    // the term counts no extra months.
    for (TextBox* box : {txtSaveEachMonth_, txtTermMonths_}) {
        box->SetEnabled(false);
        box->SetBackColor(colours::ButtonFace);
    }
}

// Passes the five boxes' raw texts, untrimmed and possibly already formatted as money, to
// FutureValueText to parse. The std::string locals must outlive the string_views in
// FutureValueFields, and they do, because they last until the caption is set. The label becomes
// empty when FutureValueText fails.
void frmTermDepositDetails::CalculateFutureValue() {
    const std::string interest = txtInterest().Text().toStdString();
    const std::string years = txtTermYears().Text().toStdString();
    const std::string months = txtTermMonths().Text().toStdString();
    const std::string saving = txtSaveEachMonth().Text().toStdString();
    const std::string balance = txtAccountBalance().Text().toStdString();
    lblFutureValue().SetCaption(
        QString::fromStdString(FutureValueText({interest, years, months, saving, balance})));
}

// Years and months also set the number of periods for the future value, so the future value is
// recomputed after every change of term date.
void frmTermDepositDetails::UpdateTermDate() {
    lblTermDate().SetCaption(QString::fromStdString(
        DepositTermDateText(DTPicStartDate().Value(), txtTermYears().Text().toStdString(),
                            txtTermMonths().Text().toStdString())));
    CalculateFutureValue();
}

void frmTermDepositDetails::SwitchOptional(CheckBox& check, TextBox& box) {
    // A value of 0 means unchecked. Turning a box off resets its text to "0", so a disabled box
    // never keeps an earlier amount. Turning it on keeps the current text and moves the focus
    // there for the user to overwrite.
    if (check.Value() == 0) {
        box.SetEnabled(false);
        box.SetBackColor(colours::ButtonFace);
        box.SetText(QStringLiteral("0"));
        check.SetCaption(QStringLiteral("Off"));
    } else {
        box.SetEnabled(true);
        box.SetFocus();
        check.SetCaption(QStringLiteral("On"));
    }
}

// Numbers become money text; empty or other text stays as it is.
void frmTermDepositDetails::MoneyBoxLostFocus(TextBox& box) {
    FocusColourOut(box);
    const std::string text = box.Text().toStdString();
    // For example, "1234.5" becomes "$1,234.50" through the "$###,##0.00" pattern. Text that
    // IsNumber rejects is left unchanged.
    if (IsNumber(text)) box.SetText(QString::fromStdString(FormatNumber(NumberValue(text), "$###,##0.00")));
}

// Returns true at the first entry that is empty after trimming, so a box holding only blanks
// counts as empty. The start date is checked through its short date text.
bool frmTermDepositDetails::AnyEntryEmpty() {
    const QString entries[] = {
        txtAccountNumber().Text(), txtSaveEachMonth().Text(),
        txtInterest().Text(),      txtTermYears().Text(),
        txtTermMonths().Text(),    QString::fromStdString(ShortDateText(DTPicStartDate().Value())),
        txtAccountBalance().Text()};
    for (const QString& entry : entries) {
        if (Trimmed(entry).isEmpty()) return true;
    }
    return false;
}

// Writes the deposit over the row of the same account number when the user agrees, else into the
// trailing blank row, after which a new blank row trails. The account number is compared untrimmed.
void frmTermDepositDetails::cmdAdd_Click() {
    // The blank check comes first, so nothing is written while any entry is empty. After the
    // message the dialog stays open.
    if (AnyEntryEmpty()) {
        desktop().MsgBox(QStringLiteral("All text box must have a value."), MsgIcon::Information,
                         MsgButtons::OK, QStringLiteral("Vantrelisk Information Technology"));
        return;
    }
    EntryWrite entry;
    entry.key = {{kAccountNumberColumn, txtAccountNumber().Text()}};
    entry.overwriteQuestion = QStringLiteral(
        "This Account Number already exists. Modify this existing Term Deposit by over writing?");
    entry.overwriteTitle = QStringLiteral("Over Write Term Deposit?");
    // Exactly ten cells, in TermDepositColumn order from the account number to Active. The term
    // date and the future value are taken from the computed labels, not typed by the user.
    entry.cells = {
        Trimmed(txtAccountNumber().Text()),  Trimmed(txtSaveEachMonth().Text()),
        Trimmed(txtInterest().Text()),       Trimmed(txtTermYears().Text()),
        Trimmed(txtTermMonths().Text()),     QString::fromStdString(ShortDateText(DTPicStartDate().Value())),
        Trimmed(lblTermDate().Caption()),    Trimmed(txtAccountBalance().Text()),
        Trimmed(lblFutureValue().Caption()), OptYes().Value() ? QStringLiteral("Yes") : QStringLiteral("No"),
    };
    // The dialog passes itself along with the entry. Matching the key, asking the overwrite
    // question and updating the row are all done by WriteEntry.
    Forms<frmTermDeposit>().WriteEntry(*this, entry);
}

void frmTermDepositDetails::cmdCancel_Click() {
    // Cancel unloads the dialog without writing anything to the register.
    Unload();
}

void frmTermDepositDetails::ckSaveMonthOnOff_Click() {
    SwitchOptional(ckSaveMonthOnOff(), txtSaveEachMonth());
}

void frmTermDepositDetails::ckMonthsOnOff_Click() {
    SwitchOptional(ckMonthsOnOff(), txtTermMonths());
}

// Balance, interest and saving changes need only the future value. The term fields below go
// through UpdateTermDate, which recomputes both labels.
void frmTermDepositDetails::txtAccountBalance_Change() {
    CalculateFutureValue();
}
void frmTermDepositDetails::txtInterest_Change() {
    CalculateFutureValue();
}
void frmTermDepositDetails::txtSaveEachMonth_Change() {
    CalculateFutureValue();
}
void frmTermDepositDetails::txtTermYears_Change() {
    UpdateTermDate();
}
void frmTermDepositDetails::txtTermMonths_Change() {
    UpdateTermDate();
}
void frmTermDepositDetails::DTPicStartDate_Change() {
    UpdateTermDate();
}

// The fourth argument is the largest value each box accepts: kLargestAmount for the money boxes,
// 99.9999 percent, 99 years and 11 months. The money and interest boxes pass 1 and true, while the
// whole-number term boxes pass 0 and false.
void frmTermDepositDetails::txtAccountBalance_KeyPress(int& keyAscii) {
    FilterNumberKey(txtAccountBalance(), keyAscii, 1, kLargestAmount, true);
}
void frmTermDepositDetails::txtSaveEachMonth_KeyPress(int& keyAscii) {
    FilterNumberKey(txtSaveEachMonth(), keyAscii, 1, kLargestAmount, true);
}
void frmTermDepositDetails::txtInterest_KeyPress(int& keyAscii) {
    // 99.9999 has exactly seven characters, which fills the interest box's maxLength of 7.
    FilterNumberKey(txtInterest(), keyAscii, 1, 99.9999, true);
}
void frmTermDepositDetails::txtTermYears_KeyPress(int& keyAscii) {
    FilterNumberKey(txtTermYears(), keyAscii, 0, 99, false);
}
void frmTermDepositDetails::txtTermMonths_KeyPress(int& keyAscii) {
    // Months stop at 11, so a full year has to be typed in the years box.
    FilterNumberKey(txtTermMonths(), keyAscii, 0, 11, false);
}

}  // namespace vantrelisk::termdeposit

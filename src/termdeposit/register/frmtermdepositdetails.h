/*
 * Declares the term deposit entry dialog. Each control is held as a raw pointer that
 * CreateControls fills, and callers reach it through an accessor that passes the pointer's address
 * to Touch. The public handlers are the ones WireEvents attaches to the controls. The private
 * helpers build controls, recompute the term date and future value labels, and switch the optional
 * boxes on and off.
 */
#pragma once

#include "shared/forms/controls.h"
#include "shared/forms/datepicker.h"
#include "shared/forms/form.h"

namespace vantrelisk::termdeposit {

// The modal dialog in which one term deposit is typed in or changed. The term date and the future
// value follow the fields as they are typed; Add writes the deposit into the main window's register.
class frmTermDepositDetails : public Form {
public:
    // Only gives the form its name; the controls are built later, in CreateControls.
    frmTermDepositDetails();

    // Each accessor hands Touch the address of the member pointer rather than its value, so Touch
    // works on the member itself. Callers always receive a reference.
    PictureBox& PicLogo() { return Touch(&PicLogo_); }
    Label& lblAccountName() { return Touch(&lblAccountName_); }
    TextBox& txtAccountNumber() { return Touch(&txtAccountNumber_); }
    Label& lblSaveMonth() { return Touch(&lblSaveMonth_); }
    TextBox& txtSaveEachMonth() { return Touch(&txtSaveEachMonth_); }
    CheckBox& ckSaveMonthOnOff() { return Touch(&ckSaveMonthOnOff_); }
    Label& lblInterest() { return Touch(&lblInterest_); }
    TextBox& txtInterest() { return Touch(&txtInterest_); }
    Label& lblPercent() { return Touch(&lblPercent_); }
    Label& lblDepositTerm() { return Touch(&lblDepositTerm_); }
    TextBox& txtTermYears() { return Touch(&txtTermYears_); }
    Label& lblYears() { return Touch(&lblYears_); }
    TextBox& txtTermMonths() { return Touch(&txtTermMonths_); }
    Label& lblMonths() { return Touch(&lblMonths_); }
    CheckBox& ckMonthsOnOff() { return Touch(&ckMonthsOnOff_); }
    Label& lblStartDate() { return Touch(&lblStartDate_); }
    DatePicker& DTPicStartDate() { return Touch(&DTPicStartDate_); }
    Label& lblTermDatelbl() { return Touch(&lblTermDatelbl_); }
    Label& lblTermDate() { return Touch(&lblTermDate_); }
    Label& lblAccountBalance() { return Touch(&lblAccountBalance_); }
    TextBox& txtAccountBalance() { return Touch(&txtAccountBalance_); }
    Label& lblFutureValuelbl() { return Touch(&lblFutureValuelbl_); }
    Label& lblFutureValue() { return Touch(&lblFutureValue_); }
    Frame& FraActive() { return Touch(&FraActive_); }
    OptionButton& OptYes() { return Touch(&OptYes_); }
    OptionButton& OptNo() { return Touch(&OptNo_); }
    CommandButton& cmdAdd() { return Touch(&cmdAdd_); }
    CommandButton& cmdCancel() { return Touch(&cmdCancel_); }

    // Named after their control and event. WireEvents attaches each one, and the KeyPress handlers
    // take the key code by reference so it can be filtered.
    void cmdAdd_Click();
    void cmdCancel_Click();
    void ckSaveMonthOnOff_Click();
    void ckMonthsOnOff_Click();
    void txtAccountBalance_Change();
    void txtInterest_Change();
    void txtSaveEachMonth_Change();
    void txtTermYears_Change();
    void txtTermMonths_Change();
    void DTPicStartDate_Change();
    void txtAccountBalance_KeyPress(int& keyAscii);
    void txtSaveEachMonth_KeyPress(int& keyAscii);
    void txtInterest_KeyPress(int& keyAscii);
    void txtTermYears_KeyPress(int& keyAscii);
    void txtTermMonths_KeyPress(int& keyAscii);

protected:
    // CreateControls builds and wires every control. Form_Load sets today as the start date and
    // disables the two optional boxes.
    void CreateControls() override;
    void Form_Load() override;

private:
    // The default height of 255 suits captions. The display labels pass kBoxHeight instead.
    Label* NewLabel(const QString& caption, int left, int top, int width, int height = 255);
    // Empty by default. The saving and months boxes pass "0", because they start switched off.
    TextBox* NewTextBox(int left, int top, int width, int maxLength, const QString& text = QString());
    CheckBox* NewOnOff(int left, int top);
    void WireEvents();

    // Both read the boxes' current texts and overwrite lblFutureValue and lblTermDate, so neither
    // label keeps state of its own.
    void CalculateFutureValue();
    void UpdateTermDate();
    bool AnyEntryEmpty();
    // A check box switched on enables its box and gives it the focus; off disables it with "0".
    static void SwitchOptional(CheckBox& check, TextBox& box);
    // Static because it works only on the box it is given. Both money boxes share it.
    static void MoneyBoxLostFocus(TextBox& box);

    // Every control pointer starts null and is set once in CreateControls.
    PictureBox* PicLogo_ = nullptr;
    Label* lblAccountName_ = nullptr;
    TextBox* txtAccountNumber_ = nullptr;
    Label* lblSaveMonth_ = nullptr;
    TextBox* txtSaveEachMonth_ = nullptr;
    CheckBox* ckSaveMonthOnOff_ = nullptr;
    Label* lblInterest_ = nullptr;
    TextBox* txtInterest_ = nullptr;
    Label* lblPercent_ = nullptr;
    Label* lblDepositTerm_ = nullptr;
    TextBox* txtTermYears_ = nullptr;
    Label* lblYears_ = nullptr;
    TextBox* txtTermMonths_ = nullptr;
    Label* lblMonths_ = nullptr;
    CheckBox* ckMonthsOnOff_ = nullptr;
    Label* lblStartDate_ = nullptr;
    DatePicker* DTPicStartDate_ = nullptr;
    Label* lblTermDatelbl_ = nullptr;
    Label* lblTermDate_ = nullptr;
    Label* lblAccountBalance_ = nullptr;
    TextBox* txtAccountBalance_ = nullptr;
    Label* lblFutureValuelbl_ = nullptr;
    Label* lblFutureValue_ = nullptr;
    Frame* FraActive_ = nullptr;
    OptionButton* OptYes_ = nullptr;
    OptionButton* OptNo_ = nullptr;
    CommandButton* cmdAdd_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
};

}  // namespace vantrelisk::termdeposit

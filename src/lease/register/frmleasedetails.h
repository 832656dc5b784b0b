#pragma once

#include <QString>
#include <array>

#include "lease/register/calculatorstate.h"
#include "shared/forms/controls.h"
#include "shared/forms/datepicker.h"
#include "shared/forms/form.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::lease {

// The modal dialog in which one lease is typed in or changed. Add writes it into the register
// grid of the main window; the term date and the monthly instalment follow the fields as they are
// typed; the bank and the department are chosen from drop-down lists of the active table entries.
class frmLeaseDetails : public Form {
public:
    frmLeaseDetails();

    // Recomputes the instalment from the boxes; false, with the label as it was, when their texts
    // give no instalment that can be computed (texts that only a file written elsewhere holds).
    bool TryCalculateInstalment();

    PictureBox& PicLogo() { return Touch(&PicLogo_); }
    Label& lblLease(int index) { return Touch(&lblLease_.at(index)); }
    TextBox& txtLeaseNumber() { return Touch(&txtLeaseNumber_); }
    TextBox& txtItemNumber() { return Touch(&txtItemNumber_); }
    TextBox& txtLeaseItem() { return Touch(&txtLeaseItem_); }
    Label& lblBankCode() { return Touch(&lblBankCode_); }
    Label& lblBankName() { return Touch(&lblBankName_); }
    PictureBox& picBank() { return Touch(&picBank_); }
    GridControl& GridBank() { return Touch(&GridBank_); }
    Label& lblBranchCode() { return Touch(&lblBranchCode_); }
    Label& lblDepartmentCode() { return Touch(&lblDepartmentCode_); }
    Label& lblDepartmentName() { return Touch(&lblDepartmentName_); }
    PictureBox& PicDepartment() { return Touch(&PicDepartment_); }
    GridControl& GridDepartment() { return Touch(&GridDepartment_); }
    TextBox& txtTermYears() { return Touch(&txtTermYears_); }
    TextBox& txtTermMonths() { return Touch(&txtTermMonths_); }
    DatePicker& DTPicStartDate() { return Touch(&DTPicStartDate_); }
    Label& lblTermDate() { return Touch(&lblTermDate_); }
    TextBox& txtLeaseValue() { return Touch(&txtLeaseValue_); }
    CommandButton& cmdCalculator(int index) { return Touch(&cmdCalculator_.at(index)); }
    Frame& FrameCalc() { return Touch(&FrameCalc_); }
    TextBox& txtResidualValue() { return Touch(&txtResidualValue_); }
    TextBox& txtInterestRate() { return Touch(&txtInterestRate_); }
    Label& lblPercent() { return Touch(&lblPercent_); }
    Label& lblMonthlyInstalment() { return Touch(&lblMonthlyInstalment_); }
    Frame& FraAmortise() { return Touch(&FraAmortise_); }
    OptionButton& OptStraightLine() { return Touch(&OptStraightLine_); }
    OptionButton& OptReducingBalance() { return Touch(&OptReducingBalance_); }
    Frame& FraActive() { return Touch(&FraActive_); }
    OptionButton& OptYes() { return Touch(&OptYes_); }
    OptionButton& OptNo() { return Touch(&OptNo_); }
    CommandButton& cmdAdd() { return Touch(&cmdAdd_); }
    CommandButton& cmdCancel() { return Touch(&cmdCancel_); }
    Label& ReadOut() { return Touch(&ReadOut_); }
    CommandButton& Number(int index) { return Touch(&Number_.at(index)); }
    CommandButton& cmdDecimal() { return Touch(&cmdDecimal_); }
    CommandButton& Cancel() { return Touch(&Cancel_); }
    CommandButton& CancelEntry() { return Touch(&CancelEntry_); }
    CommandButton& Operator(int index) { return Touch(&Operator_.at(index)); }
    CommandButton& Percent() { return Touch(&Percent_); }

    // The pickers' drop-down lists (frmleasedetails_pickers.cpp).
    void GridBankUpDown();
    void GridDepartmentUpDown();
    void HideGridDepartment();
    void HideGridBank();

    void cmdAdd_Click();
    void cmdCancel_Click();
    void cmdCalculator_Click(int index);
    void lblLease_Click(int index);

    // The calculator's keys (frmleasedetails_calculator.cpp).
    void Number_Click(int index);
    void cmdDecimal_Click();
    void Cancel_Click();
    void CancelEntry_Click();
    void Operator_Click(int index);
    void Percent_Click();

    void txtLeaseNumber_Click();
    void txtLeaseNumber_GotFocus();
    void txtLeaseNumber_LostFocus();
    void txtItemNumber_Click();
    void txtItemNumber_GotFocus();
    void txtItemNumber_LostFocus();
    void txtLeaseItem_Click();
    void txtLeaseItem_GotFocus();
    void txtLeaseItem_LostFocus();
    void txtTermYears_Change();
    void txtTermYears_GotFocus();
    void txtTermYears_KeyPress(int& keyAscii);
    void txtTermYears_LostFocus();
    void txtTermMonths_Change();
    void txtTermMonths_GotFocus();
    void txtTermMonths_KeyPress(int& keyAscii);
    void txtTermMonths_LostFocus();
    void DTPicStartDate_Change();
    void txtLeaseValue_Change();
    void txtLeaseValue_Click();
    void txtLeaseValue_GotFocus();
    void txtLeaseValue_KeyPress(int& keyAscii);
    void txtLeaseValue_LostFocus();
    void txtResidualValue_Change();
    void txtResidualValue_Click();
    void txtResidualValue_GotFocus();
    void txtResidualValue_KeyPress(int& keyAscii);
    void txtResidualValue_LostFocus();
    void txtInterestRate_Change();
    void txtInterestRate_Click();
    void txtInterestRate_GotFocus();
    void txtInterestRate_KeyPress(int& keyAscii);
    void txtInterestRate_LostFocus();

    void lblBankCode_Click();
    void lblBankName_Click();
    void picBank_Click();
    void picBank_GotFocus();
    void picBank_KeyDown(int& keyCode, int shift);
    void picBank_LostFocus();
    void GridBank_Click();
    void GridBank_KeyDown(int& keyCode, int shift);
    void GridBank_LostFocus();
    void lblBranchCode_Click();
    void lblDepartmentCode_Click();
    void lblDepartmentName_Click();
    void PicDepartment_Click();
    void PicDepartment_GotFocus();
    void PicDepartment_KeyDown(int& keyCode, int shift);
    void PicDepartment_LostFocus();
    void GridDepartment_Click();
    void GridDepartment_KeyDown(int& keyCode, int shift);
    void GridDepartment_LostFocus();

    // The calculator's state: one for the program's run, untouched by unloading the form; only
    // the C key clears it.
    CalculatorState Calc;

protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Click() override;

private:
    void CreateEntryControls();
    void CreatePickerControls(int bankTop, int departmentTop);
    void CreateLowerControls();
    void WireEntryEvents();
    void WirePickerEvents();
    Label* NewCaptionLabel(int index, const QString& caption, int left, int top, int width);
    Label* NewDisplayLabel(int left, int top, int width);
    TextBox* NewTextBox(int left, int top, int width, int maxLength);

    // The calculator: its frame and keys, their reset when the form's background is clicked, and
    // the pending operation (frmleasedetails_calculator.cpp).
    void CreateCalculator();
    void WireCalculatorEvents();
    void ResetCalculator();
    void ClearReadout();
    void ShowCalculation(CalculatorState::Refusal refusal);

    void CalculateInstalment();
    void UpdateTermDate();
    bool AnyFieldEmpty();
    static void MoneyBoxGotFocus(TextBox& box);
    static void MoneyBoxLostFocus(TextBox& box);

    // The pickers (frmleasedetails_pickers.cpp).
    void FillPickers();
    void SetBankLabelsColour(std::uint32_t colour);
    void SetDepartmentLabelsColour(std::uint32_t colour);
    void ChooseBank();
    void ChooseDepartment();

    PictureBox* PicLogo_ = nullptr;
    std::array<Label*, 14> lblLease_{};
    TextBox* txtLeaseNumber_ = nullptr;
    TextBox* txtItemNumber_ = nullptr;
    TextBox* txtLeaseItem_ = nullptr;
    Label* lblBankCode_ = nullptr;
    Label* lblBankName_ = nullptr;
    PictureBox* picBank_ = nullptr;
    GridControl* GridBank_ = nullptr;
    Label* lblBranchCode_ = nullptr;
    Label* lblDepartmentCode_ = nullptr;
    Label* lblDepartmentName_ = nullptr;
    PictureBox* PicDepartment_ = nullptr;
    GridControl* GridDepartment_ = nullptr;
    TextBox* txtTermYears_ = nullptr;
    TextBox* txtTermMonths_ = nullptr;
    DatePicker* DTPicStartDate_ = nullptr;
    Label* lblTermDate_ = nullptr;
    TextBox* txtLeaseValue_ = nullptr;
    std::array<CommandButton*, 2> cmdCalculator_{};
    Frame* FrameCalc_ = nullptr;
    TextBox* txtResidualValue_ = nullptr;
    TextBox* txtInterestRate_ = nullptr;
    Label* lblPercent_ = nullptr;
    Label* lblMonthlyInstalment_ = nullptr;
    Frame* FraAmortise_ = nullptr;
    OptionButton* OptStraightLine_ = nullptr;
    OptionButton* OptReducingBalance_ = nullptr;
    Frame* FraActive_ = nullptr;
    OptionButton* OptYes_ = nullptr;
    OptionButton* OptNo_ = nullptr;
    CommandButton* cmdAdd_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
    Label* ReadOut_ = nullptr;
    std::array<CommandButton*, 10> Number_{};
    CommandButton* cmdDecimal_ = nullptr;
    CommandButton* Cancel_ = nullptr;
    CommandButton* CancelEntry_ = nullptr;
    std::array<CommandButton*, 5> Operator_{};
    CommandButton* Percent_ = nullptr;
};

}  // namespace vantrelisk::lease

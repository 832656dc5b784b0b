#pragma once

#include <QString>
#include <array>

#include "lease/register/leasecalculator.h"
#include "lease/register/leasepickers.h"
#include "shared/forms/controls.h"
#include "shared/forms/datepicker.h"
#include "shared/forms/form.h"

namespace vantrelisk::lease {

// The modal dialog in which one lease is typed in or changed. Add writes it into the register
// grid of the main window; the term date and the monthly instalment follow the fields as they are
// typed; the bank and the department are chosen from drop-down lists of the active table entries.
// The pickers and the pocket calculator are companions it creates with its controls.
class frmLeaseDetails : public Form {
public:
    frmLeaseDetails();

    // The companions, the form loaded first as for any of its controls.
    LeasePickers& Pickers() { return Touched(pickers_); }
    LeaseCalculator& Calculator() { return Touched(calculator_); }

    // Recomputes the instalment from the boxes; false, with the label as it was, when their texts
    // give no instalment that can be computed (texts that only a file written elsewhere holds).
    bool TryCalculateInstalment();

    PictureBox& PicLogo() { return Touch(&PicLogo_); }
    Label& lblLease(int index) { return Touch(&lblLease_.at(index)); }
    TextBox& txtLeaseNumber() { return Touch(&txtLeaseNumber_); }
    TextBox& txtItemNumber() { return Touch(&txtItemNumber_); }
    TextBox& txtLeaseItem() { return Touch(&txtLeaseItem_); }
    Label& lblBankCode() { return Pickers().lblBankCode(); }
    Label& lblBankName() { return Pickers().lblBankName(); }
    PictureBox& picBank() { return Pickers().picBank(); }
    GridControl& GridBank() { return Pickers().GridBank(); }
    Label& lblBranchCode() { return Pickers().lblBranchCode(); }
    Label& lblDepartmentCode() { return Pickers().lblDepartmentCode(); }
    Label& lblDepartmentName() { return Pickers().lblDepartmentName(); }
    PictureBox& PicDepartment() { return Pickers().PicDepartment(); }
    GridControl& GridDepartment() { return Pickers().GridDepartment(); }
    TextBox& txtTermYears() { return Touch(&txtTermYears_); }
    TextBox& txtTermMonths() { return Touch(&txtTermMonths_); }
    DatePicker& DTPicStartDate() { return Touch(&DTPicStartDate_); }
    Label& lblTermDate() { return Touch(&lblTermDate_); }
    TextBox& txtLeaseValue() { return Touch(&txtLeaseValue_); }
    CommandButton& cmdCalculator(int index) { return Calculator().cmdCalculator(index); }
    Frame& FrameCalc() { return Calculator().FrameCalc(); }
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
    Label& ReadOut() { return Calculator().ReadOut(); }
    CommandButton& Number(int index) { return Calculator().Number(index); }
    CommandButton& cmdDecimal() { return Calculator().cmdDecimal(); }
    CommandButton& Cancel() { return Calculator().Cancel(); }
    CommandButton& CancelEntry() { return Calculator().CancelEntry(); }
    CommandButton& Operator(int index) { return Calculator().Operator(index); }
    CommandButton& Percent() { return Calculator().Percent(); }

    // The pickers' drop-down lists.
    void GridBankUpDown() { Pickers().GridBankUpDown(); }
    void GridDepartmentUpDown() { Pickers().GridDepartmentUpDown(); }
    void HideGridDepartment() { Pickers().HideGridDepartment(); }
    void HideGridBank() { Pickers().HideGridBank(); }

    void cmdAdd_Click();
    void cmdCancel_Click();
    void lblLease_Click(int index);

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

protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Click() override;

private:
    void CreateEntryControls();
    void CreateLowerControls();
    void WireEntryEvents();
    Label* NewCaptionLabel(int index, const QString& caption, int left, int top, int width);
    Label* NewDisplayLabel(int left, int top, int width);
    TextBox* NewTextBox(int left, int top, int width, int maxLength);

    void CalculateInstalment();
    void UpdateTermDate();
    bool AnyFieldEmpty();
    static void MoneyBoxGotFocus(TextBox& box);
    static void MoneyBoxLostFocus(TextBox& box);

    template <typename Part>
    Part& Touched(Part& part) {
        if (!Loaded()) Load();
        return part;
    }

    LeasePickers pickers_;
    // Kept for the program's run: the calculator's state outlives unloading the form.
    LeaseCalculator calculator_;

    PictureBox* PicLogo_ = nullptr;
    std::array<Label*, 14> lblLease_{};
    TextBox* txtLeaseNumber_ = nullptr;
    TextBox* txtItemNumber_ = nullptr;
    TextBox* txtLeaseItem_ = nullptr;
    TextBox* txtTermYears_ = nullptr;
    TextBox* txtTermMonths_ = nullptr;
    DatePicker* DTPicStartDate_ = nullptr;
    Label* lblTermDate_ = nullptr;
    TextBox* txtLeaseValue_ = nullptr;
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
};

}  // namespace vantrelisk::lease

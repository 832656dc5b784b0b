#pragma once

#include <cstdint>

#include "shared/forms/controls.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::lease {

// The entry form's bank and department pickers: the display labels that show the choice, the
// picture buttons with a down arrow, and the hidden lists of the active table entries that drop
// down under the labels. The controls are re-created with each load of the form and are valid
// only while it is loaded.
class LeasePickers {
public:
    // Created at their places in the form's tab order, each after its caption label.
    void CreateBankControls(QWidget* parent, int top);
    void CreateDepartmentControls(QWidget* parent, int top);
    // Heads the lists and fills them from the table files; a read error propagates.
    void Fill();

    Label& lblBankCode() { return *lblBankCode_; }
    Label& lblBankName() { return *lblBankName_; }
    PictureBox& picBank() { return *picBank_; }
    GridControl& GridBank() { return *GridBank_; }
    Label& lblBranchCode() { return *lblBranchCode_; }
    Label& lblDepartmentCode() { return *lblDepartmentCode_; }
    Label& lblDepartmentName() { return *lblDepartmentName_; }
    PictureBox& PicDepartment() { return *PicDepartment_; }
    GridControl& GridDepartment() { return *GridDepartment_; }

    void GridBankUpDown();
    void GridDepartmentUpDown();
    void HideGridDepartment();
    void HideGridBank();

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

private:
    void WireBankEvents();
    void WireDepartmentEvents();
    void SetBankLabelsColour(std::uint32_t colour);
    void SetDepartmentLabelsColour(std::uint32_t colour);
    void ChooseBank();
    void ChooseDepartment();

    Label* lblBankCode_ = nullptr;
    Label* lblBankName_ = nullptr;
    PictureBox* picBank_ = nullptr;
    GridControl* GridBank_ = nullptr;
    Label* lblBranchCode_ = nullptr;
    Label* lblDepartmentCode_ = nullptr;
    Label* lblDepartmentName_ = nullptr;
    PictureBox* PicDepartment_ = nullptr;
    GridControl* GridDepartment_ = nullptr;
};

}  // namespace vantrelisk::lease

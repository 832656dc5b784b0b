#pragma once

#include "lease/tables/listform.h"

namespace vantrelisk::lease {

// The table of departments (Departme.cod). A department's key is its branch and its code; the
// branch is picked from a drop-down list of the active branches of Branch.cod.
class frmDepartment : public ListForm {
public:
    frmDepartment();

    Label& lblBranch() { return Touch(&lblBranch_); }
    Label& lblBranchCode() { return Touch(&lblBranchCode_); }
    Label& lblBranchName() { return Touch(&lblBranchName_); }
    PictureBox& picDownArrow() { return Touch(&picDownArrow_); }
    Label& lblDepartmentCode() { return EntryLabel(0); }
    TextBox& txtDepartmentCode() { return EntryBox(0); }
    Label& lblDepartmentName() { return EntryLabel(1); }
    TextBox& txtDepartmentName() { return EntryBox(1); }
    Label& lblGLCode() { return EntryLabel(2); }
    TextBox& txtGLCode() { return EntryBox(2); }
    GridControl& GridDepartment() { return Grid(); }
    GridControl& GridBranch() { return Touch(&GridBranch_); }

    void lblBranchCode_Click();
    void lblBranchName_Click();
    void picDownArrow_Click();
    void picDownArrow_GotFocus();
    void picDownArrow_KeyDown(int& keyCode, int shift);
    void picDownArrow_LostFocus();
    void GridBranch_Click();
    void GridBranch_KeyDown(int& keyCode, int shift);
    void GridBranch_LostFocus();

protected:
    void Form_Click() override;
    void CreateChoiceControls() override;
    void CreateChoiceList() override;
    void LoadChoices() override;
    QString ChosenKey() override;
    void SetChosenKey(const QString& code) override;
    void ClearChoice() override;

private:
    // Shows a hidden list with the focus in it, or hides a shown one.
    void ToggleList(std::uint32_t coloursOnHiding);
    void HideList();
    void SetLabelsColour(std::uint32_t colour);
    void SetLabelsColourAfterHiding(std::uint32_t colour);
    void ChooseBranch();

    Label* lblBranch_ = nullptr;
    Label* lblBranchCode_ = nullptr;
    Label* lblBranchName_ = nullptr;
    PictureBox* picDownArrow_ = nullptr;
    GridControl* GridBranch_ = nullptr;
};

}  // namespace vantrelisk::lease

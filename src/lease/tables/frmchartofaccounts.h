#pragma once

#include <array>

#include "lease/tables/tableform.h"
#include "shared/forms/controls.h"

namespace vantrelisk::lease {

// The seven general-ledger account codes that the lease accounting posts to (ChartOfAccounts.cod).
class frmChartOfAccounts : public TableForm {
public:
    frmChartOfAccounts();

    PictureBox& PicLogo() { return Touch(&PicLogo_); }
    // In the order of the record's fields.
    Label& CodeLabel(int index) { return Touch(&labels_.at(index)); }
    TextBox& CodeBox(int index) { return Touch(&boxes_.at(index)); }
    TextBox& txtLeasedAssets() { return CodeBox(0); }
    TextBox& txtLeaseLiabilityCurrent() { return CodeBox(1); }
    TextBox& txtLeaseLiabilityNonCurrent() { return CodeBox(2); }
    TextBox& txtLeaseClearing() { return CodeBox(3); }
    TextBox& txtLeasedAssetAmortisation() { return CodeBox(4); }
    TextBox& txtAmortisationExpense() { return CodeBox(5); }
    TextBox& txtInterestExpense() { return CodeBox(6); }
    CommandButton& cmdSave() { return Touch(&cmdSave_); }
    CommandButton& cmdCancel() { return Touch(&cmdCancel_); }

    // Every code must be given; each is stored as typed.
    void cmdSave_Click() override;

protected:
    void CreateControls() override;
    void Form_Load() override;

private:
    PictureBox* PicLogo_ = nullptr;
    std::array<Label*, 7> labels_{};
    std::array<TextBox*, 7> boxes_{};
    CommandButton* cmdSave_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
};

}  // namespace vantrelisk::lease

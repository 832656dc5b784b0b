#pragma once

#include <array>

#include "lease/tables/tableform.h"
#include "shared/forms/controls.h"

namespace vantrelisk::lease {

// The seven general-ledger account codes that the lease accounting posts to (ChartOfAccounts.cod).
class frmChartOfAccounts : public TableForm {
public:
    frmChartOfAccounts();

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

    // Every code must be given; each is stored as typed.
    void cmdSave_Click() override;

protected:
    void CreateControls() override;
    void Form_Load() override;

private:
    std::array<Label*, 7> labels_{};
    std::array<TextBox*, 7> boxes_{};
};

}  // namespace vantrelisk::lease

#pragma once

#include "lease/tables/tableform.h"
#include "shared/forms/controls.h"

namespace vantrelisk::lease {

// The company name and the first month of the accounting year (Period.cod). The accounting cycle
// is always monthly and is not stored.
class frmPeriod : public TableForm {
public:
    frmPeriod();

    Label& lblCompany() { return Touch(&lblCompany_); }
    TextBox& txtCompanyName() { return Touch(&txtCompanyName_); }
    Label& lblMonth() { return Touch(&lblMonth_); }
    ComboBox& cmbMonth() { return Touch(&cmbMonth_); }
    Label& lblCycle() { return Touch(&lblCycle_); }
    Label& lblMonthly() { return Touch(&lblMonthly_); }

    // An empty company name or month is refused; both are stored as typed.
    void cmdSave_Click() override;

protected:
    void CreateControls() override;
    void Form_Load() override;

private:
    Label* lblCompany_ = nullptr;
    TextBox* txtCompanyName_ = nullptr;
    Label* lblMonth_ = nullptr;
    ComboBox* cmbMonth_ = nullptr;
    Label* lblCycle_ = nullptr;
    Label* lblMonthly_ = nullptr;
};

}  // namespace vantrelisk::lease

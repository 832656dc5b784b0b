#pragma once

#include "shared/forms/form.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::termdeposit {

// The term deposit program's main window: the register grid and its commands.
class frmTermDeposit : public Form {
public:
    frmTermDeposit();

    GridControl& Grid() { return Touch(&Grid_); }

    void NewTermDeposit();
    void EditTermDeposit();
    void Amortise();

protected:
    void CreateControls() override;
    void Form_Load() override;

private:
    bool DepositSelected();

    GridControl* Grid_ = nullptr;
};

}  // namespace vantrelisk::termdeposit

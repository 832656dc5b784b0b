#pragma once

#include "shared/forms/form.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::termdeposit {

// The growth table of the register's current deposit: its row in a strip at the top, and below it
// the balance year by year under five compounding frequencies. Closed with its close box.
class frmAmortise : public Form {
public:
    frmAmortise();

    GridControl& Grid() { return Touch(&Grid_); }
    GridControl& GridAmortisation() { return Touch(&GridAmortisation_); }

protected:
    void CreateControls() override;
    void Form_Load() override;

private:
    void CopyDepositToStrip();
    void FillTable();

    GridControl* Grid_ = nullptr;
    GridControl* GridAmortisation_ = nullptr;
};

}  // namespace vantrelisk::termdeposit

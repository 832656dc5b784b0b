#pragma once

#include "shared/forms/form.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::lease {

// The amortisation schedule of the register's current lease, month by month over the accounting
// years; built afresh at every showing. It changes no register text, only the register's column.
class frmAmortise : public Form {
public:
    frmAmortise();

    GridControl& Grid() { return Touch(&Grid_); }
    GridControl& GridAmortisation() { return Touch(&GridAmortisation_); }
    // The register grid whose current lease the schedule shows; it is read at the next load.
    void SetRegister(GridControl& leases) { register_ = &leases; }

protected:
    void CreateControls() override;
    void Form_Load() override;

private:
    void CopyLease(GridControl& lease);
    void ShowSchedule(GridControl& lease, const std::string& firstMonth);

    GridControl* Grid_ = nullptr;
    GridControl* GridAmortisation_ = nullptr;
    GridControl* register_ = nullptr;
};

}  // namespace vantrelisk::lease

#pragma once

#include "shared/forms/gridcontrol.h"
#include "shared/register/registerwindow.h"

namespace vantrelisk::loan {

// The loan program's main window: the register window of the loan design, with the hidden grid of
// the query by example and the loan commands.
class frmLoan : public RegisterWindow {
public:
    frmLoan();

    GridControl& GridQuery() { return Touch(&GridQuery_); }

    // Neither tests the mouse pointer.
    void NewLoan();
    void EditLoan();
    void DeleteLoan() { RemoveSelectedEntry(); }

    // The register becomes untitled: no current file, and the caption says so.
    void MakeUntitled();

protected:
    void ShowSearch() override;
    void CreateProgramControls() override;

private:
    GridControl* GridQuery_ = nullptr;
};

}  // namespace vantrelisk::loan

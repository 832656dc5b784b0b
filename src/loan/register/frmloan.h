#pragma once

#include "shared/forms/commondialog.h"
#include "shared/forms/form.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::loan {

// The loan program's main window: the register grid and the hidden grid of the query by example.
class frmLoan : public Form {
public:
    frmLoan();

    GridControl& Grid() { return Touch(&Grid_); }
    GridControl& GridQuery() { return Touch(&GridQuery_); }
    CommonDialog& DlgOpen() { return DlgOpen_; }

    void NewLoan();
    void EditLoan();
    // The loan of the current row, on the printer.
    void PrintLoan();

    // The register becomes untitled: no current file, and the caption says so.
    void MakeUntitled();

protected:
    void CreateControls() override;

private:
    GridControl* Grid_ = nullptr;
    GridControl* GridQuery_ = nullptr;
    CommonDialog DlgOpen_;
};

}  // namespace vantrelisk::loan

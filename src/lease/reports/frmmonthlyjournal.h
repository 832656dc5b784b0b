#pragma once

#include "shared/forms/commondialog.h"
#include "shared/forms/controls.h"
#include "shared/forms/form.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::lease {

// The monthly lease journal of the year and month chosen in frmYearMonth, built afresh at every
// showing from the register grid and the chart of accounts; it changes no register text and writes
// no file. Print prints it as the grid shows it.
class frmMonthlyJournal : public Form {
public:
    frmMonthlyJournal();

    GridControl& Grid() { return Touch(&Grid_); }
    CommandButton& cmdPrint() { return Touch(&cmdPrint_); }
    // The register grid the journal is built from at the next load; the build leaves its current
    // row on the trailing blank row.
    void SetRegister(GridControl& leases) { register_ = &leases; }

    void cmdPrint_Click();

protected:
    void CreateControls() override;
    void Form_Load() override;

private:
    void ShowJournal();
    void PrintHeader(bool withCodes);
    void PrintJournalLine(int row);

    GridControl* Grid_ = nullptr;
    CommandButton* cmdPrint_ = nullptr;
    CommonDialog DlgPrint_;
    GridControl* register_ = nullptr;
};

}  // namespace vantrelisk::lease

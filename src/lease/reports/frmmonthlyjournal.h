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
};

}  // namespace vantrelisk::lease

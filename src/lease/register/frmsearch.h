#pragma once

#include "shared/dialogs/searchframe.h"

namespace vantrelisk::lease {

// The lease program's search dialog: finds a lease of the register by lease number and item
// number and opens it for editing.
class frmSearch : public SearchFrame {
public:
    frmSearch();

    Label& lblLeaseNumber() { return Touch(&lblLeaseNumber_); }
    TextBox& txtLeaseNumber() { return Touch(&txtLeaseNumber_); }
    Label& lblItemNumber() { return Touch(&lblItemNumber_); }
    TextBox& txtItemNumber() { return Touch(&txtItemNumber_); }

    void cmdOK_Click() override;

protected:
    void CreateKeyControls() override;

private:
    Label* lblLeaseNumber_ = nullptr;
    TextBox* txtLeaseNumber_ = nullptr;
    Label* lblItemNumber_ = nullptr;
    TextBox* txtItemNumber_ = nullptr;
};

}  // namespace vantrelisk::lease

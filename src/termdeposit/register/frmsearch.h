#pragma once

#include "shared/dialogs/searchframe.h"

namespace vantrelisk::termdeposit {

// The term deposit program's search dialog: finds a deposit of the register by account number and
// opens it for editing.
class frmSearch : public SearchFrame {
public:
    frmSearch();

    Label& lblLeaseNumber() { return Touch(&lblLeaseNumber_); }
    TextBox& txtLeaseNumber() { return Touch(&txtLeaseNumber_); }

    void cmdOK_Click() override;

protected:
    void CreateKeyControls() override;

private:
    Label* lblLeaseNumber_ = nullptr;
    TextBox* txtLeaseNumber_ = nullptr;
};

}  // namespace vantrelisk::termdeposit

#pragma once

#include "shared/register/registerwindow.h"

namespace vantrelisk::termdeposit {

// The term deposit program's main window: the register window of the term deposit design with the
// term deposit commands.
class frmTermDeposit : public RegisterWindow {
public:
    frmTermDeposit();

    void NewTermDeposit();
    void EditTermDeposit();
    void DeleteTermDeposit() { RemoveSelectedEntry(); }
    void Amortise();

protected:
    void ShowSearch() override;
};

}  // namespace vantrelisk::termdeposit

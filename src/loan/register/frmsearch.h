#pragma once

#include "shared/dialogs/searchframe.h"

namespace vantrelisk::loan {

// The loan program's search dialog: finds a loan of the register by its code and opens it for
// editing. OK is the default button.
class frmSearch : public SearchFrame {
public:
    frmSearch();

    Label& lblMorgageCode() { return Touch(&lblMorgageCode_); }
    TextBox& txtMorgageCode() { return Touch(&txtMorgageCode_); }

    void cmdOK_Click() override;

protected:
    void CreateKeyControls() override;

private:
    Label* lblMorgageCode_ = nullptr;
    TextBox* txtMorgageCode_ = nullptr;
};

}  // namespace vantrelisk::loan

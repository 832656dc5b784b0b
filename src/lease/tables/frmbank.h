#pragma once

#include "lease/tables/listform.h"

namespace vantrelisk::lease {

// The table of banks and finance companies (Bank.cod); the active ones feed the entry form's
// bank picker.
class frmBank : public ListForm {
public:
    frmBank();

    Label& lblBankCode() { return EntryLabel(0); }
    TextBox& txtBankCode() { return EntryBox(0); }
    Label& lblBankName() { return EntryLabel(1); }
    TextBox& txtBankName() { return EntryBox(1); }
    GridControl& GridBank() { return Grid(); }
};

}  // namespace vantrelisk::lease

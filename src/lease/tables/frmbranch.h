#pragma once

#include "lease/tables/listform.h"

namespace vantrelisk::lease {

// The table of the business's branches (Branch.cod); the active ones feed the department form's
// branch picker.
class frmBranch : public ListForm {
public:
    frmBranch();

    Label& lblBranchCode() { return EntryLabel(0); }
    TextBox& txtBranchCode() { return EntryBox(0); }
    Label& lblBranchName() { return EntryLabel(1); }
    TextBox& txtBranchName() { return EntryBox(1); }
    Label& lblGLCode() { return EntryLabel(2); }
    TextBox& txtGLCode() { return EntryBox(2); }
    GridControl& GridBranch() { return Grid(); }
};

}  // namespace vantrelisk::lease

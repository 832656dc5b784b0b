#pragma once

#include "shared/forms/menus.h"
#include "shared/register/registerwindow.h"

namespace vantrelisk::lease {

// The lease program's main window: the register window of the lease design, with the Tables and
// Reports menus and the lease commands.
class frmLease : public RegisterWindow {
public:
    frmLease();

    MenuArray& mnuDefaultsItem() {
        Window();
        return mnuDefaultsItem_;
    }
    MenuArray& mnuReportItem() {
        Window();
        return mnuReportItem_;
    }

    void NewLease();
    void EditLease();
    void DeleteLease() { RemoveSelectedEntry(); }
    void Amortise();

    void mnuDefaultsItem_Click(int index);
    void mnuReportItem_Click(int index);

protected:
    void ShowSearch() override;
    void CreateProgramMenus() override;

private:
    MenuArray mnuDefaultsItem_;
    MenuArray mnuReportItem_;
};

}  // namespace vantrelisk::lease

#pragma once

#include <QString>
#include <array>

#include "shared/forms/controls.h"
#include "shared/forms/form.h"

namespace vantrelisk {

// What differs between the programs' print options dialogs.
struct PrintDialogVariant {
    QString caption;  // "Vantrelisk Lease - Print"
    int printTop = 120;
    int cancelTop = 840;
};

// The print options dialog: the selected entry or all entries, and for all entries the active or
// the inactive ones. The choice goes to the program's PrintCancelled, PrintAll and PrintActive.
class frmPrint : public Form {
public:
    frmPrint();

    // The variant of the program that shows the dialog; takes effect at the next load.
    void SetVariant(const PrintDialogVariant& variant) { variant_ = variant; }

    CommandButton& cmdPrint() { return Touch(&cmdPrint_); }
    CommandButton& cmdCancel() { return Touch(&cmdCancel_); }
    Frame& Frame1() { return Touch(&Frame1_); }
    Frame& Frame2() { return Touch(&Frame2_); }
    // 0 "Print &Selection", 1 "Print &All", 2 "Print A&ctive", 3 "Print &Not Active".
    OptionButton& OptPrint(int index) { return Touch(&OptPrint_.at(static_cast<std::size_t>(index))); }

    void OptPrint_Click(int index);
    void cmdPrint_Click();
    void cmdCancel_Click();

protected:
    void CreateControls() override;
    void Form_Load() override;

private:
    OptionButton* CreateOption(QWidget* frame, int index, const QString& caption, int top);

    PrintDialogVariant variant_;
    CommandButton* cmdPrint_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
    Frame* Frame1_ = nullptr;
    Frame* Frame2_ = nullptr;
    std::array<OptionButton*, 4> OptPrint_{};
};

}  // namespace vantrelisk

#pragma once

#include <QString>
#include <array>
#include <optional>

#include "shared/forms/controls.h"
#include "shared/forms/form.h"

namespace vantrelisk {

// What differs between the programs' print options dialogs.
struct PrintDialogVariant {
    QString caption;  // "Vantrelisk Lease - Print"
    int printTop = 120;
    int cancelTop = 840;
};

// What to print: the selected entry, or all the active or all the inactive entries.
struct PrintChoice {
    bool PrintAll = false;
    bool PrintActive = false;  // with PrintAll: the active entries, else the inactive ones

    bool operator==(const PrintChoice&) const = default;
};

// The print options dialog. "&Print ..." stores the choice, "&Cancel" leaves the last one as it was.
class frmPrint : public Form {
public:
    frmPrint();

    // The variant of the program that shows the dialog; takes effect at the next load.
    void SetVariant(const PrintDialogVariant& variant) { variant_ = variant; }
    // Shows the dialog modally: nothing after "&Cancel", else the last choice stored, which the
    // close box leaves as it was.
    std::optional<PrintChoice> Choose(const PrintDialogVariant& variant);
    // The program's start: the selected entry, the inactive ones for all.
    void ForgetChoice() { choice_ = {}; }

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
    PrintChoice choice_;  // lives on from one showing to the next
    bool PrintCancelled_ = false;
    CommandButton* cmdPrint_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
    Frame* Frame1_ = nullptr;
    Frame* Frame2_ = nullptr;
    std::array<OptionButton*, 4> OptPrint_{};
};

}  // namespace vantrelisk

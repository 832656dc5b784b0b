#pragma once

#include <array>

#include "shared/dialogs/programkind.h"
#include "shared/forms/controls.h"
#include "shared/forms/form.h"

namespace vantrelisk {

// The About box: the program's name and version, the maker's contact lines and legal warning.
// OK is both the default and the cancel button, so Enter and Escape close it.
class frmAbout : public Form {
public:
    frmAbout();

    // The program served; takes effect at the next load.
    void SetProgramKind(ProgramKind kind) { kind_ = kind; }
    ProgramKind Kind() const { return kind_; }

    // nullptr in the loan program, whose box has no logo.
    PictureBox* PicLogo() {
        Window();
        return PicLogo_;
    }
    PictureBox& picIcon() { return Touch(&picIcon_); }
    Label& lblTitle() { return Touch(&lblTitle_); }
    Label& lblVersion() { return Touch(&lblVersion_); }
    Label& lblDescription() { return Touch(&lblDescription_); }
    Label& lblDisclaimer() { return Touch(&lblDisclaimer_); }
    // 0 the white line, 1 the grey line of the etched separator.
    Line& Line1(int index) { return Touch(&Line1_.at(static_cast<std::size_t>(index))); }
    CommandButton& cmdOK() { return Touch(&cmdOK_); }

    void cmdOK_Click();

protected:
    void CreateControls() override;
    void Form_Load() override;

private:
    Label* CreateLabel(const char* name, const QString& caption);

    ProgramKind kind_ = ProgramKind::Lease;
    PictureBox* PicLogo_ = nullptr;
    PictureBox* picIcon_ = nullptr;
    Label* lblTitle_ = nullptr;
    Label* lblVersion_ = nullptr;
    Label* lblDescription_ = nullptr;
    Label* lblDisclaimer_ = nullptr;
    std::array<Line*, 2> Line1_{};
    CommandButton* cmdOK_ = nullptr;
};

}  // namespace vantrelisk

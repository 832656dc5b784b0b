#pragma once

#include <array>

#include "shared/forms/controls.h"
#include "shared/forms/form.h"
#include "shared/forms/twiprect.h"

namespace vantrelisk {

// What differs between the programs' About boxes. The defaults are the design with the logo;
// a program changes what its box does differently.
struct AboutVariant {
    struct HorizontalLine {
        int x1, x2, y;
    };
    QString programName;  // "Lease": the title reads "Vantrelisk Information Technology Lease"
    int clientWidth = 4320;
    int clientHeight = 5850;
    bool logo = true;  // at 300, 120, 3675 x 1035
    TwipRect icon{120, 1440, 540, 540};
    TwipRect title{780, 1440, 3225, 600};
    TwipRect version{780, 2160, 3225, 225};
    TwipRect description{780, 2520, 3195, 1050};
    TwipRect disclaimer{240, 3840, 2550, 1785};
    TwipRect ok{2880, 5280, 1260, 345};
    HorizontalLine white{105, 4080, 3660};  // the etched separator
    HorizontalLine grey{90, 4080, 3645};
};

// The About box: the program's name and version, the maker's contact lines and legal warning.
// OK is both the default and the cancel button, so Enter and Escape close it.
class frmAbout : public Form {
public:
    frmAbout();

    // The variant of the program that shows the box; takes effect at the next load.
    void SetVariant(const AboutVariant& variant) { variant_ = variant; }

    // nullptr in a variant without a logo.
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

    AboutVariant variant_{};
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

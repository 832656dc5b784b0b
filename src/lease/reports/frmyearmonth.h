#pragma once

#include "shared/forms/controls.h"
#include "shared/forms/form.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::lease {

// Where the user picks the year and month of the monthly journal; OK builds the journal, which
// reads the two boxes as they stand and unloads this dialog once it is built.
class frmYearMonth : public Form {
public:
    frmYearMonth();

    Label& lblYear() { return Touch(&lblYear_); }
    TextBox& txtYear() { return Touch(&txtYear_); }
    Label& lblMonth() { return Touch(&lblMonth_); }
    ComboBox& cmbMonth() { return Touch(&cmbMonth_); }
    CommandButton& cmdOK() { return Touch(&cmdOK_); }
    CommandButton& cmdCancel() { return Touch(&cmdCancel_); }
    // The register grid that OK hands to the journal.
    void SetRegister(GridControl& leases) { register_ = &leases; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void txtYear_KeyPress(int& keyAscii);

protected:
    void CreateControls() override;
    void Form_Load() override;

private:
    // An information box titled as the dialog.
    void Refuse(const QString& text);

    Label* lblYear_ = nullptr;
    TextBox* txtYear_ = nullptr;
    Label* lblMonth_ = nullptr;
    ComboBox* cmbMonth_ = nullptr;
    CommandButton* cmdOK_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
    PictureBox* PicLogo_ = nullptr;
    GridControl* register_ = nullptr;
};

}  // namespace vantrelisk::lease

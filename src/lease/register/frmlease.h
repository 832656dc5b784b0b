#pragma once

#include <QString>

#include "shared/forms/commondialog.h"
#include "shared/forms/controls.h"
#include "shared/forms/form.h"
#include "shared/forms/gridcontrol.h"
#include "shared/forms/menus.h"

namespace vantrelisk::lease {

// The lease program's main window: the register grid, the picture toolbar and the menus.
class frmLease : public Form {
public:
    frmLease();

    GridControl& Grid() { return Touch(&Grid_); }
    PictureBox& PicLogo() { return Touch(&PicLogo_); }
    PictureBox& PicNewUp() { return Touch(&PicNewUp_); }
    PictureBox& PicNewDown() { return Touch(&PicNewDown_); }
    PictureBox& PicEditUp() { return Touch(&PicEditUp_); }
    PictureBox& PicEditDown() { return Touch(&PicEditDown_); }
    PictureBox& PicDeleteUp() { return Touch(&PicDeleteUp_); }
    PictureBox& PicDeleteDown() { return Touch(&PicDeleteDown_); }
    PictureBox& PicSearchUp() { return Touch(&PicSearchUp_); }
    PictureBox& PicSearchDown() { return Touch(&PicSearchDown_); }
    PictureBox& PicAmortiseUp() { return Touch(&PicAmortiseUp_); }
    PictureBox& PicAmortiseDown() { return Touch(&PicAmortiseDown_); }
    CommonDialog& DlgOpen() { return DlgOpen_; }

    MenuArray& mnuFileItem() {
        Window();
        return mnuFileItem_;
    }
    MenuArray& mnuGridItem() {
        Window();
        return mnuGridItem_;
    }
    MenuArray& mnuDefaultsItem() {
        Window();
        return mnuDefaultsItem_;
    }
    MenuArray& mnuReportItem() {
        Window();
        return mnuReportItem_;
    }
    MenuArray& mnuHelpItem() {
        Window();
        return mnuHelpItem_;
    }

    void SaveFirst();
    void NewLease();
    void EditLease();
    void DeleteLease();
    void Amortise();

    void mnuFileItem_Click(int index);
    void mnuGridItem_Click(int index);
    void mnuDefaultsItem_Click(int index);
    void mnuReportItem_Click(int index);
    void mnuHelpItem_Click(int index);

protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload() override;

private:
    void CreateMenus();
    void CreateCommandMenus();
    void WireCommands();
    void CreateToolbar();
    void SetUpGrid();
    void EmptyRegister();
    void PrepareSaveFile();
    void WriteLeaseFile();
    void ReadLeaseFile();
    // File Print and the block of one lease (frmlease_print.cpp).
    void PrintRegister();
    void PrintLease();
    bool LeaseSelected();
    void Grid_DblClick();
    void ToolbarDown(PictureBox& raised, PictureBox& pressed);
    void ToolbarUp(PictureBox& raised, void (frmLease::*command)());
    void SearchCommand();
    void ShowUntitledCaption();
    void ShowFileCaption();
    void ReportFileFailure(int errorNumber, const QString& reason);

    GridControl* Grid_ = nullptr;
    PictureBox* PicLogo_ = nullptr;
    PictureBox* PicNewUp_ = nullptr;
    PictureBox* PicNewDown_ = nullptr;
    PictureBox* PicEditUp_ = nullptr;
    PictureBox* PicEditDown_ = nullptr;
    PictureBox* PicDeleteUp_ = nullptr;
    PictureBox* PicDeleteDown_ = nullptr;
    PictureBox* PicSearchUp_ = nullptr;
    PictureBox* PicSearchDown_ = nullptr;
    PictureBox* PicAmortiseUp_ = nullptr;
    PictureBox* PicAmortiseDown_ = nullptr;
    MenuArray mnuFileItem_;
    MenuArray mnuGridItem_;
    MenuArray mnuDefaultsItem_;
    MenuArray mnuReportItem_;
    MenuArray mnuHelpItem_;
    CommonDialog DlgOpen_;

    // The file a failing file command was reading or writing, and whether it was a save.
    QString filePath_;
    bool fileSaving_ = false;
};

}  // namespace vantrelisk::lease

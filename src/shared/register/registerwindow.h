#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "shared/forms/commondialog.h"
#include "shared/forms/controls.h"
#include "shared/forms/form.h"
#include "shared/forms/gridcontrol.h"
#include "shared/forms/menus.h"
#include "shared/register/picturetoolbar.h"
#include "shared/register/registerdesign.h"

namespace vantrelisk {

// The File menu's items by position; the positions between them are separators.
enum FileMenuItem : int {
    FileNew = 0,
    FileOpen = 1,
    FileSave = 3,
    FileSaveAs = 4,
    FilePrint = 6,
    FileExit = 8
};

// An entry form's entry as it goes back into the register.
struct EntryWrite {
    // The cells that find the entry's row, each compared exactly (case and blanks count), in turn.
    std::vector<std::pair<int, QString>> key;
    // Asked with Yes and No on the first row whose key matches.
    QString overwriteQuestion;
    QString overwriteTitle;
    std::vector<QString> cells;  // the row's texts from column 0 on
    // The current cell ends on the written row's last column, or else in the column the search left.
    bool endOnLastColumn = true;
};

// A program's main window: the register grid, the logo, the picture toolbar, the File, command
// and Help menus, the start-up notice, the caption, saving and closing, Delete, printing and writing
// an entry form's entry back, all as its RegisterDesign says. The program supplies its commands.
class RegisterWindow : public Form {
public:
    // `design` must outlive the window.
    explicit RegisterWindow(const RegisterDesign& design);

    GridControl& Grid() { return Touch(&Grid_); }
    PictureBox& PicLogo() { return Touch(&PicLogo_); }
    CommonDialog& DlgOpen() { return DlgOpen_; }

    // The raised and pressed pictures of a command's toolbar button; the design must have one.
    PictureBox& ToolbarRaised(RegisterCommand command);
    PictureBox& ToolbarPressed(RegisterCommand command);

    MenuArray& mnuFileItem() {
        Window();
        return mnuFileItem_;
    }
    MenuArray& mnuGridItem() {
        Window();
        return mnuGridItem_;
    }
    MenuArray& mnuHelpItem() {
        Window();
        return mnuHelpItem_;
    }

    // With DataChanged True, asks "Save file before exiting?" and on Yes saves to the current file
    // (asking for one if untitled). Leaves DataChanged alone; a cancelled dialog or a failed save
    // raises RuntimeError to the caller.
    void SaveFirst();
    // An entry is selected: Rows > 2, the normal pointer, the current cell's trimmed text not
    // empty and, where the design says so, a current row above 0.
    bool EntrySelected();
    // Writes an entry form's entry into the register and unloads the form. Rows 1 to Rows-1 are
    // searched for the key: on the first match No leaves everything as it is (the current cell on
    // that row's last key cell, the form open) and Yes chooses that row; without a match the trailing
    // blank row takes the entry and a new blank row trails it. Then DataChanged is True.
    void WriteEntry(Form& entryForm, const EntryWrite& entry);
    // Runs a command of the command menu or the toolbar.
    void RunCommand(RegisterCommand command);

    // A FileMenuItem, under one error trap.
    void mnuFileItem_Click(int index);
    // The design's command menu, by item.
    void mnuGridItem_Click(int index);
    // 0 About, in the design's variant.
    void mnuHelpItem_Click(int index);
    // Edits the entry double-clicked.
    void Grid_DblClick();

protected:
    const RegisterDesign& Design() const { return design_; }
    static bool PointerNormal();

    // The program's commands under the names its window gives them (NewLease, EditLease, ...): New
    // and Edit show its entry form, Edit first filled from the current row; Amortise may be left
    // empty. Bound once, in the window's constructor.
    struct Commands {
        std::function<void()> newEntry, editEntry, deleteEntry, amortiseEntry;
    };
    void BindCommands(Commands commands) { commands_ = std::move(commands); }
    // The programs' Delete: removes the selected entry after the design's question and sets
    // DataChanged; refuses without a selected entry.
    void RemoveSelectedEntry();

    // The program's search dialog, shown only while the pointer is normal.
    virtual void ShowSearch() = 0;
    // The program's own menus, created between the command menu and Help.
    virtual void CreateProgramMenus() {}
    // The program's own controls, created after the grid.
    virtual void CreateProgramControls() {}

    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload() override;

    // An untitled register asks for a file with the save dialog, which then names the caption.
    // The old file stays until WriteRegister replaces it.
    void PrepareSaveFile();
    // Writes the register to the current file under the hourglass.
    void WriteRegister();

private:
    int ToolbarIndex(RegisterCommand command);
    void NewFile();
    void OpenFile();
    void SaveFile();
    void SaveFileAs();
    void PrintRegister();
    void PrintEntry();
    void ShowCaption();
    void WrongFile();
    void ReportFileFailure(int errorNumber, const QString& reason);

    const RegisterDesign& design_;
    Commands commands_;
    GridControl* Grid_ = nullptr;
    PictureBox* PicLogo_ = nullptr;
    PictureToolbar toolbar_;
    MenuArray mnuFileItem_;
    MenuArray mnuGridItem_;
    MenuArray mnuHelpItem_;
    CommonDialog DlgOpen_;

    // The file a failing file command was reading or writing, and whether it was a save.
    QString filePath_;
    bool fileSaving_ = false;
};

}  // namespace vantrelisk

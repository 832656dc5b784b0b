#pragma once

#include <functional>
#include <string>

#include "shared/forms/commandbutton.h"
#include "shared/forms/form.h"
#include "shared/forms/picturebox.h"
#include "shared/forms/program.h"

namespace vantrelisk::lease {

// Left, top, width and height in twips.
struct Place {
    int left, top, width, height;
};

// A reference-table form: its unsaved-changes flag and the question on every close. The flag
// belongs to the form's one instance, so it outlives an unload; each load clears it first.
class TableForm : public Form {
public:
    using Form::Form;

    int TableChanged = kFalse;

    PictureBox& PicLogo() { return Touch(&PicLogo_); }
    CommandButton& cmdSave() { return Touch(&cmdSave_); }
    CommandButton& cmdCancel() { return Touch(&cmdCancel_); }

    // Writes the table file, clears TableChanged and closes the form; a failed write reports
    // "An error." and leaves the form open with what it had.
    virtual void cmdSave_Click() = 0;
    void cmdCancel_Click() { Unload(); }

protected:
    // Save and Cancel, one after the other in tab order, wired to their handlers.
    void CreateSaveAndCancel(const Place& save, const Place& cancel);
    // The program's logo at the top left; it never takes the focus.
    void CreateLogo();
    // Writes the table file; then clears TableChanged and closes the form, or reports the failure
    // and leaves the form open with its changes. A table the load could not read in full is never
    // written over: the box says so and the form stays open.
    void SaveAndClose(const std::function<void()>& write);
    // The box of a table file that cannot be read; the table is then not saved until the form is
    // loaded again.
    void ReportUnreadTable();

    // Asks "Save changes before exiting?" while there are changes; Yes saves. The close goes on
    // whatever the answer or the save's outcome.
    void Form_Unload() override;

    // The box of a table file that cannot be read or written.
    static void ReportTableError();
    std::string ProgramFolder() const;

private:
    bool tableRead_ = true;  // false once this showing's load failed to read a table file
    PictureBox* PicLogo_ = nullptr;
    CommandButton* cmdSave_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
};

}  // namespace vantrelisk::lease

#pragma once

#include "shared/forms/form.h"
#include "shared/forms/program.h"

namespace vantrelisk::lease {

// A reference-table form: its unsaved-changes flag and the question on every close. The flag
// belongs to the form's one instance, so it outlives an unload; each load clears it first.
class TableForm : public Form {
public:
    using Form::Form;

    int TableChanged = False;

    // Writes the table file, clears TableChanged and closes the form; a failed write reports
    // "An error." and leaves the form open with what it had.
    virtual void cmdSave_Click() = 0;
    void cmdCancel_Click() { Unload(); }

protected:
    // Asks "Save changes before exiting?" while there are changes; Yes saves. The close goes on
    // whatever the answer or the save's outcome.
    void Form_Unload() override;

    // The box of a table file that cannot be read or written.
    static void ReportTableError();
    std::string ProgramFolder() const;
};

}  // namespace vantrelisk::lease

#pragma once

#include <QString>
#include <vector>

#include "shared/dialogs/frmabout.h"
#include "shared/dialogs/frmprint.h"
#include "shared/forms/menus.h"
#include "shared/forms/twiprect.h"
#include "shared/register/registerformat.h"

namespace vantrelisk {

// The commands of a main window that act on the register or open the program's other windows.
enum class RegisterCommand { New, Edit, Delete, Search, Amortise };

// One printed line of an entry: the label, the text of a register column and a suffix.
struct PrintedField {
    const char* label;  // its trailing blanks separate it from the text
    int column;
    const char* suffix = "";
    const char* format = nullptr;  // "$###,##0.00": applied to a text that reads as a number
};

// How File Print prints one entry: an empty line at gapSize points, then at fontSize points one line
// for each field in turn, each label after the indent.
struct PrintedEntry {
    int gapSize = 10;
    int fontSize = 12;
    QString indent;
    std::vector<PrintedField> fields;
};

// A main window as data: what one program's window says and looks like, and its file format.
// The window's procedures are RegisterWindow's; what a program does itself is its hooks.
struct RegisterDesign {
    struct CommandItem {
        MenuItem item;
        RegisterCommand command;
    };
    struct ToolbarButton {
        QString picture;  // "new": the pictures new-up.svg over new-down.svg
        int left;
        RegisterCommand command;
    };

    QString formName;       // "frmLease"
    QString captionPrefix;  // "Vantrelisk Information Technology Lease - ", then the path or "Untitled"
    QString noticeText;     // the start-up notice, an information box with OK
    QString noticeTitle;
    int clientWidth = 9120;
    int clientHeight = 5655;
    TwipRect logo{0, 0, 3675, 1035};
    TwipRect grid{180, 1200, 8595, 4275};
    int fixedCols = 1;
    const RegisterFormat* format = nullptr;

    QString defaultExt;      // "lea": also the extension File Open and Save As test for
    QString filter;          // "Lease Files (*.lea)"
    QString fileKind;        // "lease": names the file in the box of a failed open or save
    QString wrongFileText;   // File Open or Save As of a name that fails the test
    QString wrongFileTitle;  // shown as a question box with Yes and No, the answer ignored
    QString replaceText;     // Save As onto an existing file, Yes and No
    QString replaceTitle;

    QString gridMenuCaption;  // "&Lease"
    std::vector<CommandItem> gridMenu;
    int toolbarTop = 20;
    std::vector<ToolbarButton> toolbar;

    // The selection rule: Rows > 2, the normal pointer and a current cell whose trimmed text is not
    // empty; with entryRowSelected also a current row above 0.
    bool entryRowSelected = false;
    QString deleteQuestion;  // question box with Yes and No, title "Delete"
    QString deleteRefusal;   // information box with OK, the program's title

    QString printRefusal;  // question box with OK: File Print without a selected entry
    QString printRefusalTitle;
    int activeColumn = 0;  // Print All compares its text with "Yes" and "No"
    PrintedEntry printedEntry;
    PrintDialogVariant printDialog;
    AboutVariant about;
};

}  // namespace vantrelisk

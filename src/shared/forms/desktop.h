#pragma once

#include <QString>
#include <optional>

#include "shared/runtime/dates.h"

namespace vantrelisk {

class Form;
class PrintJob;

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, YesNo };
enum class MsgAnswer { OK, Yes, No };

namespace pointers {
inline constexpr int Normal = 0;
inline constexpr int Hourglass = 11;
}  // namespace pointers

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString fileName;    // the current FileName, offered as the starting point
    QString filter;      // "Lease Files (*.lea)"
    QString defaultExt;  // "lea": added to a name typed without an extension
};

enum class Orientation { Portrait = 1, Landscape = 2 };

// Everything the forms ask of the desktop. The program installs the Qt implementation; tests
// install a scripted one that answers from a queue and records what was shown and printed.
class Desktop {
public:
    virtual ~Desktop() = default;

    static Desktop& Current();
    // Installs the desktop used from now on (not owned); nullptr restores none.
    static void Install(Desktop* desktop);

    // The title of a box shown without one of its own ("Vantrelisk Lease").
    QString ProgramTitle() const { return programTitle_; }
    void SetProgramTitle(const QString& title) { programTitle_ = title; }

    // An empty title means the program's title.
    MsgAnswer MsgBox(const QString& text, MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::OK,
                     const QString& title = QString());

    // The chosen full path, or nullopt when the user cancelled.
    virtual std::optional<QString> FileDialog(const FileDialogRequest& request) = 0;
    // Lets the user choose the printer that the next print job prints on; false when cancelled.
    virtual bool PrinterDialog(Orientation orientation) = 0;
    // Prints a finished job on the printer chosen last.
    virtual void Print(const PrintJob& job) = 0;

    // Shows a loaded form modally and returns when it has been unloaded.
    virtual void RunModal(Form& form) = 0;
    // Shows a form modelessly (the start-up window).
    virtual void Show(Form& form) = 0;

    virtual Date Today() = 0;
    // The folder of the running program, without a trailing separator.
    virtual QString ProgramFolder() = 0;
    virtual int ScreenWidth() = 0;  // twips
    virtual int ScreenHeight() = 0;

    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);

    // Ends the program at once: no unload handler runs and no further event is raised.
    void End();

protected:
    virtual MsgAnswer ShowMessage(const QString& text, MsgIcon icon, MsgButtons buttons,
                                  const QString& title) = 0;
    virtual void ApplyMousePointer(int pointer) = 0;
    virtual void EndProgram() = 0;

private:
    QString programTitle_;
    int mousePointer_ = pointers::Normal;
};

// True once Desktop::End has run: no further events are raised. A test clears it for the next program.
bool ProgramEnding();
void SetProgramEnding(bool isEnding = true);

// Shorthand for Desktop::Current().
inline Desktop& desktop() {
    return Desktop::Current();
}

}  // namespace vantrelisk

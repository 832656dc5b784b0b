/*
 * Declares the Qt desktop. It overrides the desktop's dialogs, printing, window showing, date,
 * folder and screen size as public services, and its message box, mouse pointer and program end as
 * protected hooks. It owns one QPrinter for its whole life and a flag recording whether the
 * hourglass cursor is set.
 */
#pragma once

#include <QPrinter>
#include <memory>

#include "shared/forms/desktop.h"

namespace vantrelisk {

// The desktop on Qt: real message boxes, file and printer dialogs, printing and modal windows.
class QtDesktop : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;

    std::optional<QString> FileDialog(const FileDialogRequest& request) override;
    bool PrinterDialog(Orientation orientation) override;
    void Print(const PrintJob& job) override;
    void RunModal(Form& form) override;
    void Show(Form& form) override;
    Date Today() override;
    QString ProgramFolder() override;
    int ScreenWidth() override;
    int ScreenHeight() override;

protected:
    MsgAnswer ShowMessage(const QString& text, MsgIcon icon, MsgButtons buttons,
                          const QString& title) override;
    void ApplyMousePointer(int pointer) override;
    void EndProgram() override;

private:
    std::unique_ptr<QPrinter> printer_;
    bool hourglass_ = false;
};

}  // namespace vantrelisk

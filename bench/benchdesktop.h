#pragma once

#include <QDir>
#include <QString>
#include <optional>

#include "shared/forms/desktop.h"

namespace vantrelisk {

// Answers every box with OK and every file dialog with one path.
class BenchDesktop : public Desktop {
public:
    QString path;
    std::optional<QString> FileDialog(const FileDialogRequest&) override { return path; }
    bool PrinterDialog(Orientation) override { return false; }
    void Print(const PrintJob&) override {}
    void RunModal(Form& form) override { form.Unload(); }
    void Show(Form&) override {}
    Date Today() override { return {2008, 2, 29}; }
    QString ProgramFolder() override { return QDir::tempPath(); }
    int ScreenWidth() override { return 15360; }
    int ScreenHeight() override { return 11520; }

protected:
    MsgAnswer ShowMessage(const QString&, MsgIcon, MsgButtons buttons, const QString&) override {
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::OK;
    }
    void ApplyMousePointer(int) override {}
    void EndProgram() override {}
};

}  // namespace vantrelisk

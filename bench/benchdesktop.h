#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "shared/dialogs/pictures.h"
#include "shared/forms/appearance.h"
#include "shared/forms/desktop.h"
#include "shared/forms/gridcontrol.h"
#include "shared/forms/program.h"
#include "shared/register/registerwindow.h"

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

// Runs File Save (3) or File Open (1) of a program's main window on the register that `fill` makes,
// saved once first as `fileName` in a temporary folder.
template <typename ProgramType, typename MainWindow>
void RunFileCommand(benchmark::State& state, const QString& fileName, void (*fill)(GridControl&),
                    FileMenuItem fileItem) {
    BenchDesktop desktop;
    Desktop::Install(&desktop);
    QTemporaryDir folder;
    desktop.path = folder.filePath(fileName);
    {
        ProgramType program;
        auto& form = Forms<MainWindow>();
        form.Load();
        fill(form.Grid());
        form.DlgOpen().SetFileName(desktop.path);
        form.mnuFileItem_Click(FileSave);
        for (auto _ : state) form.mnuFileItem_Click(fileItem);
        state.counters["rows"] = form.Grid().Rows();
    }
    Desktop::Install(nullptr);
}

// The benchmarks' main: the programs' pictures and look on an offscreen desktop, then the benchmarks
// the arguments select.
inline int RunBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitPictures();
    ApplyApplicationLook();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vantrelisk

#pragma once

#include <QApplication>
#include <QIcon>

#include "shared/dialogs/pictures.h"
#include "shared/forms/appearance.h"
#include "shared/forms/program.h"
#include "shared/forms/qtdesktop.h"

namespace vantrelisk {

// A program's start: the application with its look and pictures, the Qt desktop, the program's
// module variables and its main window, shown until it closes or the program ends.
template <typename ProgramType, typename MainWindow>
int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QtDesktop desktop;
    Desktop::Install(&desktop);
    ProgramType program;
    QApplication::setApplicationName(program.Title());
    ApplyApplicationLook();
    InitPictures();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
    desktop.SetProgramTitle(program.Title());
    auto& main = Forms<MainWindow>();
    QObject::connect(&main, &Form::Unloaded, &app, &QCoreApplication::quit);
    main.Show();
    const int status = main.Loaded() ? app.exec() : 0;
    Desktop::Install(nullptr);
    return status;
}

}  // namespace vantrelisk

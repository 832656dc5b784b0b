#include <QApplication>
#include <QIcon>

#include "lease/register/frmlease.h"
#include "lease/register/leaseprogram.h"
#include "shared/dialogs/pictures.h"
#include "shared/forms/appearance.h"
#include "shared/forms/qtdesktop.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrelisk Lease"));
    vantrelisk::ApplyApplicationLook();
    vantrelisk::InitPictures();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
    vantrelisk::QtDesktop desktop;
    vantrelisk::Desktop::Install(&desktop);
    vantrelisk::lease::LeaseProgram program;
    desktop.SetProgramTitle(program.Title());
    auto& main = vantrelisk::Forms<vantrelisk::lease::frmLease>();
    QObject::connect(&main, &vantrelisk::Form::Unloaded, &app, &QCoreApplication::quit);
    main.Show();
    const int status = main.Loaded() ? app.exec() : 0;
    vantrelisk::Desktop::Install(nullptr);
    return status;
}

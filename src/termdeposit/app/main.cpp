#include <QApplication>
#include <QIcon>

#include "shared/dialogs/pictures.h"
#include "shared/forms/appearance.h"
#include "shared/forms/qtdesktop.h"
#include "termdeposit/frmtermdeposit.h"
#include "termdeposit/termdepositprogram.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrelisk Term Deposit"));
    vantrelisk::ApplyApplicationLook();
    vantrelisk::InitPictures();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
    vantrelisk::QtDesktop desktop;
    vantrelisk::Desktop::Install(&desktop);
    vantrelisk::termdeposit::TermDepositProgram program;
    desktop.SetProgramTitle(program.Title());
    auto& main = vantrelisk::Forms<vantrelisk::termdeposit::frmTermDeposit>();
    QObject::connect(&main, &vantrelisk::Form::Unloaded, &app, &QCoreApplication::quit);
    main.Show();
    const int status = main.Loaded() ? app.exec() : 0;
    vantrelisk::Desktop::Install(nullptr);
    return status;
}

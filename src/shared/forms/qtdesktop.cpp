/*
 * Implements the desktop's services on Qt widgets: message boxes, file and printer dialogs,
 * printing, modal and modeless windows, the date, the program folder, the screen size, the mouse
 * pointer and ending the program. One QPrinter, made at high resolution, is kept for the desktop's
 * whole life, so the settings chosen in the printer dialog are the ones Print later renders to.
 * Each dialog or loop that blocks runs inside a NestedEventLoopScope. The hourglass cursor is
 * tracked in a flag, so the override cursor is pushed and popped at most once for each change.
 */
#include "shared/forms/qtdesktop.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>

#include "shared/forms/events.h"
#include "shared/forms/form.h"
#include "shared/forms/pagerenderer.h"

namespace vantrelisk {

// PrinterDialog writes the user's choices into this printer and Print reads them back, so the two
// must share it.
QtDesktop::QtDesktop() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtDesktop::~QtDesktop() {
    // Pops the override cursor if the hourglass is still on, leaving the application's cursor
    // stack as it was found.
    if (hourglass_) QApplication::restoreOverrideCursor();
}

MsgAnswer QtDesktop::ShowMessage(const QString& text, MsgIcon icon, MsgButtons buttons,
                                 const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::None:
            break;
    }
    // Any buttons value other than YesNo gives a single OK button.
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    NestedEventLoopScope scope;
    const int answer = box.exec();
    // With only OK shown, the answer is OK whatever exec returned, so closing the box counts too.
    if (buttons == MsgButtons::OK) return MsgAnswer::OK;
    // Anything but Yes, including closing the box, counts as No.
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

std::optional<QString> QtDesktop::FileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    // Qt's own dialog is used, and asking before overwriting is left to the program.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Any typed name is handed back: the program tests itself whether the file exists.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(save ? QStringLiteral("Save As") : QStringLiteral("Open"));
    if (!request.filter.isEmpty()) dialog.setNameFilter(request.filter);
    if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
    // A given name sets both the starting folder and the preselected name: "data/a.lea" opens in
    // the absolute path of "data" with "a.lea" selected.
    if (!request.fileName.isEmpty()) {
        const QFileInfo info(request.fileName);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    NestedEventLoopScope scope;
    // A cancelled dialog, or one with nothing selected, gives no value; otherwise the first
    // selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

bool QtDesktop::PrinterDialog(Orientation orientation) {
    // The orientation is set before the dialog opens, so the dialog shows the document's
    // orientation.
    printer_->setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    NestedEventLoopScope scope;
    return dialog.exec() == QDialog::Accepted;
}

void QtDesktop::Print(const PrintJob& job) {
    RenderJob(job, *printer_);
}

void QtDesktop::RunModal(Form& form) {
    QWidget* window = form.Window();
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&form, &Form::Unloaded, &loop, &QEventLoop::quit);
    window->show();
    window->raise();
    window->activateWindow();
    NestedEventLoopScope scope;
    // The loop is quit only by the form's Unloaded signal. When the form is already unloaded, for
    // example by its own load handler, the loop is not entered, because nothing would ever quit
    // it.
    if (form.Loaded()) loop.exec();
}

void QtDesktop::Show(Form& form) {
    QWidget* window = form.Window();
    window->show();
    window->raise();
    window->activateWindow();
}

Date QtDesktop::Today() {
    return SystemToday();
}

QString QtDesktop::ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

int QtDesktop::ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a fixed size in twips is returned.
    return screen ? ToTwips(screen->geometry().width()) : 15360;
}

int QtDesktop::ScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ToTwips(screen->geometry().height()) : 11520;
}

void QtDesktop::ApplyMousePointer(int pointer) {
    const bool hourglass = pointer == pointers::Hourglass;
    // Only a change of state touches the cursor stack, so repeated Hourglass calls push one
    // override and one later call restores it.
    if (hourglass == hourglass_) return;
    hourglass_ = hourglass;
    if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtDesktop::EndProgram() {
    // Ends the main event loop with exit code 0; the program returns once control gets back to
    // that loop.
    QCoreApplication::exit(0);
}

}  // namespace vantrelisk

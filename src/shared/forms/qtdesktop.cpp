#include "shared/forms/qtdesktop.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageRanges>
#include <QPainter>
#include <QPrintDialog>
#include <QScreen>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "shared/forms/events.h"
#include "shared/forms/form.h"
#include "shared/forms/printer.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

QtDesktop::QtDesktop() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtDesktop::~QtDesktop() {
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
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    NestedEventLoopScope scope;
    const int answer = box.exec();
    if (buttons == MsgButtons::OK) return MsgAnswer::OK;
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

std::optional<QString> QtDesktop::FileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Any typed name is handed back: the program tests itself whether the file exists.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(save ? QStringLiteral("Save As") : QStringLiteral("Open"));
    if (!request.filter.isEmpty()) dialog.setNameFilter(request.filter);
    if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty()) {
        const QFileInfo info(request.fileName);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    NestedEventLoopScope scope;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

bool QtDesktop::PrinterDialog(Orientation orientation) {
    printer_->setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    NestedEventLoopScope scope;
    return dialog.exec() == QDialog::Accepted;
}

void QtDesktop::Print(const PrintJob& job) {
    printer_->setPageOrientation(job.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    RenderJob(job, *printer_);
}

namespace {

// The page model's fixed pitch, as Printer::CharWidth gives it: 12 twips a column for each point. The
// font's own advance is adjusted to it, so that items at character columns meet ruled lines in twips.
QFont PrinterFont(int points, QPaintDevice& device, double scale) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setPointSizeF(points);
    const double advance = QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('0'));
    // A percentage, as an absolute spacing is not kept to in a PDF.
    font.setLetterSpacing(QFont::PercentageSpacing, 100.0 * points * 12 * scale / advance);
    return font;
}

// The pages in the order the printer is to receive them: those of the range chosen in the printer
// dialog (numbered from 1), reversed when the user asked for the last page first, and repeated for
// the copies that the printer does not make itself. For a system printer, the printer dialog hands
// the range over to the print service.
std::vector<const PrintedPage*> PrintSequence(const PrintJob& job, const QPrinter& printer) {
    const bool ranged = printer.printRange() == QPrinter::PageRange;
    std::vector<const PrintedPage*> pages;
    for (std::size_t i = 0; i < job.pages.size(); ++i)
        if (!ranged || printer.pageRanges().contains(static_cast<int>(i) + 1)) pages.push_back(&job.pages[i]);
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(pages.begin(), pages.end());
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    std::vector<const PrintedPage*> sequence;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy) sequence.insert(sequence.end(), pages.begin(), pages.end());
    } else {
        for (const PrintedPage* page : pages) sequence.insert(sequence.end(), copies, page);
    }
    return sequence;
}

void RenderPage(const PrintedPage& page, QPainter& painter, QPaintDevice& device, double scale) {
    for (const PrintedLine& line : page.lines) {
        painter.setFont(PrinterFont(line.fontSize, device, scale));
        // The baseline lies one em (20 twips a point) below the top of the line.
        const int baseline = line.top + line.fontSize * 20;
        painter.drawText(QPointF(0, baseline * scale), line.text);
    }
    painter.setPen(QPen(Qt::black, std::max(1.0, 10 * scale)));
    for (const RuledLine& rule : page.rules)
        painter.drawLine(QPointF(rule.x1 * scale, rule.y1 * scale),
                         QPointF(rule.x2 * scale, rule.y2 * scale));
}

}  // namespace

void RenderJob(const PrintJob& job, QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    const std::vector<const PrintedPage*> sequence = PrintSequence(job, printer);
    if (sequence.empty()) return;  // a range past the last page: no document at all
    QPainter painter;
    // A printer that cannot start the document (a PDF file that cannot be written) is a device error.
    if (!painter.begin(&printer)) throw RuntimeError(errors::DeviceIoError);
    const double scale = printer.resolution() / 1440.0;
    bool first = true;
    for (const PrintedPage* page : sequence) {
        if (!first) printer.newPage();
        first = false;
        RenderPage(*page, painter, printer, scale);
    }
    painter.end();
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
    return screen ? ToTwips(screen->geometry().width()) : 15360;
}

int QtDesktop::ScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ToTwips(screen->geometry().height()) : 11520;
}

void QtDesktop::ApplyMousePointer(int pointer) {
    const bool hourglass = pointer == pointers::Hourglass;
    if (hourglass == hourglass_) return;
    hourglass_ = hourglass;
    if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtDesktop::EndProgram() {
    QCoreApplication::exit(0);
}

}  // namespace vantrelisk

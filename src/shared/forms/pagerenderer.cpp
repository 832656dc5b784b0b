#include "shared/forms/pagerenderer.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

namespace {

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

void RenderPage(const PrintedPage& page, QPainter& painter, double scale) {
    for (const PrintedLine& line : page.lines) {
        painter.setFont(PrintFont(line.face, line.fontSize));
        // The baseline lies one em (20 twips a point) below the top of the line.
        const double baseline = (line.top + line.fontSize * 20) * scale;
        for (const PlacedText& item : line.items) {
            if (line.stretch == 1) {
                painter.drawText(QPointF(item.x * scale, baseline), item.text);
                continue;
            }
            painter.save();
            painter.translate(item.x * scale, baseline);
            painter.scale(line.stretch, 1);
            painter.drawText(QPointF(0, 0), item.text);
            painter.restore();
        }
    }
    painter.setPen(QPen(Qt::black, std::max(1.0, 10 * scale)));
    for (const RuledLine& rule : page.rules)
        painter.drawLine(QPointF(rule.x1 * scale, rule.y1 * scale),
                         QPointF(rule.x2 * scale, rule.y2 * scale));
}

}  // namespace

void RenderJob(const PrintJob& job, QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(job.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
    const double margin = PageMargin(job.orientation) / 1440.0;
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Inch);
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
        RenderPage(*page, painter, scale);
    }
    painter.end();
}

}  // namespace vantrelisk

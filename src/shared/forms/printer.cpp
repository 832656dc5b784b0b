/*
 * Collects printed output into a page model measured in twips. Print lays out one line of items at
 * character columns with measured widths, Line adds rules, and NewPage closes the open page so
 * that the next output opens a fresh one. Rows printed by PrintRow are also remembered, so that
 * LayOutTable can align their columns across the document and shrink them to the page width before
 * EndDoc hands the job on. KillDoc resets the job, table, face, position and font size.
 */
#include "shared/forms/printer.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>

namespace vantrelisk {

namespace {
constexpr int kPaperWidth = 11906;  // A4 in twips
constexpr int kPaperHeight = 16838;
constexpr int kTwipsPerPoint = 20;

// Measures at one pixel a twip, so that widths come out in twips.
QFontMetricsF Metrics(const QString& family, int points) {
    QFont font = PrintFont(family, points);
    // With the pixel size set to 20 times the points, one pixel stands for one twip, e.g. 10
    // points measure as a 200-pixel font.
    font.setPixelSize(points * kTwipsPerPoint);
    return QFontMetricsF(font);
}
}  // namespace

PrintFace StandardPrintFace() {
    return {QStringLiteral("DejaVu Sans Mono"), 1.2};
}

int PageMargin(Orientation orientation) {
    return orientation == Orientation::Landscape ? 360 : 720;
}

QFont PrintFont(const QString& family, double points) {
    QFont font(family);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);  // no ligatures: each character prints as itself
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(points);
    return font;
}

QStringList PrintedPage::Text() const {
    QStringList text;
    for (const PrintedLine& line : lines) text << line.text;
    return text;
}

Printer& Printer::Current() {
    static Printer printer;
    return printer;
}

int Printer::ScaleWidth() const {
    const bool landscape = job_.orientation == Orientation::Landscape;
    // e.g. portrait A4 gives 11906 - 2 * 720 = 10466 twips.
    return (landscape ? kPaperHeight : kPaperWidth) - 2 * PageMargin(job_.orientation);
}

int Printer::ScaleHeight() const {
    const bool landscape = job_.orientation == Orientation::Landscape;
    return (landscape ? kPaperWidth : kPaperHeight) - 2 * PageMargin(job_.orientation);
}

int Printer::CharWidth() const {
    return static_cast<int>(std::lround(Metrics(face_.family, fontSize_).averageCharWidth()));
}

int Printer::TextWidth(const QString& text) const {
    return static_cast<int>(std::lround(Metrics(face_.family, fontSize_).horizontalAdvance(text)));
}

int Printer::LineHeight() const {
    return static_cast<int>(std::lround(fontSize_ * kTwipsPerPoint * face_.lineEms));
}

PrintedPage& Printer::Page() {
    if (!pageOpen_) {
        job_.pages.emplace_back();
        pageOpen_ = true;
    }
    return job_.pages.back();
}

void Printer::Print(std::span<const PrintItem> items) {
    // A line that would pass the bottom of the printable height starts a new page first; only an
    // open page can overflow, since a new one starts at 0.
    if (pageOpen_ && currentY_ + LineHeight() > ScaleHeight()) NewPage();
    const QFontMetricsF metrics = Metrics(face_.family, fontSize_);
    const double column = metrics.averageCharWidth();
    const auto width = [&metrics](const QString& text) {
        return static_cast<int>(std::lround(metrics.horizontalAdvance(text)));
    };
    PrintedLine line{currentY_, fontSize_, QString(), face_.family, {}};
    for (const PrintItem& item : items) {
        // An item with a column starts a new placed text; one without is appended to the previous
        // item, except the first item of a line, which always starts one.
        if (item.column > 0 || line.items.empty()) {
            int x = static_cast<int>(std::lround(std::max(item.column - 1, 0) * column));
            if (!line.items.empty()) {
                const PlacedText& before = line.items.back();
                const int blank = width(QStringLiteral(" "));
                // Items never overlap: each starts at least one blank past the end of the one
                // before, even when its column lies further left.
                if (before.x + before.width + blank > x) x = before.x + before.width + blank;
            }
            // line.text is the plain-text form of the line: padded with blanks up to the column,
            // or given a single blank when earlier text already reaches past it.
            if (line.text.size() < item.column - 1)
                line.text = line.text.leftJustified(item.column - 1, u' ');
            else if (item.column > 0 && line.text.size() > item.column - 1)
                line.text += u' ';
            line.items.push_back({x, 0, item.text});
        } else {
            line.items.back().text += item.text;
        }
        line.text += item.text;
        line.items.back().width = width(line.items.back().text);
    }
    Page().lines.push_back(std::move(line));
    currentY_ += LineHeight();
}

void Printer::PrintRow(std::span<const PrintItem> items) {
    Print(items);
    const QFontMetricsF metrics = Metrics(face_.family, fontSize_);
    // Remembers the line just printed by page and line index; Print may have opened a new page, so
    // the indexes are taken after it.
    TableLine row{job_.pages.size() - 1,
                  job_.pages.back().lines.size() - 1,
                  metrics.averageCharWidth(),
                  metrics.horizontalAdvance(QStringLiteral(" ")),
                  {},
                  {}};
    for (const PrintItem& item : items)
        if (item.column > 0 || row.columns.empty()) row.columns.push_back(std::max(item.column, 1));
    for (const PlacedText& placed : job_.pages.back().lines.back().items)
        row.widths.push_back(metrics.horizontalAdvance(placed.text));
    table_.push_back(std::move(row));
}

// Places the table's columns from left to right, each at the furthest of its character column and
// a blank past every item before it, then scales the whole table down when it overruns the page.
void Printer::LayOutTable() {
    std::map<int, double> at;  // column -> x
    for (const TableLine& row : table_) {
        for (std::size_t i = 0; i < row.columns.size(); ++i) {
            double& x = at[row.columns[i]];
            x = std::max(x, (row.columns[i] - 1) * row.columnWidth);
        }
    }
    // Columns in order, so that the one before an item is placed by the time the item needs it.
    for (auto& [column, x] : at) {
        for (const TableLine& row : table_) {
            const auto found = std::find(row.columns.begin(), row.columns.end(), column);
            if (found == row.columns.begin() || found == row.columns.end()) continue;
            const auto before = static_cast<std::size_t>(found - row.columns.begin()) - 1;
            x = std::max(x, at[row.columns[before]] + row.widths[before] + row.blankWidth);
        }
    }
    double right = 0;
    for (const TableLine& row : table_)
        if (!row.columns.empty()) right = std::max(right, at[row.columns.back()] + row.widths.back());
    // Half a twip to spare, so that rounding the scaled places keeps the last item on the page.
    const double stretch = right > ScaleWidth() ? (ScaleWidth() - 0.5) / right : 1.0;
    for (const TableLine& row : table_) {
        PrintedLine& printed = job_.pages[row.page].lines[row.line];
        printed.stretch = stretch;
        for (std::size_t i = 0; i < printed.items.size(); ++i) {
            // Flooring the place and ceiling the width keep the recorded extent covering the
            // scaled text.
            printed.items[i].x = static_cast<int>(std::floor(at[row.columns[i]] * stretch));
            printed.items[i].width = static_cast<int>(std::ceil(row.widths[i] * stretch));
        }
    }
    table_.clear();
}

void Printer::Line(int x1, int y1, int x2, int y2) {
    Page().rules.push_back({x1, y1, x2, y2});
    currentY_ = y2;
}

void Printer::NewPage() {
    pageOpen_ = false;
    currentY_ = 0;
}

void Printer::EndDoc() {
    LayOutTable();
    // The job is moved out before KillDoc so that the reset cannot discard it; an empty job is not
    // printed.
    PrintJob job = std::move(job_);
    KillDoc();
    if (!job.pages.empty()) desktop().Print(job);
}

void Printer::KillDoc() {
    job_ = PrintJob{};
    table_.clear();
    face_ = StandardPrintFace();
    pageOpen_ = false;
    currentY_ = 0;
    fontSize_ = 10;
}

}  // namespace vantrelisk

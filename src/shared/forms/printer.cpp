#include "shared/forms/printer.h"

namespace vantrelisk {

namespace {
constexpr int kPaperWidth = 11906;  // A4 in twips
constexpr int kPaperHeight = 16838;
constexpr int kMargin = 720;
}  // namespace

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
    return (job_.orientation == Orientation::Landscape ? kPaperHeight : kPaperWidth) - 2 * kMargin;
}

int Printer::ScaleHeight() const {
    return (job_.orientation == Orientation::Landscape ? kPaperWidth : kPaperHeight) - 2 * kMargin;
}

PrintedPage& Printer::Page() {
    if (!pageOpen_) {
        job_.pages.emplace_back();
        pageOpen_ = true;
    }
    return job_.pages.back();
}

void Printer::Print(std::initializer_list<PrintItem> items) {
    if (pageOpen_ && currentY_ + LineHeight() > ScaleHeight()) NewPage();
    QString text;
    for (const PrintItem& item : items) {
        if (item.column > 0 && text.size() < item.column - 1)
            text = text.leftJustified(item.column - 1, u' ');
        text += item.text;
    }
    Page().lines.push_back({currentY_, fontSize_, text});
    currentY_ += LineHeight();
}

void Printer::Line(int x1, int y1, int x2, int y2) {
    Page().rules.push_back({x1, y1, x2, y2});
}

void Printer::NewPage() {
    pageOpen_ = false;
    currentY_ = 0;
}

void Printer::EndDoc() {
    PrintJob job = std::move(job_);
    KillDoc();
    job_.orientation = job.orientation;
    if (!job.pages.empty()) desktop().Print(job);
}

void Printer::KillDoc() {
    job_ = PrintJob{};
    pageOpen_ = false;
    currentY_ = 0;
    fontSize_ = 10;
}

}  // namespace vantrelisk

#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "shared/forms/desktop.h"

namespace vantrelisk {

// One item of a printed line: its text, starting at a character column (from 1), or right after
// the item before it when the column is 0.
struct PrintItem {
    int column = 0;
    QString text;
};

struct PrintedLine {
    int top = 0;  // twips from the top of the printable area
    int fontSize = 10;
    QString text;  // the items laid out at their columns, padded with blanks
};

struct RuledLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips within the printable area
};

struct PrintedPage {
    std::vector<PrintedLine> lines;
    std::vector<RuledLine> rules;

    QStringList Text() const;  // each printed line's text, top to bottom
};

struct PrintJob {
    Orientation orientation = Orientation::Portrait;
    std::vector<PrintedPage> pages;
};

// The printer of the program: lines of text at character columns in a fixed-pitch font, ruled
// lines in twips, pages. EndDoc hands the finished document to the desktop, which prints it on the
// printer chosen last. Pages are started only by output, so a new page with nothing after it adds
// no empty page.
class Printer {
public:
    static Printer& Current();

    int FontSize() const { return fontSize_; }
    void SetFontSize(int points) { fontSize_ = points; }
    Orientation PageOrientation() const { return job_.orientation; }
    void SetOrientation(Orientation orientation) { job_.orientation = orientation; }

    // Prints one line and moves to the next; a line past the page's end starts a new page.
    void Print(std::initializer_list<PrintItem> items);
    void Print(const QString& text) { Print({{0, text}}); }
    void Print() { Print({}); }
    void Line(int x1, int y1, int x2, int y2);

    int CurrentY() const { return currentY_; }
    void SetCurrentY(int twips) { currentY_ = twips; }
    // The printable area in twips (A4 less half-inch margins).
    int ScaleWidth() const;
    int ScaleHeight() const;
    // Width of one character column and height of one line at the current font size, in twips.
    int CharWidth() const { return fontSize_ * 12; }
    int LineHeight() const { return fontSize_ * 24; }

    void NewPage();
    void EndDoc();
    // Discards the document without printing it.
    void KillDoc();

private:
    PrintedPage& Page();

    PrintJob job_;
    int fontSize_ = 10;
    int currentY_ = 0;
    bool pageOpen_ = false;
};

}  // namespace vantrelisk

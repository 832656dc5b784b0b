#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <vector>

#include "shared/forms/desktop.h"

namespace vantrelisk {

// One item of a printed line: its text, starting at a character column (from 1), or right after
// the item before it when the column is 0.
struct PrintItem {
    int column = 0;
    QString text;
};

// A run of text placed on a printed line.
struct PlacedText {
    int x = 0;      // twips from the left of the printable area
    int width = 0;  // twips, in the line's face and size
    QString text;
};

struct PrintedLine {
    int top = 0;  // twips from the top of the printable area
    int fontSize = 10;
    QString text;  // the items laid out at their character columns, padded with blanks
    QString face;
    std::vector<PlacedText> items;  // where the items are drawn
    double stretch = 1;             // the face's horizontal scale: below 1 condensed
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

// A typeface of the printer and the distance from one line to the next, in ems.
struct PrintFace {
    QString family;
    double lineEms = 1.2;
};

// The face every document starts in: a fixed pitch, so that texts line up by their characters.
PrintFace StandardPrintFace();

// The paper is A4; the margin on every side is half an inch on portrait pages and a quarter of an
// inch on landscape pages, which are used for wide reports.
int PageMargin(Orientation orientation);

// The font that prints a face at a size, for measuring (as here) and for drawing on a device.
QFont PrintFont(const QString& family, double points);

// The printer of the program: lines of text with items at character columns, ruled lines in
// twips, pages. A character column is as wide as the current font's average character. EndDoc hands
// the finished document to the desktop, which prints it on the printer chosen last; every document
// starts portrait, in the standard face at size 10. Pages are started only by output, so a new page
// with nothing after it adds no empty page.
class Printer {
public:
    static Printer& Current();

    int FontSize() const { return fontSize_; }
    void SetFontSize(int points) { fontSize_ = points; }
    const PrintFace& Face() const { return face_; }
    void SetFace(const PrintFace& face) { face_ = face; }
    Orientation PageOrientation() const { return job_.orientation; }
    void SetOrientation(Orientation orientation) { job_.orientation = orientation; }

    // Prints one line and moves to the next; a line past the page's end starts a new page. An item
    // whose column the text before it has reached, or comes within a blank of, goes one blank after
    // that text.
    void Print(std::span<const PrintItem> items);
    void Print(std::initializer_list<PrintItem> items) { Print(std::span(items.begin(), items.size())); }
    void Print(const QString& text) { Print({PrintItem{0, text}}); }
    void Print() { Print(std::span<const PrintItem>()); }
    // Prints one line of the document's table, as Print does. At the end of the document the table's
    // items are placed by column across all its lines: each column stands at one x on every line, at
    // its character column or, where an item before it on some line reaches that far, a blank after
    // the widest such reach. A table wider than the printable area is condensed to fit; its size
    // stays.
    void PrintRow(std::span<const PrintItem> items);
    void PrintRow(std::initializer_list<PrintItem> items) {
        PrintRow(std::span(items.begin(), items.size()));
    }
    // Draws a straight line; the next line of text starts at its end's height.
    void Line(int x1, int y1, int x2, int y2);

    int CurrentY() const { return currentY_; }
    void SetCurrentY(int twips) { currentY_ = twips; }
    // The printable area in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;
    // Width of one character column, of a text and height of one line in the current face and size,
    // in twips.
    int CharWidth() const;
    int TextWidth(const QString& text) const;
    int LineHeight() const;

    void NewPage();
    void EndDoc();
    // Discards the document without printing it.
    void KillDoc();

private:
    // A line of the table: where it lies, its face's character column and blank, and the character
    // column and unrounded width of each of its placed texts, in twips.
    struct TableLine {
        std::size_t page = 0;
        std::size_t line = 0;
        double columnWidth = 0;
        double blankWidth = 0;
        std::vector<int> columns;
        std::vector<double> widths;
    };

    PrintedPage& Page();
    void LayOutTable();

    PrintJob job_;
    PrintFace face_ = StandardPrintFace();
    int fontSize_ = 10;
    int currentY_ = 0;
    bool pageOpen_ = false;
    std::vector<TableLine> table_;
};

}  // namespace vantrelisk

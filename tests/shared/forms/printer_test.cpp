/*
 * Tests for Printer and RenderJob. Printer::Current is driven while a test::ScriptedDesktop is
 * alive, and that desktop collects each finished job in printed and exposes its page models
 * through Pages(). The assertions then check line text, item positions, faces, sizes, orientation
 * and page breaks. The RenderJob tests write real PDF files and read them back with the pdftotext
 * and pdfinfo tools. Page-model positions are divided by 20 and compared with PDF points, so they
 * are in twentieths of a point.
 */
#include "shared/forms/printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "shared/forms/pagerenderer.h"
#include "shared/runtime/runtimeerror.h"
#include "support/raisederror.h"
#include "support/scripteddesktop.h"

namespace vantrelisk {
namespace {

// A page of lines drawn at the left edge in the standard face.
PrintedPage PageOf(const QStringList& lines) {
    // Each line is 300 units below the last, at size 12, with the whole text as one item at x 0.
    PrintedPage page;
    int top = 0;
    for (const QString& text : lines) {
        page.lines.push_back({top, 12, text, StandardPrintFace().family, {{0, 0, text}}});
        top += 300;
    }
    return page;
}

// Waits up to ten seconds. A timeout only records a failure and does not stop the test, so the
// caller may get empty or partial output; its own match assertion then reports it.
QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Items at column 0 are joined as they are. Items with columns are padded to 1-based character
// columns: "Code" fills columns 1 to 4, five blanks fill 5 to 9, "Debit" starts at 10, and
// "Credit" starts at 20.
TEST(Printer, PagesHoldLinesAtColumnsAndNoEmptyPageAfterNewPage) {
    test::ScriptedDesktop desktop;
    Printer& printer = Printer::Current();
    printer.SetFontSize(12);
    printer.Print(
        {{0, QStringLiteral("Lease Term    ")}, {0, QStringLiteral("5")}, {0, QStringLiteral("  Years")}});
    printer.Print(
        {{1, QStringLiteral("Code")}, {10, QStringLiteral("Debit")}, {20, QStringLiteral("Credit")}});
    printer.Line(0, 600, 1440, 600);
    // The second NewPage comes after "second" and must not leave an empty third page, so exactly
    // two pages are expected.
    printer.NewPage();
    printer.Print(QStringLiteral("second"));
    printer.NewPage();
    printer.EndDoc();

    // Both pages belong to the single job that EndDoc closes.
    ASSERT_EQ(desktop.printed.size(), 1u);
    const auto pages = desktop.Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Text(), (QStringList{QStringLiteral("Lease Term    5  Years"),
                                            QStringLiteral("Code     Debit     Credit")}));
    EXPECT_EQ(pages[0].lines[0].fontSize, 12);
    EXPECT_EQ(pages[0].rules.size(), 1u);
    EXPECT_EQ(pages[1].Text(), QStringList{QStringLiteral("second")});

    // EndDoc with nothing printed since the last one must not add a job.
    printer.EndDoc();  // nothing printed: no job
    EXPECT_EQ(desktop.printed.size(), 1u);
}

// The output file lies in a folder that does not exist, so the device cannot start. RaisedError
// captures what RenderJob raises.
TEST(Printer, AJobThatCannotStartIsADeviceError) {
    PrintJob job;
    job.pages.emplace_back();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::tempPath() + QStringLiteral("/no-such-folder-for-vantrelisk/page.pdf"));
    EXPECT_EQ(RaisedError([&] { RenderJob(job, printer); }), errors::DeviceIoError);
}

// The pages that reach a PDF file for the range, order and copies chosen in the printer dialog.
TEST(Printer, APdfFileGetsThePagesChosenInThePrinterDialog) {
    // Pages are numbered from 1. The pages field is the expected page sequence after the word
    // "page" is stripped from each PDF page's text.
    struct Case {
        const char* what;
        int from, to;  // 0: all pages
        bool lastFirst;
        int copies;
        bool collate;
        const char* pages;
    };
    // Uncollated copies repeat each page before moving to the next, and last-page-first reverses
    // the range. So pages 2 to 3 with two copies give "3 3 2 2", while collated copies give "2 3 2
    // 3".
    const Case cases[] = {
        {"all", 0, 0, false, 1, true, "1 2 3"},
        {"a range", 2, 3, false, 1, true, "2 3"},
        {"last page first", 0, 0, true, 1, true, "3 2 1"},
        {"collated copies", 2, 3, false, 2, true, "2 3 2 3"},
        {"uncollated copies, reversed", 2, 3, true, 2, false, "3 3 2 2"},
    };
    PrintJob job;
    for (int page = 1; page <= 3; ++page) job.pages.push_back(PageOf({QStringLiteral("page%1").arg(page)}));
    QTemporaryDir folder;
    // Each case gets a fresh QPrinter and its own PDF file, so no dialog setting carries over from
    // the case before.
    for (const Case& c : cases) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = folder.filePath(QString::fromLatin1(c.what) + QStringLiteral(".pdf"));
        printer.setOutputFileName(pdf);
        // A zero from leaves the default print range, which is all pages.
        if (c.from) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        printer.setPageOrder(c.lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        printer.setCopyCount(c.copies);
        printer.setCollateCopies(c.collate);
        RenderJob(job, printer);

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(10000)) << c.what;
        QStringList pages;
        // pdftotext ends each page's text with line breaks, so all white space is trimmed here.
        for (const QString& page : QString::fromUtf8(text.readAllStandardOutput()).split(u'\f'))
            if (!page.trimmed().isEmpty()) pages << page.trimmed().remove(QStringLiteral("page"));
        EXPECT_EQ(pages.join(u' '), QString::fromLatin1(c.pages)) << c.what;
    }
}

TEST(Printer, ALineBeyondThePageStartsANewOne) {
    test::ScriptedDesktop desktop;
    Printer& printer = Printer::Current();
    const int perPage = printer.ScaleHeight() / printer.LineHeight();
    for (int i = 0; i <= perPage; ++i) printer.Print(QString::number(i));
    printer.EndDoc();
    const auto pages = desktop.Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].Text(), QStringList{QString::number(perPage)});
}

// A character column is the face's average character width; texts keep their own widths.
TEST(Printer, ItemsStandAtColumnsOfTheFacesAverageCharacterWidth) {
    test::ScriptedDesktop desktop;
    Printer& printer = Printer::Current();
    // Setting the face applies only until EndDoc, so every width the checks need is measured
    // before EndDoc.
    printer.SetFace({QStringLiteral("DejaVu Sans Condensed"), 1.1});
    const int column = printer.CharWidth();
    EXPECT_LT(column, printer.TextWidth(QStringLiteral("0")));  // digits are wider than the average
    // The text field mirrors character columns. "L-1" fills columns 2 to 4, fifteen blanks fill 5
    // to 19, "7" sits at 20, nine blanks fill 21 to 29, and "Copier" starts at 30. Each item's x
    // is about (column - 1) times the average character width.
    printer.Print({{2, QStringLiteral("L-1")}, {20, QStringLiteral("7")}, {30, QStringLiteral("Copier")}});
    // The text before has reached the column: the item goes one blank after it.
    printer.Print({{1, QStringLiteral("MMMMMMMMMM")}, {6, QStringLiteral("next")}, {0, QStringLiteral("!")}});
    // Nor does one whose column the text before it comes within a blank of.
    printer.Print({{75, QStringLiteral("Department")}, {87, QStringLiteral("Bank")}});
    // The next printed line takes the rule's vertical position, 1000, as its top.
    printer.Line(100, 1000, 16000, 1000);
    printer.Print(QStringLiteral("below the rule"));
    const int copierWidth = printer.TextWidth(QStringLiteral("Copier"));
    const int blankWidth = printer.TextWidth(QStringLiteral(" "));
    printer.EndDoc();

    const std::vector<PrintedPage> pages = desktop.Pages();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PrintedLine>& lines = pages[0].lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, QStringLiteral(" L-1") + QString(15, u' ') + QStringLiteral("7") +
                                 QString(9, u' ') + QStringLiteral("Copier"));
    ASSERT_EQ(lines[0].items.size(), 3u);
    const int columns[] = {2, 20, 30};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(lines[0].items[i].x, (columns[i] - 1) * column, columns[i] / 2) << i;
    EXPECT_EQ(lines[0].items[2].width, copierWidth);

    EXPECT_EQ(lines[1].text, QStringLiteral("MMMMMMMMMM next!"));
    ASSERT_EQ(lines[1].items.size(), 2u);
    const PlacedText& wide = lines[1].items[0];
    EXPECT_EQ(lines[1].items[1].x, wide.x + wide.width + blankWidth);
    EXPECT_EQ(lines[1].items[1].text, QStringLiteral("next!"));
    const PlacedText& department = lines[2].items[0];
    // Department starts at column 75 but ends, plus a blank, past the start of column 87, which is
    // 86 columns in. So Bank is pushed to one blank after it.
    EXPECT_GT(department.x + department.width + blankWidth, 86 * column);
    EXPECT_EQ(lines[2].items[1].x, department.x + department.width + blankWidth);

    EXPECT_EQ(lines[0].top, 0);
    // 1.1 times 10 points is 11 points, which is 220 twentieths of a point.
    EXPECT_EQ(lines[1].top, 220);  // 1.1 em at 10 points
    EXPECT_EQ(lines[3].top, 1000);
    EXPECT_EQ(lines[3].face, QStringLiteral("DejaVu Sans Condensed"));
}

// A table's column stands where its widest need puts it, on every row; lines outside the table keep
// their own layout; a table too wide for the page is condensed to fit it, and is drawn so.
TEST(Printer, TableRowsShareTheirColumnsAndATooWideTableIsCondensed) {
    // Twelve Ms fit the landscape page. Two hundred Ms force the table to be condensed.
    struct Case {
        const char* what;
        QString wide;  // the first item of the second row
        bool condensed;
    };
    const Case cases[] = {{"fits", QString(12, u'M'), false}, {"too wide", QString(200, u'M'), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedDesktop desktop;
        Printer& printer = Printer::Current();
        printer.SetOrientation(Orientation::Landscape);
        printer.SetFace({QStringLiteral("DejaVu Sans Condensed"), 1.1});
        const int column = printer.CharWidth();
        const int blank = printer.TextWidth(QStringLiteral(" "));
        const int printable = printer.ScaleWidth();
        printer.PrintRow(
            {{2, QStringLiteral("Code")}, {10, QStringLiteral("Name")}, {30, QStringLiteral("Amount")}});
        // A plain Print between table rows is not part of the table. It keeps its own blank-after
        // layout and a stretch of 1.
        printer.Print({{2, QString(12, u'M')}, {10, QStringLiteral("apart")}});
        printer.PrintRow({{2, c.wide}, {10, QStringLiteral("Desk")}, {30, QStringLiteral("$5.00")}});
        // This row has no item at column 10, so its second item must line up under the column-30
        // title.
        printer.PrintRow({{2, QStringLiteral("Totals")}, {30, QStringLiteral("$5.00")}});
        printer.EndDoc();

        ASSERT_EQ(desktop.printed.size(), 1u);
        const PrintJob& job = desktop.printed[0];
        const std::vector<PrintedLine>& lines = job.pages.at(0).lines;
        ASSERT_EQ(lines.size(), 4u);
        const std::vector<PlacedText>& titles = lines[0].items;
        const std::vector<PlacedText>& row = lines[2].items;
        ASSERT_EQ(row.size(), 3u);
        // Every table row shares the column positions of the title row. Those positions are set by
        // the widest item in each column across all rows.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(row[i].x, titles[i].x) << i;
        EXPECT_EQ(lines[3].items[1].x, titles[2].x);
        EXPECT_GT(titles[1].x, row[0].x + row[0].width);  // moved right past the wide item
        EXPECT_EQ(lines[1].stretch, 1);                   // not a row of the table
        EXPECT_EQ(lines[1].items[1].x, lines[1].items[0].x + lines[1].items[0].width + blank);
        for (const PrintedLine& line : lines) {
            // Condensing changes the stretch, not the font size, and every line's last item must
            // still end within ScaleWidth.
            EXPECT_EQ(line.fontSize, 10);
            EXPECT_LE(line.items.back().x + line.items.back().width, printable);
        }
        EXPECT_EQ(lines[0].stretch < 1, c.condensed);
        if (!c.condensed) {
            // When the table fits, column 2 starts one average character width in, and column 10
            // starts one blank past the widest first-column item.
            EXPECT_NEAR(titles[0].x, column, 1);
            EXPECT_NEAR(titles[1].x, row[0].x + row[0].width + blank, 1);
        }

        // Drawn as placed: the last item ends where the page model says.
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("table.pdf"));
        QPrinter device(QPrinter::HighResolution);
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdf);
        RenderJob(job, device);
        // The first "$5.00" box belongs to the third row, the one whose items are in row. Both of
        // its edges are checked, so the drawn width must match the condensed width in the model.
        const QString boxes =
            RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression amount(
            QStringLiteral("xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>\\$5.00<"));
        const QRegularExpressionMatch match = amount.match(boxes);
        ASSERT_TRUE(match.hasMatch()) << boxes.toStdString();
        // The device draws inside the page margin, so the margin is added to model positions
        // before they are compared with PDF points.
        const double margin = PageMargin(Orientation::Landscape) / 20.0;
        EXPECT_NEAR(match.captured(1).toDouble(), margin + row[2].x / 20.0, 0.2);
        EXPECT_NEAR(match.captured(2).toDouble(), margin + (row[2].x + row[2].width) / 20.0, 0.3);
    }
}

TEST(Printer, EveryDocumentStartsPortraitInTheStandardFaceAtSizeTen) {
    test::ScriptedDesktop desktop;
    Printer& printer = Printer::Current();
    printer.SetOrientation(Orientation::Landscape);
    printer.SetFace({QStringLiteral("DejaVu Sans Condensed"), 1.1});
    printer.SetFontSize(12);
    // The landscape printable width is the expected paper width less 720.
    EXPECT_EQ(printer.ScaleWidth(), 16838 - 720);
    printer.Print(QStringLiteral("wide"));
    printer.EndDoc();
    // EndDoc resets the orientation, face and size, so this second document must come out
    // portrait, in the standard face, at size 10.
    printer.Print(QStringLiteral("narrow"));
    printer.EndDoc();

    ASSERT_EQ(desktop.printed.size(), 2u);
    EXPECT_EQ(desktop.printed[0].orientation, Orientation::Landscape);
    EXPECT_EQ(desktop.printed[1].orientation, Orientation::Portrait);
    const PrintedLine& line = desktop.printed[1].pages[0].lines[0];
    EXPECT_EQ(line.face, StandardPrintFace().family);
    EXPECT_EQ(line.fontSize, 10);
    // The portrait printable width is the expected paper width less 1440.
    EXPECT_EQ(printer.ScaleWidth(), 11906 - 1440);
}

// Read back from the PDF: the paper in the job's orientation and each item where the page model put it.
TEST(Printer, APdfPageHasTheJobsOrientationAndItsItemsAtTheirPlaces) {
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        const bool landscape = orientation == Orientation::Landscape;
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        PrintedPage page;
        const std::vector<PlacedText> items = {{0, 0, QStringLiteral("first")},
                                               {5000, 0, QStringLiteral("second")}};
        // The line's text field is left empty, yet both words must appear in the PDF. RenderJob
        // therefore draws the placed items, not the text field.
        page.lines.push_back({1000, 10, QString(), QStringLiteral("DejaVu Sans Condensed"), items});
        PrintJob job{orientation, {page}};
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        RenderJob(job, printer);

        const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
        // The paper size is given in points, and its width and height are swapped between the two
        // orientations.
        EXPECT_TRUE(
            info.contains(landscape ? QStringLiteral("842 x 595 pts") : QStringLiteral("595 x 842 pts")))
            << info.toStdString();
        const QString boxes =
            RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const double margin = PageMargin(orientation) / 20.0;
        for (const PlacedText& item : items) {
            // Only xMin is captured here. Each word's left edge must fall within 1.5 points of the
            // margin plus its x divided by 20.
            const QRegularExpression word(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>%1<").arg(item.text));
            const QRegularExpressionMatch match = word.match(boxes);
            ASSERT_TRUE(match.hasMatch()) << item.text.toStdString() << boxes.toStdString();
            EXPECT_NEAR(match.captured(1).toDouble(), margin + item.x / 20.0, 1.5) << item.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace vantrelisk

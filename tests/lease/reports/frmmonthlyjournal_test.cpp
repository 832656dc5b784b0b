/*
 * Tests the monthly journal reached through the Reports menu, starting with the year and month
 * chooser: its key filtering, focus colours and validation messages. They then cover the journal
 * window the chooser opens and the printing of that journal. Tests drive the chooser as a user
 * would, with QTest key and mouse events on a shown and active window, and read the journal inside
 * the callback the scripted desktop runs while that modal window is shown. JournalPrintTest prints
 * through a scripted printer dialog and checks the recorded pages: text columns, font sizes, rules
 * and page breaks. One test also renders a page to PDF and reads word positions back with
 * pdftotext.
 */
#include "lease/reports/frmmonthlyjournal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

#include "lease/register/frmlease.h"
#include "lease/register/leasecolumns.h"
#include "lease/register/leaseprogram.h"
#include "lease/reports/frmyearmonth.h"
#include "lease/reports/journal.h"
#include "lease/tables/tablefiles.h"
#include "register/leaserows.h"
#include "shared/forms/colours.h"
#include "shared/forms/pagerenderer.h"
#include "support/scripteddesktop.h"

namespace vantrelisk::lease {
namespace {

// $10,000 at 12 % (1 % a month) from 1 March 2007 to 1 March 2010, $332.14 a month.
QStringList ThreeYearLease(const QString& number, const QString& active = QStringLiteral("Yes")) {
    // The `active` flag is passed through, and a lease marked "No" is left out of the journal, as
    // the build test shows with "OFF".
    QStringList lease = test::SampleLease(number, QStringLiteral("1"), active);
    lease[kTermYearsColumn] = QStringLiteral("3");
    lease[kTermMonthsColumn] = QStringLiteral("0");
    lease[kStartDateColumn] = QStringLiteral("01/03/2007");
    lease[kTermDateColumn] = QStringLiteral("01/03/2010");
    lease[kResidualValueColumn] = QStringLiteral("$0.00");
    lease[kMonthlyInstalmentColumn] = QStringLiteral("$332.14");
    return lease;
}

class MonthlyJournalTest : public ::testing::Test {
public:
    void SetUp() override {
        desktop.AnswerBox();  // the start-up notice
        main.Load();
        // The chooser is given the register grid whose leases the journal is built from, before
        // any test uses it.
        chooser().SetRegister(main.Grid());  // as the Reports menu does
    }

    frmYearMonth& chooser() { return Forms<frmYearMonth>(); }

    // The chooser loaded, shown and active, so that focus events arrive.
    void ShowChooser() {
        // Focus events reach the widgets only while the window is active, so the helper waits
        // until it is before a test goes on.
        QWidget* window = chooser().Window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The year typed over the selected design text, the month picked from the list or typed.
    void Choose(const QString& year, const QString& month) {
        ShowChooser();
        chooser().txtYear().SetFocus();
        chooser().txtYear().SetText(year);
        // With QComboBox's default exact, case-sensitive match, names such as "march" or " March"
        // are not found, so they are typed as text, which lets the refusal cases reach validation.
        const int index = chooser().cmbMonth().findText(month);
        if (index >= 0)
            chooser().cmbMonth().SetListIndex(index);
        else
            chooser().cmbMonth().SetText(month);
    }

    // Enter in the year box presses OK; `inJournal` runs while the journal window is shown.
    void PressOK(const std::function<void(frmMonthlyJournal&)>& inJournal) {
        // The journal is modal, so the callback is registered before the key press and is the only
        // chance to read the window while it is open.
        desktop.OnModal(QStringLiteral("frmMonthlyJournal"), [&] { inJournal(Forms<frmMonthlyJournal>()); });
        chooser().txtYear().SetFocus();
        QTest::keyClick(&chooser().txtYear(), Qt::Key_Return);
    }

    // Counts showings of the journal among all the modal forms the desktop has recorded.
    bool JournalShown() const {
        return std::count(desktop.modalForms.begin(), desktop.modalForms.end(),
                          QStringLiteral("frmMonthlyJournal")) > 0;
    }

    // The account codes written here appear in the journal's first header row, for example 2100 at
    // column 6 and 1100 at column 10.
    void WriteChart() {
        WriteSingleRecordTable(desktop.ProgramFolder().toStdString(),
                               ChartOfAccountsRecord{.LeasedAssets = "1000",
                                                     .LeaseLiabilityCurrent = "2100",
                                                     .LeaseLiabilityNonCurrent = "2200",
                                                     .LeaseClearing = "2300",
                                                     .LeasedAssetAmortisation = "1100",
                                                     .AmortisationExpense = "6100",
                                                     .InterestExpense = "6200"});
    }

    test::ScriptedDesktop desktop;
    LeaseProgram program;
    frmLease& main = Forms<frmLease>();
};

TEST_F(MonthlyJournalTest, TheReportsItemShowsTheChooserAfreshWhileThePointerIsNormal) {
    // Two showings in a row: the year changed to 1999 during the first showing is back to 2002 in
    // the second, and Cancel unloads the chooser each time.
    for (int showing = 0; showing < 2; ++showing) {
        bool shown = false;
        desktop.OnModal(QStringLiteral("frmYearMonth"), [&] {
            shown = true;
            frmYearMonth& f = chooser();
            EXPECT_EQ(f.Caption(), QStringLiteral("Monthly Journal"));
            EXPECT_EQ(f.txtYear().Text(), QStringLiteral("2002"));
            EXPECT_EQ(f.cmbMonth().Text(), QString());
            ASSERT_EQ(f.cmbMonth().ListCount(), 12);
            EXPECT_EQ(f.cmbMonth().List(0), QStringLiteral("January"));
            EXPECT_EQ(f.cmbMonth().List(11), QStringLiteral("December"));
            f.txtYear().SetText(QStringLiteral("1999"));
            QTest::mouseClick(&f.cmdCancel(), Qt::LeftButton);
            EXPECT_FALSE(f.Loaded());
        });
        main.mnuReportItem_Click(0);
        EXPECT_TRUE(shown);
    }
    // Neither the click made while the hourglass shows nor menu items 1 and 2 add a modal form or
    // a box. The totals stay at the two chooser showings and the start-up notice.
    desktop.SetMousePointer(pointers::Hourglass);
    main.mnuReportItem_Click(0);
    desktop.SetMousePointer(pointers::Normal);
    for (int other : {1, 2}) main.mnuReportItem_Click(other);
    EXPECT_EQ(desktop.modalForms.size(), 2u);
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

TEST_F(MonthlyJournalTest, TheYearBoxTakesDigitsUpTo9999AndPoints) {
    struct Case {
        const char* before;
        int selStart;
        int selLength;
        int key;
        const char* after;
    };
    // Each case sets the text and the selection, then presses one key. "999" followed by 9 gives
    // 9999, which is accepted, but "2007" followed by 1 would give 20071 and is refused. Points
    // are accepted even twice, and letters, minus and space are refused, while backspace still
    // edits.
    const Case cases[] = {
        {"2007", 4, 0, '1', "2007"},  // 20071 is past 9999
        {"2007", 0, 4, '2', "2"},     // the selection is replaced
        {"999", 3, 0, '9', "9999"},  {"20", 1, 0, '.', "2.0"},    {"2.0", 3, 0, '.', "2.0."},
        {"2007", 4, 0, 'a', "2007"}, {"2007", 0, 0, '-', "2007"}, {"2007", 4, 0, ' ', "2007"},
        {"2007", 4, 0, '\b', "200"},
    };
    // The box keeps the focus for all cases, so each key press goes to it.
    ShowChooser();
    TextBox& year = chooser().txtYear();
    year.SetFocus();
    for (const Case& c : cases) {
        year.SetText(QString::fromLatin1(c.before));
        year.SetSelStart(c.selStart);
        year.SetSelLength(c.selLength);
        if (c.key == '\b')
            QTest::keyClick(&year, Qt::Key_Backspace);
        else
            QTest::keyClick(&year, static_cast<char>(c.key));
        // A failure message shows the starting text and the key pressed.
        EXPECT_EQ(year.Text(), QString::fromLatin1(c.after)) << c.before << " + " << static_cast<char>(c.key);
    }
}

TEST_F(MonthlyJournalTest, TheBoxesTurnLightCyanWhileFocusedAndTheYearIsSelected) {
    ShowChooser();
    frmYearMonth& f = chooser();
    f.txtYear().SetFocus();
    EXPECT_EQ(f.txtYear().BackColor(), colours::LightCyan);
    // Giving the year box the focus selects its whole text.
    EXPECT_EQ(f.txtYear().SelText(), QStringLiteral("2002"));
    f.cmbMonth().SetFocus();
    EXPECT_EQ(f.txtYear().BackColor(), colours::WindowBackground);
    EXPECT_EQ(f.cmbMonth().BackColor(), colours::LightCyan);
    // Alt+Y and Alt+M move the focus between the two boxes and move the highlight colour with it.
    QTest::keyClick(f.Window(), Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(f.txtYear().hasFocus());
    EXPECT_EQ(f.cmbMonth().BackColor(), colours::WindowBackground);
    QTest::keyClick(f.Window(), Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(f.cmbMonth().hasFocus());
    // No month is selected at first: Down picks the first.
    EXPECT_EQ(f.cmbMonth().ListIndex(), -1);
    QTest::keyClick(&f.cmbMonth(), Qt::Key_Down);
    EXPECT_EQ(f.cmbMonth().Text(), QStringLiteral("January"));
}

// An empty box (blanks count as empty) brings the message and the focus back to the year box; a
// month that is not one of the names or a year that is not four digits is refused too.
TEST_F(MonthlyJournalTest, OkRefusesAnEmptyOrInvalidChoice) {
    struct Case {
        const char* year;
        const char* month;
        const char* message;
        // Says whether the refusal puts the focus in the year box; when false, the focus is
        // expected to stay in the month box.
        bool focusInYear;
    };
    const Case cases[] = {
        {"", "March", "All feilds must have a value.", true},
        {"2008", "", "All feilds must have a value.", true},
        {"2008", "   ", "All feilds must have a value.", true},
        {"2008", "march", "Choose the month from the list.", false},
        {"2008", " March", "Choose the month from the list.", false},
        {"20.5", "March", "Type the year in four digits, such as 2008.", true},
        {"208", "March", "Type the year in four digits, such as 2008.", true},
    };
    // The focus is put in the month box before OK, so a move of the focus back to the year box can
    // be seen.
    for (const Case& c : cases) {
        Choose(QString::fromLatin1(c.year), QString::fromLatin1(c.month));
        chooser().cmbMonth().SetFocus();
        // The boxes are cleared and one answer is queued, so each case accounts for exactly one
        // message box.
        desktop.boxes.clear();
        desktop.AnswerBox();
        chooser().cmdOK_Click();
        ASSERT_EQ(desktop.boxes.size(), 1u) << c.year << '/' << c.month;
        EXPECT_EQ(desktop.boxes[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Monthly Journal"));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Information);
        // The cast gives both branches of the conditional the same pointer type.
        QWidget* focus = c.focusInYear ? static_cast<QWidget*>(&chooser().txtYear()) : &chooser().cmbMonth();
        EXPECT_TRUE(focus->hasFocus()) << c.year << '/' << c.month;
        EXPECT_TRUE(chooser().Loaded());
    }
    // No refused choice opens the journal.
    EXPECT_FALSE(JournalShown());
}

// The refusal's box leaves the chooser inactive, as where no window manager activates it again: the
// focus still moves to the year box at once, its text selected, so that the year typed next replaces it.
TEST_F(MonthlyJournalTest, AfterTheRefusalTheYearTypedReplacesTheOneInTheBox) {
    WriteChart();
    test::SetLeases(main.Grid(), {ThreeYearLease(QStringLiteral("L1"))});
    ShowChooser();
    frmYearMonth& f = chooser();
    ASSERT_TRUE(f.txtYear().hasFocus());
    QTest::keyClicks(&f.txtYear(), QStringLiteral("2007"));
    QTest::keyClick(f.Window(), Qt::Key_Tab);
    ASSERT_TRUE(f.cmbMonth().hasFocus());
    desktop.boxesKeepTheActivation = true;
    desktop.AnswerBox();
    // Enter in the month box with no month chosen causes the refusal; the second box recorded
    // follows the start-up notice.
    QTest::keyClick(&f.cmbMonth(), Qt::Key_Return);
    ASSERT_EQ(desktop.boxes.size(), 2u);
    EXPECT_EQ(desktop.boxes[1].text, QStringLiteral("All feilds must have a value."));
    EXPECT_FALSE(f.Window()->isActiveWindow());
    EXPECT_EQ(f.cmbMonth().BackColor(), colours::WindowBackground);
    EXPECT_EQ(f.txtYear().BackColor(), colours::LightCyan);
    EXPECT_EQ(f.txtYear().SelText(), QStringLiteral("2007"));

    // The typed digits replace the selected "2007" instead of adding to it, which gives "2008".
    QTest::keyClicks(&f.txtYear(), QStringLiteral("2008"));
    EXPECT_EQ(f.txtYear().Text(), QStringLiteral("2008"));
    // Index 2 of a list that starts at January is March, which the caption then shows.
    f.cmbMonth().SetListIndex(2);
    QString caption;
    PressOK([&](frmMonthlyJournal& journal) { caption = journal.Caption(); });
    EXPECT_EQ(caption, QStringLiteral("Lease Monthly Journal March 2008"));
}

TEST_F(MonthlyJournalTest, OkBuildsTheJournalOfTheRegisterAndClosesTheChooser) {
    WriteChart();
    test::SetLeases(main.Grid(), {ThreeYearLease(QStringLiteral("L1")),
                                  ThreeYearLease(QStringLiteral("OFF"), QStringLiteral("No")),
                                  ThreeYearLease(QStringLiteral("L3"))});
    // The register's cursor is placed away from the end, so the test can show that building the
    // journal moves it to the last row.
    main.Grid().SetRow(2);
    main.Grid().SetCol(3);
    Choose(QStringLiteral("2008"), QStringLiteral("January"));
    bool shown = false;
    PressOK([&](frmMonthlyJournal& journal) {
        shown = true;
        EXPECT_EQ(journal.Caption(), QStringLiteral("Lease Monthly Journal January 2008"));
        EXPECT_EQ(journal.ScaleWidth(), 9270);
        EXPECT_EQ(journal.ScaleHeight(), 6045);
        // Beneath the journal until the journal has been built.
        EXPECT_FALSE(chooser().Loaded());
        GridControl& grid = journal.Grid();
        // Five rows: two fixed header rows, L1, L3 (the inactive "OFF" lease is left out) and the
        // totals row.
        ASSERT_EQ(grid.Rows(), 5);
        EXPECT_EQ(grid.Cols(), 11);
        EXPECT_EQ(grid.FixedRows(), 2);
        EXPECT_EQ(grid.FixedCols(), 2);
        EXPECT_EQ(grid.ColWidth(2), 4000);
        EXPECT_EQ(grid.ColWidth(10), 1400);
        EXPECT_EQ(grid.TextMatrix(0, 6), QStringLiteral("2100"));
        EXPECT_EQ(grid.TextMatrix(0, 10), QStringLiteral("1100"));
        EXPECT_EQ(grid.TextMatrix(1, 9), QStringLiteral("Amortise Expense"));
        EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("L1"));
        EXPECT_EQ(grid.TextMatrix(3, 0), QStringLiteral("L3"));
        // Column 7 holds interest. Twice the shown $75.71 is $151.42, one cent short of the total
        // shown. The clearing total of -$664.28 is exactly two instalments of $332.14.
        EXPECT_EQ(grid.TextMatrix(3, 7), QStringLiteral("$75.71"));
        EXPECT_EQ(grid.TextMatrix(4, 0), QStringLiteral("Totals"));
        EXPECT_EQ(grid.TextMatrix(4, 7), QStringLiteral("$151.43"));
        EXPECT_EQ(grid.TextMatrix(4, 8), QStringLiteral("-$664.28"));
        // The journal grid's cursor is left on the last cell, in the totals row.
        EXPECT_EQ(grid.Row(), 4);
        EXPECT_EQ(grid.Col(), 10);
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Forms<frmMonthlyJournal>().Loaded());
    EXPECT_EQ(desktop.boxes.size(), 1u);
    // After a successful build the register is left on its last row.
    EXPECT_EQ(main.Grid().Row(), main.Grid().Rows() - 1);
    EXPECT_EQ(program.DataChanged, kFalse);
    EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
}

// The window still opens with what was filled; the chooser stays open with the choice as it was.
TEST_F(MonthlyJournalTest, AFailedBuildShowsAnErrorAndKeepsTheChooser) {
    QStringList bad = ThreeYearLease(QStringLiteral("BAD"));
    // 31 February is not a real date, so the second lease makes the build fail.
    bad[kStartDateColumn] = QStringLiteral("31/02/2007");
    test::SetLeases(main.Grid(),
                    {ThreeYearLease(QStringLiteral("L1")), bad, ThreeYearLease(QStringLiteral("L3"))});
    Choose(QStringLiteral("2008"), QStringLiteral("January"));
    desktop.AnswerBox();
    PressOK([&](frmMonthlyJournal& journal) {
        ASSERT_EQ(desktop.boxes.size(), 2u);
        EXPECT_EQ(desktop.boxes[1].text, QStringLiteral("An error."));
        EXPECT_EQ(desktop.boxes[1].title, QStringLiteral("Error"));
        EXPECT_EQ(desktop.boxes[1].icon, MsgIcon::Critical);
        // The build stops at the bad lease: four rows, with L1 filled and the bad lease's row
        // empty.
        EXPECT_EQ(journal.Grid().Rows(), 4);
        EXPECT_EQ(journal.Grid().TextMatrix(2, 0), QStringLiteral("L1"));
        EXPECT_EQ(journal.Grid().TextMatrix(3, 0), QString());
        // Unlike a successful build, the chooser stays loaded beneath the journal.
        EXPECT_TRUE(chooser().Loaded());
    });
    EXPECT_TRUE(chooser().Loaded());
    EXPECT_EQ(chooser().txtYear().Text(), QStringLiteral("2008"));
    EXPECT_EQ(chooser().cmbMonth().Text(), QStringLiteral("January"));
    // The register is left on row 2, the row of the lease that failed.
    EXPECT_EQ(main.Grid().Row(), 2);
    EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
}

// Adds printing to the journal fixture, and the caption every printed journal here carries.
class JournalPrintTest : public MonthlyJournalTest {
public:
    // The journal of `leases` identical lines printed through the printer dialog.
    std::vector<PrintedPage> PrintJournal(int leases) {
        // The printer dialog is answered before the Print click, so the job runs and the desktop
        // records its pages.
        WriteChart();
        std::vector<QStringList> rows;
        for (int i = 1; i <= leases; ++i) rows.push_back(ThreeYearLease(QStringLiteral("L%1").arg(i)));
        test::SetLeases(main.Grid(), rows);
        Choose(QStringLiteral("2008"), QStringLiteral("January"));
        PressOK([&](frmMonthlyJournal& journal) {
            desktop.AnswerPrinterDialog(true);
            QTest::mouseClick(&journal.cmdPrint(), Qt::LeftButton);
        });
        return desktop.Pages();
    }

    static QString Caption() { return QStringLiteral("Lease Monthly Journal January 2008"); }
};

// The text a printed line gives when its items stand at character columns.
QString Line(std::initializer_list<std::pair<int, const char*>> items) {
    // Each item starts at a 1-based character column: the text is padded with spaces to one before
    // that column and the item is added. For example, {{2, "Totals"}} gives " Totals". Padding
    // never shortens text that is already longer.
    QString text;
    for (const auto& [column, item] : items) {
        text = text.leftJustified(column - 1, u' ');
        text += QString::fromLatin1(item);
    }
    return text;
}

TEST_F(JournalPrintTest, TheFirstPageHasTheHeaderWithTheCodesThenTheLinesAndTheTotals) {
    // With no leases, the page holds only the header and a totals line of $0.00 amounts.
    const std::vector<PrintedPage> pages = PrintJournal(0);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(desktop.printed.size(), 1u);
    EXPECT_EQ(desktop.printed[0].orientation, Orientation::Landscape);
    EXPECT_EQ(desktop.printerDialogs, std::vector<Orientation>{Orientation::Landscape});
    const QString titles = Line({{2, "Lease No."},
                                 {20, "Item No."},
                                 {30, "Leased Item"},
                                 {62, "Branch"},
                                 {75, "Department"},
                                 {87, "Bank"},
                                 {93, "Liability"},
                                 {105, "Interest"},
                                 {117, "Clearing"},
                                 {132, "Amortise Expense"},
                                 {150, "Lease Asset"}});
    // The lines are a blank line, the caption, the account codes, the column titles and the
    // totals.
    const QStringList expected = {
        QString(),
        Caption(),
        Line({{93, "2100"}, {105, "6200"}, {117, "2300"}, {132, "6100"}, {150, "1100"}}),
        titles,
        Line({{2, "Totals"}, {93, "$0.00"}, {105, "$0.00"}, {117, "$0.00"}, {132, "$0.00"}, {150, "$0.00"}}),
    };
    EXPECT_EQ(pages[0].Text(), expected);
    // Only the caption is printed at size 12; every other line is at size 10.
    const std::vector<int> sizes = {10, 12, 10, 10, 10};
    for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(pages[0].lines[i].fontSize, sizes[i]) << i;
    ASSERT_EQ(pages[0].rules.size(), 2u);
    // The two rules sit at the tops of the titles line and of the first line after it.
    EXPECT_EQ(pages[0].rules[0].y1, 1000);
    EXPECT_EQ(pages[0].rules[1].y1, 1400);
    EXPECT_EQ(pages[0].rules[1].x2, 16000);
    EXPECT_EQ(pages[0].lines[3].top, 1000);
    EXPECT_EQ(pages[0].lines[4].top, 1400);
}

// 42 lease lines fill a page; later pages repeat the header with an empty line for the codes.
TEST_F(JournalPrintTest, FortyTwoLinesFillAPageAndTheHeaderIsRepeatedWithoutTheCodes) {
    struct Case {
        int leases;
        std::vector<int> lines;  // printed lines of each page, header included
    };
    // With 42 leases the first page holds its 4 header lines and 42 lease lines; a second page has
    // 4 header lines plus the totals. With 43 leases, the second page also carries L43.
    const Case cases[] = {{42, {4 + 42, 4 + 1}}, {43, {4 + 42, 4 + 2}}};
    for (const Case& c : cases) {
        // Each case prints again on the same fixture, so the earlier jobs are cleared first.
        desktop.printed.clear();
        const std::vector<PrintedPage> pages = PrintJournal(c.leases);
        ASSERT_EQ(pages.size(), c.lines.size()) << c.leases;
        for (std::size_t p = 0; p < pages.size(); ++p)
            EXPECT_EQ(pages[p].lines.size(), c.lines[p]) << c.leases;
        const QStringList second = pages[1].Text();
        EXPECT_EQ(second[1], Caption());
        // Later pages keep the caption and the titles, but their codes line is empty.
        EXPECT_EQ(second[2], QString());
        EXPECT_EQ(second[3], pages[0].Text()[3]);
        EXPECT_EQ(pages[1].rules.size(), 2u);
        EXPECT_TRUE(second.back().startsWith(QStringLiteral(" Totals")));
        if (c.leases == 43) {
            EXPECT_TRUE(second[4].startsWith(QStringLiteral(" L43 ")));
        }
        EXPECT_TRUE(pages[0].Text()[4].startsWith(QStringLiteral(" L1 ")));
    }
}

// Every printed item, the widest amounts of the last column included, lies within the printable width
// of the landscape page, and no two items of a line touch.
TEST_F(JournalPrintTest, EveryLineFitsTheLandscapePage) {
    const std::vector<PrintedPage> pages = PrintJournal(1);
    // The printable width is the page width less a margin on each side.
    const int printable = 16838 - 2 * PageMargin(Orientation::Landscape);
    ASSERT_EQ(pages.size(), 1u);
    for (const PrintedLine& line : pages[0].lines) {
        for (std::size_t i = 0; i < line.items.size(); ++i) {
            const PlacedText& item = line.items[i];
            EXPECT_LE(item.x + item.width, printable) << item.text.toStdString();
            if (i > 0) {
                const PlacedText& before = line.items[i - 1];
                // Strictly greater: each item must leave a gap after the one before it.
                EXPECT_GT(item.x, before.x + before.width) << item.text.toStdString();
            }
        }
    }
    // The lease asset amount is $10,000 spread over 36 months with no residual value: 10,000 / 36
    // = 277.777…, shown as -$277.78.
    const PlacedText& asset = pages[0].lines[4].items.back();
    EXPECT_EQ(asset.text, QStringLiteral("-$277.78"));
}

// A word of a PDF page as pdftotext finds it, in points.
struct PdfWord {
    double xMin, yMin, xMax, yMax;
    QString text;
};

// The words of the first page of a job rendered to a PDF file by the program's renderer.
std::vector<PdfWord> RenderedWords(const PrintJob& job) {
    // The temporary folder and its PDF are removed when the function returns, so the words are
    // read before then.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("journal.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    RenderJob(job, printer);
    QProcess tool;
    // -bbox writes each word of page 1 (-f 1 -l 1) with its box in points, sent to standard output
    // by "-".
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(tool.waitForFinished(10000));
    // Each match gives the four box edges and the word's text, in the order pdftotext writes them.
    const QRegularExpression word(QString::fromLatin1(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (const auto& match : word.globalMatch(QString::fromUtf8(tool.readAllStandardOutput())))
        words.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble(), match.captured(5)});
    return words;
}

// The widest texts a lease record holds (the face's widest character filling every field) and
// amounts of 9,999,999.99: read back from the rendered page, every item lies inside the printable
// area and starts where its column title starts, and the condensed lines keep size 10.
TEST_F(JournalPrintTest, TheWidestJournalKeepsEveryItemOnThePageAndUnderItsTitle) {
    const QString amount = QStringLiteral("-$9,999,999.99");
    // Filling every field with this character gives the widest text each field can hold.
    const auto widest = [](int chars) { return QString(chars, QChar(0x2030)); };  // per mille
    const QStringList lease = {widest(15), widest(6), widest(30), widest(6), widest(6), widest(6),
                               amount,     amount,    amount,     amount,    amount};
    test::SetLeases(main.Grid(), {ThreeYearLease(QStringLiteral("L1"))});
    Choose(QStringLiteral("2008"), QStringLiteral("January"));
    PressOK([&](frmMonthlyJournal& journal) {
        GridControl& grid = journal.Grid();
        for (int k = 0; k < kJournalCols; ++k) {
            // Only the amount columns carry codes, so only those header cells get the wide text.
            if (k >= kJournalLiability) grid.SetTextMatrix(0, k, widest(8));
            grid.SetTextMatrix(2, k, lease[k]);
            grid.SetTextMatrix(3, k,
                               k == 0                  ? QStringLiteral("Totals")
                               : k < kJournalLiability ? QString()
                                                       : amount);
        }
        desktop.AnswerPrinterDialog(true);
        journal.cmdPrint_Click();
    });
    ASSERT_EQ(desktop.printed.size(), 1u);
    const PrintedPage& page = desktop.printed[0].pages.at(0);
    // Only the caption line is printed at size 12; every other line stays at size 10.
    for (const PrintedLine& line : page.lines) EXPECT_EQ(line.fontSize, line.text == Caption() ? 12 : 10);

    // The words of each printed line, top to bottom.
    std::map<int, std::vector<PdfWord>> lines;
    for (const PdfWord& word : RenderedWords(desktop.printed[0]))
        lines[static_cast<int>(std::lround(word.yMax * 10))].push_back(word);
    ASSERT_EQ(lines.size(), 5u);  // caption, codes, titles, the lease, totals
    std::vector<std::vector<PdfWord>> rows;
    for (auto& [y, words] : lines) rows.push_back(words);

    // Where each item of a line starts, by journal column: items are found word by word in order.
    const auto itemsAt = [](const std::vector<PdfWord>& words, const QStringList& texts, int firstColumn) {
        // Each item is split into words and matched in order against the line's PDF words. The
        // left edge of an item's first word is recorded under its journal column. Running out of
        // words stops the matching early, after a failed expectation.
        std::map<int, double> left;
        std::size_t next = 0;
        for (int i = 0; i < texts.size(); ++i) {
            const QStringList parts = texts[i].split(u' ', Qt::SkipEmptyParts);
            for (int p = 0; p < parts.size(); ++p, ++next) {
                EXPECT_LT(next, words.size()) << texts[i].toStdString();
                if (next >= words.size()) return left;
                EXPECT_EQ(words[next].text, parts[p]);
                if (p == 0) left[firstColumn + i] = words[next].xMin;
            }
        }
        // Every PDF word of the line must belong to an item, so nothing extra is printed.
        EXPECT_EQ(next, words.size());
        return left;
    };
    const QStringList titles = {
        QStringLiteral("Lease No."),        QStringLiteral("Item No."),   QStringLiteral("Leased Item"),
        QStringLiteral("Branch"),           QStringLiteral("Department"), QStringLiteral("Bank"),
        QStringLiteral("Liability"),        QStringLiteral("Interest"),   QStringLiteral("Clearing"),
        QStringLiteral("Amortise Expense"), QStringLiteral("Lease Asset")};
    // Row 2 is the titles line; the start of each title is the reference for the items below it.
    const std::map<int, double> titleAt = itemsAt(rows[2], titles, 0);
    ASSERT_EQ(titleAt.size(), 11u);
    QStringList totals = {QStringLiteral("Totals"), {}, {}, {}, {}, {}};
    for (int k = kJournalLiability; k < kJournalCols; ++k) totals << amount;
    const QStringList codes(kJournalCols - kJournalLiability, widest(8));
    // The codes line starts at the liability column, while the lease and totals lines start at
    // column 0.
    const std::map<int, double> items[] = {itemsAt(rows[1], codes, kJournalLiability),
                                           itemsAt(rows[3], lease, 0), itemsAt(rows[4], totals, 0)};
    // Each item must start within 0.25 points of where its column title starts.
    for (const std::map<int, double>& line : items)
        for (const auto& [column, left] : line) EXPECT_NEAR(left, titleAt.at(column), 0.25) << column;
    EXPECT_EQ(items[1].size(), 11u);

    // The margin is divided by 20 to put it in points, the unit of the word boxes, with 0.5 points
    // allowed for rounding.
    const double margin = PageMargin(Orientation::Landscape) / 20.0;
    const double captionHeight = rows[0].front().yMax - rows[0].front().yMin;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const PdfWord& word : rows[r]) {
            EXPECT_GE(word.xMin, margin - 0.5) << word.text.toStdString();
            EXPECT_LE(word.xMax, 842 - margin + 0.5) << word.text.toStdString();
            EXPECT_LE(word.yMax, 595 - margin) << word.text.toStdString();
            // Condensed, not shrunk: a word's height is that of size 10 beside the caption's 12.
            if (r > 0) {
                // Each word's height must be 10/12 of the caption's height, so the lines were
                // narrowed, not printed at a smaller size.
                EXPECT_NEAR(word.yMax - word.yMin, captionHeight * 10 / 12, 0.05) << word.text.toStdString();
            }
        }
    }
    // A stretch below 1 means the lease line was narrowed to fit the page.
    EXPECT_LT(page.lines[3].stretch, 1);
}

TEST_F(JournalPrintTest, CancelInThePrinterDialogPrintsNothing) {
    test::SetLeases(main.Grid(), {ThreeYearLease(QStringLiteral("L1"))});
    Choose(QStringLiteral("2008"), QStringLiteral("January"));
    PressOK([&](frmMonthlyJournal& journal) {
        desktop.AnswerPrinterDialog(false);
        journal.cmdPrint_Click();
    });
    EXPECT_TRUE(desktop.printed.empty());
    // Cancelling the dialog adds no message box beyond the start-up notice.
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

}  // namespace
}  // namespace vantrelisk::lease

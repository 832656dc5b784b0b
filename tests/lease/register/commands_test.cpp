/*
 * Exercises the lease register window's commands as a user raises them: grid menu items, the
 * Delete and Edit calls, a double-click in the grid, toolbar pictures and Control-key shortcuts.
 * RegisterFixture supplies the program, the main form and a scripted desktop. Answers for message
 * boxes and file dialogs are queued on the desktop before the command that shows them, and every
 * box shown is recorded in desktop.boxes. OnModal registers a callback that runs while the named
 * form is open, and each opened form's name is added to desktop.modalForms. SetUp shows the main
 * form, which raises the start-up notice that later box counts include.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTest>

#include "lease/register/frmlease.h"
#include "lease/register/frmleasedetails.h"
#include "lease/register/leasecolumns.h"
#include "lease/register/leaseprogram.h"
#include "register/leaserows.h"
#include "support/registerfixture.h"

namespace vantrelisk::lease {
namespace {

// Positions of the grid menu items as passed to mnuGridItem_Click; Item(1) and Item(0) further
// down trigger Edit and New by the same indices.
enum LeaseItem { NewItem = 0, EditItem = 1, DeleteItem = 2, SearchItem = 3, AmortiseItem = 4 };

class CommandsTest : public test::RegisterFixture<LeaseProgram, frmLease> {
public:
    void SetUp() override { main().Show(); }

    // The most recent message box the desktop recorded.
    const test::ShownBox& LastBox() { return desktop.boxes.back(); }
};

// Each case arranges the grid on the same fixture in turn, then checks that Delete and Amortise
// both refuse with an information box and remove no row.
TEST_F(CommandsTest, DeleteAndAmortiseRefuseWithoutASelectedLease) {
    const QString path = desktop.Path(QStringLiteral("two.lea"));
    struct Case {
        const char* name;
        std::function<void(CommandsTest&)> arrange;
    };
    const Case cases[] = {
        {"no lease", [](CommandsTest&) {}},
        {"right after Open",
         [&path](CommandsTest& t) {
             test::SetLeases(t.main().Grid(), {test::SampleLease(QStringLiteral("A")),
                                               test::SampleLease(QStringLiteral("B"))});
             // One file dialog answer is queued per command: the first names the file for Save As
             // and the second the file for Open, so Open reads back the two leases just saved and
             // leaves no lease selected.
             t.desktop.AnswerFileDialog(path);
             t.main().mnuFileItem_Click(FileSaveAs);
             t.desktop.AnswerFileDialog(path);
             t.main().mnuFileItem_Click(FileOpen);
         }},
        {"an empty cell within a lease row",
         [](CommandsTest& t) {
             QStringList lease = test::SampleLease(QStringLiteral("A"));
             // Column 2 of the only lease is emptied and then selected: a selected cell with no
             // text counts as no selected lease, and so does the blank-only cell of the next case.
             lease[2] = QString();
             test::SetLeases(t.main().Grid(), {lease});
             t.Select(1, 2);
         }},
        {"a blank cell",
         [](CommandsTest& t) {
             QStringList lease = test::SampleLease(QStringLiteral("A"));
             lease[2] = QStringLiteral("   ");
             test::SetLeases(t.main().Grid(), {lease});
             t.Select(1, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        const int rows = main().Grid().Rows();
        // Each command gets its own queued answer for the box it shows.
        desktop.AnswerBox();
        main().mnuGridItem_Click(DeleteItem);
        EXPECT_EQ(LastBox().text, QStringLiteral("A Lease must be selected from the grid to Delete."));
        EXPECT_EQ(LastBox().title, QStringLiteral("Vantrelisk Lease"));
        EXPECT_EQ(LastBox().icon, MsgIcon::Information);
        desktop.AnswerBox();
        main().mnuGridItem_Click(AmortiseItem);
        EXPECT_EQ(LastBox().text, QStringLiteral("A Lease must be selected from the grid to amortise."));
        EXPECT_EQ(LastBox().title, QStringLiteral("Amortise Lease"));
        // The unchanged row count shows that neither command removed anything.
        EXPECT_EQ(main().Grid().Rows(), rows);
    }
}

TEST_F(CommandsTest, DeleteAsksAndRemovesTheSelectedLease) {
    test::SetLeases(main().Grid(),
                    {test::SampleLease(QStringLiteral("A")), test::SampleLease(QStringLiteral("B")),
                     test::SampleLease(QStringLiteral("C"))});
    Select(1, 4);
    desktop.AnswerBox(MsgAnswer::No);
    main().DeleteLease();
    EXPECT_EQ(LastBox().text, QStringLiteral("Delete the existing Lease?"));
    EXPECT_EQ(LastBox().title, QStringLiteral("Delete"));
    // Five rows are the header, three leases and the trailing blank entry row; answering No keeps
    // all of them and leaves the data marked unchanged.
    EXPECT_EQ(main().Grid().Rows(), 5);
    EXPECT_EQ(program.DataChanged, kFalse);

    desktop.AnswerBox(MsgAnswer::Yes);
    main().DeleteLease();
    // Yes removes the selected first lease, so B moves up to row 1 and the register is marked
    // changed.
    EXPECT_EQ(main().Grid().Rows(), 4);
    EXPECT_EQ(main().Grid().TextMatrix(1, 0), QStringLiteral("B"));
    EXPECT_EQ(program.DataChanged, kTrue);
}

TEST_F(CommandsTest, EditCopiesTheRowIntoTheEntryForm) {
    QStringList lease = test::SampleLease(QStringLiteral("R-1"), QStringLiteral("2"), QStringLiteral("yes"));
    // Start date in day/month/year text, which the form parses into its date picker.
    lease[10] = QStringLiteral("31/01/2007");
    lease[11] = QStringLiteral("15/03/2009");  // the stored term date wins over the one computed
    lease[16] = QStringLiteral("Reducing Balance");
    test::SetLeases(main().Grid(), {lease});
    Select(1, 4);
    bool checked = false;
    desktop.OnModal(QStringLiteral("frmLeaseDetails"), [&] {
        frmLeaseDetails& details = Forms<frmLeaseDetails>();
        EXPECT_EQ(details.txtLeaseNumber().Text(), QStringLiteral("R-1"));
        EXPECT_EQ(details.txtItemNumber().Text(), QStringLiteral("2"));
        EXPECT_EQ(details.lblBankName().Caption(), QStringLiteral("First Bank"));
        EXPECT_EQ(details.lblDepartmentName().Caption(), QStringLiteral("Accounts"));
        EXPECT_EQ(details.DTPicStartDate().Value(), (Date{2007, 1, 31}));
        EXPECT_EQ(details.lblTermDate().Caption(), QStringLiteral("15/03/2009"));
        EXPECT_EQ(details.txtLeaseValue().Text(), QStringLiteral("$10,000.00"));
        EXPECT_FALSE(details.lblMonthlyInstalment().Caption().isEmpty());  // recomputed, not copied
        EXPECT_TRUE(details.OptReducingBalance().Value());
        EXPECT_TRUE(details.OptYes().Value());  // anything but "No"
        checked = true;
    });
    main().mnuGridItem_Click(EditItem);
    EXPECT_TRUE(checked);
    // After the form closes, the selection returns to the edited row at the Active column.
    EXPECT_EQ(main().Grid().Row(), 1);
    EXPECT_EQ(main().Grid().Col(), kActiveColumn);
}

// The second lease keeps its lease and item numbers while only the leased item changes, so Add
// finds the same keys and asks before overwriting; Yes is queued inside the callback, just before
// the click that shows the question.
TEST_F(CommandsTest, EditWithTheSameKeysOverwritesItsOwnRowAfterTheQuestion) {
    QStringList lease = test::SampleLease(QStringLiteral("R-1"));
    lease[kActiveColumn] = QStringLiteral("No");
    test::SetLeases(main().Grid(), {test::SampleLease(QStringLiteral("Q")), lease});
    Select(2, 3);
    desktop.OnModal(QStringLiteral("frmLeaseDetails"), [&] {
        frmLeaseDetails& details = Forms<frmLeaseDetails>();
        EXPECT_TRUE(details.OptNo().Value());
        details.txtLeaseItem().SetText(QStringLiteral("Scanner"));
        desktop.AnswerBox(MsgAnswer::Yes);
        QTest::mouseClick(&details.cmdAdd(), Qt::LeftButton);
    });
    main().EditLease();
    EXPECT_EQ(LastBox().title, QStringLiteral("Over Write Lease?"));
    // Four rows (header, two leases, blank row) show the lease was replaced in place rather than
    // appended, and its No for Active survives the edit.
    EXPECT_EQ(main().Grid().Rows(), 4);
    EXPECT_EQ(main().Grid().TextMatrix(2, 2), QStringLiteral("Scanner"));
    EXPECT_EQ(main().Grid().TextMatrix(2, kActiveColumn), QStringLiteral("No"));
    EXPECT_EQ(program.DataChanged, kTrue);
}

// Row 0 is the header, so Edit opens an empty form.
TEST_F(CommandsTest, EditFromTheHeaderRowOrAnUnreadableDateOpensAPlainForm) {
    test::SetLeases(main().Grid(), {test::SampleLease(QStringLiteral("A"))});
    Select(0, 3);
    desktop.OnModal(QStringLiteral("frmLeaseDetails"),
                    [] { EXPECT_EQ(Forms<frmLeaseDetails>().txtLeaseNumber().Text(), QString()); });
    main().EditLease();

    QStringList lease = test::SampleLease(QStringLiteral("B"));
    lease[10] = QStringLiteral("2008-01-31");  // another date form: the form keeps today
    test::SetLeases(main().Grid(), {lease});
    Select(1, 3);
    desktop.OnModal(QStringLiteral("frmLeaseDetails"), [&] {
        EXPECT_EQ(Forms<frmLeaseDetails>().txtLeaseNumber().Text(), QStringLiteral("B"));
        EXPECT_EQ(Forms<frmLeaseDetails>().DTPicStartDate().Value(), desktop.today);
    });
    main().EditLease();
    // Neither edit showed a box beyond the start-up notice.
    EXPECT_TRUE(desktop.boxes.size() == 1u);
}

// Only a file written elsewhere holds such texts; the Edit menu item raises the command as a user does.
TEST_F(CommandsTest, EditOfALeaseWhoseInstalmentFailsCopiesTheWholeRowAndNewStartsEmpty) {
    // Each case stores a text whose instalment cannot be worked out; the form must still show
    // every cell as written, including the stored term date and instalment, and no message box may
    // appear.
    struct Case {
        const char* name;
        int column;
        const char* text;
    };
    const Case cases[] = {{"a term of -1 years and 12 months", kTermYearsColumn, "-1"},
                          {"a rate of -2400", kInterestRateColumn, "-2400"},
                          {"a rate of 9E99999", kInterestRateColumn, "9E99999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lease = test::SampleLease(QStringLiteral("E"));
        lease[kTermMonthsColumn] = QStringLiteral("12");
        lease[c.column] = QString::fromLatin1(c.text);
        lease[kActiveColumn] = QStringLiteral("No");
        test::SetLeases(main().Grid(), {lease});
        Select(1, kLeasedItemColumn);
        bool shown = false;
        desktop.OnModal(QStringLiteral("frmLeaseDetails"), [&] {
            frmLeaseDetails& details = Forms<frmLeaseDetails>();
            EXPECT_EQ(details.txtLeaseNumber().Text(), QStringLiteral("E"));
            EXPECT_EQ(details.txtTermYears().Text(), lease[kTermYearsColumn]);
            EXPECT_EQ(details.txtInterestRate().Text(), lease[kInterestRateColumn]);
            EXPECT_EQ(details.lblTermDate().Caption(), lease[kTermDateColumn]);
            EXPECT_EQ(details.lblMonthlyInstalment().Caption(), lease[kMonthlyInstalmentColumn]);
            EXPECT_TRUE(details.OptNo().Value());
            shown = true;
        });
        // Triggering the QAction takes the same path as choosing Edit from the menu.
        main().mnuGridItem().Item(1)->trigger();
        EXPECT_TRUE(shown);
        EXPECT_EQ(desktop.boxes.size(), 1u);  // the start-up notice only

        desktop.OnModal(QStringLiteral("frmLeaseDetails"), [] {
            EXPECT_EQ(Forms<frmLeaseDetails>().txtLeaseNumber().Text(), QString());
            EXPECT_EQ(Forms<frmLeaseDetails>().txtInterestRate().Text(), QString());
        });
        // New afterwards opens an empty form, so nothing from the failed lease carries over.
        main().mnuGridItem().Item(0)->trigger();
    }
}

TEST_F(CommandsTest, ADoubleClickEditsTheLeaseUnderTheMouse) {
    test::SetLeases(main().Grid(),
                    {test::SampleLease(QStringLiteral("A")), test::SampleLease(QStringLiteral("B"))});
    GridControl& grid = main().Grid();
    // ToPixels converts the grid's row height and column widths into pixels for the mouse
    // position.
    const int rowHeight = ToPixels(grid.RowHeight());
    // In the second lease row: the lease number and item number (fixed columns) and the third column.
    for (const int x : {20, ToPixels(1600) + 20, ToPixels(1600 + 1000) + 20}) {
        SCOPED_TRACE(x);
        grid.SetRow(1);
        grid.SetCol(5);
        desktop.modalForms.clear();
        desktop.OnModal(QStringLiteral("frmLeaseDetails"), [] {
            EXPECT_EQ(Forms<frmLeaseDetails>().txtLeaseNumber().Text(), QStringLiteral("B"));
        });
        // y is two and a half row heights down, the middle of grid row 2 below the header and the
        // first lease, which holds B.
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, QPoint(x, 2 * rowHeight + rowHeight / 2));
        EXPECT_EQ(desktop.modalForms, std::vector<QString>{QStringLiteral("frmLeaseDetails")});
        EXPECT_EQ(grid.Row(), 2);
        // The current column must not stay on a fixed column even when the double-click lands on
        // one; Row and Col were set to 1 and 5 beforehand so that the move can be seen.
        EXPECT_GE(grid.Col(), 2);
    }
}

TEST_F(CommandsTest, CommandsThatNeedTheNormalPointerDoNothingUnderTheHourglass) {
    test::SetLeases(main().Grid(), {test::SampleLease(QStringLiteral("A"))});
    Select(1, 4);
    desktop.SetMousePointer(pointers::Hourglass);
    // Under the hourglass, New, Search and the first report item open no form.
    main().mnuGridItem_Click(NewItem);
    main().mnuGridItem_Click(SearchItem);
    main().mnuReportItem_Click(0);
    EXPECT_TRUE(desktop.modalForms.empty());
    // Delete counts no lease as selected under the hourglass.
    desktop.AnswerBox();
    main().mnuGridItem_Click(DeleteItem);
    EXPECT_EQ(LastBox().text, QStringLiteral("A Lease must be selected from the grid to Delete."));
    // Restores the normal pointer for the rest of the fixture.
    desktop.SetMousePointer(pointers::Normal);
}

TEST_F(CommandsTest, TheReportItemsWithoutAnActionDoNothing) {
    main().mnuReportItem_Click(1);
    main().mnuReportItem_Click(2);
    EXPECT_TRUE(desktop.modalForms.empty());
    // Only the start-up notice: the items showed no box either.
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

TEST_F(CommandsTest, ToolbarPicturesPressWithAnyButtonAndActOnRelease) {
    test::SetLeases(main().Grid(),
                    {test::SampleLease(QStringLiteral("A")), test::SampleLease(QStringLiteral("B"))});
    Select(1, 4);
    PictureBox& raised = main().ToolbarRaised(RegisterCommand::Delete);
    // Pressing, even with the right button, hides the raised picture and performs nothing yet: the
    // row count is still 4.
    QTest::mousePress(&raised, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(raised.Visible());
    EXPECT_EQ(main().Grid().Rows(), 4);
    desktop.AnswerBox(MsgAnswer::Yes);
    // Under the pointer the pressed picture now shows; it receives the release.
    QTest::mouseRelease(&main().ToolbarPressed(RegisterCommand::Delete), Qt::RightButton, {}, QPoint(10, 10));
    // On release the raised picture returns and Delete runs with the queued Yes, leaving 3 rows.
    EXPECT_TRUE(raised.Visible());
    EXPECT_EQ(main().Grid().Rows(), 3);

    desktop.OnModal(QStringLiteral("frmLeaseDetails"), [] {});
    // The New picture works the same way with the left button and opens the entry form.
    QTest::mousePress(&main().ToolbarRaised(RegisterCommand::New), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&main().ToolbarPressed(RegisterCommand::New), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(desktop.modalForms, std::vector<QString>{QStringLiteral("frmLeaseDetails")});
}

TEST_F(CommandsTest, AClickOnTheLogoLeavesTheFocusWhereItWas) {
    main().Grid().SetFocus();
    // A click on the logo must not take the focus away from the grid.
    QTest::mouseClick(&main().PicLogo(), Qt::LeftButton);
    EXPECT_TRUE(main().Grid().hasFocus());
}

TEST_F(CommandsTest, ShortcutsOpenTheirFormsAndDialogs) {
    struct Case {
        Qt::Key key;
        const char* form;  // nullptr: a file dialog
    };
    const Case cases[] = {
        {Qt::Key_N, "frmLeaseDetails"}, {Qt::Key_E, "frmLeaseDetails"}, {Qt::Key_C, "frmSearch"},
        {Qt::Key_M, "frmAmortise"},     {Qt::Key_P, "frmPrint"},        {Qt::Key_O, nullptr},
        {Qt::Key_S, nullptr},           {Qt::Key_A, nullptr},
    };
    // A selected lease lets Edit and Amortise open their forms.
    test::SetLeases(main().Grid(), {test::SampleLease(QStringLiteral("A"))});
    Select(1, 4);
    QWidget* window = main().Window();
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | Qt::ControlModifier).toString().toStdString());
        // The shortcuts reach the window only while it is active; ASSERT stops the test if it
        // never becomes active.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        desktop.modalForms.clear();
        desktop.fileDialogs.clear();
        if (c.form) {
            desktop.OnModal(QString::fromLatin1(c.form), [] {});
            // The options dialog's close box goes on to the printer dialog.
            if (c.key == Qt::Key_P) desktop.AnswerPrinterDialog(false);
        } else {
            // The file dialog gets an empty answer; each of these shortcuts is expected to show
            // exactly one file dialog and no form.
            desktop.AnswerFileDialog(std::nullopt);
        }
        QTest::keyClick(window, c.key, Qt::ControlModifier);
        EXPECT_EQ(desktop.modalForms,
                  c.form ? std::vector<QString>{QString::fromLatin1(c.form)} : std::vector<QString>{});
        EXPECT_EQ(desktop.fileDialogs.size(), c.form ? 0u : 1u);
    }
}

}  // namespace
}  // namespace vantrelisk::lease

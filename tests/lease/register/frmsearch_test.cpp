/*
 * Checks the lease search dialog against the main window's register grid. Each test fills the grid
 * with known lease and item numbers, shows the dialog modally through the scripted desktop, types
 * both keys and presses OK. It then reads where the grid selection ended and which message boxes
 * were raised. A match opens the details form on that row while the dialog is still loaded; no
 * match, empty keys, an empty register and repeated showings each get their own test.
 * desktop.boxes counts every box, with the start-up notice answered in SetUp.
 */
#include "lease/register/frmsearch.h"

#include <gtest/gtest.h>

#include <QTest>
#include <optional>
#include <vector>

#include "lease/register/frmlease.h"
#include "lease/register/leasecolumns.h"
#include "lease/register/leaseprogram.h"
#include "shared/forms/colours.h"
#include "support/scripteddesktop.h"

namespace vantrelisk::lease {
namespace {

class LeaseSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // main.Show raises the notice, so each test begins with one box already counted.
        desktop.AnswerBox();  // the start-up notice
        main.Show();
    }

    // The register holds leases with these lease and item numbers, then its trailing blank row.
    void SetLeases(const std::vector<std::pair<const char*, const char*>>& keys) {
        GridControl& grid = main.Grid();
        // The key rows plus header row 0 and the trailing blank row.
        grid.SetRows(static_cast<int>(keys.size()) + 2);
        for (int row = 1; row <= static_cast<int>(keys.size()); ++row) {
            grid.SetTextMatrix(row, 0, QString::fromLatin1(keys[row - 1].first));
            grid.SetTextMatrix(row, 1, QString::fromLatin1(keys[row - 1].second));
            grid.SetTextMatrix(row, 2, QStringLiteral("Item %1").arg(row));
            grid.SetTextMatrix(row, kActiveColumn, QStringLiteral("Yes"));
        }
    }

    // Shows the dialog, fills in the keys and presses OK; true when the dialog stayed open.
    bool Search(const QString& leaseNumber, const QString& itemNumber) {
        bool open = false;
        desktop.OnModal(QStringLiteral("frmSearch"), [&] {
            search.txtLeaseNumber().SetText(leaseNumber);
            search.txtItemNumber().SetText(itemNumber);
            QTest::mouseClick(&search.cmdOK(), Qt::LeftButton);
            // Read inside the modal script, right after the OK click.
            open = search.Loaded();
        });
        search.ShowModal();
        return open;
    }

    // Members are built in declaration order, so the desktop and the program exist before the two
    // forms are fetched.
    test::ScriptedDesktop desktop;
    LeaseProgram program;
    frmLease& main = Forms<frmLease>();
    frmSearch& search = Forms<frmSearch>();
};

// Rows 1 to 6: rows 3 and 4 are both L-200/2, row 5 is in lower case, and row 6's number has a
// leading blank.
const std::vector<std::pair<const char*, const char*>> kRegister = {
    {"L-100", "1"}, {"L-200", "1"}, {"L-200", "2"}, {"L-200", "2"}, {"l-300", "a"}, {" L-400", "1"},
};

struct SearchCase {
    const char* name;
    const char* leaseNumber;
    const char* itemNumber;
    int foundRow;  // 0: no lease found
};

TEST_F(LeaseSearchTest, FindsTheFirstRowMatchingBothKeysAndOpensIt) {
    // " l-200 " and " 2 " are trimmed and upper-cased, so they match row 3, the first of two equal
    // rows. "L-300"/"A" matches the lower-case cells of row 5.
    const SearchCase cases[] = {
        {"lower case and blanks around the keys", " l-200 ", " 2 ", 3},
        {"item number decides between equal lease numbers", "L-200", "1", 2},
        {"the cells are compared in upper case too", "L-300", "A", 5},
        {"the first lease of the register", "L-100", "1", 1},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetLeases(kRegister);
        std::optional<int> editedRow;
        bool dialogOpenDuringEdit = false;
        int pointerDuringEdit = -1;
        // The details form's modal script records the row it opened on, whether the dialog was
        // still loaded, and the pointer.
        desktop.OnModal(QStringLiteral("frmLeaseDetails"), [&] {
            editedRow = main.Grid().Row();
            dialogOpenDuringEdit = search.Loaded();
            pointerDuringEdit = desktop.MousePointer();
        });
        EXPECT_FALSE(Search(QString::fromLatin1(c.leaseNumber), QString::fromLatin1(c.itemNumber)));
        EXPECT_EQ(main.Grid().Row(), c.foundRow);
        EXPECT_EQ(editedRow, c.foundRow);
        EXPECT_TRUE(dialogOpenDuringEdit);
        EXPECT_EQ(pointerDuringEdit, pointers::Normal);
        // Only the start-up notice: a match raises no box.
        EXPECT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
    }
}

TEST_F(LeaseSearchTest, WithoutAMatchItSaysNoLeaseFoundAndCloses) {
    // "L-400" fails against " L-400" because cells are not trimmed, and an empty lease number with
    // item 1 matches no row.
    const SearchCase cases[] = {
        {"lease number matches, item number does not", "L-100", "9", 0},
        {"an empty lease number with item number 1", "", "1", 0},
        {"a stored number is not trimmed", "L-400", "1", 0},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetLeases(kRegister);
        desktop.boxes.clear();
        desktop.AnswerBox();
        EXPECT_FALSE(Search(QString::fromLatin1(c.leaseNumber), QString::fromLatin1(c.itemNumber)));
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("No Lease Found"));
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Lease Search."));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Question);
        // With no match, the selection ends on the trailing blank row.
        EXPECT_EQ(main.Grid().Row(), main.Grid().Rows() - 1);
        EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
    }
}

TEST_F(LeaseSearchTest, BothBoxesEmptyAsksForValuesAndKeepsTheDialogAndTheCurrentCell) {
    SetLeases(kRegister);
    main.Grid().SetRow(2);
    main.Grid().SetCol(5);
    desktop.AnswerBox();
    // Blanks alone count as empty, so the dialog stays open and the question is the second box
    // after the notice.
    EXPECT_TRUE(Search(QStringLiteral("  "), QString()));
    ASSERT_EQ(desktop.boxes.size(), 2u);
    EXPECT_EQ(desktop.boxes[1].text, QStringLiteral("All feilds must have a value."));
    EXPECT_EQ(desktop.boxes[1].title, QStringLiteral("Lease Search."));
    EXPECT_EQ(desktop.boxes[1].icon, MsgIcon::Question);
    EXPECT_EQ(main.Grid().Row(), 2);
    EXPECT_EQ(main.Grid().Col(), 5);
}

TEST_F(LeaseSearchTest, OnAnEmptyRegisterOKDoesNothing) {
    main.Grid().SetRow(1);
    // No leases are set, so the grid is as main.Show left it; OK raises no box, keeps the dialog
    // open and leaves the grid on row 0.
    EXPECT_TRUE(Search(QStringLiteral("L-100"), QStringLiteral("1")));
    EXPECT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(main.Grid().Row(), 0);
    EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
}

TEST_F(LeaseSearchTest, EachShowingStartsFromTheDesignValuesCentredWithFocusColouring) {
    // Shown twice so the second showing proves the typed text and focus colours of the first are
    // not kept.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        desktop.OnModal(QStringLiteral("frmSearch"), [&] {
            EXPECT_EQ(search.Caption(), QStringLiteral("Vantrelisk Information Technology Search"));
            EXPECT_EQ(search.txtLeaseNumber().Text(), QString());
            EXPECT_EQ(search.txtItemNumber().Text(), QStringLiteral("1"));
            EXPECT_EQ(search.Left(), (desktop.screenWidth - search.Width()) / 2);
            EXPECT_EQ(search.Top(), (desktop.screenHeight - search.Height()) / 2);

            search.txtItemNumber().SetFocus();
            EXPECT_EQ(search.txtItemNumber().BackColor(), colours::LightCyan);
            EXPECT_EQ(search.txtItemNumber().SelLength(), 1);
            QTest::keyClick(&search.txtItemNumber(), Qt::Key_L, Qt::AltModifier);  // "&Lease Number"
            EXPECT_EQ(search.txtItemNumber().BackColor(), colours::WindowBackground);
            EXPECT_TRUE(search.txtLeaseNumber().hasFocus());
            EXPECT_EQ(search.txtLeaseNumber().BackColor(), colours::LightCyan);

            // Twenty letters are typed; the box keeps only the first fifteen.
            QTest::keyClicks(&search.txtLeaseNumber(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
            EXPECT_EQ(search.txtLeaseNumber().Text(), QStringLiteral("ABCDEFGHIJKLMNO"));
            // Escape leaves the dialog loaded; only Cancel closes it.
            QTest::keyClick(&search.txtLeaseNumber(), Qt::Key_Escape);
            EXPECT_TRUE(search.Loaded());
            QTest::mouseClick(&search.cmdCancel(), Qt::LeftButton);
            EXPECT_FALSE(search.Loaded());
        });
        search.ShowModal();
    }
    // Only the start-up notice: neither showing raised a box.
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

}  // namespace
}  // namespace vantrelisk::lease

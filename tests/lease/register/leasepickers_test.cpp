/*
 * Drives the lease details form's two pickers, bank and department, through its real widgets.
 * Table files are written into the desktop folder and the form fills a hidden grid from each as it
 * loads. Mouse and key events then open a grid, choose a row and close it again. The fixture
 * helpers read whole grid rows, click a row by pixel position and read the picker labels'
 * background colours. Each test checks what the grids hold, which grid is visible and focused, and
 * whether a picker's labels are highlighted. WriteTables must come before the form is loaded or
 * shown, because the grids are filled from the files during the load.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "lease/register/leasedetails_fixture.h"
#include "lease/tables/tablefiles.h"

namespace vantrelisk::lease {
namespace {

class LeasePickersTest : public test::LeaseDetailsFixture {
protected:
    // Each table holds entries not marked exactly "Yes" (CBA's "No", WBC's lower-case "yes" and
    // HR's "No"), so the lists show which entries are left out.
    void WriteTables() {
        WriteListTable<BankRecord>(Folder(), {{"ANZ", "ANZ Bank", "Yes"},
                                              {"CBA", "Commonwealth", "No"},
                                              {"WBC", "Westpac", "yes"},
                                              {"NAB", "National Australia Bank", "Yes"}});
        WriteListTable<DepartmentRecord>(Folder(), {{"SYD", "IT", "Information Technology", "4100", "Yes"},
                                                    {"SYD", "HR", "Human Resources", "4200", "No"},
                                                    {"MEL", "IT", "Melbourne IT", "4300", "Yes"}});
    }

    // Gathers the text of every column of one row, header row 0 included, so a whole row can be
    // compared at once.
    static QStringList Row(GridControl& grid, int row) {
        QStringList cells;
        for (int col = 0; col < grid.Cols(); ++col) cells << grid.TextMatrix(row, col);
        return cells;
    }

    static void ClickRow(GridControl& grid, int row) {
        // The click lands at x = 10, in the vertical middle of the row, row * height + height / 2,
        // with height taken as RowHeight() / 15; e.g. a RowHeight of 240 gives 16, so row 2 is
        // clicked at y = 40.
        const int height = grid.RowHeight() / 15;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(10, row * height + height / 2));
    }

    // Label backgrounds of one picker in order, compared against Highlighted or Normal of the same
    // count.
    std::vector<std::uint32_t> BankColours() {
        return {form().lblBankCode().BackColor(), form().lblBankName().BackColor()};
    }
    std::vector<std::uint32_t> DepartmentColours() {
        return {form().lblBranchCode().BackColor(), form().lblDepartmentCode().BackColor(),
                form().lblDepartmentName().BackColor()};
    }
    // n copies of the colour a picker gives its labels while it is highlighted.
    static std::vector<std::uint32_t> Highlighted(int labels) {
        return std::vector(labels, colours::LightCyan);
    }
    static std::vector<std::uint32_t> Normal(int labels) {
        return std::vector(labels, colours::WindowBackground);
    }
};

// Only entries marked exactly "Yes" are listed, in file order, between the header row and one
// blank row: ANZ and NAB of four banks, SYD IT and MEL IT of three departments, so both grids have
// 4 rows.
TEST_F(LeasePickersTest, ListsHoldTheActiveEntriesInFileOrderAndABlankRow) {
    WriteTables();
    // Bytes after the last whole record are not a record.
    QFile bank(desktop.Path(QStringLiteral("Bank.cod")));
    ASSERT_TRUE(bank.open(QIODevice::Append));
    // This partial entry follows the whole records and is marked "Yes", yet must not become a row.
    bank.write("XYZ   Stray                  Yes");
    bank.close();

    GridControl& banks = form().GridBank();
    EXPECT_EQ(banks.Rows(), 4);
    EXPECT_EQ(Row(banks, 0), (QStringList{"Bank Code", "Bank Name"}));
    EXPECT_EQ(Row(banks, 1), (QStringList{"ANZ", "ANZ Bank"}));
    EXPECT_EQ(Row(banks, 2), (QStringList{"NAB", "National Australia Bank"}));
    EXPECT_EQ(Row(banks, 3), (QStringList{"", ""}));
    // The grid is as wide as its two columns together, 1575 + 5295 = 6870.
    EXPECT_EQ(banks.Width(), 1575 + 5295);
    EXPECT_EQ(banks.ColWidth(0), 1575);
    EXPECT_EQ(banks.ColWidth(1), 5295);
    // After the load the current cell is the first entry, row 1, column 0, so Space without a move
    // chooses it.
    EXPECT_EQ(banks.Row(), 1);
    EXPECT_EQ(banks.Col(), 0);

    GridControl& departments = form().GridDepartment();
    EXPECT_EQ(departments.Rows(), 4);
    EXPECT_EQ(Row(departments, 0), (QStringList{"Branch Code", "Department Code", "Department Name"}));
    EXPECT_EQ(Row(departments, 1), (QStringList{"SYD", "IT", "Information Technology"}));
    EXPECT_EQ(Row(departments, 2), (QStringList{"MEL", "IT", "Melbourne IT"}));
    EXPECT_EQ(Row(departments, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(departments.Width(), 1575 + 1575 + 3735);
    EXPECT_EQ(departments.ColWidth(0), 1400);
    EXPECT_EQ(departments.ColWidth(1), 1400);
    EXPECT_EQ(departments.ColWidth(2), 4000);
    EXPECT_EQ(departments.Row(), 1);
}

// With no table files the load creates each one as an empty file and leaves each grid with only
// its header and the blank row.
TEST_F(LeasePickersTest, MissingTableFilesAreCreatedEmptyAndGiveEmptyLists) {
    form().Load();  // a box would fail the test
    EXPECT_EQ(form().GridBank().Rows(), 2);
    EXPECT_EQ(Row(form().GridBank(), 0), (QStringList{"Bank Code", "Bank Name"}));
    EXPECT_EQ(form().GridDepartment().Rows(), 2);
    for (const char* name : {"Bank.cod", "Departme.cod"}) {
        QFile file(desktop.Path(QString::fromLatin1(name)));
        EXPECT_TRUE(file.exists()) << name;
        EXPECT_EQ(file.size(), 0) << name;
    }
}

// A table that cannot be read ends the load with "An error."; what was filled before stays.
TEST_F(LeasePickersTest, AnUnreadableTableFileIsReportedAndTheFormOpens) {
    struct Case {
        const char* unreadable;
        int bankRows;
    };
    // The bank table is read before the department table. An unreadable Bank.cod leaves both grids
    // at 2 rows. An unreadable Departme.cod comes after the bank list was filled, so the bank grid
    // keeps its 4 rows.
    const Case cases[] = {{"Bank.cod", 2}, {"Departme.cod", 4}};
    for (const Case& c : cases) {
        WriteTables();
        QFile::remove(desktop.Path(QString::fromLatin1(c.unreadable)));
        // A directory with the table's file name stands where the file should be, so reading it as
        // a table fails.
        ASSERT_TRUE(QDir(desktop.Path(QString())).mkdir(QString::fromLatin1(c.unreadable)));
        desktop.boxes.clear();
        // Answers the single error box the load is expected to raise.
        desktop.AnswerBox();
        form().Load();
        ASSERT_EQ(desktop.boxes.size(), 1u) << c.unreadable;
        EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("An error."));
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(form().GridBank().Rows(), c.bankRows) << c.unreadable;
        EXPECT_EQ(form().GridDepartment().Rows(), 2) << c.unreadable;
        EXPECT_EQ(Row(form().GridDepartment(), 0),
                  (QStringList{"Branch Code", "Department Code", "Department Name"}));
        // Even after the error the start date holds today's date and the form opens.
        EXPECT_EQ(form().DTPicStartDate().Value(), desktop.today);
        // Unloading and removing the directory return the folder to its starting state before the
        // next case rewrites the tables.
        form().Unload();
        QDir(desktop.Path(QString::fromLatin1(c.unreadable))).removeRecursively();
    }
}

TEST_F(LeasePickersTest, AClickOrSpaceInAListChoosesItsRow) {
    WriteTables();
    form().Show();
    frmLeaseDetails& f = form();

    // A click on either bank label opens the bank list with the focus and highlights both bank
    // labels.
    QTest::mouseClick(&f.lblBankCode(), Qt::LeftButton);
    ASSERT_TRUE(f.GridBank().Visible());
    EXPECT_TRUE(f.GridBank().hasFocus());
    EXPECT_EQ(BankColours(), Highlighted(2));
    // Row 2 of the list is NAB, the second listed bank, because CBA and WBC are not listed.
    ClickRow(f.GridBank(), 2);
    EXPECT_EQ(f.lblBankCode().Caption(), QStringLiteral("NAB"));
    EXPECT_EQ(f.lblBankName().Caption(), QStringLiteral("National Australia Bank"));
    EXPECT_FALSE(f.GridBank().Visible());
    EXPECT_EQ(BankColours(), Normal(2));

    QTest::mouseClick(&f.PicDepartment(), Qt::LeftButton);
    ASSERT_TRUE(f.GridDepartment().hasFocus());
    // The list starts on row 1 (SYD), so one Down moves to MEL before Space chooses it.
    QTest::keyClick(&f.GridDepartment(), Qt::Key_Down);
    QTest::keyClick(&f.GridDepartment(), Qt::Key_Space);
    EXPECT_EQ(f.lblBranchCode().Caption(), QStringLiteral("MEL"));
    EXPECT_EQ(f.lblDepartmentCode().Caption(), QStringLiteral("IT"));
    EXPECT_EQ(f.lblDepartmentName().Caption(), QStringLiteral("Melbourne IT"));
    EXPECT_FALSE(f.GridDepartment().Visible());
    // Choosing a department leaves the earlier bank choice alone.
    EXPECT_EQ(f.lblBankCode().Caption(), QStringLiteral("NAB"));

    // The blank last row empties the labels.
    QTest::mouseClick(&f.lblBankName(), Qt::LeftButton);
    // Row 3 is the blank row after the two listed banks.
    ClickRow(f.GridBank(), 3);
    EXPECT_EQ(f.lblBankCode().Caption(), QString());
    EXPECT_EQ(f.lblBankName().Caption(), QString());
}

// Tab onto the picture button highlights its labels; Down or Enter drops the list into the focus
// while the labels return to normal; Space chooses. Enter does not run Add here.
TEST_F(LeasePickersTest, ThePictureButtonOpensItsListFromTheKeyboard) {
    WriteTables();
    form().Show();
    frmLeaseDetails& f = form();
    // Each of these keys opens the list from the picture button; Up, tried after the loop, does
    // not.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Right, Qt::Key_Left}) {
        f.txtLeaseItem().SetFocus();
        // Tab from the lease item moves the focus to picBank, which highlights the bank labels
        // before any list opens.
        QTest::keyClick(&f.txtLeaseItem(), Qt::Key_Tab);
        ASSERT_TRUE(f.picBank().hasFocus());
        EXPECT_EQ(BankColours(), Highlighted(2));
        QTest::keyClick(&f.picBank(), key);
        EXPECT_TRUE(f.GridBank().Visible());
        EXPECT_TRUE(f.GridBank().hasFocus());
        // Once the list holds the focus, the labels return to their normal colour.
        EXPECT_EQ(BankColours(), Normal(2));
        QTest::keyClick(&f.GridBank(), Qt::Key_Space);
        // On every pass the current row is still row 1, ANZ, so Space chooses it.
        EXPECT_EQ(f.lblBankCode().Caption(), QStringLiteral("ANZ"));
        EXPECT_FALSE(f.GridBank().Visible());
    }
    f.picBank().SetFocus();
    QTest::keyClick(&f.picBank(), Qt::Key_Up);
    EXPECT_FALSE(f.GridBank().Visible());
}

TEST_F(LeasePickersTest, ClicksOpenOneListAtATimeAndElsewhereCloseIt) {
    WriteTables();
    form().Show();
    frmLeaseDetails& f = form();

    // A label of the open picker closes it.
    QTest::mouseClick(&f.lblBankCode(), Qt::LeftButton);
    QTest::mouseClick(&f.lblBankName(), Qt::LeftButton);
    EXPECT_FALSE(f.GridBank().Visible());
    EXPECT_EQ(BankColours(), Normal(2));

    // A label of the other picker closes the open one and opens its own.
    QTest::mouseClick(&f.lblBankCode(), Qt::LeftButton);
    QTest::mouseClick(&f.lblDepartmentName(), Qt::LeftButton);
    EXPECT_FALSE(f.GridBank().Visible());
    EXPECT_TRUE(f.GridDepartment().Visible());
    EXPECT_EQ(BankColours(), Normal(2));
    EXPECT_EQ(DepartmentColours(), Highlighted(3));

    // The picture button of an open list: the list closes as it loses the focus, the click reopens it.
    QTest::mouseClick(&f.PicDepartment(), Qt::LeftButton);
    EXPECT_TRUE(f.GridDepartment().Visible());
    EXPECT_TRUE(f.GridDepartment().hasFocus());
    EXPECT_EQ(DepartmentColours(), Highlighted(3));

    // The form's background and the caption labels close it.
    QTest::mouseClick(f.Client(), Qt::LeftButton, {}, QPoint(4, 405));
    EXPECT_FALSE(f.GridDepartment().Visible());
    EXPECT_EQ(DepartmentColours(), Normal(3));
    QTest::mouseClick(&f.lblBankCode(), Qt::LeftButton);
    QTest::mouseClick(&f.lblLease(5), Qt::LeftButton);
    EXPECT_FALSE(f.GridBank().Visible());
    EXPECT_EQ(BankColours(), Normal(2));

    // So do the public methods, which touch only an open list.
    f.GridDepartmentUpDown();
    f.HideGridBank();
    EXPECT_TRUE(f.GridDepartment().Visible());
    f.HideGridDepartment();
    EXPECT_FALSE(f.GridDepartment().Visible());
    EXPECT_EQ(DepartmentColours(), Normal(3));
}

}  // namespace
}  // namespace vantrelisk::lease

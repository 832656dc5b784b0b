/*
 * Tests the growth window that main().Amortise() opens for the selected register row. Each test
 * fills the register with AddDeposit, picks a cell with Select, and registers a desktop.OnModal
 * callback that reads the window while it is shown; only then does it call Amortise. The window
 * holds two grids. One is a strip repeating the selected row under the register's headings. The
 * other is a table of the balance reached at each year end under five compounding frequencies.
 * Refusals appear instead as message boxes, whose text, title and icon are recorded in
 * desktop.boxes.
 */
#include "termdeposit/register/frmamortise.h"

#include <gtest/gtest.h>

#include "register/termdeposit_fixture.h"

namespace vantrelisk::termdeposit {
namespace {

// Adds a helper that copies the amortisation grid cell by cell, so a test can inspect it after the
// window has closed.
class GrowthWindowTest : public test::TermDepositFixture {
protected:
    // Runs Amortise on the row; the growth window's rows as the script saw them.
    std::vector<QStringList> AmortiseRow(int row, int col = kInterestColumn) {
        Select(row, col);
        std::vector<QStringList> table;
        // The callback must be registered before Amortise runs. It captures table by reference so
        // that the copy outlives the window.
        desktop.OnModal(QStringLiteral("frmAmortise"), [&table] {
            GridControl& grid = Forms<frmAmortise>().GridAmortisation();
            for (int r = 0; r < grid.Rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < grid.Cols(); ++c) cells << grid.TextMatrix(r, c);
                table.push_back(cells);
            }
        });
        main().Amortise();
        return table;
    }
};

TEST_F(GrowthWindowTest, ShowsTheDepositInTheStripAndItsGrowthYearByYear) {
    AddDeposit(test::SampleDeposit(QStringLiteral("OTHER")));
    QStringList deposit = test::SampleDeposit(QStringLiteral("ACC-1"));
    AddDeposit(deposit);
    // Row 2 is the second deposit, so the strip is shown to follow the selection rather than the
    // first row.
    Select(2, kInterestColumn);
    desktop.OnModal(QStringLiteral("frmAmortise"), [&deposit] {
        frmAmortise& window = Forms<frmAmortise>();
        EXPECT_EQ(window.Caption(), QStringLiteral("Lease Amortisation"));
        EXPECT_EQ(window.ScaleWidth(), 9075);
        EXPECT_EQ(window.ScaleHeight(), 6720);
        GridControl& strip = window.Grid();
        // These are the design widths of the ten register columns, in column order. The strip
        // copies both the widths and the cell texts of the selected row.
        const int widths[] = {2500, 2000, 1200, 800, 800, 1500, 1500, 2000, 2000, 800};
        for (int k = 0; k < kTermDepositColumnCount; ++k) {
            EXPECT_EQ(strip.ColWidth(k), widths[k]);
            EXPECT_EQ(strip.TextMatrix(1, k), deposit[k]);
        }
        EXPECT_EQ(strip.TextMatrix(0, 0), QStringLiteral("Account Number"));
        EXPECT_EQ(strip.TextMatrix(0, 9), QStringLiteral("Active"));

        GridControl& table = window.GridAmortisation();
        EXPECT_EQ(table.FixedCols(), 0);
        // The figures fit 1,000 at 10% a year compounded 1, 4, 12, 52 and 365 times. For example,
        // quarterly in the first year is 1,000 × 1.025^4 = 1,103.81, and annually in the second
        // year is 1,000 × 1.1^2 = 1,210.00.
        const std::vector<QStringList> expected = {
            {"Year", "Annually", "Quaterly", "Monthly", "Weekly", "Dayly"},
            {"2009", "$1,100.00", "$1,103.81", "$1,104.71", "$1,105.06", "$1,105.16"},
            {"2010", "$1,210.00", "$1,218.40", "$1,220.39", "$1,221.16", "$1,221.37"},
            {"2011", "$1,331.00", "$1,344.89", "$1,348.18", "$1,349.46", "$1,349.80"}};
        ASSERT_EQ(table.Rows(), 4);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 6; ++c) EXPECT_EQ(table.TextMatrix(r, c), expected[r][c]);
        }
        // Only the five frequency columns are checked here; in this three-year table they are
        // widened to 1600.
        for (int c = 1; c < 6; ++c) EXPECT_EQ(table.ColWidth(c), 1600);
    });
    main().Amortise();
    // Exactly one modal form opened. Afterwards the register cursor stays on the same row but
    // moves to the Active column, the row text is unchanged and no unsaved-change flag is raised.
    EXPECT_EQ(desktop.modalForms, std::vector<QString>{QStringLiteral("frmAmortise")});
    EXPECT_EQ(Register().Row(), 2);
    EXPECT_EQ(Register().Col(), kActiveColumn);
    EXPECT_EQ(RegisterRow(2), deposit);
    EXPECT_EQ(program.DataChanged, kFalse);
}

TEST_F(GrowthWindowTest, AOneYearTableKeepsTheDesignWidths) {
    QStringList deposit = test::SampleDeposit(QStringLiteral("ACC-1"));
    // A term date of 01/01/2008 yields a single year row, 2009, so the table has a heading and one
    // line.
    deposit[kTermDateColumn] = QStringLiteral("01/01/2008");
    AddDeposit(deposit);
    Select(1, kInterestColumn);
    int designWidth = 0;
    desktop.OnModal(QStringLiteral("frmAmortise"), [&designWidth] {
        GridControl& table = Forms<frmAmortise>().GridAmortisation();
        ASSERT_EQ(table.Rows(), 2);
        EXPECT_EQ(table.TextMatrix(1, 0), QStringLiteral("2009"));
        EXPECT_EQ(table.TextMatrix(1, 1), QStringLiteral("$1,100.00"));
        designWidth = table.ColWidth(1);
    });
    main().Amortise();
    // With one year row the table keeps its design column widths instead of the 1600 used in the
    // multi-year case.
    EXPECT_NE(designWidth, 1600);
}

TEST_F(GrowthWindowTest, TextsThatDoNotReadNeverFailTheWindow) {
    QStringList odd = test::SampleDeposit(QStringLiteral("ODD"));
    // A rate that is only a point reads as no rate. The balance is given as plain digits rather
    // than money text.
    odd[kInterestColumn] = QStringLiteral(".");
    odd[kAccountBalanceColumn] = QStringLiteral("1000");
    AddDeposit(odd);
    QStringList undated = test::SampleDeposit(QStringLiteral("UNDATED"));
    // A year-first start date does not read as the register's day/month/year date.
    undated[kStartDateColumn] = QStringLiteral("2008-01-01");
    AddDeposit(undated);

    // Row 1 holds the unreadable rate. Four rows come back, and the last year's annual figure is
    // still 1,000.00.
    const std::vector<QStringList> flat = AmortiseRow(1);
    ASSERT_EQ(flat.size(), 4u);
    EXPECT_EQ(flat[3][1], QStringLiteral("$1,000.00"));
    // Without a readable start date, the table holds its heading and one row of six empty cells.
    const std::vector<QStringList> empty = AmortiseRow(2);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[1], QStringList(6, QString()));
    // The box count stays at one, so neither unreadable text raised a message box.
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

TEST_F(GrowthWindowTest, AmortiseRefusesWithoutADepositOfWholeYearsAndNoSaving) {
    const QString title = QStringLiteral("Amortise Term Deposit");
    const QString notSelected = QStringLiteral("A Term Deposit must be selected from the grid to amortise.");
    const QString notWhole = QStringLiteral("To Amortise the months and save each month value must be zero.");
    // Nothing in the register yet.
    desktop.AnswerBox();
    // With an empty register, the selection check refuses first.
    main().Amortise();
    EXPECT_EQ(desktop.boxes.back().text, notSelected);

    QStringList saving = test::SampleDeposit(QStringLiteral("SAVES"));
    // The saving column holds the money text "$0.00" and is still refused, so a zero written as
    // money text does not count as no saving.
    saving[kSaveEachMonthColumn] = QStringLiteral("$0.00");
    AddDeposit(saving);
    QStringList months = test::SampleDeposit(QStringLiteral("MONTHS"));
    months[kTermMonthsColumn] = QStringLiteral("3");
    AddDeposit(months);
    AddDeposit(test::SampleDeposit(QStringLiteral("WHOLE")));

    struct Case {
        int row;
        int col;
        int pointer;
        QString text;
    };
    // Rows 1 and 2 fail the whole-years check, and row 4 is the blank row kept after the last
    // deposit. Row 3 is a valid deposit, refused only because the mouse pointer shows the
    // hourglass.
    const Case cases[] = {
        {1, kInterestColumn, pointers::Normal, notWhole},
        {2, kInterestColumn, pointers::Normal, notWhole},
        {4, kInterestColumn, pointers::Normal, notSelected},     // the trailing blank row
        {3, kInterestColumn, pointers::Hourglass, notSelected},  // busy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Select(c.row, c.col);
        desktop.SetMousePointer(c.pointer);
        desktop.AnswerBox();
        main().Amortise();
        // The pointer is reset so that the next case starts from the normal cursor.
        desktop.SetMousePointer(pointers::Normal);
        EXPECT_EQ(desktop.boxes.back().text, c.text);
        EXPECT_EQ(desktop.boxes.back().title, title);
        EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Information);
    }
    // No case opened the window.
    EXPECT_TRUE(desktop.modalForms.empty());
}

}  // namespace
}  // namespace vantrelisk::termdeposit

/*
 * Tests the amortisation window that the lease register opens for its current row. Each test loads
 * the register through a scripted desktop, fills its grid and selects a row. It then runs Amortise
 * and checks the modal schedule window from inside the callback the desktop runs while that window
 * is shown. The fixture's Amortise helper sets the register's current cell, registers the
 * callback, runs the command, and afterwards checks that the window was shown and unloaded again.
 * The error cases take the same path and also check the message box the desktop recorded and where
 * the register's cursor was left.
 */
#include "lease/reports/frmamortise.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "lease/register/frmlease.h"
#include "lease/register/leasecolumns.h"
#include "lease/register/leaseprogram.h"
#include "lease/tables/tablefiles.h"
#include "register/leaserows.h"
#include "support/scripteddesktop.h"

namespace vantrelisk::lease {
namespace {

// $25,000 less $5,000 over 3 years at 7.5 % from 15 March 2005, with blanks around its keys.
QStringList ThreeYearLease() {
    // The lease and item numbers keep their surrounding blanks, so the first test can check that
    // the window's strip shows them trimmed ("L7" and "2").
    QStringList lease = test::SampleLease(QStringLiteral("  L7  "), QStringLiteral(" 2 "));
    lease[kTermYearsColumn] = QStringLiteral("3");
    lease[kTermMonthsColumn] = QStringLiteral("0");
    lease[kStartDateColumn] = QStringLiteral("15/03/2005");
    lease[kTermDateColumn] = QStringLiteral("15/03/2008");
    lease[kLeaseValueColumn] = QStringLiteral("$25,000.00");
    lease[kResidualValueColumn] = QStringLiteral("$5,000.00");
    lease[kInterestRateColumn] = QStringLiteral("7.5");
    lease[kMonthlyInstalmentColumn] = QStringLiteral("$653.37");
    return lease;
}

// The fixture holds one scripted desktop, the program and the register form; every test goes
// through the Amortise helper below.
class AmortiseTest : public ::testing::Test {
public:
    // The desktop is told to answer a box before Load because Load shows a start-up notice; later
    // counts of desktop.boxes include that one box.
    void SetUp() override {
        desktop.AnswerBox();  // the start-up notice
        main.Load();
    }

    // Writes the one-record period table into the program folder; the month given sets the first
    // month row of the schedule, as the first test checks with July.
    void FirstMonth(const char* month) {
        WriteSingleRecordTable(desktop.ProgramFolder().toStdString(),
                               PeriodRecord{.CompanyName = "Vantrelisk", .FirstMonth = month});
    }

    // Selects the register's row `row` at a non-empty cell and runs Amortise; `inWindow` runs while the
    // schedule is shown.
    void Amortise(int row, const std::function<void(frmAmortise&)>& inWindow) {
        main.Grid().SetRow(row);
        main.Grid().SetCol(kLeasedItemColumn);
        bool shown = false;
        // The callback must be registered before main.Amortise runs, because the window is modal
        // and can only be inspected while it is shown; `shown` proves the callback ran.
        desktop.OnModal(QStringLiteral("frmAmortise"), [&] {
            shown = true;
            frmAmortise& window = Forms<frmAmortise>();
            EXPECT_TRUE(window.Window()->isVisible());
            inWindow(window);
        });
        main.Amortise();
        EXPECT_TRUE(shown);
        // Once the modal call returns, the form must be unloaded again, so the next showing starts
        // from a fresh window.
        EXPECT_FALSE(Forms<frmAmortise>().Loaded());
    }

    // Members are initialised in declaration order, so the scripted desktop exists before the
    // program and the register form are constructed.
    test::ScriptedDesktop desktop;
    LeaseProgram program;
    frmLease& main = Forms<frmLease>();
};

TEST_F(AmortiseTest, ShowsTheCurrentLeaseAndItsScheduleAndLeavesTheRegisterOnItsResidualValue) {
    FirstMonth("July");
    test::SetLeases(main.Grid(), {test::SampleLease(QStringLiteral("A")), ThreeYearLease()});
    // The row is captured first so that the end of the test can show that Amortise left the
    // register's cells untouched.
    const QStringList before = test::RowCells(main.Grid(), 2);
    Amortise(2, [&](frmAmortise& window) {
        EXPECT_EQ(window.Caption(), QStringLiteral("Lease Amortisation"));
        EXPECT_EQ(window.ScaleWidth(), 9075);
        EXPECT_EQ(window.ScaleHeight(), 6720);

        GridControl& strip = window.Grid();
        // The strip's header row is the register's own header row.
        EXPECT_EQ(test::RowCells(strip, 0), test::RowCells(main.Grid(), 0));
        // The strip's lease row matches the register's row except that the lease and item numbers
        // have lost their blanks.
        QStringList copied = before;
        copied[kLeaseNumberColumn] = QStringLiteral("L7");
        copied[kItemNoColumn] = QStringLiteral("2");
        EXPECT_EQ(test::RowCells(strip, 1), copied);
        EXPECT_EQ(strip.ColWidth(kLeaseNumberColumn), 1800);
        EXPECT_EQ(strip.ColWidth(kItemNoColumn), 1800);
        EXPECT_EQ(strip.ColWidth(kLeasedItemColumn), 4300);
        EXPECT_EQ(strip.ColWidth(kAmortisationMethodColumn), 2000);
        EXPECT_EQ(strip.ColWidth(kActiveColumn), 800);

        GridControl& schedule = window.GridAmortisation();
        EXPECT_EQ(schedule.Rows(), 50);
        EXPECT_EQ(schedule.Cols(), 7);
        EXPECT_EQ(schedule.ColWidth(0), 800);
        EXPECT_EQ(schedule.ColWidth(1), 1600);
        for (int n = 2; n < 7; ++n) EXPECT_EQ(schedule.ColWidth(n), 1500);
        // With July as the first month, row 2 is July and row 34 is March. The year columns 2 to 6
        // run from 2004 / 2005 to 2008 / 2009, so the lease's term from March 2005 to March 2008
        // falls across five years.
        EXPECT_EQ(schedule.TextMatrix(2, 0), QStringLiteral("Jul"));
        EXPECT_EQ(schedule.TextMatrix(34, 0), QStringLiteral("Mar"));
        EXPECT_EQ(schedule.TextMatrix(48, 1), QStringLiteral("12th Instalment"));
        EXPECT_EQ(schedule.TextMatrix(0, 2), QStringLiteral("2004 / 2005"));
        EXPECT_EQ(schedule.TextMatrix(0, 6), QStringLiteral("2008 / 2009"));
        EXPECT_EQ(schedule.TextMatrix(33, 2), QStringLiteral("$25,000.00"));
        // $156.25 is one month's interest on $25,000 at 7.5 % a year: 25,000 × 0.075 / 12 =
        // 156.25.
        EXPECT_EQ(schedule.TextMatrix(34, 2), QStringLiteral("$156.25"));
        EXPECT_EQ(schedule.TextMatrix(1, 3), QStringLiteral("$22,992.80"));
        EXPECT_EQ(schedule.TextMatrix(33, 5), QStringLiteral("$5,000.18"));
        EXPECT_EQ(schedule.TextMatrix(37, 5), QString());
        EXPECT_EQ(schedule.Row(), 33);  // the last cell written
        EXPECT_EQ(schedule.Col(), 5);
    });
    EXPECT_EQ(desktop.boxes.size(), 1u);  // the start-up notice only
    EXPECT_EQ(main.Grid().Row(), 2);
    // Afterwards the register is on the same row but on the residual value column.
    EXPECT_EQ(main.Grid().Col(), kResidualValueColumn);
    EXPECT_EQ(test::RowCells(main.Grid(), 2), before);
    // Showing a schedule does not mark the register's data as changed.
    EXPECT_EQ(program.DataChanged, kFalse);
    EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
}

// No period table is written, so both showings lay out months from January. The second lease's
// shorter term gives 4 grid columns against the first's 7, so the grid is rebuilt for each
// showing.
TEST_F(AmortiseTest, EveryShowingComputesTheCurrentRowAgain) {
    QStringList other = ThreeYearLease();
    other[kStartDateColumn] = QStringLiteral("01/01/2006");
    other[kLeaseValueColumn] = QStringLiteral("$9,000.00");
    other[kTermYearsColumn] = QStringLiteral("0");
    test::SetLeases(main.Grid(), {ThreeYearLease(), other});
    Amortise(1, [](frmAmortise& window) {
        // With the January layout, the lease value lands in row 9 instead of row 33, where it
        // falls with July as the first month.
        EXPECT_EQ(window.GridAmortisation().TextMatrix(9, 2), QStringLiteral("$25,000.00"));
        EXPECT_EQ(window.GridAmortisation().Cols(), 7);
    });
    Amortise(2, [](frmAmortise& window) {
        EXPECT_EQ(window.GridAmortisation().TextMatrix(0, 2), QStringLiteral("2006 / 2007"));
        EXPECT_EQ(window.GridAmortisation().TextMatrix(1, 2), QStringLiteral("$9,000.00"));
        EXPECT_EQ(window.GridAmortisation().Cols(), 4);
        // The strip now holds the second lease, so the copied row also follows the current
        // register row.
        EXPECT_EQ(window.Grid().TextMatrix(1, kLeaseValueColumn), QStringLiteral("$9,000.00"));
    });
    // Period.cod was missing: created empty, and the schedule laid out from January.
    EXPECT_EQ(QFileInfo(desktop.Path(QStringLiteral("Period.cod"))).size(), 0);
}

TEST_F(AmortiseTest, AnErrorIsReportedAndTheWindowOpensWithWhatWasFilled) {
    // `arrange` edits the lease or the program folder, `check` runs while the window is shown, and
    // `registerColumn` is the column the register is expected to be left on after the error.
    struct Case {
        const char* name;
        std::function<void(AmortiseTest&, QStringList&)> arrange;
        std::function<void(frmAmortise&)> check;
        int registerColumn;
    };
    const Case cases[] = {
        {"a balance that never falls to the residual value",
         [](AmortiseTest&, QStringList& lease) {
             // With no years of term and no instalment, the schedule runs to its last row: the
             // check ties row 49 of the first year to row 1 of the next, and row 49 of that next
             // year is still filled.
             lease[kTermYearsColumn] = QStringLiteral("0");
             lease[kMonthlyInstalmentColumn] = QString();
         },
         [](frmAmortise& window) {
             GridControl& schedule = window.GridAmortisation();
             EXPECT_EQ(schedule.Cols(), 4);
             EXPECT_EQ(schedule.TextMatrix(1, 3), schedule.TextMatrix(49, 2));
             EXPECT_FALSE(schedule.TextMatrix(49, 3).isEmpty());
         },
         kMonthlyInstalmentColumn},
        {"a start date that is not a date",
         [](AmortiseTest&, QStringList& lease) { lease[kStartDateColumn] = QStringLiteral("2005-03-15"); },
         [](frmAmortise& window) {
             // A start date that does not parse gives 3 grid columns and no year heading; only the
             // row labels are filled.
             GridControl& schedule = window.GridAmortisation();
             EXPECT_EQ(schedule.Cols(), 3);
             EXPECT_EQ(schedule.TextMatrix(2, 1), QStringLiteral("1st Months Interest"));
             EXPECT_EQ(schedule.TextMatrix(0, 2), QString());
         },
         kStartDateColumn},
        {"a Period.cod that cannot be read",
         [](AmortiseTest& t, QStringList&) {
             // The file is replaced by a folder of the same name, so it exists but cannot be read
             // as a table.
             QFile::remove(t.desktop.Path(QStringLiteral("Period.cod")));
             QDir(t.desktop.ProgramFolder()).mkdir(QStringLiteral("Period.cod"));
         },
         [](frmAmortise& window) {
             EXPECT_EQ(window.Grid().TextMatrix(1, kLeaseNumberColumn), QStringLiteral("L7"));
             EXPECT_EQ(window.GridAmortisation().TextMatrix(2, 1), QString());
         },
         kActiveColumn},
    };
    // The cases share one fixture: each one sets the register to its single lease and queues an
    // answer for the error box before running Amortise.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lease = ThreeYearLease();
        c.arrange(*this, lease);
        test::SetLeases(main.Grid(), {lease});
        desktop.AnswerBox();
        Amortise(1, c.check);
        // The last box recorded is the error box, shown after the window has closed or alongside
        // it.
        const test::ShownBox& box = desktop.boxes.back();
        EXPECT_EQ(box.text, QStringLiteral("An Amortisation error."));
        EXPECT_EQ(box.title, QStringLiteral("Amortise Error"));
        EXPECT_EQ(box.icon, MsgIcon::Critical);
        EXPECT_EQ(box.buttons, MsgButtons::OK);
        // The register's column after the error differs by case, which shows how far the work got
        // before the failure.
        EXPECT_EQ(main.Grid().Col(), c.registerColumn);
        EXPECT_EQ(main.Grid().Row(), 1);
        EXPECT_EQ(test::RowCells(main.Grid(), 1), lease);
        EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
    }
}

}  // namespace
}  // namespace vantrelisk::lease

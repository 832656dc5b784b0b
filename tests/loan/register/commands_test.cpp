/*
 * Tests the loan register's Edit, New and Search commands by capturing what the details form holds
 * when it opens. ExpectDetails registers a script for the modal details form that snapshots its
 * state and then cancels. The snapshot covers the nine text boxes, the repayment frequency, the
 * highlighted cells of the fifteen-cell frequency grid, the active option and the mouse pointer.
 * The test reads the snapshot through the returned optional once the command returns. Search
 * drives the search dialog by typing a code and pressing Enter, which leads to the edit of the
 * matching row.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <optional>

#include "loan/register/frmsearch.h"
#include "register/loandetails_fixture.h"

namespace vantrelisk::loan::test {
namespace {

class LoanCommandsTest : public LoanDetailsFixture {
protected:
    // The same frmSearch instance the commands show, so the scripts below can reach its controls.
    frmSearch& search = Forms<frmSearch>();

    // What the details form held when it was shown.
    struct Shown {
        QStringList boxes;
        int frequency = 0;
        QList<int> markedCells;
        bool active = true;
        // Holds a pointers value, compared with pointers::Hourglass and pointers::Normal.
        int pointer = 0;
    };

    // Registers a script that records the details form as shown and cancels it.
    std::optional<Shown>& ExpectDetails() {
        // Cleared first so that a details form which never opens leaves the optional empty and the
        // ASSERT_TRUE fails.
        shown_.reset();
        desktop.OnModal(QStringLiteral("frmLoanDetails"), [this] {
            Shown shown;
            for (int k = 0; k < 9; ++k) shown.boxes << form().txtLoanRec(k).Text();
            shown.frequency = program.RepaymentFrequency;
            for (int k = 0; k < 15; ++k) {
                // Three cells per frequency, so frequency f marks cells 3(f-1) to 3(f-1)+2;
                // Monthly, 4, marks 9, 10 and 11.
                if (form().Cel(k).BackColor() == colours::Highlight) shown.markedCells << k;
            }
            shown.active = form().OptYes().Value();
            shown.pointer = desktop.MousePointer();
            shown_ = shown;
            form().cmdCancel_Click();
        });
        return shown_;
    }

    // Shows the search dialog, types the code and presses Enter (OK is the default button).
    void Search(const QString& code) {
        // Capturing by reference works because the script runs inside ShowModal below, before
        // Search returns.
        desktop.OnModal(QStringLiteral("frmSearch"), [&] {
            search.txtMorgageCode().SetFocus();
            QTest::keyClicks(&search.txtMorgageCode(), code);
            QTest::keyClick(&search.txtMorgageCode(), Qt::Key_Return);
            EXPECT_FALSE(search.Loaded());
        });
        search.ShowModal();
    }

private:
    std::optional<Shown> shown_;
};

TEST_F(LoanCommandsTest, EditCopiesTheRowAndChoosesItsFrequency) {
    struct Case {
        const char* time;
        const char* active;
        int frequency;
        bool yes;
    };
    const Case cases[] = {{"Weekly", "Yes", 1, true},     {"Fortnightly", "No", 2, false},
                          {"Bi Monthly", "No ", 3, true}, {"Monthly", "Yes", 4, true},
                          {"Quarterly", "Yes", 5, true},  {"quarterly", "Yes", 4, true}};
    for (const Case& c : cases) {
        QStringList loan = SampleLoan(QStringLiteral("CAR"), QString::fromLatin1(c.active));
        loan[kRepaymentTimeColumn] = QString::fromLatin1(c.time);
        SetLoans(Register(), {SampleLoan(QStringLiteral("BOAT")), loan});
        // Row 0 is the header, so row 2 is the CAR loan.
        Register().SetRow(2);
        auto& shown = ExpectDetails();
        main().EditLoan();
        ASSERT_TRUE(shown) << c.time;
        EXPECT_EQ(shown->boxes, (QStringList{"900", "3", "40", "6", "360", "60", "5", "540", "CAR"}));
        EXPECT_EQ(shown->frequency, c.frequency) << c.time;
        const int row = c.frequency - 1;
        EXPECT_EQ(shown->markedCells, (QList<int>{3 * row, 3 * row + 1, 3 * row + 2})) << c.time;
        EXPECT_EQ(shown->active, c.yes) << c.time;
    }
}

TEST_F(LoanCommandsTest, EditOnTheHeaderRowAndNewOpenAnEmptyMonthlyForm) {
    SetLoans(Register(), {SampleLoan(QStringLiteral("CAR"))});
    Register().SetRow(0);
    for (bool edit : {true, false}) {
        // Set to Weekly first, so the expected 4 proves both commands reset the frequency to
        // Monthly.
        program.RepaymentFrequency = 1;
        desktop.SetMousePointer(pointers::Hourglass);  // neither command tests the pointer
        auto& shown = ExpectDetails();
        edit ? main().EditLoan() : main().NewLoan();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->boxes, (QStringList{"", "", "", "0", "", "", "0", "", ""}));
        EXPECT_EQ(shown->frequency, 4);
        EXPECT_EQ(shown->markedCells, (QList<int>{9, 10, 11}));
        EXPECT_TRUE(shown->active);
        desktop.SetMousePointer(pointers::Normal);
    }
}

TEST_F(LoanCommandsTest, SearchFindsTheCodeInAnyCaseAndEditsItUnderTheHourglass) {
    SetLoans(Register(), {SampleLoan(QStringLiteral("CAR")), SampleLoan(QStringLiteral("HOME1")),
                          SampleLoan(QStringLiteral("home1"))});
    std::optional<int> editedRow;
    int pointer = -1;
    desktop.OnModal(QStringLiteral("frmLoanDetails"), [&] {
        editedRow = Register().Row();
        pointer = desktop.MousePointer();
        form().cmdCancel_Click();
    });
    Search(QStringLiteral("  Home1 "));
    // Row 2 is HOME1: the search trims the blanks, ignores case and stops at the first match,
    // before home1 in row 3.
    EXPECT_EQ(editedRow, 2);
    EXPECT_EQ(pointer, pointers::Hourglass);
    EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(LoanCommandsTest, SearchWithoutAMatchSaysSoAndLeavesTheTrailingRow) {
    SetLoans(Register(), {SampleLoan(QStringLiteral("CAR"))});
    desktop.AnswerBox();
    Search(QStringLiteral("VAN"));
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("No Loan Found"));
    EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Loan Search."));
    EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Question);
    // Row 2 is the trailing empty row after CAR.
    EXPECT_EQ(Register().Row(), 2);
}

TEST_F(LoanCommandsTest, SearchWithAnEmptyBoxOrRegisterLeavesTheGridOnTheHeaders) {
    SetLoans(Register(), {SampleLoan(QStringLiteral("CAR"))});
    Register().SetRow(1);
    Search(QStringLiteral("   "));
    // Blanks alone, and then an empty register, both move the register back to the header row.
    EXPECT_EQ(Register().Row(), 0);
    SetLoans(Register(), {});
    Register().SetRow(1);
    Search(QStringLiteral("CAR"));
    EXPECT_EQ(Register().Row(), 0);
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(LoanCommandsTest, TheSearchDialogHasOneCodeBoxWithoutFocusColouring) {
    desktop.OnModal(QStringLiteral("frmSearch"), [&] {
        EXPECT_EQ(search.lblMorgageCode().Caption(), QStringLiteral("&Morgage Code"));
        EXPECT_EQ(search.txtMorgageCode().MaxLength(), 15);
        EXPECT_TRUE(search.cmdOK().Default());
        EXPECT_EQ(search.ScaleWidth(), 5715);
        search.txtMorgageCode().SetFocus();
        EXPECT_EQ(search.txtMorgageCode().BackColor(), colours::WindowBackground);
        search.cmdCancel_Click();
    });
    search.ShowModal();
}

}  // namespace
}  // namespace vantrelisk::loan::test

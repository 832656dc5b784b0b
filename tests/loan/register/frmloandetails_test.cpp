/*
 * Drives the loan details form through key clicks, mouse clicks and direct calls to its button
 * handlers. It checks the form's boxes, its fifteen repayment cells, the message boxes the
 * scripted desktop records, and the register grid in the main loan window. LoanDetailsTest covers
 * the form alone: design values, tab order, key filters, the variable and fixed split, and the
 * choice of a repayment row. LoanOkTest checks what OK writes into the register and when it asks
 * or refuses, and LoanQueryTest checks which register rows Query keeps for a code or an example.
 * Where a message box is expected, desktop.AnswerBox is called before the action that shows it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "register/loandetails_fixture.h"
#include "shared/forms/program.h"

namespace vantrelisk::loan::test {
namespace {

// Adds nothing to the fixture; it names the suite for the form's own behaviour, apart from OK and
// Query.
class LoanDetailsTest : public LoanDetailsFixture {};

// Captions of the fifteen repayment cells for the worked loan, three per row from Weekly to
// Quarterly: installment, yearly payment, and the rise in yearly payment over the row above, which
// the weekly row lacks. For example, the monthly difference $0.33 is $325.63 less $325.30.
const QStringList kWorkedTable = {"$6.24",   "$325.12", "",        "$12.48",  "$325.27",
                                  "$0.15",   "$13.55",  "$325.30", "$0.03",   "$27.14",
                                  "$325.63", "$0.33",   "$81.74",  "$326.98", "$1.35"};

// Showing the form, before any key is typed, must give the design caption, client size and
// contents.
TEST_F(LoanDetailsTest, LoadsAtItsDesignValuesWithTheFocusOnTheCode) {
    form().Show();
    frmLoanDetails& f = form();
    EXPECT_EQ(f.Caption(), QStringLiteral("Vantrelisk Information Technology - Loan Details"));
    EXPECT_EQ(f.ScaleWidth(), 9315);
    EXPECT_EQ(f.ScaleHeight(), 6480);
    // The form is centred across the scripted desktop's screen width.
    EXPECT_EQ(f.Left(), (desktop.screenWidth - f.Width()) / 2);
    // The loan code, box 8, takes the focus on activation although its index is the last.
    EXPECT_TRUE(Box(8).hasFocus());
    // Maximum lengths by box index: principal 0, term 1, variable share 2, variable rate 3,
    // variable amount 4, fixed share 5, fixed rate 6, fixed amount 7, code 8.
    const int maxLengths[] = {15, 6, 6, 6, 15, 6, 6, 15, 15};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(Box(k).MaxLength(), maxLengths[k]) << k;
        // Only the two rate boxes, 3 and 6, start at zero; every other box starts empty.
        EXPECT_EQ(Box(k).Text(), k == 3 || k == 6 ? QStringLiteral("0") : QString()) << k;
    }
    const char* heads[] = {"Time",        "Installment", "Yearly Payment", "Difference", "Weekly",
                           "Fortnightly", "Bi Monthly",  "Monthly",        "Quaterly"};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(f.Gridf(k).Caption(), QString::fromLatin1(heads[k]));
    EXPECT_TRUE(f.Gridf(0).font().bold());
    EXPECT_TRUE(f.lblTitle().font().bold());
    // No cell is filled until all eight split boxes hold values.
    EXPECT_EQ(Cells(), QStringList(15, QString()));
    EXPECT_TRUE(f.OptYes().Value());
    // No button is the form's default or cancel button, so Enter and Escape typed in a box are
    // left to the boxes.
    for (CommandButton* button : {&f.cmdQuery(), &f.cmdOK(), &f.cmdCancel()}) {
        EXPECT_FALSE(button->Default());
        EXPECT_FALSE(button->Cancel());
    }
}

TEST_F(LoanDetailsTest, TabOrderAndLabelAccessKeys) {
    form().Show();
    frmLoanDetails& f = form();
    // The expected focus order: the code, principal and term, then the variable share, amount and
    // rate, then the fixed share, amount and rate, then the active options, then the buttons.
    const std::vector<QWidget*> order = {&Box(8),    &Box(0),       &Box(1),    &Box(2),       &Box(4),
                                         &Box(3),    &Box(5),       &Box(7),    &Box(6),       &f.OptYes(),
                                         &f.OptNo(), &f.cmdQuery(), &f.cmdOK(), &f.cmdCancel()};
    std::vector<QWidget*> chain;
    QWidget* widget = order.front();
    // Walks the whole focus chain once from the code box and keeps only the listed widgets, so
    // labels and cells lying between them do not count against the order.
    do {
        if (std::find(order.begin(), order.end(), widget) != order.end()) chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != order.front());
    EXPECT_EQ(chain, order);
    // Label 3 "P&rincipal $" stands before box 4, label 1 "&Term" before box 1.
    QTest::keyClick(f.Window(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(Box(4).hasFocus());
    QTest::keyClick(f.Window(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(Box(1).hasFocus());
}

// Typing with Enter after each box moves the focus through boxes 0 to 7 by index and then back to
// the code, while the split fills the boxes that were typed empty.
TEST_F(LoanDetailsTest, TheWorkedLoanTypedWithEnterFillsTheSplitAndTable) {
    TypeWorkedLoan(QStringLiteral("HOME1"));
    EXPECT_TRUE(Box(8).hasFocus());
    // Boxes 4, 5 and 7 were typed empty: 40 % of 900 gives 360, 100 less 40 gives 60, and 900 less
    // 360 gives 540.
    const QStringList boxes = {"900", "3", "40", "6", "360", "60", "5", "540"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Box(k).Text(), boxes[k]) << k;
    EXPECT_EQ(Cells(), kWorkedTable);
    // No message box was shown on the way.
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(LoanDetailsTest, ClearingABoxEmptiesTheTableAtTheNextKeyRelease) {
    TypeWorkedLoan(QStringLiteral("HOME1"));
    Box(1).SetFocus();
    // Backspace leaves the term box empty, which clears every cell; typing 3 again refills them.
    QTest::keyClick(&Box(1), Qt::Key_Backspace);
    EXPECT_EQ(Cells(), QStringList(15, QString()));
    Keys(QStringLiteral("3"));
    EXPECT_EQ(Cells(), kWorkedTable);
}

// Each key is kept or refused according to the text it would make; a refused key leaves the text
// as it was, and later keys are still tried.
TEST_F(LoanDetailsTest, KeyFiltersRefuseDigitByDigit) {
    form().Show();
    Box(0).SetFocus();
    Keys(QStringLiteral("900"));
    Box(4).SetFocus();
    // With a principal of 900 the variable amount cannot exceed it: the final 1 would make 901, so
    // 90 stays.
    Keys(QStringLiteral("901"));
    EXPECT_EQ(Box(4).Text(), QStringLiteral("90"));
    Box(1).SetFocus();
    // The term refuses a leading 0 and anything over 100: the first 0 is dropped, 1 and 0 make 10,
    // and the last 1 would make 101.
    Keys(QStringLiteral("0101"));
    EXPECT_EQ(Box(1).Text(), QStringLiteral("10"));
    Box(2).SetFocus();
    // A second decimal point and a letter are both refused in a share.
    Keys(QStringLiteral("1.5.a"));
    EXPECT_EQ(Box(2).Text(), QStringLiteral("1.5"));
    Box(5).SetFocus();  // "98.5" from the split, selected on gaining the focus
    ASSERT_EQ(Box(5).SelLength(), 4);
    // The point would replace the selected 98.5 with a lone point, which is refused.
    Keys(QStringLiteral("."));
    EXPECT_EQ(Box(5).Text(), QStringLiteral("98.5"));
    Box(8).SetFocus();
    // The code box takes any characters.
    Keys(QStringLiteral("ab.c-1"));
    EXPECT_EQ(Box(8).Text(), QStringLiteral("ab.c-1"));
}

// A variable amount of 300 out of 900 gives a share of 300 / 900 = 33.333 to three decimals, a
// fixed share of 66.667 and a fixed amount of 900 less 300.
TEST_F(LoanDetailsTest, AVariableAmountSetsBothSharesWithThreeDecimals) {
    form().Show();
    Box(0).SetFocus();
    Keys(QStringLiteral("900"));
    Box(4).SetFocus();
    Keys(QStringLiteral("300"));
    EXPECT_EQ(Box(2).Text(), QStringLiteral("33.333"));
    EXPECT_EQ(Box(5).Text(), QStringLiteral("66.667"));
    EXPECT_EQ(Box(7).Text(), QStringLiteral("600"));
}

// Leaving the principal shows 1000.125 as 1000.12 and moves the highlight colour to the box that
// gains the focus.
TEST_F(LoanDetailsTest, LeavingTheAmountsShowsThemRoundedAfterTheSplitUsedThemAsTyped) {
    form().Show();
    Box(0).SetFocus();
    Keys(QStringLiteral("1000.125"));
    Box(2).SetFocus();
    EXPECT_EQ(Box(0).Text(), QStringLiteral("1000.12"));
    EXPECT_EQ(Box(0).BackColor(), colours::WindowBackground);
    EXPECT_EQ(Box(2).BackColor(), colours::LightCyan);
    Keys(QStringLiteral("50"));
    // A share of 50 then gives half the principal, 500.0625, shown to two decimals.
    EXPECT_EQ(Box(4).Text(), QStringLiteral("500.06"));
}

// A rate of a lone point makes the repayment calculation fail; the form reports it and keeps the
// cells it had.
TEST_F(LoanDetailsTest, ALonePointInARateShowsTheRepaymentError) {
    TypeWorkedLoan(QStringLiteral("HOME1"));
    // Readies an answer for the message box the point brings up.
    desktop.AnswerBox();
    Box(3).SetFocus();
    QTest::keyClick(&Box(3), Qt::Key_Period);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("Unexpected error in loan repayment calculation"));
    EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Loan Details"));
    EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(Cells(), kWorkedTable);
}

// Clicking a cell marks the whole row it belongs to and sets the repayment frequency from that
// row.
TEST_F(LoanDetailsTest, ACellClickChoosesItsRow) {
    form().Show();
    frmLoanDetails& f = form();
    // Row 3 is marked first, so the click must also clear the earlier mark.
    f.MarkRow(3);
    // Cell 13 lies in row 13 / 3 = 4, the quarterly row made of cells 12 to 14.
    QTest::mouseClick(&f.Cel(13), Qt::LeftButton);
    EXPECT_EQ(program.RepaymentFrequency, 5);
    for (int k = 0; k < 15; ++k) {
        const bool marked = k >= 12;
        EXPECT_EQ(f.Cel(k).BackColor(), marked ? colours::Highlight : colours::WindowBackground) << k;
        EXPECT_EQ(f.Cel(k).ForeColor(), marked ? colours::HighlightText : colours::ButtonText) << k;
    }
}

// Clicking a box's label cuts the box's text at its caret.
TEST_F(LoanDetailsTest, ALabelClickCutsAnOverlongValueAtTheCaret) {
    form().Show();
    Box(0).SetText(QStringLiteral("123456789012"));
    // With the caret after four characters, the text becomes 1234.
    Box(0).SetSelStart(4);
    QTest::mouseClick(&form().lblLoanRec(0), Qt::LeftButton);
    EXPECT_EQ(Box(0).Text(), QStringLiteral("1234"));
    Box(4).SetText(QStringLiteral("123456789"));
    Box(4).SetSelStart(2);
    QTest::mouseClick(&form().lblLoanRec(4), Qt::LeftButton);  // label 4 acts on box 4, not the box beside it
    EXPECT_EQ(Box(4).Text(), QStringLiteral("12"));
}

// Tests the OK button, which writes the form's values into the main window's register.
class LoanOkTest : public LoanDetailsFixture {};

TEST_F(LoanOkTest, ANewCodeIsWrittenBeforeTheTrailingRowWithTheChosenRowsFigures) {
    // One loan, CAR, in row 1, followed by the trailing blank row.
    SetLoans(Register(), {SampleLoan(QStringLiteral("CAR"))});
    // The code is typed with spaces around it; the register row receives it trimmed.
    TypeWorkedLoan(QStringLiteral(" HOME1 "));
    // Choosing the quarterly row makes the new register row record Quarterly with $81.74 and
    // $326.98 from cells 12 and 13.
    QTest::mouseClick(&form().Cel(12), Qt::LeftButton);
    form().OptNo().SetValue(true);
    form().cmdOK_Click();
    // OK closes the form once the loan is written.
    EXPECT_FALSE(form().Loaded());
    // Row 0, CAR, the new loan, and the trailing blank row.
    EXPECT_EQ(Register().Rows(), 4);
    EXPECT_EQ(RowCells(Register(), 2), (QStringList{"HOME1", "900", "3", "40", "6", "360", "60", "5", "540",
                                                    "Quarterly", "$81.74", "$326.98", "No"}));
    EXPECT_EQ(RowCells(Register(), 3), QStringList(13, QString()));
    // Writing marks the program's data as changed.
    EXPECT_EQ(program.DataChanged, kTrue);
}

// An existing code asks before it is overwritten; the match is case-sensitive, so car is added as
// a new loan without a question.
TEST_F(LoanOkTest, AnExistingCodeAsksBeforeWritingOverIt) {
    struct Case {
        const char* code;
        MsgAnswer answer;
        QStringList codes;
        bool asked;
    };
    const Case cases[] = {{"CAR", MsgAnswer::Yes, {"CAR", "BOAT", ""}, true},
                          {"CAR", MsgAnswer::No, {"CAR", "BOAT", ""}, true},
                          {"car", MsgAnswer::OK, {"CAR", "BOAT", "car", ""}, false}};
    for (const Case& c : cases) {
        SetLoans(Register(), {SampleLoan(QStringLiteral("CAR")), SampleLoan(QStringLiteral("BOAT"))});
        desktop.boxes.clear();
        program.DataChanged = kFalse;
        form().Show();
        Box(8).SetText(QString::fromLatin1(c.code));
        // Every split box gets 1, so an overwrite shows in the principal of row 1.
        for (int k = 0; k < 8; ++k) Box(k).SetText(QStringLiteral("1"));
        // An answer is queued only where a question is expected.
        if (c.asked) desktop.AnswerBox(c.answer);
        form().cmdOK_Click();
        EXPECT_EQ(Codes(Register()), c.codes) << c.code;
        if (c.asked) {
            ASSERT_EQ(desktop.boxes.size(), 1u);
            EXPECT_EQ(desktop.boxes[0].text,
                      QStringLiteral(
                          "This loan description already exists. Modify the existing loan by over writing?"));
            EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Over Write"));
        }
        // No leaves the form open and leaves the register and the changed flag as they were;
        // Cancel then closes the form before the next case.
        if (c.answer == MsgAnswer::No) {
            EXPECT_TRUE(form().Loaded());
            EXPECT_EQ(program.DataChanged, kFalse);
            EXPECT_EQ(Register().TextMatrix(1, 1), QStringLiteral("900"));
            form().cmdCancel_Click();
        } else if (c.answer == MsgAnswer::Yes) {
            // Yes overwrites row 1 in place, so the codes keep their order and no row is added.
            EXPECT_EQ(Register().TextMatrix(1, 1), QStringLiteral("1"));
        }
    }
}

// OK refuses a blank code or any empty split box with a message, leaves the form loaded, and
// writes nothing.
TEST_F(LoanOkTest, EmptyBoxesAreRefusedWithTheFormLeftOpen) {
    struct Case {
        const char* code;
        int emptied;
        const char* message;
    };
    const Case cases[] = {
        {" ", -1, "Loan description must be entered."},
        {"HOME1", 7,
         "All fields must have a value. Place a zreo where no value is required. Click option Loan Active."},
        {"HOME1", 3,
         "All fields must have a value. Place a zreo where no value is required. Click option Loan Active."}};
    for (const Case& c : cases) {
        desktop.boxes.clear();
        form().Show();
        Box(8).SetText(QString::fromLatin1(c.code));
        // Every box except the emptied one holds 0, which counts as a value; an index of -1
        // empties none.
        for (int k = 0; k < 8; ++k) Box(k).SetText(k == c.emptied ? QString() : QStringLiteral("0"));
        desktop.AnswerBox();
        form().cmdOK_Click();
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::None);
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Vantrelisk Information Technology Loan"));
        EXPECT_TRUE(form().Loaded());
        // The focus goes to the code box when the code is blank and to box 7 otherwise, even when
        // box 3 was the empty one.
        EXPECT_TRUE(Box(c.emptied < 0 ? 8 : 7).hasFocus());
        // The register still holds only row 0 and its blank row.
        EXPECT_EQ(Register().Rows(), 2);
        form().cmdCancel_Click();
    }
}

// Tests the Query button, which filters the main window's register by the form's values.
class LoanQueryTest : public LoanDetailsFixture {
protected:
    // Three loans: CAR active, BOAT inactive with a term of 5, and a long code active with a term
    // of 15.
    void ThreeLoans() {
        QStringList boat = SampleLoan(QStringLiteral("BOAT"), QStringLiteral("No"));
        boat[2] = QStringLiteral("5");
        QStringList shed = SampleLoan(QStringLiteral("Shed loan 15 ch+"));
        shed[2] = QStringLiteral("15");
        SetLoans(Register(), {SampleLoan(QStringLiteral("CAR")), boat, shed});
        // A file name is set so that each test can see whether Query clears it.
        Forms<frmLoan>().DlgOpen().SetFileName(QStringLiteral("/tmp/loans.loa"));
    }
    // Clears all nine boxes, fills the given ones, picks the active or inactive option and clicks
    // Query; the form closes whether or not anything matches.
    void Query(const std::vector<std::pair<int, const char*>>& boxes, bool active = true) {
        form().Show();
        for (int k = 0; k < 9; ++k) Box(k).SetText(QString());
        for (const auto& [box, text] : boxes) Box(box).SetText(QString::fromLatin1(text));
        (active ? form().OptYes() : form().OptNo()).SetValue(true);
        form().cmdQuery_Click();
        EXPECT_FALSE(form().Loaded());
    }
};

// A code search ignores case and surrounding spaces, and replaces the register with the found
// loan, which no longer belongs to the open file.
TEST_F(LoanQueryTest, ACodeInAnyCaseMakesAnUntitledRegisterOfThatLoanCutAtTheFieldWidths) {
    ThreeLoans();
    // An over-long active value, which the search cuts to the column's width.
    Register().SetTextMatrix(3, 12, QStringLiteral("Yes!"));
    Query({{8, " shed LOAN 15 CH+ "}});
    EXPECT_EQ(Register().Rows(), 3);
    // The stored code is cut to 15 characters, the code box's maximum length, and Yes! is cut to
    // Yes.
    QStringList expected = SampleLoan(QStringLiteral("Shed loan 15 ch"));
    expected[2] = QStringLiteral("15");
    expected[12] = QStringLiteral("Yes");
    EXPECT_EQ(RowCells(Register(), 1), expected);
    EXPECT_EQ(RowCells(Register(), 2), QStringList(13, QString()));
    // The file name is cleared, the caption says Untitled, and the register counts as changed.
    EXPECT_EQ(Forms<frmLoan>().DlgOpen().FileName(), QString());
    EXPECT_EQ(Forms<frmLoan>().Caption(),
              QStringLiteral("Vantrelisk Information Technology Loan - Untitled"));
    EXPECT_EQ(program.DataChanged, kTrue);
}

// A code with no match shows a question-mark box and leaves the register and the changed flag
// untouched.
TEST_F(LoanQueryTest, AnUnknownCodeLeavesTheRegister) {
    ThreeLoans();
    desktop.AnswerBox();
    Query({{8, "VAN"}});
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("No Loan Found"));
    EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Loan Search."));
    EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(Codes(Register()), (QStringList{"CAR", "BOAT", "Shed loan 15 ch+", ""}));
    EXPECT_EQ(program.DataChanged, kFalse);
}

// Without a code, the filled boxes and the active option act as an example, and the matching rows
// stay in their order.
TEST_F(LoanQueryTest, AnExampleKeepsTheMatchingRowsInOrder) {
    struct Case {
        std::vector<std::pair<int, const char*>> boxes;
        bool active;
        QStringList codes;
    };
    // Empty boxes keep every loan of the chosen activity. As these cases show, a term of 5 keeps
    // the term of 15 and a principal of 90 keeps 900, while a term of 7 keeps none.
    const std::vector<Case> cases = {
        {{}, true, {"CAR", "Shed loan 15 ch+", ""}},
        {{}, false, {"BOAT", ""}},
        {{{1, " 5 "}}, true, {"Shed loan 15 ch+", ""}},
        {{{0, "90"}, {3, "6"}, {6, "5"}}, true, {"CAR", "Shed loan 15 ch+", ""}},
        {{{1, "7"}}, true, {""}},
    };
    for (const Case& c : cases) {
        ThreeLoans();
        Query(c.boxes, c.active);
        EXPECT_EQ(Codes(Register()), c.codes);
        // An example search keeps the file name and the changed flag, and leaves the hidden query
        // grid with only row 0 and a blank row.
        EXPECT_EQ(Forms<frmLoan>().DlgOpen().FileName(), QStringLiteral("/tmp/loans.loa"));
        EXPECT_EQ(program.DataChanged, kFalse);
        GridControl& query = Forms<frmLoan>().GridQuery();
        EXPECT_FALSE(query.Visible());
        EXPECT_EQ(query.Rows(), 2);
        EXPECT_EQ(RowCells(query, 1), QStringList(13, QString()));
    }
}

// Query on a register with no loans leaves only row 0 and the blank row.
TEST_F(LoanQueryTest, AnExampleOnAnEmptyRegisterLeavesItEmpty) {
    Query({});
    EXPECT_EQ(Register().Rows(), 2);
    EXPECT_EQ(RowCells(Register(), 1), QStringList(13, QString()));
}

}  // namespace
}  // namespace vantrelisk::loan::test

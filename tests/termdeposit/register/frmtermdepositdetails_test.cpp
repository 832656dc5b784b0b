/*
 * Tests the term deposit entry form, which both adds new deposits and edits the register row
 * chosen in the main window. Key filters, focus handlers and access keys are driven by real key
 * presses and clicks; elsewhere values are set directly. After each change the form recomputes a
 * future value and a term date from the balance, interest, years, optional months and optional
 * monthly saving. cmdAdd_Click checks the entries, asks before overwriting an existing account,
 * and writes the row into the register followed by a blank row. Today in the fixture is
 * 29/02/2008, which exercises month-end clipping.
 */
#include "termdeposit/register/frmtermdepositdetails.h"

#include <gtest/gtest.h>

#include <QTest>

#include "register/termdeposit_fixture.h"
#include "shared/forms/program.h"
#include "support/formlayout.h"

namespace vantrelisk::termdeposit {
namespace {

using Box = TextBox& (frmTermDepositDetails::*)();

// Box names a text-box getter by member pointer so that case tables can pick a box; (f.*box)()
// fetches that box on the live form.
class TermDepositDetailsTest : public test::TermDepositFixture {
protected:
    frmTermDepositDetails& form() { return Forms<frmTermDepositDetails>(); }

    static void Type(TextBox& box, const QString& keys) {
        // The focus is set first because gaining focus selects the whole text, so the keys replace
        // what the box held instead of appending to it.
        box.SetFocus();
        QTest::keyClicks(&box, keys);
    }

    // Every entry filled as a person would type it, the focus left in the balance box.
    void TypeDeposit(const QString& account) {
        frmTermDepositDetails& f = form();
        Type(f.txtAccountNumber(), account);
        Type(f.txtInterest(), QStringLiteral("6"));
        Type(f.txtTermYears(), QStringLiteral("1"));
        // The balance is typed last, so the focus stays in a money box and the typed "1000" is not
        // yet turned into money text.
        Type(f.txtAccountBalance(), QStringLiteral("1000"));
    }
};

TEST_F(TermDepositDetailsTest, LoadsAtItsDesignValuesWithTodaysTermDateAndNoValue) {
    form().Show();
    frmTermDepositDetails& f = form();
    EXPECT_EQ(f.Caption(), QStringLiteral("Vantrelisk Information Technology Term Deposit Details"));
    EXPECT_EQ(f.ScaleWidth(), 9045);
    EXPECT_EQ(f.ScaleHeight(), 5325);
    // The form is centred on the screen using whole-number division of the spare width and height.
    EXPECT_EQ(f.Left(), (desktop.screenWidth - f.Width()) / 2);
    EXPECT_EQ(f.Top(), (desktop.screenHeight - f.Height()) / 2);

    // The start date is today, and with no years entered the term date equals it.
    EXPECT_EQ(f.DTPicStartDate().Value(), (Date{2008, 2, 29}));
    EXPECT_EQ(f.lblTermDate().Caption(), QStringLiteral("29/02/2008"));
    EXPECT_EQ(f.lblFutureValue().Caption(), QStringLiteral("$0.00"));
    // Saving and months start at "0", disabled and greyed until their check boxes switch them on.
    for (TextBox* optional : {&f.txtSaveEachMonth(), &f.txtTermMonths()}) {
        EXPECT_EQ(optional->Text(), QStringLiteral("0"));
        EXPECT_FALSE(optional->Enabled());
        EXPECT_EQ(optional->BackColor(), colours::ButtonFace);
    }
    for (CheckBox* check : {&f.ckSaveMonthOnOff(), &f.ckMonthsOnOff()}) {
        EXPECT_EQ(check->Value(), 0);
        EXPECT_EQ(check->Caption(), QStringLiteral("&Off"));
    }
    EXPECT_TRUE(f.OptYes().Value());
    // Add is the default button, which the Enter key test further down relies on.
    EXPECT_TRUE(f.cmdAdd().Default());
    EXPECT_FALSE(f.cmdCancel().Cancel());

    // These are the maximum lengths per box: years and months take two characters, interest seven.
    const std::pair<Box, int> limits[] = {
        {&frmTermDepositDetails::txtAccountNumber, 20}, {&frmTermDepositDetails::txtSaveEachMonth, 15},
        {&frmTermDepositDetails::txtInterest, 7},       {&frmTermDepositDetails::txtTermYears, 2},
        {&frmTermDepositDetails::txtTermMonths, 2},     {&frmTermDepositDetails::txtAccountBalance, 15}};
    for (const auto& [box, limit] : limits) EXPECT_EQ((f.*box)().MaxLength(), limit);
}

TEST_F(TermDepositDetailsTest, ControlsFitTheFormWithoutOverlapping) {
    form().Show();
    vantrelisk::test::ExpectControlsFit(form());
}

TEST_F(TermDepositDetailsTest, TabOrderFollowsTheDesignAndAccessKeysReachTheNextControl) {
    form().Show();
    frmTermDepositDetails& f = form();
    const std::vector<QWidget*> order = {&f.txtAccountNumber(),
                                         &f.txtSaveEachMonth(),
                                         &f.txtInterest(),
                                         &f.txtTermYears(),
                                         &f.txtTermMonths(),
                                         &f.DTPicStartDate(),
                                         &f.txtAccountBalance(),
                                         &f.OptYes(),
                                         &f.OptNo(),
                                         &f.cmdAdd(),
                                         &f.cmdCancel(),
                                         &f.ckSaveMonthOnOff(),
                                         &f.ckMonthsOnOff()};
    // The walk follows the whole focus chain from the first listed widget back round to it,
    // keeping only listed widgets. Other widgets in the chain therefore do not upset the
    // comparison.
    std::vector<QWidget*> chain;
    QWidget* widget = order.front();
    do {
        if (std::find(order.begin(), order.end(), widget) != order.end()) chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != order.front());
    EXPECT_EQ(chain, order);

    // The months box is disabled, so "&Months" reaches the start date.
    const std::pair<Qt::Key, QWidget*> keys[] = {{Qt::Key_I, &f.txtInterest()},
                                                 {Qt::Key_D, &f.txtTermYears()},
                                                 {Qt::Key_M, &f.DTPicStartDate()},
                                                 {Qt::Key_F, &f.OptYes()}};
    for (const auto& [key, target] : keys) {
        // Alt plus the letter is sent to the window rather than to a control, so the form's own
        // access-key routing does the work.
        QTest::keyClick(f.Window(), key, Qt::AltModifier);
        EXPECT_TRUE(target->hasFocus()) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(TermDepositDetailsTest, CheckBoxesSwitchTheirBoxOnAndBackToZero) {
    form().Show();
    frmTermDepositDetails& f = form();
    const std::pair<CheckBox*, TextBox*> pairs[] = {{&f.ckSaveMonthOnOff(), &f.txtSaveEachMonth()},
                                                    {&f.ckMonthsOnOff(), &f.txtTermMonths()}};
    for (const auto& [check, box] : pairs) {
        // Text put in while the box is disabled survives switching on; switching off later resets
        // it to "0".
        box->SetText(QStringLiteral("5"));
        // A real click is used, so the move of focus into the box is tested too.
        QTest::mouseClick(check, Qt::LeftButton);
        EXPECT_EQ(check->Caption(), QStringLiteral("On"));
        EXPECT_TRUE(box->Enabled());
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->BackColor(), colours::LightCyan);
        EXPECT_EQ(box->Text(), QStringLiteral("5"));

        check->SetValue(0);
        EXPECT_EQ(check->Caption(), QStringLiteral("Off"));
        EXPECT_FALSE(box->Enabled());
        EXPECT_EQ(box->BackColor(), colours::ButtonFace);
        EXPECT_EQ(box->Text(), QStringLiteral("0"));
    }
}

TEST_F(TermDepositDetailsTest, FutureValueAndTermDateFollowTheEntriesAsTyped) {
    struct Case {
        const char* balance;
        const char* interest;
        const char* years;
        const char* saving;  // empty: the saving stays off
        const char* months;
        const char* futureValue;
        const char* termDate;
    };
    // Interest compounds monthly, so 1,000 at 6% for a year is 1,000 × 1.005^12 = 1,061.68.
    // Without interest, saving adds plainly: 1,000 + 100 × 24 months = 3,400. For 18 months, 1,000
    // × 1.005^18 = 1,093.93 plus 100 × (1.005^18 − 1) / 0.005 = 1,878.58 gives 2,972.51.
    // 29/02/2008 plus a year clips to 28/02/2009, and six more months keep day 28, giving
    // 28/08/2009.
    const Case cases[] = {
        {"1000", "6", "1", "", "", "$1,061.68", "28/02/2009"},
        {"1000", "", "2", "100", "", "$3,400.00", "28/02/2010"},
        {"1000", "6", "1", "100", "6", "$2,972.51", "28/08/2009"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.futureValue);
        form().Show();
        frmTermDepositDetails& f = form();
        Type(f.txtAccountBalance(), QString::fromLatin1(c.balance));
        Type(f.txtInterest(), QString::fromLatin1(c.interest));
        Type(f.txtTermYears(), QString::fromLatin1(c.years));
        // Switching the check box on enables and focuses its box, so the following keyClicks reach
        // it. An empty case string leaves the box off.
        if (*c.saving) {
            f.ckSaveMonthOnOff().SetValue(1);
            QTest::keyClicks(&f.txtSaveEachMonth(), QString::fromLatin1(c.saving));
        }
        if (*c.months) {
            f.ckMonthsOnOff().SetValue(1);
            QTest::keyClicks(&f.txtTermMonths(), QString::fromLatin1(c.months));
        }
        EXPECT_EQ(f.lblFutureValue().Caption(), QString::fromLatin1(c.futureValue));
        EXPECT_EQ(f.lblTermDate().Caption(), QString::fromLatin1(c.termDate));
        // Cancel closes the form, so the next case starts from a fresh load.
        f.cmdCancel_Click();
    }
}

TEST_F(TermDepositDetailsTest, TermDateOfTheStartDatePlusYearsThenMonths) {
    form().Show();
    frmTermDepositDetails& f = form();
    f.ckMonthsOnOff().SetValue(1);
    f.txtTermYears().SetText(QStringLiteral("0"));
    f.txtTermMonths().SetText(QStringLiteral("1"));
    // 31 January plus one month clips to the last day of February, which is the 29th in the leap
    // year 2024.
    f.DTPicStartDate().SetValue({2024, 1, 31});
    EXPECT_EQ(f.lblTermDate().Caption(), QStringLiteral("29/02/2024"));
    // Past the last date the picker offers: no term date, and the form goes on.
    f.DTPicStartDate().SetValue({9999, 1, 31});
    // 9999 is not a leap year, so the clip gives the 28th.
    EXPECT_EQ(f.lblTermDate().Caption(), QStringLiteral("28/02/9999"));
    f.txtTermYears().SetText(QStringLiteral("1"));
    // Adding a year passes the picker's last date, so the label goes blank and no error box
    // appears.
    EXPECT_EQ(f.lblTermDate().Caption(), QString());
    f.txtTermYears().SetText(QStringLiteral("0"));
    f.DTPicStartDate().SetValue({2024, 1, 31});
    // A later valid entry restores the term date.
    EXPECT_EQ(f.lblTermDate().Caption(), QStringLiteral("29/02/2024"));
    EXPECT_TRUE(desktop.boxes.size() == 1u);  // only the main window's notice
}

TEST_F(TermDepositDetailsTest, KeyFiltersKeepNumbersWithinTheirRanges) {
    struct Case {
        const char* what;
        Box box;
        const char* before;
        int selStart;
        int selLength;
        char key;  // '\b' is Backspace
        const char* after;
    };
    const Box balance = &frmTermDepositDetails::txtAccountBalance;
    const Box saving = &frmTermDepositDetails::txtSaveEachMonth;
    const Box interest = &frmTermDepositDetails::txtInterest;
    const Box years = &frmTermDepositDetails::txtTermYears;
    const Box months = &frmTermDepositDetails::txtTermMonths;
    const Box account = &frmTermDepositDetails::txtAccountNumber;
    // Money and interest boxes refuse a leading 0, and any digit that leaves the value below 1
    // while allowing a lone point. Interest allows four decimals up to 99.9999, and balance stops
    // at nine digits. Letters and minus are refused, while Backspace passes. A digit inside money
    // text is refused, but typing over a full selection replaces it. Years refuse a point and take
    // up to 99, including a first 0. Months reject 12 but take 11. The account number takes any
    // character.
    const Case cases[] = {
        {"balance: first 0", balance, "", 0, 0, '0', ""},
        {"saving: first 0", saving, "", 0, 0, '0', ""},
        {"interest: first 0", interest, "", 0, 0, '0', ""},
        {"balance: a point", balance, "", 0, 0, '.', "."},
        {"balance: a digit after the point stays below 1", balance, ".", 1, 0, '5', "."},
        {"interest: a second point", interest, "5.", 2, 0, '.', "5.."},
        {"interest: below 1 %", interest, ".", 1, 0, '9', "."},
        {"interest: four decimals", interest, "99.999", 6, 0, '9', "99.9999"},
        {"interest: above 99.9999", interest, "99", 2, 0, '9', "99"},
        {"balance: the highest", balance, "99999999", 8, 0, '9', "999999999"},
        {"balance: above the highest", balance, "999999999", 9, 0, '9', "999999999"},
        {"saving: a letter", saving, "12", 2, 0, 'a', "12"},
        {"balance: a minus", balance, "12", 0, 0, '-', "12"},
        {"balance: backspace", balance, "100", 1, 0, '\b', "00"},
        {"money text: a digit clicked into its middle", balance, "$1,000.00", 3, 0, '5', "$1,000.00"},
        {"money text: typed over its selection", balance, "$1,000.00", 0, 9, '5', "5"},
        {"years: a point", years, "1", 1, 0, '.', "1"},
        {"years: 99", years, "9", 1, 0, '9', "99"},
        {"years: a first 0", years, "", 0, 0, '0', "0"},
        {"months: 1 then 2", months, "1", 1, 0, '2', "1"},
        {"months: 11", months, "1", 1, 0, '1', "11"},
        {"account: any character", account, "ab", 2, 0, '-', "ab-"},
    };
    form().Show();
    frmTermDepositDetails& f = form();
    // Both optional boxes are switched on so that their filters can be reached.
    f.ckSaveMonthOnOff().SetValue(1);
    f.ckMonthsOnOff().SetValue(1);
    for (const Case& c : cases) {
        TextBox& box = (f.*c.box)();
        box.SetFocus();
        // The text and selection are set after SetFocus, so the select-all that comes with gaining
        // focus does not override them.
        box.SetText(QString::fromLatin1(c.before));
        box.SetSelStart(c.selStart);
        box.SetSelLength(c.selLength);
        if (c.key == '\b')
            QTest::keyClick(&box, Qt::Key_Backspace);
        else
            QTest::keyClick(&box, c.key);
        // The case's description labels any failure.
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.after)) << c.what;
    }
}

TEST_F(TermDepositDetailsTest, MoneyBoxesShowMoneyTextOnceTheFocusLeaves) {
    form().Show();
    frmTermDepositDetails& f = form();
    f.ckSaveMonthOnOff().SetValue(1);
    // These pairs give the typed text and what is shown once the focus leaves. A readable number
    // becomes money text with two decimals, while empty text, a lone point and existing money text
    // are left as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"1234.5", "$1,234.50"}, {"", ""}, {".", "."}, {"$2,000.00", "$2,000.00"}};
    for (TextBox* box : {&f.txtAccountBalance(), &f.txtSaveEachMonth()}) {
        for (const auto& [typed, shown] : cases) {
            box->SetFocus();
            box->SetText(QString::fromLatin1(typed));
            // Moving the focus to the account box triggers the leave handling of the money box.
            f.txtAccountNumber().SetFocus();
            EXPECT_EQ(box->Text(), QString::fromLatin1(shown)) << typed;
            // Leaving also drops the highlight back to the window background colour.
            EXPECT_EQ(box->BackColor(), colours::WindowBackground);
        }
    }
    // Gaining the focus selects the whole text, so typing replaces it.
    Type(f.txtAccountBalance(), QStringLiteral("7"));
    EXPECT_EQ(f.txtAccountBalance().Text(), QStringLiteral("7"));
}

TEST_F(TermDepositDetailsTest, AddWritesTheRowAndATrailingBlankRow) {
    form().Show();
    frmTermDepositDetails& f = form();
    // The padded account number is stored trimmed.
    TypeDeposit(QStringLiteral("  ACC-1 "));
    f.OptNo().SetValue(true);
    f.txtAccountBalance().SetFocus();
    QTest::keyClick(&f.txtAccountBalance(), Qt::Key_Return);  // Enter: the box keeps its digits

    // Enter presses the default Add button, which writes the row and closes the form.
    EXPECT_FALSE(f.Loaded());
    ASSERT_EQ(Register().Rows(), 3);
    // Saving and months that are off are written as "0", and the balance is kept as typed because
    // the focus never left its box. OptNo becomes "No" in the Active column.
    EXPECT_EQ(RegisterRow(1), (QStringList{"ACC-1", "0", "6", "1", "0", "29/02/2008", "28/02/2009", "1000",
                                           "$1,061.68", "No"}));
    // A new blank row follows the written row, so the register still ends in one.
    EXPECT_EQ(RegisterRow(2), QStringList(kTermDepositColumnCount, QString()));
    // The cursor lands on the written row, in the Active column.
    EXPECT_EQ(Register().Row(), 1);
    EXPECT_EQ(Register().Col(), kActiveColumn);
    EXPECT_EQ(program.DataChanged, kTrue);
}

TEST_F(TermDepositDetailsTest, AddRefusesAnEmptyEntry) {
    // Blanks only count as empty for the account and balance. An emptied saving box blocks the add
    // even while it is disabled.
    const std::pair<Box, const char*> emptied[] = {{&frmTermDepositDetails::txtAccountNumber, "   "},
                                                   {&frmTermDepositDetails::txtInterest, ""},
                                                   {&frmTermDepositDetails::txtTermYears, ""},
                                                   {&frmTermDepositDetails::txtAccountBalance, " "},
                                                   {&frmTermDepositDetails::txtSaveEachMonth, ""}};
    for (const auto& [box, text] : emptied) {
        form().Show();
        frmTermDepositDetails& f = form();
        TypeDeposit(QStringLiteral("ACC-1"));
        (f.*box)().SetText(QString::fromLatin1(text));
        desktop.AnswerBox();
        f.cmdAdd_Click();
        // The first box is the main window's notice and the refusal is the second. Popping the
        // refusal brings the count back to one for the next case.
        ASSERT_EQ(desktop.boxes.size(), 2u);
        EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("All text box must have a value."));
        EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Vantrelisk Information Technology"));
        EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Information);
        EXPECT_TRUE(f.Loaded());
        EXPECT_EQ(Register().Rows(), 2);
        desktop.boxes.pop_back();
        f.cmdCancel_Click();
    }
    EXPECT_EQ(program.DataChanged, kFalse);
}

TEST_F(TermDepositDetailsTest, TheAccountNumberIsSoughtUntrimmedAndCaseSensitive) {
    AddDeposit(test::SampleDeposit(QStringLiteral("ACC-1")));
    // " ACC-1" is sought as typed, misses the stored "ACC-1", and is then stored trimmed, giving a
    // second ACC-1 row. "acc-1" misses by case. No overwrite question is asked, so the box count
    // stays at one.
    for (const char* account : {" ACC-1", "acc-1"}) {
        form().Show();
        TypeDeposit(QString::fromLatin1(account));
        form().cmdAdd_Click();
    }
    ASSERT_EQ(Register().Rows(), 5);
    EXPECT_EQ(Register().TextMatrix(1, 0), QStringLiteral("ACC-1"));
    EXPECT_EQ(Register().TextMatrix(2, 0), QStringLiteral("ACC-1"));
    EXPECT_EQ(Register().TextMatrix(3, 0), QStringLiteral("acc-1"));
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

TEST_F(TermDepositDetailsTest, TheOverwriteQuestionDecidesWhetherTheRowIsReplaced) {
    AddDeposit(test::SampleDeposit(QStringLiteral("A1")));
    AddDeposit(test::SampleDeposit(QStringLiteral("ACC-1")));
    AddDeposit(test::SampleDeposit(QStringLiteral("Z9")));

    form().Show();
    frmTermDepositDetails& f = form();
    TypeDeposit(QStringLiteral("ACC-1"));
    // Answering No leaves the form open, with the typed entries, the stored row and the change
    // flag untouched.
    desktop.AnswerBox(MsgAnswer::No);
    f.cmdAdd_Click();
    EXPECT_EQ(desktop.boxes.back().text,
              QStringLiteral(
                  "This Account Number already exists. Modify this existing Term Deposit by over writing?"));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Over Write Term Deposit?"));
    EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Question);
    EXPECT_EQ(desktop.boxes.back().buttons, MsgButtons::YesNo);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.txtAccountNumber().Text(), QStringLiteral("ACC-1"));
    EXPECT_EQ(f.txtAccountBalance().Text(), QStringLiteral("1000"));
    EXPECT_EQ(RegisterRow(2), test::SampleDeposit(QStringLiteral("ACC-1")));
    EXPECT_EQ(program.DataChanged, kFalse);

    desktop.AnswerBox(MsgAnswer::Yes);
    // Answering Yes replaces row 2 in place with the recomputed 1,061.68: the row count stays 5
    // and the cursor moves to row 2.
    f.cmdAdd_Click();
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(Register().Rows(), 5);
    EXPECT_EQ(Register().TextMatrix(2, kInterestColumn), QStringLiteral("6"));
    EXPECT_EQ(Register().TextMatrix(2, kFutureValueColumn), QStringLiteral("$1,061.68"));
    EXPECT_EQ(Register().Row(), 2);
    EXPECT_EQ(program.DataChanged, kTrue);
}

TEST_F(TermDepositDetailsTest, CancelWritesNothing) {
    form().Show();
    TypeDeposit(QStringLiteral("ACC-1"));
    form().cmdCancel_Click();
    EXPECT_FALSE(form().Loaded());
    // Only the heading row and the trailing blank row remain.
    EXPECT_EQ(Register().Rows(), 2);
    EXPECT_EQ(program.DataChanged, kFalse);
}

TEST_F(TermDepositDetailsTest, EditShowsTheStoredTextsWithTheCheckBoxesOff) {
    // The stored texts are shown as they are, even with both check boxes off, and the start date
    // is read from the stored text.
    QStringList deposit = test::SampleDeposit(QStringLiteral("ACC-1"), QStringLiteral("No"));
    deposit[kSaveEachMonthColumn] = QStringLiteral("$50.00");
    deposit[kTermMonthsColumn] = QStringLiteral("4");
    deposit[kFutureValueColumn] = QStringLiteral("$9.99");
    AddDeposit(deposit);
    Select(1, kInterestColumn);
    desktop.OnModal(QStringLiteral("frmTermDepositDetails"), [this] {
        frmTermDepositDetails& f = form();
        EXPECT_EQ(f.txtAccountNumber().Text(), QStringLiteral("ACC-1"));
        EXPECT_EQ(f.txtSaveEachMonth().Text(), QStringLiteral("$50.00"));
        EXPECT_FALSE(f.txtSaveEachMonth().Enabled());
        EXPECT_EQ(f.txtTermMonths().Text(), QStringLiteral("4"));
        EXPECT_EQ(f.ckSaveMonthOnOff().Value(), 0);
        EXPECT_EQ(f.ckMonthsOnOff().Value(), 0);
        EXPECT_EQ(f.DTPicStartDate().Value(), (Date{2008, 1, 1}));
        // The term date and future value shown come from the row until an entry changes and
        // triggers a recomputation.
        EXPECT_EQ(f.lblTermDate().Caption(), QStringLiteral("01/01/2011"));
        EXPECT_EQ(f.lblFutureValue().Caption(), QStringLiteral("$9.99"));
        EXPECT_TRUE(f.OptNo().Value());
        // The next change recomputes; switching the saving off again gives "0".
        f.ckSaveMonthOnOff().SetValue(1);
        EXPECT_EQ(f.txtSaveEachMonth().Text(), QStringLiteral("$50.00"));
        f.ckSaveMonthOnOff().SetValue(0);
        EXPECT_EQ(f.txtSaveEachMonth().Text(), QStringLiteral("0"));
        EXPECT_EQ(f.lblFutureValue().Caption(), QStringLiteral("$1,393.69"));
        f.cmdCancel_Click();
    });
    // Edit opens the form modally for the selected row.
    main().EditTermDeposit();
    EXPECT_EQ(desktop.modalForms, std::vector<QString>{QStringLiteral("frmTermDepositDetails")});
}

TEST_F(TermDepositDetailsTest, EditOfTheBlankRowOrOfUnreadableTextsOpensTheForm) {
    QStringList odd = test::SampleDeposit(QStringLiteral("ODD"));
    // Neither the year-first date nor the two-point rate can be read, yet the form still opens and
    // falls back to today for the start date.
    odd[kStartDateColumn] = QStringLiteral("2008-01-01");
    odd[kInterestColumn] = QStringLiteral("..");
    AddDeposit(odd);
    struct Case {
        int row;
        const char* account;
        Date start;
    };
    // Row 2 is the trailing blank row, which opens with an empty account and today's date.
    const Case cases[] = {{2, "", {2008, 2, 29}}, {1, "ODD", {2008, 2, 29}}};
    for (const Case& c : cases) {
        Select(c.row, kInterestColumn);
        desktop.OnModal(QStringLiteral("frmTermDepositDetails"), [this, c] {
            EXPECT_EQ(form().txtAccountNumber().Text(), QString::fromLatin1(c.account));
            EXPECT_EQ(form().DTPicStartDate().Value(), c.start);
            form().cmdCancel_Click();
        });
        main().EditTermDeposit();
    }
    EXPECT_EQ(desktop.modalForms.size(), 2u);
    // Neither open raised a message box beyond the main window's notice.
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

}  // namespace
}  // namespace vantrelisk::termdeposit

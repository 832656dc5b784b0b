/*
 * Drives the lease details entry form through the fixture's scripted desktop and the main window's
 * register grid. It checks the form's design values, tab and access-key order, key filters and
 * focus formatting, the live instalment and term date, and what Add, Cancel and the close box
 * write. Most tests show the form, fill it with FillLease or by typing, then act through real key
 * and mouse events or by calling the click handlers directly. The register is read back by row and
 * column, with row 0 the header and the last row kept blank. program.DataChanged shows whether
 * anything was written.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

#include "lease/register/leasecolumns.h"
#include "lease/register/leasedetails_fixture.h"
#include "shared/forms/program.h"

namespace vantrelisk::lease {
namespace {

using Box = TextBox& (frmLeaseDetails::*)();

class LeaseDetailsTest : public test::LeaseDetailsFixture {};

// Show runs the form's load, so every check reads the state of a freshly shown form; left and top
// are expected at half the free screen space on each axis.
TEST_F(LeaseDetailsTest, LoadsAtItsDesignValuesWithTodayAsStartDateAndCentred) {
    form().Show();
    frmLeaseDetails& f = form();
    EXPECT_EQ(f.Caption(), QStringLiteral("Lease"));
    EXPECT_EQ(f.ScaleWidth(), 9045);
    EXPECT_EQ(f.ScaleHeight(), 6135);
    EXPECT_EQ(f.Left(), (desktop.screenWidth - f.Width()) / 2);
    EXPECT_EQ(f.Top(), (desktop.screenHeight - f.Height()) / 2);

    // Indexed as the lblLease control array; & marks each access key, and "Lease Term" has none.
    const char* captions[] = {"Lease &Number",  "&Item Number",       "&Leased Item", "&Bank / Finance Co.",
                              "&Department",    "Lease Term",         "&Years",       "&Months",
                              "&Start Date",    "&Term Date",         "Lease &Value", "&Residual Value",
                              "I&nterest Rate", "M&onthly Instalment"};
    for (int index = 0; index < 14; ++index)
        EXPECT_EQ(f.lblLease(index).Caption(), QString::fromLatin1(captions[index]));

    // Each Box member-function pointer is paired with its MaxLength so one loop checks all eight
    // boxes.
    const std::pair<Box, int> limits[] = {
        {&frmLeaseDetails::txtLeaseNumber, 15},   {&frmLeaseDetails::txtItemNumber, 6},
        {&frmLeaseDetails::txtLeaseItem, 30},     {&frmLeaseDetails::txtTermYears, 2},
        {&frmLeaseDetails::txtTermMonths, 2},     {&frmLeaseDetails::txtLeaseValue, 15},
        {&frmLeaseDetails::txtResidualValue, 15}, {&frmLeaseDetails::txtInterestRate, 7}};
    for (const auto& [box, limit] : limits) EXPECT_EQ((f.*box)().MaxLength(), limit);

    EXPECT_EQ(f.txtItemNumber().Text(), QStringLiteral("1"));
    EXPECT_EQ(f.DTPicStartDate().Value(), (Date{2008, 2, 29}));
    // With no years or months typed, the term date equals the start date, shown as dd/MM/yyyy.
    EXPECT_EQ(f.lblTermDate().Caption(), QStringLiteral("29/02/2008"));
    // The instalment stays empty until a term is typed.
    EXPECT_EQ(f.lblMonthlyInstalment().Caption(), QString());
    EXPECT_TRUE(f.OptStraightLine().Value());
    EXPECT_TRUE(f.OptYes().Value());
    EXPECT_TRUE(f.cmdAdd().Default());
    EXPECT_FALSE(f.cmdCancel().Cancel());
    EXPECT_FALSE(f.GridBank().Visible());
    EXPECT_FALSE(f.GridDepartment().Visible());
    EXPECT_FALSE(f.FrameCalc().Visible());
    EXPECT_EQ(f.cmdCalculator(0).Caption(), QStringLiteral("&Calculator"));
    EXPECT_EQ(f.cmdCalculator(1).Caption(), QStringLiteral("&Calculator"));
    // The read-only displays share the window background and a visible frame.
    for (Label* display : {&f.lblBankCode(), &f.lblBankName(), &f.lblBranchCode(), &f.lblDepartmentCode(),
                           &f.lblDepartmentName(), &f.lblTermDate(), &f.lblMonthlyInstalment()}) {
        EXPECT_EQ(display->BackColor(), colours::WindowBackground);
        EXPECT_NE(display->frameShape(), QFrame::NoFrame);
    }
}

TEST_F(LeaseDetailsTest, TabWalksTheControlsInTheDesignOrder) {
    form().Show();
    frmLeaseDetails& f = form();
    // The hidden pick lists and calculator keys are passed by; of an option group only the chosen
    // option takes the focus.
    const std::vector<QWidget*> order = {&f.txtLeaseNumber(),  &f.txtItemNumber(),    &f.txtLeaseItem(),
                                         &f.picBank(),         &f.PicDepartment(),    &f.txtTermYears(),
                                         &f.txtTermMonths(),   &f.DTPicStartDate(),   &f.txtLeaseValue(),
                                         &f.cmdCalculator(0),  &f.txtResidualValue(), &f.cmdCalculator(1),
                                         &f.txtInterestRate(), &f.OptStraightLine(),  &f.OptYes(),
                                         &f.cmdAdd(),          &f.cmdCancel(),        &f.txtLeaseNumber()};
    f.txtLeaseNumber().SetFocus();
    // The walk starts from the focused box and records the focus after each Tab until it matches
    // the expected length, so txtLeaseNumber as the last entry proves the order wraps.
    std::vector<QWidget*> walked = {QApplication::focusWidget()};
    while (walked.size() < order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(walked, order);
}

TEST_F(LeaseDetailsTest, CaptionAccessKeysReachTheNextControlThatTakesTheFocus) {
    form().Show();
    frmLeaseDetails& f = form();
    // An Alt key from a label caption puts the focus on the next control in order that can take
    // it; for Alt+T, "&Term Date" is followed by the lblTermDate label, so the focus goes on to
    // the lease value box.
    const std::pair<Qt::Key, QWidget*> keys[] = {{Qt::Key_B, &f.picBank()},
                                                 {Qt::Key_D, &f.PicDepartment()},
                                                 {Qt::Key_M, &f.DTPicStartDate()},
                                                 {Qt::Key_T, &f.txtLeaseValue()}};
    for (const auto& [key, target] : keys) {
        QTest::keyClick(f.Window(), key, Qt::AltModifier);
        // The key's text names the failing case.
        EXPECT_TRUE(target->hasFocus()) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(LeaseDetailsTest, WorkedInstalmentsAsTyped) {
    struct Case {
        const char* leaseValue;
        const char* residualValue;
        const char* rate;
        const char* years;
        const char* instalment;
        const char* termDate;
    };
    // First case: 12000 less 2000 is 10000, at 1% a month over 24 months an annuity of 470.73,
    // plus 1% of the 2000 residual (20), giving $490.73. 29/02/2010 does not exist, so two years
    // on from 29/02/2008 falls back to 28/02/2010.
    const Case cases[] = {{"12000", "2000", "12", "2", "$490.73", "28/02/2010"},
                          {"50000", "5000", "7.1275", "3", "$1,421.80", "28/02/2011"}};
    for (const Case& c : cases) {
        // Each case shows a fresh form and cancels at the end so the next starts from the design
        // values.
        form().Show();
        frmLeaseDetails& f = form();
        Type(f.txtLeaseValue(), QString::fromLatin1(c.leaseValue));
        Type(f.txtResidualValue(), QString::fromLatin1(c.residualValue));
        Type(f.txtInterestRate(), QString::fromLatin1(c.rate));
        // Years are typed last so the checks see the instalment worked from all four values.
        Type(f.txtTermYears(), QString::fromLatin1(c.years));
        EXPECT_EQ(f.lblMonthlyInstalment().Caption(), QString::fromLatin1(c.instalment));
        EXPECT_EQ(f.lblTermDate().Caption(), QString::fromLatin1(c.termDate));
        // The rate box keeps the rate as typed, all four decimals, after the instalment is worked.
        EXPECT_EQ(f.txtInterestRate().Text(), QString::fromLatin1(c.rate));
        f.cmdCancel_Click();
    }
}

TEST_F(LeaseDetailsTest, TermDateFollowsStartDateYearsAndMonths) {
    struct Case {
        Date start;
        const char* years;
        const char* months;
        const char* termDate;
    };
    // Months are added keeping the start day unless the target month is shorter: 31/01/2007 plus
    // one month gives 28/02/2007, plus 13 months gives 29/02/2008. Blank years and months leave
    // the start date, and "05" counts as five months.
    const Case cases[] = {{{2008, 2, 29}, "1", "", "28/02/2009"},
                          {{2007, 1, 31}, "0", "1", "28/02/2007"},
                          {{2007, 1, 31}, "1", "1", "29/02/2008"},
                          {{2007, 1, 31}, "", "", "31/01/2007"},
                          {{2007, 6, 15}, "", "05", "15/11/2007"}};
    form().Show();
    frmLeaseDetails& f = form();
    for (const Case& c : cases) {
        // Both boxes are cleared before the new start date is set so the previous case's term does
        // not carry into its recompute.
        f.txtTermYears().SetText(QString());
        f.txtTermMonths().SetText(QString());
        f.DTPicStartDate().SetValue(c.start);
        Type(f.txtTermYears(), QString::fromLatin1(c.years));
        Type(f.txtTermMonths(), QString::fromLatin1(c.months));
        EXPECT_EQ(f.lblTermDate().Caption(), QString::fromLatin1(c.termDate)) << c.years << "|" << c.months;
    }
    // The picker's own change recomputes too.
    f.DTPicStartDate().SetValue({2008, 1, 31});
    // The last case left years blank and months at 05, so 31/01/2008 plus five months lands in
    // June, which has 30 days: 30/06/2008.
    EXPECT_EQ(f.lblTermDate().Caption(), QStringLiteral("30/06/2008"));
}

TEST_F(LeaseDetailsTest, KeyFiltersKeepNumbersWithinTheirBounds) {
    struct Case {
        const char* what;
        Box box;
        const char* leaseValue;  // for the residual value's bound
        const char* before;
        int selStart;
        int selLength;
        char key;  // '\b' is Backspace
        const char* after;
    };
    const Box lease = &frmLeaseDetails::txtLeaseValue;
    const Box residual = &frmLeaseDetails::txtResidualValue;
    const Box rate = &frmLeaseDetails::txtInterestRate;
    const Box years = &frmLeaseDetails::txtTermYears;
    const Box months = &frmLeaseDetails::txtTermMonths;
    // A refused key leaves the text as it was. Bound-tested cases: the rate refuses ".5" as below
    // 1, and months refuses 12 but takes 11. The residual is bounded by the lease value read from
    // its money text: "$12,000.00" allows 12000 but not 120001. An empty lease value bounds the
    // residual at 0, so only '0' enters. Backspace is not bound-tested, so "100" can become "00".
    const Case cases[] = {
        {"lease value: leading 0", lease, "", "", 0, 0, '0', ""},
        {"lease value: first digit", lease, "", "", 0, 0, '5', "5"},
        {"lease value: digit after a leading point", lease, "", ".", 1, 0, '5', "."},
        {"lease value: a second point", lease, "", "12.", 3, 0, '.', "12.."},
        {"lease value: backspace is not bound-tested", lease, "", "100", 1, 0, '\b', "00"},
        {"lease value: above the maximum", lease, "", "999999999", 9, 0, '9', "999999999"},
        {"lease value: letter", lease, "", "12", 2, 0, 'a', "12"},
        {"lease value: sign", lease, "", "12", 2, 0, '-', "12"},
        {"lease value: blank", lease, "", "12", 2, 0, ' ', "12"},
        {"rate: .5 is below 1", rate, "", ".", 1, 0, '5', "."},
        {"rate: four decimals", rate, "", "99.999", 6, 0, '9', "99.9999"},
        {"rate: above 99.9999", rate, "", "99", 2, 0, '9', "99"},
        {"years: a replaced selection", years, "", "99", 0, 2, '5', "5"},
        {"years: no point", years, "", "1", 1, 0, '.', "1"},
        {"months: 12", months, "", "1", 1, 0, '2', "1"},
        {"months: 11", months, "", "1", 1, 0, '1', "11"},
        {"months: 05", months, "", "0", 1, 0, '5', "05"},
        {"residual: empty lease value refuses 1", residual, "", "", 0, 0, '1', ""},
        {"residual: empty lease value takes 0", residual, "", "", 0, 0, '0', "0"},
        {"residual: up to the lease value", residual, "$12,000.00", "1200", 4, 0, '0', "12000"},
        {"residual: above the lease value", residual, "$12,000.00", "12000", 5, 0, '1', "12000"},
    };
    form().Show();
    frmLeaseDetails& f = form();
    for (const Case& c : cases) {
        // The case's Box pointer is called on the form to reach its box.
        TextBox& box = (f.*c.box)();
        // The focus goes in first, since entering a money box reformats its text; setting the text
        // afterwards keeps the case's before text exactly.
        box.SetFocus();
        // This value is set after the focus has left the lease value box, so it stays as given;
        // when the lease value box is the one under test, the next line sets its text instead.
        if (&box != &f.txtLeaseValue()) f.txtLeaseValue().SetText(QString::fromLatin1(c.leaseValue));
        box.SetText(QString::fromLatin1(c.before));
        box.SetSelStart(c.selStart);
        // The selection decides where the key lands: in the years case all of "99" is selected, so
        // '5' replaces it rather than making 995.
        box.SetSelLength(c.selLength);
        if (c.key == '\b')
            QTest::keyClick(&box, Qt::Key_Backspace);
        else
            QTest::keyClick(&box, c.key);
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.after)) << c.what;
    }
}

TEST_F(LeaseDetailsTest, ControlCharactersAreDroppedInTheFilteredBoxes) {
    form().Show();
    frmLeaseDetails& f = form();
    // Ctrl+V delivers a control character. The five filtered boxes refuse it, so the clipboard's
    // "7" never arrives and each box stays empty.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    for (TextBox* box : {&f.txtTermYears(), &f.txtTermMonths(), &f.txtLeaseValue(), &f.txtResidualValue(),
                         &f.txtInterestRate()}) {
        box->SetFocus();
        box->SetText(QString());
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->Text(), QString());
    }
    // The keys and their description have no filter.
    f.txtLeaseNumber().SetFocus();
    QTest::keyClick(&f.txtLeaseNumber(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtLeaseNumber().Text(), QStringLiteral("7"));
}

TEST_F(LeaseDetailsTest, MoneyBoxesShowTwoDecimalsWhileFocusedAndMoneyTextAfter) {
    struct Case {
        Box box;
        const char* before;
        const char* focused;
        const char* typed;  // set while focused; nullptr keeps the text
        const char* left;
    };
    const Box lease = &frmLeaseDetails::txtLeaseValue;
    const Box residual = &frmLeaseDetails::txtResidualValue;
    // While focused, a money box shows a plain number with two decimals, all of it selected. On
    // leave it turns to money text with separators, and "0.125" becomes "$0.12". "$7" set while
    // focused is kept as it stands. An empty box stays empty while focused but becomes $0.00 on
    // leave.
    const Case cases[] = {
        {lease, "$1,234.50", "1234.50", nullptr, "$1,234.50"},
        {lease, "", "", nullptr, "$0.00"},
        {lease, "", "", "1234.5", "$1,234.50"},
        {lease, "", "", "$7", "$7"},
        {residual, "$2,000.00", "2000.00", nullptr, "$2,000.00"},
        {residual, "", "", "0.125", "$0.12"},
    };
    form().Show();
    frmLeaseDetails& f = form();
    for (const Case& c : cases) {
        TextBox& box = (f.*c.box)();
        // The focus is moved away first so that SetFocus below is a real entry into the box, and
        // its enter handler sees the case's before text.
        f.txtLeaseNumber().SetFocus();
        box.SetText(QString::fromLatin1(c.before));
        box.SetFocus();
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.focused)) << c.before;
        EXPECT_EQ(box.SelText(), box.Text());
        EXPECT_EQ(box.BackColor(), colours::LightCyan);
        if (c.typed) box.SetText(QString::fromLatin1(c.typed));
        f.txtLeaseNumber().SetFocus();
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.left)) << c.before;
        EXPECT_EQ(box.BackColor(), colours::WindowBackground);
    }

    // Leaving an empty lease value writes $0.00, and the instalment follows.
    f.txtTermYears().SetText(QStringLiteral("1"));
    // With a term of 1 year, a rate of 12 and a residual of $0.00, a lease value that becomes
    // $0.00 on leave gives an annuity on nothing plus 1% of nothing: $0.00.
    f.txtInterestRate().SetText(QStringLiteral("12"));
    f.txtResidualValue().SetText(QStringLiteral("$0.00"));
    f.txtLeaseValue().SetText(QString());
    f.txtLeaseValue().SetFocus();
    // A stale caption proves the instalment is recomputed on leaving the lease value box.
    f.lblMonthlyInstalment().SetCaption(QStringLiteral("stale"));
    f.txtInterestRate().SetFocus();
    EXPECT_EQ(f.txtLeaseValue().Text(), QStringLiteral("$0.00"));
    EXPECT_EQ(f.lblMonthlyInstalment().Caption(), QStringLiteral("$0.00"));
}

TEST_F(LeaseDetailsTest, EveryTextBoxSelectsItsTextAndTurnsLightCyanWhileFocused) {
    form().Show();
    frmLeaseDetails& f = form();
    // The two money boxes are left out because their focused text is reformatted, which the
    // previous test covers.
    const Box boxes[] = {&frmLeaseDetails::txtLeaseNumber, &frmLeaseDetails::txtItemNumber,
                         &frmLeaseDetails::txtLeaseItem,   &frmLeaseDetails::txtTermYears,
                         &frmLeaseDetails::txtTermMonths,  &frmLeaseDetails::txtInterestRate};
    // Starting from Cancel makes each SetFocus a fresh entry into a box.
    f.cmdCancel().SetFocus();
    for (Box accessor : boxes) {
        TextBox& box = (f.*accessor)();
        box.SetText(QStringLiteral("1"));
        box.SetFocus();
        EXPECT_EQ(box.SelText(), QStringLiteral("1"));
        EXPECT_EQ(box.BackColor(), colours::LightCyan);
        f.cmdCancel().SetFocus();
        EXPECT_EQ(box.BackColor(), colours::WindowBackground);
    }
}

// Enter runs Add while the lease value box keeps the focus, so its plain number is stored; a click
// on Add takes the focus first, and the box's money text is stored.
TEST_F(LeaseDetailsTest, EnterStoresTheTypedNumberAndAClickOnAddTheMoneyText) {
    // The first case presses Enter and stores row 1; the second clicks Add and stores row 2.
    const std::pair<bool, const char*> cases[] = {{true, "15000"}, {false, "$15,000.00"}};
    int row = 1;
    for (const auto& [enter, stored] : cases) {
        // enter is captured by copy because a structured binding cannot be captured by the &
        // default before C++20.
        desktop.OnModal(QStringLiteral("frmLeaseDetails"), [&, enter = enter] {
            frmLeaseDetails& f = form();
            // Each case uses a distinct lease number so the second Add finds no match and raises
            // no overwrite question.
            FillLease(QStringLiteral("L%1").arg(row));
            Type(f.txtLeaseValue(), QStringLiteral("15000"));
            if (enter)
                QTest::keyClick(&f.txtLeaseValue(), Qt::Key_Return);
            else
                QTest::mouseClick(&f.cmdAdd(), Qt::LeftButton);
            // A successful Add unloads the form, which ends the modal run.
            EXPECT_FALSE(f.Loaded());
        });
        form().ShowModal();
        // 15000 less 2000 is 13000, 1.3 times the 10000 annuity: 611.955 plus 20 on the residual
        // gives $631.96 both ways. Only the stored lease value text differs.
        EXPECT_EQ(Register().TextMatrix(row, 12), QString::fromLatin1(stored));
        EXPECT_EQ(Register().TextMatrix(row, 15), QStringLiteral("$631.96"));
        // The header, the rows added so far and the trailing blank row: 3 rows after the first
        // Add.
        EXPECT_EQ(Register().Rows(), row + 2);
        EXPECT_EQ(Register().Row(), row);
        EXPECT_EQ(Register().Col(), kActiveColumn);
        ++row;
    }
    EXPECT_EQ(program.DataChanged, kTrue);
    // Columns 8 and 9 hold years and months, 10 and 11 the start and term dates.
    EXPECT_EQ(RegisterRow(1), (QStringList{"L1", "1", "Desk", "ANZ", "ANZ Bank", "SYD", "IT",
                                           "Information Technology", "2", "0", "29/02/2008", "28/02/2010",
                                           "15000", "$2,000.00", "12", "$631.96", "Straight Line", "Yes"}));
}

TEST_F(LeaseDetailsTest, TheOverwriteQuestionDecidesWhetherTheSameLeaseIsReplaced) {
    struct Case {
        MsgAnswer answer;
        const char* leasedItem;
        bool unloaded;
        int row;
        int col;
    };
    // No keeps the old row, the form and DataChanged, and selects the matched row at column 1. Yes
    // overwrites row 2 in place and unloads the form.
    const Case cases[] = {{MsgAnswer::No, "Old", false, 2, 1},
                          {MsgAnswer::Yes, "Desk", true, 2, kActiveColumn}};
    for (const Case& c : cases) {
        // The register holds only the header and the blank row, then L0 and L1 in rows 1 and 2;
        // FillLease's default L1/1 matches row 2.
        Register().SetRows(2);
        AddToRegister(QStringLiteral("L0"), QStringLiteral("1"), QStringLiteral("Other"));
        AddToRegister(QStringLiteral("L1"), QStringLiteral("1"), QStringLiteral("Old"));
        program.DataChanged = kFalse;
        form().Show();
        FillLease();
        form().OptReducingBalance().SetValue(true);
        form().OptNo().SetValue(true);
        // The boxes are cleared so only the question is counted, and the case's answer is queued
        // for it.
        desktop.boxes.clear();
        desktop.AnswerBox(c.answer);
        form().cmdAdd_Click();

        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(
            desktop.boxes[0].text,
            QStringLiteral("This Lease Number and Item Number already exists. Modify this existing Lease by "
                           "over writing Lease Details?"));
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Over Write Lease?"));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Question);
        EXPECT_EQ(desktop.boxes[0].buttons, MsgButtons::YesNo);
        // Four rows either way: an overwrite replaces the row and appends nothing.
        EXPECT_EQ(Register().Rows(), 4);
        EXPECT_EQ(Register().TextMatrix(2, 2), QString::fromLatin1(c.leasedItem));
        EXPECT_EQ(Register().TextMatrix(1, 2), QStringLiteral("Other"));
        EXPECT_EQ(form().Loaded(), !c.unloaded);
        EXPECT_EQ(program.DataChanged, c.unloaded ? kTrue : kFalse);
        EXPECT_EQ(Register().Row(), c.row);
        EXPECT_EQ(Register().Col(), c.col);
        if (c.unloaded) {
            EXPECT_EQ(Register().TextMatrix(2, 16), QStringLiteral("Reducing Balance"));
            EXPECT_EQ(Register().TextMatrix(2, kActiveColumn), QStringLiteral("No"));
        }
        // Unloading lets the next case start from a fresh form, since after No the form is still
        // loaded.
        form().Unload();
    }
}

// The keys are compared as typed, case, blanks and leading zeros counting; they are stored trimmed.
TEST_F(LeaseDetailsTest, KeysAreComparedUntrimmedAndStoredTrimmed) {
    struct Case {
        const char* number;
        const char* item;
        const char* storedNumber;
        const char* storedItem;
    };
    // Each case differs from the stored L1/1 as typed (a leading blank, lower case, a leading
    // zero, a trailing blank), so none counts as the same lease. Both keys are stored trimmed, but
    // the leased item "  Desk " is stored as typed.
    const Case cases[] = {
        {" L1", "1", "L1", "1"}, {"l1", "1", "l1", "1"}, {"L1", "01", "L1", "01"}, {"L1", "1 ", "L1", "1"}};
    AddToRegister(QStringLiteral("L1"), QStringLiteral("1"), QStringLiteral("Old"));
    int row = 2;
    for (const Case& c : cases) {
        form().Show();
        FillLease(QString::fromLatin1(c.number), QString::fromLatin1(c.item));
        form().txtLeaseItem().SetText(QStringLiteral("  Desk "));
        form().cmdAdd_Click();  // no question: a box would fail the test
        EXPECT_FALSE(form().Loaded());
        EXPECT_EQ(Register().TextMatrix(row, 0), QString::fromLatin1(c.storedNumber));
        EXPECT_EQ(Register().TextMatrix(row, 1), QString::fromLatin1(c.storedItem));
        EXPECT_EQ(Register().TextMatrix(row, 2), QStringLiteral("  Desk "));
        ++row;
    }
    // The header, old row 1, four new rows 2 to 5, and the blank row: row is 6 after the loop,
    // giving 7 rows.
    EXPECT_EQ(Register().Rows(), row + 1);
    EXPECT_EQ(Register().TextMatrix(1, 2), QStringLiteral("Old"));
}

TEST_F(LeaseDetailsTest, AddRefusesALeaseWithAnEmptyField) {
    // Each entry blanks one field after FillLease; a lease number of only blanks counts as empty,
    // and so do the display labels.
    const std::pair<const char*, std::function<void(frmLeaseDetails&)>> blanks[] = {
        {"lease number of blanks",
         [](frmLeaseDetails& f) { f.txtLeaseNumber().SetText(QStringLiteral("   ")); }},
        {"years", [](frmLeaseDetails& f) { f.txtTermYears().SetText(QString()); }},
        {"residual value", [](frmLeaseDetails& f) { f.txtResidualValue().SetText(QString()); }},
        {"bank code", [](frmLeaseDetails& f) { f.lblBankCode().SetCaption(QString()); }},
        {"department name", [](frmLeaseDetails& f) { f.lblDepartmentName().SetCaption(QString()); }},
    };
    for (const auto& [what, blank] : blanks) {
        form().Show();
        FillLease();
        blank(form());
        // The focus is put on another box to show that the refusal leaves the focus where it was.
        form().txtLeaseItem().SetFocus();
        desktop.boxes.clear();
        desktop.AnswerBox();
        form().cmdAdd_Click();
        ASSERT_EQ(desktop.boxes.size(), 1u) << what;
        EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("All fields must have a value."));
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Lease"));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Information);
        EXPECT_TRUE(form().Loaded()) << what;
        EXPECT_TRUE(form().txtLeaseItem().hasFocus()) << what;
        // Two rows means nothing was appended: only the header and the blank row.
        EXPECT_EQ(Register().Rows(), 2) << what;
        EXPECT_EQ(program.DataChanged, kFalse);
        form().cmdCancel_Click();
    }
}

TEST_F(LeaseDetailsTest, AZeroTermKeepsTheInstalmentComputedBefore) {
    form().Show();
    frmLeaseDetails& f = form();
    FillLease();
    // Setting text in code is enough to recompute: 10000 at 1% over 24 months plus 20.
    EXPECT_EQ(f.lblMonthlyInstalment().Caption(), QStringLiteral("$490.73"));
    // An empty term gives no instalment, so the shown caption is kept rather than cleared; the
    // term date falls back to the start date.
    f.txtTermYears().SetText(QString());
    EXPECT_EQ(f.lblMonthlyInstalment().Caption(), QStringLiteral("$490.73"));
    EXPECT_EQ(f.lblTermDate().Caption(), QStringLiteral("29/02/2008"));
    // Years of "0" with months of "0" is still no term. Add accepts it and stores the last shown
    // instalment.
    f.txtTermYears().SetText(QStringLiteral("0"));
    f.cmdAdd_Click();
    EXPECT_EQ(Register().TextMatrix(1, 8), QStringLiteral("0"));
    EXPECT_EQ(Register().TextMatrix(1, 9), QStringLiteral("0"));
    EXPECT_EQ(Register().TextMatrix(1, 11), QStringLiteral("29/02/2008"));
    EXPECT_EQ(Register().TextMatrix(1, 15), QStringLiteral("$490.73"));

    // With no term ever typed on this form there is no instalment to store.
    form().Show();
    // Years of "0" from the first fill means the caption was never filled, so Add finds it empty
    // and refuses. The 3 rows are the header, the lease added above and the blank row.
    FillLease(QStringLiteral("L2"), QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_EQ(form().lblMonthlyInstalment().Caption(), QString());
    desktop.AnswerBox();
    form().cmdAdd_Click();
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("All fields must have a value."));
    EXPECT_EQ(Register().Rows(), 3);
}

TEST_F(LeaseDetailsTest, CancelAndTheCloseBoxWriteNothing) {
    // DataChanged is set first to show that closing either way neither writes to it nor resets it.
    for (const bool closeBox : {false, true}) {
        program.DataChanged = kTrue;
        form().Show();
        FillLease();
        if (closeBox)
            form().Window()->close();
        else
            QTest::mouseClick(&form().cmdCancel(), Qt::LeftButton);
        EXPECT_FALSE(form().Loaded());
        EXPECT_EQ(Register().Rows(), 2);
        // Row 1 is still the blank row, left empty.
        EXPECT_EQ(Register().TextMatrix(1, 0), QString());
        EXPECT_EQ(program.DataChanged, kTrue);
    }
}

}  // namespace
}  // namespace vantrelisk::lease

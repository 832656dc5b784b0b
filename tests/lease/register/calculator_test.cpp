/*
 * Exercises the calculator built into the lease details form through its buttons, as a user would.
 * Each test opens the calculator, clicks keys by caption and compares the readout after every key.
 * Message boxes are checked through the fixture desktop's boxes list, which is cleared after each
 * check so that the next check sees only new boxes. The cases cover tab order, key sequences,
 * cancelling, numbers beyond a double's range, a pending calculation surviving a close, and the
 * money text written on closing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "lease/register/leasedetails_fixture.h"

namespace vantrelisk::lease {
namespace {

class CalculatorTest : public test::LeaseDetailsFixture {
protected:
    CalculatorTest() { desktop.boxes.clear(); }  // the main window's start-up notice

    // The key with this caption.
    CommandButton& Key(const QString& caption) {
        // A single digit maps to Number(d). The operator index follows the order "/", "+", "X",
        // "-", "=". Any other caption must be "%": EXPECT_EQ reports a mismatch, and the percent
        // key is returned anyway.
        frmLeaseDetails& f = form();
        bool digit = false;
        const int d = caption.toInt(&digit);
        if (digit && caption.size() == 1) return f.Number(d);
        const QString operators[] = {QStringLiteral("/"), QStringLiteral("+"), QStringLiteral("X"),
                                     QStringLiteral("-"), QStringLiteral("=")};
        for (int index = 0; index < 5; ++index) {
            if (caption == operators[index]) return f.Operator(index);
        }
        if (caption == QStringLiteral(".")) return f.cmdDecimal();
        if (caption == QStringLiteral("C")) return f.Cancel();
        if (caption == QStringLiteral("CE")) return f.CancelEntry();
        EXPECT_EQ(caption, QStringLiteral("%"));
        return f.Percent();
    }

    // Clicks through QTest, so the button's own click handling runs just as it would for a real
    // mouse click.
    void Click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }

    // Presses the keys (captions separated by blanks) and returns the readout after each.
    QStringList Press(const QString& keys) {
        QStringList readouts;
        // Empty parts are skipped, so doubled blanks do nothing. The readout is read after each
        // click, giving one entry per key.
        for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
            Click(Key(key));
            readouts << form().ReadOut().Caption();
        }
        return readouts;
    }

    // The form shown with its calculator open beside the given box, cleared with C.
    void OpenCalculator(int index = 0) {
        form().Show();
        // The calculator button toggles the calculator, so it is clicked only while the frame is
        // hidden; clicking it while open would close it.
        if (!form().FrameCalc().Visible()) Click(form().cmdCalculator(index));
        // C clears whatever a previous case left behind.
        Press(QStringLiteral("C"));
    }

    // Keys typing 1 followed by that many zeros.
    static QString Power(int zeros) { return QStringLiteral("1") + QStringLiteral(" 0").repeated(zeros); }

    void ExpectBox(const char* text) {
        // Requires exactly one box with this text, the calculator's title, the exclamation icon
        // and an OK button.
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, QString::fromLatin1(text));
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Calculatior"));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(desktop.boxes[0].buttons, MsgButtons::OK);
        desktop.boxes.clear();
    }
};

TEST_F(CalculatorTest, TabWalksTheOpenCalculatorsKeysBetweenItsButtonAndTheNextBox) {
    frmLeaseDetails& f = form();
    EXPECT_FALSE(f.FrameCalc().Visible());
    EXPECT_TRUE(f.FrameCalc().autoFillBackground());  // opaque over the option frames
    OpenCalculator();
    // The walk starts at the calculator button, passes the nineteen keys in the listed order and
    // ends on the residual value box.
    std::vector<QWidget*> order = {&f.cmdCalculator(0)};
    for (const char* caption :
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "C", "CE", "+", "-", "X", "/", "=", "%"})
        order.push_back(&Key(QString::fromLatin1(caption)));
    order.push_back(&f.txtResidualValue());
    f.cmdCalculator(0).SetFocus();
    // Each Tab is sent to whichever widget holds the focus at that moment, so the order is the one
    // a keyboard user meets.
    std::vector<QWidget*> walked = {QApplication::focusWidget()};
    while (walked.size() < order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(walked, order);
}

TEST_F(CalculatorTest, SequencesShowTheirReadoutKeyByKey) {
    struct Case {
        const char* keys;
        const char* readouts;
        const char* box;
    };
    // A typed number shows with a trailing point and a computed result without one. For example,
    // "5 + 3 =" reads 5. 5. 3. 8, and after a division by zero the readout stays at "12.".
    const Case cases[] = {
        {"5 + 3 =", "5. 5. 3. 8", nullptr},
        {"2 + 3 + 4 =", "2. 2. 3. 5 4. 9", nullptr},
        {"1 2 / 0 =", "1. 12. 12. 0. 12.", "Can't divide by zero."},
        {"5 0 X 1 0 % =", "5. 50. 50. 1. 10. 0.1 5", nullptr},
        {"- 5 + 2 =", "-0. -5. -5. 2. -3", nullptr},
        {"5 + - 3 =", "5. 5. - -3. 2", nullptr},
        {"5 = - 2 =", "5. 5. 5. 2. 3", nullptr},
        {"5 + CE 3 =", "5. 5. 0. 3. 8", nullptr},
        {"5 + 3 CE =", "5. 5. 3. 0. 0.", nullptr},
        {"0 5 + 1 =", "0. 05. 05. 1. 6", nullptr},
        // "%" twice makes three operands: the operator keys compute nothing until C.
        {"5 X 1 0 % % = 4 = C 2 + 2 =", "5. 5. 1. 10. 0.1 0.001 0.001 4. 4. 0. 2. 2. 2. 4", nullptr},
        {"5 + 3 = 7", "5. 5. 3. 8 7.", nullptr},
        {". 5 . 2", "0. 0.5 0.5 0.52", nullptr},
        {"- . 5 X 4 =", "-0. -0. -0.5 -0.5 4. -2", nullptr},
        // A result is kept as a number, not as the text it shows.
        {"1 / 3 X 3 =", "1. 1. 3. 0.333333333333333 3. 1", nullptr},
        // A lone minus read as a number is 0.
        {"5 + - %", "5. 5. - 0", nullptr},
        {"5 + - + 3 =", "5. 5. - - -3. -3", nullptr},
    };
    OpenCalculator();
    for (const Case& c : cases) {
        // A case that expects a box answers it first, and ExpectBox then checks that this box
        // alone appeared. Every case must end with no boxes left.
        if (c.box) desktop.AnswerBox();
        Press(QStringLiteral("C"));
        EXPECT_EQ(Press(QString::fromLatin1(c.keys)), QString::fromLatin1(c.readouts).split(u' ')) << c.keys;
        if (c.box) ExpectBox(c.box);
        EXPECT_TRUE(desktop.boxes.empty()) << c.keys;
    }
}

TEST_F(CalculatorTest, CancelClearsTheReadoutAndRestoresThePointKey) {
    OpenCalculator();
    frmLeaseDetails& f = form();
    Press(QStringLiteral("5 + 3"));
    // The point key is given the caption "," first, to show that C brings back ".".
    f.cmdDecimal().SetCaption(QStringLiteral(","));
    EXPECT_EQ(Press(QStringLiteral("C 2 =")),
              (QStringList{QStringLiteral("0."), QStringLiteral("2."), QStringLiteral("2.")}));
    EXPECT_EQ(f.cmdDecimal().Caption(), QStringLiteral("."));
}

TEST_F(CalculatorTest, ANumberBeyondTheRangeOfADoubleIsRefusedAndTheCalculatorGoesOn) {
    // 1 followed by 400 zeros is beyond a double's largest value, about 1.8e308. In the first
    // case, 10^155 × 10^155 = 10^310 is also beyond it, so the product overflows.
    const QString huge = Power(400);
    const QString hugeReadout = QStringLiteral("1") + QStringLiteral("0").repeated(400) + QStringLiteral(".");
    struct Case {
        const char* what;
        QString keys;
        QString readout;
    };
    const Case cases[] = {
        {"a product", Power(155) + QStringLiteral(" X ") + Power(155) + QStringLiteral(" ="),
         QStringLiteral("1") + QStringLiteral("0").repeated(155) + QStringLiteral(".")},
        {"a typed accumulator", huge + QStringLiteral(" + 1 ="), hugeReadout},
        {"a typed operand", QStringLiteral("2 + ") + huge + QStringLiteral(" ="), QStringLiteral("2.")},
        {"a percentage", huge + QStringLiteral(" %"), hugeReadout},
    };
    OpenCalculator();
    for (const Case& c : cases) {
        // Each case answers the expected Overflow box, checks the last readout, and then shows
        // that 2 + 2 still gives 4.
        desktop.AnswerBox();
        Press(QStringLiteral("C"));
        EXPECT_EQ(Press(c.keys).constLast(), c.readout) << c.what;
        ExpectBox("Overflow");
        EXPECT_EQ(Press(QStringLiteral("C 2 + 2 =")).constLast(), QStringLiteral("4")) << c.what;
    }

    // Closing the calculator on such a readout writes nothing.
    frmLeaseDetails& f = form();
    f.txtLeaseValue().SetText(QStringLiteral("$100.00"));
    desktop.AnswerBox();
    Press(QStringLiteral("C ") + huge);
    // Clicking the calculator's own button while the readout overflows reports Overflow, hides the
    // calculator and resets the readout to "0.".
    Click(f.cmdCalculator(0));
    ExpectBox("Overflow");
    EXPECT_EQ(f.txtLeaseValue().Text(), QStringLiteral("$100.00"));
    EXPECT_FALSE(f.FrameCalc().Visible());
    EXPECT_EQ(f.ReadOut().Caption(), QStringLiteral("0."));
}

TEST_F(CalculatorTest, ThePendingCalculationOutlivesClosingTheCalculatorAndTheForm) {
    enum class Close { CalculatorButton, Background, Form };
    // Whichever way the calculator closes, the readout resets to "0." while the pending "5 +" is
    // kept, so "3 =" afterwards gives 8.
    for (Close close : {Close::CalculatorButton, Close::Background, Close::Form}) {
        OpenCalculator();
        frmLeaseDetails& f = form();
        Press(QStringLiteral("5 +"));
        switch (close) {
            case Close::CalculatorButton:
                Click(f.cmdCalculator(1));
                break;
            case Close::Background:
                // A click on the form's background must close the calculator without writing into
                // either value box.
                QTest::mouseClick(f.Client(), Qt::LeftButton, {}, QPoint(3, 150));
                EXPECT_EQ(f.txtLeaseValue().Text(), QString());
                EXPECT_EQ(f.txtResidualValue().Text(), QString());
                break;
            case Close::Form:
                f.cmdCancel_Click();
                form().Show();
                break;
        }
        EXPECT_FALSE(f.FrameCalc().Visible());
        EXPECT_EQ(f.ReadOut().Caption(), QStringLiteral("0."));
        Click(f.cmdCalculator(0));
        EXPECT_TRUE(f.FrameCalc().Visible());
        EXPECT_EQ(Press(QStringLiteral("3 =")), (QStringList{QStringLiteral("3."), QStringLiteral("8")}))
            << static_cast<int>(close);
        f.cmdCancel_Click();
    }
}

TEST_F(CalculatorTest, ClosingWithAPositiveResultWritesMoneyTextBesideTheButton) {
    struct Case {
        const char* what;
        int index;
        const char* keys;
        const char* leaseBefore;
        const char* residualBefore;
        const char* lease;
        const char* residual;
        const char* instalment;
    };
    // With a 2 year term, 0 months and 12 percent, a positive readout is written as money into the
    // box beside the pressed button and the instalment follows. For example, "6000 X 2 =" writes
    // $12,000.00 and gives an instalment of $490.73. Zero and negative readouts leave both boxes
    // as they were.
    const Case cases[] = {
        {"lease value", 0, "1 2 . 5", "$12,000.00", "$0.00", "$12.50", "$0.00", "$0.59"},
        {"residual value", 1, "2 0 0 0", "$12,000.00", "$0.00", "$12,000.00", "$2,000.00", "$490.73"},
        {"a result", 0, "6 0 0 0 X 2 =", "$500.00", "$2,000.00", "$12,000.00", "$2,000.00", "$490.73"},
        {"longer than the box takes by typing", 0, "1 2 3 4 5 6 7 8 9 0 . 1 2", "$12,000.00", "$2,000.00",
         "$1,234,567,890.12", "$2,000.00", "$58,115,323.14"},
        {"zero", 0, "0", "$12,000.00", "$2,000.00", "$12,000.00", "$2,000.00", "$490.73"},
        {"a negative readout", 1, "- 5", "$12,000.00", "$2,000.00", "$12,000.00", "$2,000.00", "$490.73"},
    };
    for (const Case& c : cases) {
        form().Show();
        frmLeaseDetails& f = form();
        f.txtTermYears().SetText(QStringLiteral("2"));
        f.txtTermMonths().SetText(QStringLiteral("0"));
        f.txtInterestRate().SetText(QStringLiteral("12"));
        f.txtLeaseValue().SetText(QString::fromLatin1(c.leaseBefore));
        f.txtResidualValue().SetText(QString::fromLatin1(c.residualBefore));
        // The term, rate and both values are set before the calculator opens, so each case starts
        // from known texts.
        OpenCalculator(c.index);
        Press(QString::fromLatin1(c.keys));
        Click(f.cmdCalculator(c.index));
        EXPECT_FALSE(f.FrameCalc().Visible()) << c.what;
        EXPECT_EQ(f.ReadOut().Caption(), QStringLiteral("0.")) << c.what;
        EXPECT_EQ(f.txtLeaseValue().Text(), QString::fromLatin1(c.lease)) << c.what;
        EXPECT_EQ(f.txtResidualValue().Text(), QString::fromLatin1(c.residual)) << c.what;
        EXPECT_EQ(f.lblMonthlyInstalment().Caption(), QString::fromLatin1(c.instalment)) << c.what;
        // Cancelling at the end of each case means the next case's Show starts the form afresh.
        f.cmdCancel_Click();
    }
}

}  // namespace
}  // namespace vantrelisk::lease

/*
 * Tests the period and chart-of-accounts forms, each of which edits one fixed-width record in a
 * .cod file through the fixture's simulated desktop. Answers to message boxes are queued with
 * desktop.AnswerBox before the action that raises them, and every shown box is collected in
 * desktop.boxes for checking. Each test shows a form, types, sets text or picks, then presses Save
 * or Cancel or closes the window. It checks whether the form is still loaded, the TableChanged
 * flag, the boxes shown and the raw file bytes; unistd.h supplies geteuid for the permission test.
 */
#include <unistd.h>

#include <QFileInfo>

#include "lease/tables/frmchartofaccounts.h"
#include "lease/tables/frmperiod.h"
#include "lease/tables/tableforms_fixture.h"

namespace vantrelisk::lease {
namespace {

class SingleRecordFormsTest : public test::TableFormsFixture {
protected:
    frmPeriod& period() { return Forms<frmPeriod>(); }
    frmChartOfAccounts& chart() { return Forms<frmChartOfAccounts>(); }

    // The expected period record is the company in a Field of width 50, then the month in a Field
    // of width 9, then one zero byte.
    static std::string PeriodBytes(const std::string& company, const std::string& month) {
        return Field(company, 50) + Field(month, 9) + std::string(1, '\0');
    }
    // The codes are joined in the chart's box order, each in a Field of width 8, so element 1 is
    // LeaseLiabilityCurrent and element 3 is txtLeaseClearing.
    static std::string ChartBytes(const std::vector<std::string>& codes) {
        std::string bytes;
        for (const std::string& code : codes) bytes += Field(code, 8);
        return bytes;
    }
    // This is the Yes/No question a form asks when it is closed while TableChanged is set.
    void ExpectQuestion(const vantrelisk::test::ShownBox& box) {
        EXPECT_EQ(box.text, QStringLiteral("Save changes before exiting?"));
        EXPECT_EQ(box.title, QStringLiteral("Save?"));
        EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    }
    // The refusal text is compared exactly as the form shows it, spelling included, and the title
    // is the form's caption passed in by the caller.
    void ExpectRefused(const vantrelisk::test::ShownBox& box, const char* title) {
        EXPECT_EQ(box.text, QStringLiteral("All feilds must have a value."));
        EXPECT_EQ(box.title, QString::fromLatin1(title));
        EXPECT_EQ(box.icon, MsgIcon::Information);
    }

    // Seven codes, one per box, chosen so that an inner space ("2 100"), a hyphen and lower case
    // must all survive a save unchanged; "intexp" fits the eight-character limit.
    const std::vector<std::string> codes_{"1000", "2 100", "2200", "3000", "1100-01", "5000", "intexp"};
};

// First use: empty boxes, the twelve months offered, an empty file left, and a question on closing.
TEST_F(SingleRecordFormsTest, ThePeriodFormOnFirstUse) {
    Show(period());
    frmPeriod& f = period();
    EXPECT_EQ(f.Caption(), QStringLiteral("Accounting Period"));
    EXPECT_EQ(f.txtCompanyName().Text(), QString());
    EXPECT_EQ(f.cmbMonth().Text(), QString());
    ASSERT_EQ(f.cmbMonth().ListCount(), 12);
    EXPECT_EQ(f.cmbMonth().List(0), QStringLiteral("January"));
    EXPECT_EQ(f.cmbMonth().List(11), QStringLiteral("December"));
    EXPECT_EQ(f.lblMonthly().Caption(), QStringLiteral("Monthly"));
    EXPECT_TRUE(f.txtCompanyName().hasFocus());
    EXPECT_EQ(f.txtCompanyName().BackColor(), colours::LightCyan);
    EXPECT_EQ(Bytes("Period.cod"), "");
    EXPECT_EQ(f.TableChanged, kTrue) << "the month turned from July to empty";

    f.cmbMonth().SetFocus();
    EXPECT_EQ(f.cmbMonth().BackColor(), colours::LightCyan);
    EXPECT_EQ(f.txtCompanyName().BackColor(), colours::WindowBackground);

    // No is queued before Cancel so that it answers the question; declining must leave the file
    // empty and still unload the form.
    desktop.AnswerBox(MsgAnswer::No);
    Press(f.cmdCancel());
    ASSERT_EQ(desktop.boxes.size(), 1u);
    ExpectQuestion(desktop.boxes[0]);
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(Bytes("Period.cod"), "");
    EXPECT_EQ(f.TableChanged, kTrue) << "kept after the form closes";
}

// Save refuses a blank field and keeps the form open; a valid record is written and the form closes.
TEST_F(SingleRecordFormsTest, ThePeriodIsSavedAsTyped) {
    Show(period());
    frmPeriod& f = period();
    // The two leading spaces are kept: the saved bytes below still start with them.
    Type(f.txtCompanyName(), QStringLiteral("  Acme Leasing"));
    // The default answer dismisses the refusal that the still-empty month causes.
    desktop.AnswerBox();
    Press(f.cmdSave());
    ExpectRefused(desktop.boxes.at(0), "Period");
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(f.txtCompanyName().hasFocus());
    EXPECT_EQ(Bytes("Period.cod"), "");

    f.cmbMonth().SetFocus();
    // Typed as "september " with a trailing space, the month is stored as the nine characters
    // "september", in lower case as typed.
    QTest::keyClicks(&f.cmbMonth(), QStringLiteral("september "));
    QTest::keyClick(&f.cmbMonth(), Qt::Key_Return);  // Save is the default button
    EXPECT_FALSE(f.Loaded());
    // Only the earlier refusal is recorded, because a valid save closes the form without showing a
    // box.
    EXPECT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(f.TableChanged, kFalse);
    EXPECT_EQ(Bytes("Period.cod"), PeriodBytes("  Acme Leasing", "september"));
    EXPECT_EQ(ReadSingleRecordTable<PeriodRecord>(Folder()).FirstMonth, "september");
}

// A saved record loads with the flag set, so closing at once asks; Yes rewrites the same bytes.
TEST_F(SingleRecordFormsTest, ReopeningThePeriodAsksOnEveryClose) {
    const std::string saved = PeriodBytes("Acme Leasing", "May");
    WriteBytes("Period.cod", saved);
    struct Case {
        bool closeBox;
        MsgAnswer answer;
        bool emptyName;
    };
    // The cases are: Cancel answered Yes, which rewrites identical bytes; the close box answered
    // No; and the close box answered Yes after the name is blanked. In the last case the save is
    // refused, yet the form still unloads and the file keeps its bytes.
    for (const Case c : {Case{false, MsgAnswer::Yes, false}, Case{true, MsgAnswer::No, false},
                         Case{true, MsgAnswer::Yes, true}}) {
        desktop.boxes.clear();
        Show(period());
        frmPeriod& f = period();
        EXPECT_EQ(f.txtCompanyName().Text(), QStringLiteral("Acme Leasing"));
        EXPECT_EQ(f.cmbMonth().Text(), QStringLiteral("May"));
        EXPECT_EQ(f.TableChanged, kTrue);
        if (c.emptyName) f.txtCompanyName().SetText(QString());
        desktop.AnswerBox(c.answer);
        // This second queued answer dismisses the refusal box that follows Yes when the name is
        // blank.
        if (c.emptyName) desktop.AnswerBox();
        if (c.closeBox)
            f.Window()->close();
        else
            Press(f.cmdCancel());
        EXPECT_FALSE(f.Loaded());
        ExpectQuestion(desktop.boxes.at(0));
        if (c.emptyName) ExpectRefused(desktop.boxes.at(1), "Period");
        EXPECT_EQ(Bytes("Period.cod"), saved);
    }
}

// A pick from the list raises no Change; the flag stays as the load left it.
TEST_F(SingleRecordFormsTest, PickingAMonthIsNotAChange) {
    Show(period());
    frmPeriod& f = period();
    f.TableChanged = kFalse;
    // Setting the index and then emitting activated imitates a pick from the list without any
    // typing.
    f.cmbMonth().setCurrentIndex(4);
    emit f.cmbMonth().activated(4);
    EXPECT_EQ(f.cmbMonth().Text(), QStringLiteral("May"));
    EXPECT_EQ(f.TableChanged, kFalse);
    f.Unload();
}

// With no stored codes the flag stays kFalse, so Cancel closes without a question, unlike the
// period form, whose month reset sets the flag.
TEST_F(SingleRecordFormsTest, TheChartOnFirstUseAsksNothing) {
    Show(chart());
    frmChartOfAccounts& f = chart();
    EXPECT_EQ(f.Caption(), QStringLiteral("Chart Of Accounts"));
    for (int index = 0; index < 7; ++index) EXPECT_EQ(f.CodeBox(index).Text(), QString());
    EXPECT_TRUE(f.txtLeasedAssets().hasFocus());
    EXPECT_EQ(f.TableChanged, kFalse);
    EXPECT_EQ(Bytes("ChartOfAccounts.cod"), "");
    Press(f.cmdCancel());
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(SingleRecordFormsTest, TheChartIsSavedOnlyWithEveryCode) {
    Show(chart());
    frmChartOfAccounts& f = chart();
    for (int index = 0; index < 6; ++index) Type(f.CodeBox(index), QString::fromStdString(codes_[index]));
    // A single space counts as blank, so the save is refused even though the other six boxes are
    // filled.
    Type(f.txtInterestExpense(), QStringLiteral(" "));
    desktop.AnswerBox();
    Press(f.cmdSave());
    ExpectRefused(desktop.boxes.at(0), "Chart Of Accounts");
    // After a refusal the focus goes to the first box, not to the blank one.
    EXPECT_TRUE(f.txtLeasedAssets().hasFocus());
    EXPECT_EQ(f.txtLeasedAssets().BackColor(), colours::LightCyan);
    EXPECT_TRUE(f.Loaded());

    f.txtInterestExpense().SetText(QString());
    // Nine characters are typed, and the box keeps only the first eight.
    Type(f.txtInterestExpense(), QStringLiteral("intexp123"));
    EXPECT_EQ(f.txtInterestExpense().Text(), QStringLiteral("intexp12")) << "8 characters at most";
    f.txtInterestExpense().SetText(QStringLiteral("intexp"));
    // Return does nothing here because the chart has no default button, so the form stays open
    // until Save is pressed.
    QTest::keyClick(&f.txtInterestExpense(), Qt::Key_Return);  // no default button
    EXPECT_TRUE(f.Loaded());
    Press(f.cmdSave());
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(Bytes("ChartOfAccounts.cod"), ChartBytes(codes_));
    EXPECT_EQ(ReadSingleRecordTable<ChartOfAccountsRecord>(Folder()).LeaseLiabilityCurrent, "2 100");
}

// Stored codes load with the flag set: closing asks, No keeps the old codes, Yes writes the boxes.
TEST_F(SingleRecordFormsTest, ReopeningTheChartAsksOnEveryClose) {
    WriteBytes("ChartOfAccounts.cod", ChartBytes(codes_));
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        desktop.boxes.clear();
        Show(chart());
        frmChartOfAccounts& f = chart();
        EXPECT_EQ(f.txtLeaseLiabilityCurrent().Text(), QStringLiteral("2 100"));
        EXPECT_EQ(f.TableChanged, kTrue);
        // txtLeaseClearing is the fourth field, which is why a Yes answer changes expected[3].
        f.txtLeaseClearing().SetText(QStringLiteral("3001"));
        desktop.AnswerBox(answer);
        f.Window()->close();
        EXPECT_FALSE(f.Loaded());
        ExpectQuestion(desktop.boxes.at(0));
        std::vector<std::string> expected = codes_;
        if (answer == MsgAnswer::Yes) expected[3] = "3001";
        EXPECT_EQ(Bytes("ChartOfAccounts.cod"), ChartBytes(expected));
    }
}

// Each form stays open after a failed save, its changes still flagged; a failed load shows the box.
TEST_F(SingleRecordFormsTest, AFileThatCannotBeReadOrWrittenShowsAnError) {
    for (const char* file : {"Period.cod", "ChartOfAccounts.cod"}) {
        SCOPED_TRACE(file);
        // The static_cast gives both branches of the conditional the common type TableForm&.
        TableForm& form = std::string(file) == "Period.cod" ? static_cast<TableForm&>(period()) : chart();
        // While a file is blocked its path is a directory, as the check after Cancel confirms, so
        // it can be neither read nor written.
        BlockFile(file);
        desktop.boxes.clear();
        desktop.AnswerBox();
        Show(form);
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("An error."));
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Critical);

        // Every field is filled so that the save is not refused for blanks, and the box it shows
        // comes from the failed read.
        const auto fill = [&] {
            if (&form == &period()) {
                period().txtCompanyName().SetText(QStringLiteral("Acme"));
                period().cmbMonth().SetText(QStringLiteral("July"));
            } else {
                for (int index = 0; index < 7; ++index) chart().CodeBox(index).SetText(QStringLiteral("1"));
            }
        };
        fill();
        // A table that was not read is never written over.
        desktop.AnswerBox();
        form.cmdSave_Click();
        ASSERT_EQ(desktop.boxes.size(), 2u);
        EXPECT_TRUE(
            desktop.boxes.back().text.startsWith(QStringLiteral("This table could not be read in full")));
        EXPECT_TRUE(form.Loaded());
        EXPECT_EQ(form.TableChanged, kTrue);
        // Yes answers the closing question; the default answer then dismisses the box from the
        // save that Yes attempts, and the form unloads anyway.
        desktop.AnswerBox(MsgAnswer::Yes);
        desktop.AnswerBox();
        form.cmdCancel_Click();
        EXPECT_FALSE(form.Loaded());
        EXPECT_TRUE(QFileInfo(desktop.Path(QString::fromLatin1(file))).isDir());
        UnblockFile(file);

        // Read in full, a save that fails shows "An error." and keeps the changes.
        Show(form);
        fill();
        // The file is blocked only after a clean load, so what fails here is the write itself.
        BlockFile(file);
        desktop.AnswerBox();
        form.cmdSave_Click();
        EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("An error."));
        EXPECT_TRUE(form.Loaded());
        EXPECT_EQ(form.TableChanged, kTrue);
        // The flag is cleared so that Unload asks no question that would need another answer.
        form.TableChanged = kFalse;
        form.Unload();
        UnblockFile(file);
    }
}

// Root ignores file modes; the unprivileged pass of the suite runs this. A table that may not be read
// keeps its record whatever is typed and saved.
TEST_F(SingleRecordFormsTest, PermissionAnUnreadableTableKeepsItsRecord) {
    // A process running as root can read a file without any mode bits, so the test could not
    // produce the unreadable table.
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores file modes; the unprivileged pass runs this";
    WriteBytes("Period.cod", PeriodBytes("Acme", "July"));
    const QString path = desktop.Path(QStringLiteral("Period.cod"));
    // Removing every permission makes the load fail, so the form shows "An error." when it opens.
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    desktop.AnswerBox();
    Show(period());
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("An error."));
    period().txtCompanyName().SetText(QStringLiteral("Other"));
    period().cmbMonth().SetText(QStringLiteral("May"));
    desktop.AnswerBox();
    period().cmdSave_Click();
    EXPECT_TRUE(desktop.boxes.back().text.startsWith(QStringLiteral("This table could not be read in full")));
    // The flag is cleared so that Unload closes the form without asking.
    period().TableChanged = kFalse;
    period().Unload();
    // Owner read and write are restored so that Bytes can check that the original record was kept.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(Bytes("Period.cod"), PeriodBytes("Acme", "July"));
}

}  // namespace
}  // namespace vantrelisk::lease

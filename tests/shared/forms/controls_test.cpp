/*
 * Exercises the form and control layer through a sample dialog and an option-button form. The
 * behaviours covered are: loading a form when a control is first touched, Change only on real
 * change, KeyPress filtering against the text the key would leave, MaxLength on typing and
 * pasting, the default button on Enter, focus colouring and label access keys, the date picker's
 * range, twip geometry, arrow keys in option groups, and the common dialog's cancel path. In each
 * fixture the ScriptedDesktop is declared before the form, so it is built first and outlives the
 * form. Tests that type or move the focus first call ShowActive, which waits until the form's
 * window is active.
 */
#include "shared/forms/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QTest>
#include <array>

#include "shared/forms/commondialog.h"
#include "shared/forms/datepicker.h"
#include "shared/forms/focuscolouring.h"
#include "shared/forms/form.h"
#include "shared/runtime/runtimeerror.h"
#include "support/raisederror.h"
#include "support/scripteddesktop.h"

namespace vantrelisk {
namespace {

// A small dialog: two caption labels with their boxes, a combo, a default button and a plain one.
class frmSample : public Form {
public:
    frmSample() : Form(QStringLiteral("frmSample")) {}

    // Each accessor goes through Touch. The first test shows that this loads the form on first
    // use, and loads it again after Unload, so reading any control is enough to bring the form
    // back.
    Label& lblName() { return Touch(&lblName_); }
    TextBox& txtName() { return Touch(&txtName_); }
    Label& lblValue() { return Touch(&lblValue_); }
    TextBox& txtValue() { return Touch(&txtValue_); }
    ComboBox& cmbMonth() { return Touch(&cmbMonth_); }
    CommandButton& cmdOK() { return Touch(&cmdOK_); }
    DatePicker& DTPicStart() { return Touch(&DTPicStart_); }

    // These counters are plain members, not controls, so Unload leaves them alone. keptAcrossLoads
    // rises exactly as loads does, and reaching 2 after an unload shows that form-level variables
    // survive.
    int loads = 0;
    int unloads = 0;
    int keptAcrossLoads = 0;  // a form-level variable
    std::vector<QString> events;

protected:
    // The first test expects empty text after a reload, so the controls are built again from these
    // design values at each load. Positions and sizes are in twips, the unit the geometry test
    // reads back.
    void CreateControls() override {
        SetCaption(QStringLiteral("Sample"));
        SetClientSize(6000, 3000);
        lblName_ = new Label(Client());
        lblName_->SetCaption(QStringLiteral("&Name"));
        lblName_->Move(120, 120, 1200, 300);
        txtName_ = new TextBox(Client());
        txtName_->Move(1440, 120, 2000, 300);
        // Six characters limits typing and pasting, but not SetText. The paste table traces how a
        // longer clipboard text is cut to the room left.
        txtName_->SetMaxLength(6);
        lblValue_ = new Label(Client());
        lblValue_->SetCaption(QStringLiteral("&Value"));
        lblValue_->Move(120, 600, 1200, 300);
        txtValue_ = new TextBox(Client());
        txtValue_->Move(1440, 600, 2000, 300);
        cmbMonth_ = new ComboBox(Client());
        cmbMonth_->Move(1440, 1080, 2000, 300);
        // Three items, so list index 1, used by the pick in the combo test, is February.
        for (const char* month : {"January", "February", "March"})
            cmbMonth_->AddItem(QString::fromLatin1(month));
        DTPicStart_ = new DatePicker(Client());
        DTPicStart_->Move(1440, 1560, 2000, 300);
        cmdOK_ = new CommandButton(Client());
        cmdOK_->SetCaption(QStringLiteral("&OK"));
        cmdOK_->Move(4200, 120, 1335, 495);
        // As the default button, cmdOK receives Enter pressed in a text box. Its Click is then
        // raised while the focus stays in that text box.
        cmdOK_->SetDefault(true);

        txtName_->Change = [this] { events.push_back(QStringLiteral("txtName_Change")); };
        txtName_->GotFocus = [this] {
            events.push_back(QStringLiteral("txtName_GotFocus"));
            // The tests expect LightCyan while txtName has the focus and WindowBackground once
            // FocusColourOut has run on leaving.
            FocusColourIn(*txtName_);
        };
        txtName_->LostFocus = [this] {
            events.push_back(QStringLiteral("txtName_LostFocus"));
            FocusColourOut(*txtName_);
        };
        // The key arrives by reference, and setting it to 0 drops the keystroke.
        txtValue_->KeyPress = [this](int& key) {
            // Digits only, and the value at most 12.
            if (key == keys::Back) return;
            // TextAfterKey gives the text as it would be once the key replaced the selection. With
            // "1" present, typing "3" gives 13, which is over 12 and dropped. With "2" selected in
            // "12", typing "0" gives 10, which is kept. Ctrl+V arrives as 22, which is not a
            // digit.
            if (key < '0' || key > '9' || TextAfterKey(*txtValue_, key).toInt() > 12) key = 0;
        };
        cmbMonth_->Change = [this] { events.push_back(QStringLiteral("cmbMonth_Change")); };
        cmbMonth_->Click = [this] { events.push_back(QStringLiteral("cmbMonth_Click")); };
        DTPicStart_->Change = [this] { events.push_back(QStringLiteral("DTPicStart_Change")); };
        cmdOK_->Click = [this] { events.push_back(QStringLiteral("cmdOK_Click")); };
    }
    void Form_Load() override {
        ++loads;
        ++keptAcrossLoads;
    }
    void Form_Unload() override { ++unloads; }

private:
    Label* lblName_ = nullptr;
    TextBox* txtName_ = nullptr;
    Label* lblValue_ = nullptr;
    TextBox* txtValue_ = nullptr;
    ComboBox* cmbMonth_ = nullptr;
    DatePicker* DTPicStart_ = nullptr;
    CommandButton* cmdOK_ = nullptr;
};

class ControlsTest : public ::testing::Test {
protected:
    void ShowActive() {
        QWidget* window = form.Window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Counts the exact matches of one event name in the form's log.
    int Count(const QString& event) const {
        return static_cast<int>(std::count(form.events.begin(), form.events.end(), event));
    }

    test::ScriptedDesktop desktop;
    frmSample form;
};

TEST_F(ControlsTest, TouchingAControlLoadsTheFormAndUnloadKeepsFormVariables) {
    EXPECT_FALSE(form.Loaded());
    form.txtName().SetText(QStringLiteral("abc"));
    EXPECT_TRUE(form.Loaded());
    EXPECT_EQ(form.loads, 1);
    form.Unload();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.unloads, 1);
    // The controls start again from their design values; the form's own variables remain.
    EXPECT_EQ(form.txtName().Text(), QString());
    // The read of txtName just above loaded the form again, so a second load has run.
    EXPECT_EQ(form.loads, 2);
    EXPECT_EQ(form.keptAcrossLoads, 2);
}

TEST_F(ControlsTest, ChangeOnlyWhenTheTextReallyChanges) {
    form.txtName().SetText(QStringLiteral("abc"));
    form.txtName().SetText(QStringLiteral("abc"));
    form.txtName().SetText(QStringLiteral("abd"));
    // The repeated "abc" raises nothing, so only the first and third calls count.
    EXPECT_EQ(Count(QStringLiteral("txtName_Change")), 2);

    ShowActive();
    form.txtName().SetFocus();
    // The text is reset before the log is cleared, so the Change caused by the reset is not
    // counted. The two typed keys then give one Change each.
    form.txtName().SetText(QString());
    form.events.clear();
    QTest::keyClicks(&form.txtName(), QStringLiteral("xy"));
    EXPECT_EQ(Count(QStringLiteral("txtName_Change")), 2);
}

TEST_F(ControlsTest, ComboRaisesChangeOnTypingAndCodeButNotOnAPick) {
    ShowActive();
    form.cmbMonth().SetText(QStringLiteral("March"));
    form.cmbMonth().SetText(QStringLiteral("March"));
    // The second SetText with the same text raises no Change.
    EXPECT_EQ(Count(QStringLiteral("cmbMonth_Change")), 1);

    form.events.clear();
    form.cmbMonth().SetFocus();
    QTest::keyClicks(form.cmbMonth().lineEdit(), QStringLiteral("Ju"));
    // Typing into the combo's line edit raises one Change per character.
    EXPECT_EQ(Count(QStringLiteral("cmbMonth_Change")), 2);

    form.events.clear();
    // Both the direct call and the emit go through the activated signal, so each counts as a user
    // pick: two Clicks and no Change.
    form.cmbMonth().activated(1);  // the user's pick from the list
    emit form.cmbMonth().activated(1);
    EXPECT_EQ(Count(QStringLiteral("cmbMonth_Change")), 0);
    EXPECT_EQ(Count(QStringLiteral("cmbMonth_Click")), 2);
}

TEST_F(ControlsTest, AComboKeepsItsTextExactlyAsTyped) {
    ShowActive();
    form.cmbMonth().SetFocus();
    form.events.clear();
    QTest::keyClicks(form.cmbMonth().lineEdit(), QStringLiteral("Ja"));
    EXPECT_EQ(form.cmbMonth().Text(), QStringLiteral("Ja"));
    // Neither completion to "January" nor a selected completed tail may appear.
    EXPECT_EQ(form.cmbMonth().lineEdit()->selectedText(), QString());
    EXPECT_EQ(Count(QStringLiteral("cmbMonth_Change")), 2);
}

TEST_F(ControlsTest, KeyPressDropsAKeyAndSeesTheSelectionReplaced) {
    ShowActive();
    TextBox& box = form.txtValue();
    box.SetFocus();
    QTest::keyClicks(&box, QStringLiteral("1a3"));  // "a" dropped, then 13 > 12 dropped
    EXPECT_EQ(box.Text(), QStringLiteral("1"));
    QTest::keyClicks(&box, QStringLiteral("2"));
    EXPECT_EQ(box.Text(), QStringLiteral("12"));
    box.SetSelStart(1);
    box.SetSelLength(1);  // "2" selected: typing 0 gives 10, allowed
    QTest::keyClick(&box, Qt::Key_0);
    EXPECT_EQ(box.Text(), QStringLiteral("10"));
    // Backspace skips the digit filter, so it removes the trailing 0.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("1"));
}

TEST_F(ControlsTest, CtrlLettersReachKeyPressAsControlCharacters) {
    ShowActive();
    // The clipboard holds a digit, so only the filter's rejection of code 22 keeps the first paste
    // out.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    TextBox& box = form.txtValue();
    box.SetFocus();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);  // 22: dropped by the digit filter
    EXPECT_EQ(box.Text(), QString());
    form.txtName().SetFocus();
    QTest::keyClick(&form.txtName(), Qt::Key_V, Qt::ControlModifier);  // no filter: pasted
    EXPECT_EQ(form.txtName().Text(), QStringLiteral("7"));
}

TEST_F(ControlsTest, TheFirstControlGetsTheFocusEventsWhenTheWindowFirstShows) {
    ShowActive();
    // txtName is the first control that can take the focus, in creation order, so it gets the
    // focus on the first show and raises GotFocus once.
    ASSERT_TRUE(form.txtName().hasFocus());
    EXPECT_EQ(Count(QStringLiteral("txtName_GotFocus")), 1);
    EXPECT_EQ(form.txtName().BackColor(), colours::LightCyan);

    // Another window taking and giving back the activation is no move of the focus.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    EXPECT_EQ(Count(QStringLiteral("txtName_GotFocus")), 1);
    EXPECT_EQ(Count(QStringLiteral("txtName_LostFocus")), 0);
}

TEST_F(ControlsTest, MaxLengthLimitsTyping) {
    ShowActive();
    form.txtName().SetFocus();
    QTest::keyClicks(&form.txtName(), QStringLiteral("abcdefgh"));
    EXPECT_EQ(form.txtName().Text(), QStringLiteral("abcdef"));
    form.txtName().SetText(QStringLiteral("$1,234,567,890.12"));  // code is not limited
    EXPECT_EQ(form.txtName().Text(), QStringLiteral("$1,234,567,890.12"));
}

TEST_F(ControlsTest, APasteLongerThanTheRoomLeftIsCutAtTheMaxLength) {
    struct Case {
        const char* before;
        int selStart, selLength;
        const char* pasted;
        const char* after;
        int caret;
    };
    // Trace: for "ab" with the caret at 0, pasting "CDEFGH" leaves room for 4, so "CDEF" goes in
    // front, giving "CDEFab" with the caret at 4. For "abcdef" with "bc" selected, the selection
    // frees 2, so "XY" replaces it, giving "aXYdef" with the caret at 3. A full box takes nothing.
    const Case cases[] = {
        {"", 0, 0, "ABCDEFGHIJ", "ABCDEF", 6}, {"ab", 2, 0, "CDEFGH", "abCDEF", 6},
        {"ab", 0, 0, "CDEFGH", "CDEFab", 4},   {"abcdef", 1, 2, "XYZ", "aXYdef", 3},
        {"abcdef", 6, 0, "X", "abcdef", 6},
    };
    ShowActive();
    TextBox& box = form.txtName();
    box.SetFocus();
    for (const Case& c : cases) {
        // SetText is not limited by MaxLength, and each case sets up its own text and selection
        // before the paste.
        box.SetText(QString::fromLatin1(c.before));
        box.SetSelStart(c.selStart);
        box.SetSelLength(c.selLength);
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.after)) << c.before << " + " << c.pasted;
        EXPECT_EQ(box.SelStart(), c.caret) << c.before << " + " << c.pasted;
    }
}

TEST_F(ControlsTest, EnterRunsTheDefaultButtonWithoutMovingTheFocus) {
    ShowActive();
    form.txtName().SetFocus();
    form.events.clear();
    QTest::keyClick(&form.txtName(), Qt::Key_Return);
    // Only the default button's Click is logged. No focus events appear, because the focus never
    // moves.
    EXPECT_EQ(form.events, std::vector<QString>{QStringLiteral("cmdOK_Click")});
    EXPECT_TRUE(form.txtName().hasFocus());
}

TEST_F(ControlsTest, FocusColouringAndLabelAccessKeyMoveToTheNextControl) {
    ShowActive();
    form.txtValue().SetFocus();
    // Text is put in txtName first, so the test can check that the whole of it is selected when
    // the access key brings the focus in.
    form.txtName().SetText(QStringLiteral("abc"));
    form.events.clear();
    // Alt+N hits the access key of the "&Name" label. A label cannot hold the focus, so the focus
    // goes to the next control, txtName.
    QTest::keyClick(form.Window(), Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(form.txtName().hasFocus());
    EXPECT_EQ(form.txtName().BackColor(), colours::LightCyan);
    EXPECT_EQ(form.txtName().SelText(), QStringLiteral("abc"));
    QTest::keyClick(form.Window(), Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(form.txtValue().hasFocus());
    EXPECT_EQ(form.txtName().BackColor(), colours::WindowBackground);
    // Leaving txtName through the Value label's access key raises LostFocus once and restores the
    // plain back colour.
    EXPECT_EQ(Count(QStringLiteral("txtName_LostFocus")), 1);
}

TEST_F(ControlsTest, DatePickerRaisesChangeOnlyForAnotherDateAndKeepsItsRange) {
    form.DTPicStart().SetValue({2008, 2, 29});
    form.DTPicStart().SetValue({2008, 2, 29});
    form.DTPicStart().SetValue({9999, 12, 31});
    // The repeated leap day raises nothing, so two Changes come from the first leap day and
    // 9999-12-31.
    EXPECT_EQ(Count(QStringLiteral("DTPicStart_Change")), 2);
    EXPECT_EQ(form.DTPicStart().Value(), (Date{9999, 12, 31}));
    form.DTPicStart().SetValue({1500, 1, 1});
    // A date before the range is held at 1601-01-01, while the upper end 9999-12-31 was kept as
    // given.
    EXPECT_EQ(form.DTPicStart().Value(), (Date{1601, 1, 1}));
}

TEST_F(ControlsTest, TabLeavesTheDatePicker) {
    ShowActive();
    form.DTPicStart().SetFocus();
    QTest::keyClick(&form.DTPicStart(), Qt::Key_Tab);
    // Tab leaves the picker for cmdOK, the control created after it.
    EXPECT_TRUE(form.cmdOK().hasFocus());
}

TEST_F(ControlsTest, GeometryReadsBackInTwipsAndCentres) {
    form.txtName().SetWidth(9200);
    EXPECT_EQ(form.txtName().Width(), 9200);
    form.SetWidth(10000);
    form.SetHeight(7000);
    EXPECT_EQ(form.Width(), 10000);
    form.Centre();
    // The expected left is (15360 - 10000) / 2 = 2680 twips, and the expected top is (11520 -
    // 7000) / 2 = 2260.
    EXPECT_EQ(form.Left(), (15360 - 10000) / 2);
    EXPECT_EQ(form.Top(), (11520 - 7000) / 2);
}

TEST_F(ControlsTest, ADataLabelShowsItsAmpersand) {
    Label label(form.Client());
    label.SetCaption(QStringLiteral("AT&T Finance"));
    // As a caption, "&T" is taken as the access key, so the label switches to rich text to
    // underline it.
    EXPECT_EQ(label.textFormat(), Qt::RichText);  // a caption: "&T" is the access key
    label.SetUseMnemonic(false);
    // With mnemonics off, the Qt text is the caption literally, and Caption() still returns what
    // was set.
    EXPECT_EQ(label.text(), QStringLiteral("AT&T Finance"));
    EXPECT_EQ(label.Caption(), QStringLiteral("AT&T Finance"));
}

// Two option groups: Yes and No side by side, and three choices one under the other.
class frmOptions : public Form {
public:
    frmOptions() : Form(QStringLiteral("frmOptions")) {}

    // at() throws std::out_of_range for an index of 5 or more. Touch loads the form on first use,
    // as in frmSample.
    OptionButton& opt(int index) { return Touch(&options_.at(index)); }
    std::vector<QString> clicks;

protected:
    void CreateControls() override {
        SetClientSize(6000, 3000);
        auto* across = new Frame(Client());
        across->Move(120, 120, 2600, 700);
        auto* down = new Frame(Client());
        down->Move(3000, 120, 2600, 1600);
        // Yes and No share a top inside the across frame, while the three choices in the down
        // frame share a left. The frame is what makes the group, not the direction of the layout.
        const struct {
            Frame* frame;
            int left, top;
            const char* caption;
        } places[] = {{across, 120, 240, "Yes"},
                      {across, 1320, 240, "No"},
                      {down, 120, 240, "Monthly"},
                      {down, 120, 600, "Quarterly"},
                      {down, 120, 960, "Yearly"}};
        std::size_t count = 0;
        for (const auto& place : places) {
            auto* option = new OptionButton(place.frame);
            option->SetCaption(QString::fromLatin1(place.caption));
            option->Move(place.left, place.top, 1100, 300);
            // The lambda captures the button itself, so each Click logs the caption of the button
            // that was clicked.
            option->Click = [this, option] { clicks.push_back(option->Caption()); };
            // Filling in the order of places makes opt(0) and opt(1) Yes and No, and opt(2) to
            // opt(4) Monthly, Quarterly and Yearly.
            options_.at(count++) = option;
        }
    }

private:
    std::array<OptionButton*, 5> options_{};
};

TEST(OptionGroup, EveryArrowKeyMovesTheChoiceWithinTheGroupWhateverItsLayout) {
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    const Case cases[] = {
        {0, Qt::Key_Right, 1},
        {0, Qt::Key_Down, 1},
        {1, Qt::Key_Left, 0},
        {1, Qt::Key_Up, 0},
        {2, Qt::Key_Down, 3},
        {2, Qt::Key_Right, 3},
        {4, Qt::Key_Up, 3},
        {4, Qt::Key_Left, 3},
        // The ends of a group: the choice stays.
        {1, Qt::Key_Down, 1},
        {0, Qt::Key_Up, 0},
        {4, Qt::Key_Down, 4},
        {2, Qt::Key_Left, 2},
    };
    test::ScriptedDesktop desktop;
    frmOptions form;
    QWidget* window = form.Window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const Case& c : cases) {
        SCOPED_TRACE(form.opt(c.from).Caption().toStdString() + " " +
                     QKeySequence(c.key).toString().toStdString());
        // The starting button is selected before it takes the focus, so the arrow moves an
        // existing choice.
        form.opt(c.from).SetValue(true);
        form.opt(c.from).SetFocus();
        form.clicks.clear();
        QTest::keyClick(&form.opt(c.from), c.key);
        EXPECT_TRUE(form.opt(c.to).hasFocus());
        EXPECT_TRUE(form.opt(c.to).Value());
        // A real move raises Click only on the newly chosen button. Staying at the end of a group
        // raises no Click.
        const std::vector<QString> clicks =
            c.to == c.from ? std::vector<QString>{} : std::vector<QString>{form.opt(c.to).Caption()};
        EXPECT_EQ(form.clicks, clicks);
    }
}

TEST(CommonDialog, CancelRaises32755OrReturnsFalse) {
    test::ScriptedDesktop desktop;
    CommonDialog dialog;
    dialog.SetDefaultExt(QStringLiteral("lea"));
    dialog.SetFilter(QStringLiteral("Lease Files (*.lea)"));
    // A nullopt answer acts as Cancel. With CancelError at its default, ShowOpen then raises error
    // 32755 instead of returning.
    desktop.AnswerFileDialog(std::nullopt);
    EXPECT_EQ(RaisedError([&] { dialog.ShowOpen(); }), 32755);
    desktop.AnswerFileDialog(desktop.Path(QStringLiteral("register")));
    EXPECT_TRUE(dialog.ShowSave());
    // The answered path has no extension, so the saved name gains DefaultExt: "register" becomes
    // "register.lea".
    EXPECT_EQ(dialog.FileName(), desktop.Path(QStringLiteral("register.lea")));
    EXPECT_EQ(desktop.fileDialogs.back().filter, QStringLiteral("Lease Files (*.lea)"));

    // With CancelError off, a cancelled dialog returns false instead of raising.
    dialog.SetCancelError(false);
    desktop.AnswerPrinterDialog(false);
    EXPECT_FALSE(dialog.ShowPrinter());
}

}  // namespace
}  // namespace vantrelisk

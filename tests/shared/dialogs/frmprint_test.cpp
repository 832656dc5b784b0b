/*
 * Drives the print options dialog under a scripted desktop. The dialog has two frames of options
 * and a Print and a Cancel button; Choose shows it modally and returns the choice, or nullopt. The
 * choice carries over from one showing to the next, each showing starts at the design state, and
 * ForgetChoice clears the carried choice. The OnModal handler is set before the call that shows
 * the dialog, because it runs while the dialog is open. The last test checks caption, fit, tab
 * order, size and centring for each variant.
 */
#include "shared/dialogs/frmprint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <optional>
#include <vector>

#include "shared/forms/program.h"
#include "support/formlayout.h"
#include "support/scripteddesktop.h"

namespace vantrelisk {
namespace {

// A click on the option's indicator, where a click always selects it.
void ClickOption(OptionButton& option) {
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
}

// Design state: options 0 and 2 selected, the first frame enabled, and the second frame and both
// its options disabled.
void ExpectDesignState(frmPrint& form) {
    EXPECT_TRUE(form.OptPrint(0).Value());
    EXPECT_FALSE(form.OptPrint(1).Value());
    EXPECT_TRUE(form.OptPrint(2).Value());
    EXPECT_FALSE(form.OptPrint(3).Value());
    EXPECT_TRUE(form.Frame1().Enabled());
    EXPECT_FALSE(form.Frame2().Enabled());
    EXPECT_FALSE(form.OptPrint(2).Enabled());
    EXPECT_FALSE(form.OptPrint(3).Enabled());
}

class PrintOptionsTest : public ::testing::Test {
protected:
    test::ScriptedDesktop desktop;
    Program program{QStringLiteral("Vantrelisk Lease")};
    frmPrint& form = Forms<frmPrint>();
};

// How a showing ends: the Print button, the Cancel button or the window's close box.
enum class Way { Print, Cancel, CloseBox };

struct ChoiceCase {
    const char* name;
    std::vector<int> clicks;  // OptPrint indexes clicked in turn
    Way way;
    bool secondFrameEnabled;  // after the clicks
    // What Choose returns after the showing; nullopt after Cancel.
    std::optional<PrintChoice> choice;
};

// One program for all cases, in turn: each showing starts from the design state, and Cancel and the
// close box leave the choice of the showing before.
TEST_F(PrintOptionsTest, TheChoiceFollowsTheOptionsAndEveryShowingStartsFromTheDesignState) {
    // Option 1 enables the second frame, and option 0 disables it again without clearing its
    // selection, so 1, 3, 0 gives neither all nor active. The close-box case returns all and
    // active, the choice printed two showings earlier, because the Cancel in between left it
    // unchanged.
    const ChoiceCase cases[] = {
        {"design state", {}, Way::Print, false, PrintChoice{.PrintAll = false, .PrintActive = true}},
        {"all, not active", {1, 3}, Way::Print, true, PrintChoice{.PrintAll = true, .PrintActive = false}},
        {"all, not active, back to selection",
         {1, 3, 0},
         Way::Print,
         false,
         PrintChoice{.PrintAll = false, .PrintActive = false}},
        {"all, then active again",
         {1, 3, 2},
         Way::Print,
         true,
         PrintChoice{.PrintAll = true, .PrintActive = true}},
        {"cancel after a change", {1, 3}, Way::Cancel, true, std::nullopt},
        {"close box after a change",
         {1, 3},
         Way::CloseBox,
         true,
         PrintChoice{.PrintAll = true, .PrintActive = true}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.OnModal(QStringLiteral("frmPrint"), [&] {
            ExpectDesignState(form);
            for (int index : c.clicks) ClickOption(form.OptPrint(index));
            EXPECT_EQ(form.Frame2().Enabled(), c.secondFrameEnabled);
            EXPECT_EQ(form.OptPrint(2).Enabled(), c.secondFrameEnabled);
            EXPECT_EQ(form.OptPrint(3).Enabled(), c.secondFrameEnabled);
            switch (c.way) {
                case Way::Print:
                    QTest::mouseClick(&form.cmdPrint(), Qt::LeftButton);
                    break;
                case Way::Cancel:
                    QTest::mouseClick(&form.cmdCancel(), Qt::LeftButton);
                    break;
                case Way::CloseBox:
                    form.Window()->close();
                    break;
            }
            EXPECT_FALSE(form.Loaded());
        });
        // Choose shows the dialog modally, which runs the handler above, and then returns its
        // choice.
        EXPECT_EQ(form.Choose(PrintDialogVariant{}), c.choice);
    }
}

// The program's start forgets the last choice: the close box then gives the selected entry.
TEST_F(PrintOptionsTest, AForgottenChoiceIsTheSelectedEntry) {
    // Choosing all and printing gives all, together with the design's active option.
    desktop.OnModal(QStringLiteral("frmPrint"), [&] {
        ClickOption(form.OptPrint(1));
        QTest::mouseClick(&form.cmdPrint(), Qt::LeftButton);
    });
    ASSERT_EQ(form.Choose(PrintDialogVariant{}), (PrintChoice{.PrintAll = true, .PrintActive = true}));

    // After ForgetChoice, the close box returns neither all nor active.
    form.ForgetChoice();
    desktop.OnModal(QStringLiteral("frmPrint"), [&] { form.Window()->close(); });
    EXPECT_EQ(form.Choose(PrintDialogVariant{}), (PrintChoice{.PrintAll = false, .PrintActive = false}));
}

// Escape leaves the dialog open; Enter on the focused Cancel button closes it as a cancel.
TEST_F(PrintOptionsTest, EscapeDoesNothingAndEnterPressesTheFocusedButton) {
    desktop.OnModal(QStringLiteral("frmPrint"), [&] {
        QTest::keyClick(form.Window(), Qt::Key_Escape);
        EXPECT_TRUE(form.Loaded());
        form.cmdCancel().SetFocus();
        QTest::keyClick(&form.cmdCancel(), Qt::Key_Return);
        EXPECT_FALSE(form.Loaded());
    });
    EXPECT_EQ(form.Choose(PrintDialogVariant{}), std::nullopt);
}

TEST_F(PrintOptionsTest, TheShowingProgramGivesTheCaptionAndTheDialogFitsInTabOrderAndCentred) {
    const PrintDialogVariant cases[] = {
        {QStringLiteral("Vantrelisk Lease - Print"), 120, 840},
        {QStringLiteral("Vantrelisk Loan - Print"), 240, 1080},
    };
    for (const PrintDialogVariant& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        form.SetVariant(c);
        form.Show();
        EXPECT_EQ(form.Caption(), c.caption);
        EXPECT_EQ(form.cmdPrint().Caption(), QStringLiteral("&Print ..."));
        test::ExpectControlsFit(form);
        const std::vector<QWidget*> order = {&form.cmdPrint(),  &form.cmdCancel(), &form.Frame1(),
                                             &form.OptPrint(1), &form.OptPrint(0), &form.Frame2(),
                                             &form.OptPrint(2), &form.OptPrint(3)};
        // Tab order: the buttons first, then each frame followed by its options, with option 1
        // before option 0.
        EXPECT_EQ(test::TabOrder(order), order);
        EXPECT_EQ(form.ScaleWidth(), 3855);
        EXPECT_EQ(form.ScaleHeight(), 2535);
        EXPECT_EQ(form.Left(), (desktop.screenWidth - form.Width()) / 2);
        // Centred on the screen both across and down.
        EXPECT_EQ(form.Top(), (desktop.screenHeight - form.Height()) / 2);
        // Unloads the dialog so that the next case is shown afresh after SetVariant.
        form.Unload();
    }
}

}  // namespace
}  // namespace vantrelisk

#include "shared/dialogs/frmprint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "shared/forms/program.h"
#include "support/scripteddesktop.h"

namespace vantrelisk {
namespace {

// A click on the option's indicator, where a click always selects it.
void ClickOption(OptionButton& option) {
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
}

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

enum class Way { Print, Cancel, CloseBox };

struct FlagsCase {
    const char* name;
    std::vector<int> clicks;  // OptPrint indexes clicked in turn
    Way way;
    int allBefore, activeBefore;
    bool secondFrameEnabled;  // after the clicks
    int cancelled, all, active;
};

// One program for all cases, so each showing also proves it starts from the design state.
TEST_F(PrintOptionsTest, FlagsFollowTheChoiceAndEveryShowingStartsFromTheDesignState) {
    const FlagsCase cases[] = {
        {"design state", {}, Way::Print, True, False, false, False, False, True},
        {"all, not active", {1, 3}, Way::Print, False, True, true, False, True, False},
        {"all, not active, back to selection", {1, 3, 0}, Way::Print, True, True, false, False, False, False},
        {"all, then active again", {1, 3, 2}, Way::Print, False, False, true, False, True, True},
        {"cancel after a change", {1, 3}, Way::Cancel, False, True, true, True, False, True},
        {"close box after a change", {1, 3}, Way::CloseBox, True, True, true, False, True, True},
    };
    for (const FlagsCase& c : cases) {
        SCOPED_TRACE(c.name);
        program.PrintCancelled = True;  // loading clears it
        program.PrintAll = c.allBefore;
        program.PrintActive = c.activeBefore;
        desktop.OnModal(QStringLiteral("frmPrint"), [&] {
            ExpectDesignState(form);
            EXPECT_EQ(program.PrintCancelled, False);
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
        form.ShowModal();
        EXPECT_EQ(program.PrintCancelled, c.cancelled);
        EXPECT_EQ(program.PrintAll, c.all);
        EXPECT_EQ(program.PrintActive, c.active);
    }
}

TEST_F(PrintOptionsTest, EscapeDoesNothingAndEnterPressesTheFocusedButton) {
    desktop.OnModal(QStringLiteral("frmPrint"), [&] {
        QTest::keyClick(form.Window(), Qt::Key_Escape);
        EXPECT_TRUE(form.Loaded());
        form.cmdCancel().SetFocus();
        QTest::keyClick(&form.cmdCancel(), Qt::Key_Return);
        EXPECT_FALSE(form.Loaded());
    });
    form.ShowModal();
    EXPECT_EQ(program.PrintCancelled, True);
}

TEST_F(PrintOptionsTest, TheShowingProgramGivesTheCaptionAndButtonsAndTheDialogIsCentred) {
    const PrintDialogVariant cases[] = {
        {QStringLiteral("Vantrelisk Lease - Print"), 120, 840},
        {QStringLiteral("Vantrelisk Loan - Print"), 240, 1080},
    };
    for (const PrintDialogVariant& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        form.SetVariant(c);
        form.Show();
        EXPECT_EQ(form.Caption(), c.caption);
        EXPECT_EQ(form.cmdPrint().Top(), c.printTop);
        EXPECT_EQ(form.cmdCancel().Top(), c.cancelTop);
        EXPECT_EQ(form.cmdPrint().Caption(), QStringLiteral("&Print ..."));
        EXPECT_EQ(form.ScaleWidth(), 3855);
        EXPECT_EQ(form.ScaleHeight(), 2535);
        EXPECT_EQ(form.Left(), (desktop.screenWidth - form.Width()) / 2);
        EXPECT_EQ(form.Top(), (desktop.screenHeight - form.Height()) / 2);
        form.Unload();
    }
}

}  // namespace
}  // namespace vantrelisk

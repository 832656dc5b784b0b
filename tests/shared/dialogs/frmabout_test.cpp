/*
 * Shows the About box under a scripted desktop and checks how keys close it, its title, logo and
 * layout for each program variant, and the addresses in its text. Each test builds a desktop and a
 * program before taking the form. A modal showing runs the handler passed to desktop.OnModal while
 * the box is open.
 */
#include "shared/dialogs/frmabout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>

#include "shared/forms/program.h"
#include "support/formlayout.h"
#include "support/scripteddesktop.h"

namespace vantrelisk {
namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    test::ScriptedDesktop desktop;
    Program program{QStringLiteral("Vantrelisk Lease")};
    // form is taken after desktop and program, because members are built in their order of
    // declaration.
    frmAbout& form = Forms<frmAbout>();
};

// Enter and Escape each close the box, with the focus starting on OK.
TEST_F(AboutBoxTest, EnterAndEscapeCloseTheBox) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        desktop.OnModal(QStringLiteral("frmAbout"), [&] {
            QWidget* focused = QApplication::focusWidget();
            EXPECT_EQ(focused, &form.cmdOK());
            // Falls back to the window when nothing has the focus, so the key is still sent after
            // the focus check fails.
            QTest::keyClick(focused ? focused : form.Window(), key);
            EXPECT_FALSE(form.Loaded());
        });
        form.ShowModal();
    }
}

// One layout variant, with the text its title should start with, whether it has a logo, and its
// client size.
struct AboutCase {
    AboutVariant variant;
    const char* title;
    bool logo;
    int clientWidth, clientHeight;
};

// The design with the logo, one that moves a label, and one without the logo.
AboutVariant WithoutLogo() {
    return {.programName = QStringLiteral("Loan"),
            .clientWidth = 4335,
            .clientHeight = 4455,
            .logo = false,
            .icon = {120, 120, 540, 540},
            .title = {960, 120, 3165, 600},
            .version = {960, 840, 3165, 225},
            .description = {960, 1200, 3195, 1050},
            .disclaimer = {120, 2520, 2550, 1785},
            .ok = {2880, 3960, 1260, 345},
            .white = {105, 4200, 2400},
            .grey = {120, 4200, 2400}};
}

TEST_F(AboutBoxTest, TheShowingProgramGivesTheTitleAndLayout) {
    // Only the disclaimer's left edge differs from the default layout.
    AboutVariant movedDisclaimer{.programName = QStringLiteral("Term Deposit")};
    movedDisclaimer.disclaimer.left = 180;
    const AboutCase cases[] = {
        {{.programName = QStringLiteral("Lease")},
         "Vantrelisk Information Technology Lease",
         true,
         4320,
         5850},
        {movedDisclaimer, "Vantrelisk Information Technology Term Deposit", true, 4320, 5850},
        {WithoutLogo(), "Vantrelisk Information Technology Loan", false, 4335, 4455},
    };
    for (const AboutCase& c : cases) {
        SCOPED_TRACE(c.title);
        form.SetVariant(c.variant);
        form.Show();
        EXPECT_EQ(form.Caption(), QStringLiteral("About"));
        // The title label may carry more text after the program's title.
        EXPECT_TRUE(form.lblTitle().Caption().startsWith(QString::fromLatin1(c.title)));
        EXPECT_EQ(form.lblVersion().Caption(), QStringLiteral("Version 1.0"));
        // Without a logo there is neither a PicLogo member nor a child widget of that name.
        EXPECT_EQ(form.PicLogo() != nullptr, c.logo);
        EXPECT_EQ(form.Window()->findChild<PictureBox*>(QStringLiteral("PicLogo")) != nullptr, c.logo);
        test::ExpectControlsFit(form, {{&form.Line1(0), &form.Line1(1)}});
        // OK is both the default and the cancel button, which is how Enter and Escape close the
        // box.
        EXPECT_TRUE(form.cmdOK().Default());
        EXPECT_TRUE(form.cmdOK().Cancel());
        EXPECT_EQ(form.ScaleWidth(), c.clientWidth);
        EXPECT_EQ(form.ScaleHeight(), c.clientHeight);
        EXPECT_EQ(form.Left(), (desktop.screenWidth - form.Width()) / 2);
        // Unloads the box before the next case sets another variant.
        form.Unload();
    }
}

// Every web and mail address of the box lies under the reserved example domain.
TEST_F(AboutBoxTest, AddressesUseTheReservedExampleDomain) {
    const QRegularExpression address(QStringLiteral(R"((?:www\.|@)([A-Za-z0-9.-]+))"));
    int found = 0;
    for (const QString& text :
         {form.lblTitle().Caption(), form.lblDescription().Caption(), form.lblDisclaimer().Caption()}) {
        for (const QRegularExpressionMatch& match : address.globalMatch(text)) {
            ++found;
            EXPECT_TRUE(match.captured(1).endsWith(QStringLiteral(".example")))
                << match.captured(0).toStdString();
        }
    }
    // At least one address must be found, so the loop checked something.
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace vantrelisk

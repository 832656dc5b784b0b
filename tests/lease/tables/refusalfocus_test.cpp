#include <gtest/gtest.h>

#include <functional>

#include "lease/tables/frmbank.h"
#include "lease/tables/frmbranch.h"
#include "lease/tables/frmchartofaccounts.h"
#include "lease/tables/frmdepartment.h"
#include "lease/tables/frmperiod.h"
#include "shared/forms/colours.h"
#include "tableforms_fixture.h"

namespace vantrelisk::lease {
namespace {

class RefusalFocusTest : public test::TableFormsFixture {};

// The refusal's box leaves the form inactive, as where no window manager activates it again: the
// focus still moves at once to the box the form names, which turns light cyan with its text
// selected, while the box the user left turns back.
TEST_F(RefusalFocusTest, TheFocusSetAfterTheRefusalMovesAtOnceAlsoWhileTheFormIsInactive) {
    struct Case {
        const char* form;
        std::function<TableForm&()> window;
        std::function<TextBox&()> named;  // where the form puts the focus
        std::function<TextBox&()> left;   // where the user was
        std::function<void()> press;
    };
    const Case cases[] = {
        {"frmBank", []() -> TableForm& { return Forms<frmBank>(); },
         []() -> TextBox& { return Forms<frmBank>().CodeBox(); },
         []() -> TextBox& { return Forms<frmBank>().EntryBox(1); },
         [] { Forms<frmBank>().cmdAdd().Click(); }},
        {"frmBranch", []() -> TableForm& { return Forms<frmBranch>(); },
         []() -> TextBox& { return Forms<frmBranch>().CodeBox(); },
         []() -> TextBox& { return Forms<frmBranch>().EntryBox(2); },
         [] { Forms<frmBranch>().cmdAdd().Click(); }},
        {"frmDepartment", []() -> TableForm& { return Forms<frmDepartment>(); },
         []() -> TextBox& { return Forms<frmDepartment>().CodeBox(); },
         []() -> TextBox& { return Forms<frmDepartment>().EntryBox(2); },
         [] { Forms<frmDepartment>().cmdAdd().Click(); }},
        {"frmPeriod", []() -> TableForm& { return Forms<frmPeriod>(); },
         []() -> TextBox& { return Forms<frmPeriod>().txtCompanyName(); }, nullptr,
         [] { Forms<frmPeriod>().cmdSave().Click(); }},
        {"frmChartOfAccounts", []() -> TableForm& { return Forms<frmChartOfAccounts>(); },
         []() -> TextBox& { return Forms<frmChartOfAccounts>().CodeBox(0); },
         []() -> TextBox& { return Forms<frmChartOfAccounts>().CodeBox(3); },
         [] { Forms<frmChartOfAccounts>().cmdSave().Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        desktop.boxesKeepTheActivation = false;
        TableForm& form = c.window();
        Show(form);
        c.named().SetText(QStringLiteral("X1"));
        if (c.left)
            c.left().SetFocus();
        else
            Forms<frmPeriod>().cmbMonth().SetFocus();
        desktop.boxesKeepTheActivation = true;
        desktop.AnswerBox();
        c.press();
        EXPECT_FALSE(form.Window()->isActiveWindow());
        EXPECT_EQ(form.ActiveControl(), &c.named());
        EXPECT_EQ(c.named().BackColor(), colours::LightCyan);
        EXPECT_EQ(c.named().SelText(), QStringLiteral("X1"));
        const std::uint32_t left = c.left ? c.left().BackColor() : Forms<frmPeriod>().cmbMonth().BackColor();
        EXPECT_EQ(left, colours::WindowBackground);
        form.TableChanged = kFalse;  // typing into the single-record forms is a change
        form.Unload();
    }
}

}  // namespace
}  // namespace vantrelisk::lease

#include "lease/tables/frmbank.h"
#include "lease/tables/frmbranch.h"
#include "lease/tables/frmchartofaccounts.h"
#include "lease/tables/frmdepartment.h"
#include "lease/tables/frmperiod.h"
#include "lease/tables/tableforms_fixture.h"

namespace vantrelisk::lease {
namespace {

class CaptionsTest : public test::TableFormsFixture {};

// Every caption label and grid header of the five forms shows whole in the application's font.
TEST_F(CaptionsTest, EveryCaptionFitsItsPlace) {
    TableForm* forms[] = {&Forms<frmBank>(), &Forms<frmBranch>(), &Forms<frmDepartment>(),
                          &Forms<frmPeriod>(), &Forms<frmChartOfAccounts>()};
    for (TableForm* form : forms) {
        form->Load();
        // The controls have no meta-objects of their own, so they are told apart by their C++ types.
        const QList<QWidget*> widgets = form->Window()->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            auto* label = dynamic_cast<Label*>(widget);
            if (!label) continue;
            // Labels wrap their words: a caption that fits takes one line.
            EXPECT_EQ(label->heightForWidth(label->width()), label->heightForWidth(10000))
                << form->Name().toStdString() << ": " << label->Caption().toStdString();
        }
        for (QWidget* widget : widgets) {
            auto* grid = dynamic_cast<GridControl*>(widget);
            if (!grid) continue;
            for (int col = 0; col < grid->Cols(); ++col) {
                const QString header = grid->TextMatrix(0, col);
                EXPECT_LE(grid->fontMetrics().horizontalAdvance(header) + 6, grid->ColWidth(col) / 15)
                    << form->Name().toStdString() << ": " << header.toStdString();
            }
        }
        form->TableChanged = kFalse;
        form->Unload();
    }
}

}  // namespace
}  // namespace vantrelisk::lease

/*
 * Drives the lease program's defaults menu, whose five items each show one table form modally.
 * What those forms save becomes what the entry form's bank and department pickers list the next
 * time it loads. The tests script each modal showing through the desktop's OnModal hook before
 * triggering the item. They check the forms against table files written with WriteListTable and
 * read with ReadListTable.
 */
#include <QAction>

#include "lease/register/leasedetails_fixture.h"
#include "lease/tables/frmbank.h"
#include "lease/tables/frmdepartment.h"
#include "lease/tables/frmperiod.h"
#include "lease/tables/tablefiles.h"

namespace vantrelisk::lease {
namespace {

class TablesMenuTest : public test::LeaseDetailsFixture {
protected:
    // Item indexes follow the order of the names array in the first test: period, bank, branch,
    // department, chart of accounts.
    void Choose(int item) { Forms<frmLease>().mnuDefaultsItem().Item(item)->trigger(); }
    // Unlike a plain row dump, this skips the fixed header row 0.
    static QList<QStringList> Rows(GridControl& grid) {
        QList<QStringList> rows;
        for (int row = 1; row < grid.Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid.Cols(); ++col) cells << grid.TextMatrix(row, col);
            rows << cells;
        }
        return rows;
    }
};

// Each showing starts from the design state and reads the file again, whatever the mouse pointer.
TEST_F(TablesMenuTest, EachItemShowsItsFormModally) {
    const char* names[] = {"frmPeriod", "frmBank", "frmBranch", "frmDepartment", "frmChartOfAccounts"};
    desktop.SetMousePointer(pointers::Hourglass);
    for (int item = 0; item < 5; ++item) {
        desktop.OnModal(QString::fromLatin1(names[item]), [] {});
        // Queued before Choose because the period form raises its message box on every showing.
        if (item == 0) desktop.AnswerBox(MsgAnswer::No);  // the period form always asks
        Choose(item);
        ASSERT_EQ(desktop.modalForms.size(), static_cast<std::size_t>(item + 1));
        EXPECT_EQ(desktop.modalForms.back(), QString::fromLatin1(names[item]));
        // The bank form is unloaded after each modal showing, whichever form was shown.
        EXPECT_FALSE(Forms<frmBank>().Loaded());
    }

    desktop.OnModal(QStringLiteral("frmBank"), [] {
        Forms<frmBank>().txtBankCode().SetText(QStringLiteral("ANZ"));
        Forms<frmBank>().OptNo().SetValue(true);
    });
    Choose(1);
    // Written between the two showings, so the second showing must reread the file; its 3 grid
    // rows are the header, ANZ and the trailing blank record.
    WriteListTable<BankRecord>(Folder(), {{"ANZ", "ANZ Bank", "Yes"}});
    desktop.OnModal(QStringLiteral("frmBank"), [] {
        frmBank& bank = Forms<frmBank>();
        EXPECT_EQ(bank.txtBankCode().Text(), QString());
        EXPECT_TRUE(bank.OptYes().Value());
        EXPECT_EQ(bank.GridBank().Rows(), 3);
    });
    Choose(1);
}

// What the table forms save is what the entry form's pickers list at its next showing.
TEST_F(TablesMenuTest, ThePickersListWhatTheFormsSaved) {
    WriteListTable<BranchRecord>(Folder(), {{"SYD", "Sydney", "GL1", "Yes"}});
    WriteListTable<DepartmentRecord>(Folder(), {{"SYD", "IT", "Information Technology", "4100", "Yes"}});
    form().Load();
    // No Bank.cod exists yet, so the bank picker holds just one empty row.
    EXPECT_EQ(Rows(form().GridBank()), (QList<QStringList>{{"", ""}}));
    EXPECT_EQ(Rows(form().GridDepartment()),
              (QList<QStringList>{{"SYD", "IT", "Information Technology"}, {"", "", ""}}));
    form().Unload();

    desktop.OnModal(QStringLiteral("frmBank"), [this] {
        frmBank& bank = Forms<frmBank>();
        // Typed in lower case; the saved code reads back as "WBC" below.
        Type(bank.txtBankCode(), QStringLiteral("wbc"));
        Type(bank.txtBankName(), QStringLiteral("Westpac"));
        QTest::keyClick(&bank.txtBankName(), Qt::Key_Return);
        QTest::mouseClick(&bank.cmdSave(), Qt::LeftButton);
    });
    Choose(1);

    // A new inactive department, and the active one made inactive.
    desktop.OnModal(QStringLiteral("frmDepartment"), [this] {
        frmDepartment& department = Forms<frmDepartment>();
        for (const char* code : {"HR", "IT"}) {
            QTest::keyClick(&department.picDownArrow(), Qt::Key_Down);
            QTest::keyClick(&department.GridBranch(), Qt::Key_Space);
            Type(department.txtDepartmentCode(), QString::fromLatin1(code));
            Type(department.txtDepartmentName(), QStringLiteral("Staff"));
            Type(department.txtGLCode(), QStringLiteral("4200"));
            department.OptNo().SetValue(true);
            QTest::mouseClick(&department.cmdAdd(), Qt::LeftButton);
            department.picDownArrow().SetFocus();
        }
        QTest::mouseClick(&department.cmdSave(), Qt::LeftButton);
    });
    // Answers the question raised on saving IT, the department that already exists.
    desktop.AnswerBox(MsgAnswer::Yes);  // over write IT
    Choose(3);

    form().Load();
    EXPECT_EQ(Rows(form().GridBank()), (QList<QStringList>{{"WBC", "Westpac"}, {"", ""}}));
    // Both departments were saved inactive, so the picker lists none, while the file holds HR, IT
    // and the blank record.
    EXPECT_EQ(Rows(form().GridDepartment()), (QList<QStringList>{{"", "", ""}}));
    EXPECT_EQ(ReadListTable<DepartmentRecord>(Folder()).size(), 3u);
}

}  // namespace
}  // namespace vantrelisk::lease

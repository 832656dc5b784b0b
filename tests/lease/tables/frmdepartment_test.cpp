/*
 * Drives frmDepartment through the shared table-forms fixture, where a department is keyed by a
 * branch picked from a drop-down grid of active branches plus a department code. A click on a
 * branch label, on the down arrow or certain arrow keys shows GridBranch and gives it the focus. A
 * click or Space on a row copies the branch into the two labels and hides the list, which hands
 * the focus back to the arrow. The labels are light cyan while the arrow or list holds the focus.
 * Tests check the list, the focus and colour rules, and the Departme.cod bytes that Save writes.
 */
#include "lease/tables/frmdepartment.h"

#include "lease/tables/tableforms_fixture.h"

namespace vantrelisk::lease {
namespace {

class DepartmentTest : public test::TableFormsFixture {
protected:
    // Three branches with one inactive (OLD), and two departments: one under the inactive branch
    // and one itself inactive, so the tests see what activity filters out and what it leaves.
    void WriteTables() {
        WriteListTable<BranchRecord>(Folder(), {{"SYD", "Sydney", "GL1", "Yes"},
                                                {"OLD", "Closed", "GL9", "No"},
                                                {"MEL", "Melbourne", "GL2", "Yes"}});
        WriteListTable<DepartmentRecord>(
            Folder(), {{"OLD", "IT", "Old IT", "4000", "Yes"}, {"SYD", "IT", "Information", "4100", "No"}});
    }

    frmDepartment& form() { return Forms<frmDepartment>(); }

    // Back colours of the code and name labels, compared as a pair against kHighlighted or
    // kNormal.
    std::vector<std::uint32_t> LabelColours() {
        return {form().lblBranchCode().BackColor(), form().lblBranchName().BackColor()};
    }
    // The chosen branch as the two labels show it; empty captions mean no branch is chosen.
    QStringList Chosen() { return {form().lblBranchCode().Caption(), form().lblBranchName().Caption()}; }

    static const std::vector<std::uint32_t> kHighlighted;
    static const std::vector<std::uint32_t> kNormal;
};

const std::vector<std::uint32_t> DepartmentTest::kHighlighted{colours::LightCyan, colours::LightCyan};
const std::vector<std::uint32_t> DepartmentTest::kNormal{colours::WindowBackground,
                                                         colours::WindowBackground};

// Only active branches are listed; departments under an inactive branch stay in the table and the file.
TEST_F(DepartmentTest, TheListHoldsTheActiveBranchesAndTheTableEveryDepartment) {
    WriteTables();
    // Taken before Load so the file written on closing can be compared with it.
    const std::string departments = Bytes("Departme.cod");
    form().Load();
    GridControl& list = form().GridBranch();
    // Header, then only the active branches in file order, then a blank row that stands for no
    // branch.
    EXPECT_EQ(Rows(list),
              (QList<QStringList>{
                  {"Branch Code", "Branch Name"}, {"SYD", "Sydney"}, {"MEL", "Melbourne"}, {"", ""}}));
    EXPECT_EQ(list.Row(), 2) << "the last branch";
    EXPECT_FALSE(list.Visible());
    // Each list column is as wide as the label above it, so the list lines up under the labels.
    EXPECT_EQ(list.ColWidth(0), form().lblBranchCode().Width());
    EXPECT_EQ(list.ColWidth(1), form().lblBranchName().Width());
    EXPECT_EQ(form().picDownArrow().Left(), 3240 + 2535);
    EXPECT_EQ(form().picDownArrow().Top(), 1200);
    // Header, both departments (the one under inactive OLD included) and the blank row.
    EXPECT_EQ(form().GridDepartment().Rows(), 4);
    EXPECT_EQ(Row(form().GridDepartment(), 1), (QStringList{"OLD", "IT", "Old IT", "4000", "Yes"}));

    // A forced change answered Yes saves on closing; identical bytes show that loading and saving
    // give back the same file, the department of the inactive branch included.
    form().TableChanged = kTrue;
    desktop.AnswerBox(MsgAnswer::Yes);
    form().Unload();
    EXPECT_EQ(Bytes("Departme.cod"), departments);
}

TEST_F(DepartmentTest, AClickOnALabelDropsTheListAndAClickInItPicks) {
    WriteTables();
    Show(form());
    frmDepartment& f = form();
    // A click on either label shows the list and moves the focus into it.
    QTest::mouseClick(&f.lblBranchName(), Qt::LeftButton);
    ASSERT_TRUE(f.GridBranch().Visible());
    EXPECT_TRUE(f.GridBranch().hasFocus());
    EXPECT_EQ(LabelColours(), kHighlighted);
    // Row 1 is Sydney; a click in either column picks the whole branch.
    ClickCell(f.GridBranch(), 1, 1);
    EXPECT_EQ(Chosen(), (QStringList{"SYD", "Sydney"}));
    EXPECT_FALSE(f.GridBranch().Visible());
    // The hidden list hands the focus on to the arrow, which keeps the labels light cyan.
    EXPECT_TRUE(f.picDownArrow().hasFocus());
    EXPECT_EQ(LabelColours(), kHighlighted);

    // The other label closes an open list; the blank row empties the choice.
    QTest::mouseClick(&f.lblBranchCode(), Qt::LeftButton);
    // The first click opens the list and the second closes it, picking nothing.
    QTest::mouseClick(&f.lblBranchCode(), Qt::LeftButton);
    EXPECT_FALSE(f.GridBranch().Visible());
    EXPECT_EQ(LabelColours(), kHighlighted);
    // Moving the focus to another box returns the labels to the window colour.
    f.txtDepartmentCode().SetFocus();
    EXPECT_EQ(LabelColours(), kNormal);
    QTest::mouseClick(&f.lblBranchCode(), Qt::LeftButton);
    // Row 3 is the trailing blank row.
    ClickCell(f.GridBranch(), 3, 0);
    EXPECT_EQ(Chosen(), (QStringList{"", ""}));
    f.Unload();
}

// Tab onto the arrow highlights the labels; its keys drop the list into the focus and Space picks.
TEST_F(DepartmentTest, TheArrowOpensTheListFromTheKeyboard) {
    WriteTables();
    Show(form());
    frmDepartment& f = form();
    // The arrow takes the focus when the form is shown.
    EXPECT_TRUE(f.picDownArrow().hasFocus()) << "first in tab order";
    // Down, Return, Right and Left each open the list from the arrow; each round starts from
    // another box so the highlight is seen coming on.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Right, Qt::Key_Left}) {
        f.txtDepartmentCode().SetFocus();
        EXPECT_EQ(LabelColours(), kNormal);
        f.picDownArrow().SetFocus();
        EXPECT_EQ(LabelColours(), kHighlighted);
        QTest::keyClick(&f.picDownArrow(), key);
        ASSERT_TRUE(f.GridBranch().Visible());
        EXPECT_TRUE(f.GridBranch().hasFocus());
        // The list opens on its last branch, row 2 (MEL), so Up moves to SYD.
        QTest::keyClick(&f.GridBranch(), Qt::Key_Up);
        QTest::keyClick(&f.GridBranch(), Qt::Key_Space);
        EXPECT_EQ(Chosen(), (QStringList{"SYD", "Sydney"}));
        EXPECT_FALSE(f.GridBranch().Visible());
        EXPECT_TRUE(f.picDownArrow().hasFocus());
        EXPECT_EQ(LabelColours(), kHighlighted) << "the arrow has the focus again";
        // Blanks the code caption before the next key's round.
        f.lblBranchCode().SetCaption(QString());
    }
    // Return was among the keys, yet no department was added and no message box appeared.
    EXPECT_EQ(f.GridDepartment().Rows(), 4) << "Enter on the arrow does not press Add";
    EXPECT_TRUE(desktop.boxes.empty());
    f.picDownArrow().SetFocus();
    // Up is not one of the opening keys.
    QTest::keyClick(&f.picDownArrow(), Qt::Key_Up);
    EXPECT_FALSE(f.GridBranch().Visible());
    f.Unload();
}

TEST_F(DepartmentTest, TheListClosesWhenItLosesTheFocusOrTheFormIsClicked) {
    WriteTables();
    Show(form());
    frmDepartment& f = form();
    QTest::mouseClick(&f.lblBranchCode(), Qt::LeftButton);
    ASSERT_TRUE(f.GridBranch().hasFocus());
    // A click on the form's client area closes the list, and the focus falls back to the arrow.
    QTest::mouseClick(f.Client(), Qt::LeftButton, {}, QPoint(4, 200));
    EXPECT_FALSE(f.GridBranch().Visible());
    EXPECT_TRUE(f.picDownArrow().hasFocus());
    EXPECT_EQ(LabelColours(), kHighlighted);

    QTest::mouseClick(&f.lblBranchCode(), Qt::LeftButton);
    // Losing the focus to another box closes the list without picking, and the labels go back to
    // normal.
    f.txtGLCode().SetFocus();
    EXPECT_FALSE(f.GridBranch().Visible());
    EXPECT_EQ(LabelColours(), kNormal);
    EXPECT_EQ(Chosen(), (QStringList{"", ""}));

    // The arrow's own click toggles: shown, then hidden with the labels left highlighted.
    f.picDownArrow_Click();
    EXPECT_TRUE(f.GridBranch().Visible());
    f.picDownArrow_Click();
    EXPECT_FALSE(f.GridBranch().Visible());
    EXPECT_EQ(LabelColours(), kHighlighted);
    f.Unload();
}

// The header is no branch: with no active branch Space only closes the list.
TEST_F(DepartmentTest, WithNoActiveBranchTheListPicksNothing) {
    // The only branch is inactive, so the list holds just the header and the blank row.
    WriteListTable<BranchRecord>(Folder(), {{"OLD", "Closed", "GL9", "No"}});
    Show(form());
    frmDepartment& f = form();
    EXPECT_EQ(Rows(f.GridBranch()), (QList<QStringList>{{"Branch Code", "Branch Name"}, {"", ""}}));
    // With no branch rows the current row is the header, row 0.
    EXPECT_EQ(f.GridBranch().Row(), 0);
    QTest::keyClick(&f.picDownArrow(), Qt::Key_Down);
    // Space on the header row picks nothing and still closes the list.
    QTest::keyClick(&f.GridBranch(), Qt::Key_Space);
    EXPECT_EQ(Chosen(), (QStringList{"", ""}));
    EXPECT_FALSE(f.GridBranch().Visible());
    f.Unload();
}

// The key is the pair: the same code under another branch is a new entry.
TEST_F(DepartmentTest, TheKeyIsTheBranchAndTheDepartmentCode) {
    WriteTables();
    Show(form());
    frmDepartment& f = form();
    QTest::mouseClick(&f.lblBranchCode(), Qt::LeftButton);
    // Row 2, column 0 picks MEL.
    ClickCell(f.GridBranch(), 2, 0);
    EXPECT_EQ(Chosen(), (QStringList{"MEL", "Melbourne"}));
    for (auto [box, text] : {std::pair{&f.txtDepartmentCode(), "it"},
                             {&f.txtDepartmentName(), "Melbourne IT"},
                             {&f.txtGLCode(), "4300"}})
        Type(*box, QString::fromLatin1(text));
    // Add upper-cases the code to IT and adds MEL/IT as a new row beside SYD/IT, because the
    // branch is part of the key.
    Press(f.cmdAdd());
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(Row(f.GridDepartment(), 3), (QStringList{"MEL", "IT", "Melbourne IT", "4300", "Yes"}));
    // Add clears the chosen branch along with the entry boxes.
    EXPECT_EQ(Chosen(), (QStringList{"", ""}));

    // Search and Delete compare the code as typed after trimming: lower case finds nothing.
    f.lblBranchCode().SetCaption(QStringLiteral("MEL"));
    Type(f.txtDepartmentCode(), QStringLiteral("it"));
    Press(f.cmdSearch());
    EXPECT_EQ(f.txtDepartmentName().Text(), QString());
    desktop.AnswerBox();
    Press(f.cmdDelete());
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("This Department Code was not found to Delete."));

    // SYD with IT matches the stored inactive entry, so Add asks to overwrite; Yes replaces it in
    // place at row 2 with Active from the option buttons, which Add left on Yes.
    f.lblBranchCode().SetCaption(QStringLiteral("SYD"));
    f.txtDepartmentCode().SetText(QStringLiteral("IT"));
    f.txtDepartmentName().SetText(QStringLiteral("Replaced"));
    f.txtGLCode().SetText(QStringLiteral("4101"));
    desktop.AnswerBox(MsgAnswer::Yes);
    Press(f.cmdAdd());
    EXPECT_EQ(Row(f.GridDepartment(), 2), (QStringList{"SYD", "IT", "Replaced", "4101", "Yes"}));
    // Header, three departments and the blank row.
    EXPECT_EQ(f.GridDepartment().Rows(), 5);

    Press(f.cmdSave());
    auto record = [this](const char* branch, const char* code, const char* name, const char* gl,
                         const char* active) {
        // Fixed-width fields of 6, 6, 30, 6 and 3 characters, each record ended by a carriage
        // return.
        return Field(branch, 6) + Field(code, 6) + Field(name, 30) + Field(gl, 6) + Field(active, 3) + '\r';
    };
    // Records follow grid order, and the file ends with a blank record for the grid's trailing
    // blank row.
    EXPECT_EQ(Bytes("Departme.cod"),
              record("OLD", "IT", "Old IT", "4000", "Yes") + record("SYD", "IT", "Replaced", "4101", "Yes") +
                  record("MEL", "IT", "Melbourne IT", "4300", "Yes") + record("", "", "", "", ""));
}

}  // namespace
}  // namespace vantrelisk::lease

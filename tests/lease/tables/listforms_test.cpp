/*
 * Runs the same behaviour tests over the bank, branch and department list forms, each described by
 * a Kind. A Kind gives the file, record widths, headings, message texts, the entries stored at the
 * start, what is typed for a new entry and the row that typing adds, plus flags where the forms
 * differ. Each test writes the file, opens the form through the fixture, drives it by typing,
 * clicks and presses, and checks the grid, the message boxes desktop records, TableChanged and the
 * file bytes. ListFormsPermissionTest repeats load and save under file modes.
 */
#include <unistd.h>

#include <QFileInfo>
#include <functional>

#include "lease/tables/frmbank.h"
#include "lease/tables/frmbranch.h"
#include "lease/tables/frmdepartment.h"
#include "lease/tables/tableforms_fixture.h"

namespace vantrelisk::lease {
namespace {

// One list form and the table it keeps: what its file holds at the start, what is typed for a new
// entry and the row its Add writes.
struct Kind {
    const char* name;
    const char* file;
    // Widths of the fields of one fixed-width record, in column order.
    std::vector<std::size_t> widths;
    // Returns the form as its ListForm base, so one test body reaches every kind.
    std::function<ListForm&()> form;
    QStringList headers;
    std::vector<int> columnWidths;
    // Title of the form's information boxes, checked by the empty-field and not-found tests.
    QString title;
    // The overwrite and delete question texts; notFoundToDelete is empty for forms that say
    // nothing when Delete finds no entry.
    QString overwriteQuestion;
    QString deleteQuestion;
    QString notFoundToDelete;
    QString branch;  // the chosen branch of a department
    // Two rows written before a test; the second is inactive in every kind, which the click and
    // search tests rely on.
    QList<QStringList> stored;
    // Text typed into the entry boxes in order, code first.
    QStringList typed;
    // The grid row Add makes from typed, ending in Active Yes.
    QStringList added;
    // Only the bank's code box upper-cases as it is typed; the others upper-case the code on Add.
    bool upperCaseWhileTyping;
    // Whether a No to the overwrite question moves the focus to the code box rather than leaving
    // it in the last box.
    bool focusCodeAfterOverwriteNo;
    // Whether Delete trims the code, so a padded code still asks, and resets Active to Yes.
    bool deleteTrimsAndResets;
    // The columns a search fills.
    std::vector<int> searchFills;
};

// Bank and branch keep the spaces typed around names and GL codes and the GL code's case; only the
// department form trims them, so typed and added differ in case and padding.
std::vector<Kind> Kinds() {
    return {
        {"frmBank",
         "Bank.cod",
         {6, 30, 3},
         [] { return std::ref<ListForm>(Forms<frmBank>()); },
         {"Bank Code", "Bank Name", "Active"},
         {1100, 5200, 600},
         "Bank",
         "This Bank Code already exists. Modify this existing Bank Code by ovr writing it?",
         "Delete this Bank Code?",
         "",
         "",
         {{"ANZ", "ANZ Bank", "Yes"}, {"CBA", "Commonwealth", "No"}},
         {"nab", "  National"},
         {"NAB", "  National", "Yes"},
         true,
         false,
         false,
         {1}},
        {"frmBranch",
         "Branch.cod",
         {6, 30, 6, 3},
         [] { return std::ref<ListForm>(Forms<frmBranch>()); },
         {"Branch Code", "Branch Name", "GL Code", "Active"},
         {1100, 4600, 1000, 600},
         "Branch",
         "This Branch Code already exists. Modify this existing Branch Code by ovr writing it?",
         "Delete this Branch Code?",
         "",
         "",
         {{"SYD", "Sydney", "GL1", "Yes"}, {"MEL", "Melbourne", "GL2", "No"}},
         {"bri", "  Brisbane", "gl3 "},
         {"BRI", "  Brisbane", "gl3 ", "Yes"},
         false,
         true,
         false,
         {1, 2, 3}},
        {"frmDepartment",
         "Departme.cod",
         {6, 6, 30, 6, 3},
         [] { return std::ref<ListForm>(Forms<frmDepartment>()); },
         {"Branch Code", "Dep. Code", "Department Name", "GL Code", "Active"},
         {1200, 1200, 4000, 1000, 600},
         "Department",
         "This Department Code already exists for this Branch Code. Modify this existing Department Code by "
         "ovr "
         "writing it?",
         "Delete this Department Code?",
         "This Department Code was not found to Delete.",
         "MEL",
         {{"SYD", "IT", "Information", "4100", "Yes"}, {"MEL", "IT", "Melbourne IT", "4300", "No"}},
         {"hr", "  Human Resources ", " 4200"},
         {"MEL", "HR", "Human Resources", "4200", "Yes"},
         false,
         true,
         true,
         {0, 1, 2, 3, 4}},
    };
}

class ListFormsTest : public test::TableFormsFixture {
protected:
    // A record of the kind's file from a row's cells; no cells gives the blank record.
    static std::string Record(const Kind& kind, const QStringList& cells = {}) {
        std::string bytes;
        // Field fits each cell to its column width; a missing cell is read as empty by
        // QStringList::value.
        for (std::size_t col = 0; col < kind.widths.size(); ++col)
            bytes += Field(cells.value(static_cast<int>(col)).toStdString(), kind.widths[col]);
        return bytes + '\r';
    }
    // The file ends with a blank record, as the forms write it for the grid's trailing blank row.
    static std::string File(const Kind& kind, const QList<QStringList>& rows) {
        std::string bytes;
        for (const QStringList& row : rows) bytes += Record(kind, row);
        return bytes + Record(kind);
    }
    void Store(const Kind& kind) { WriteBytes(kind.file, File(kind, kind.stored)); }

    ListForm& Open(const Kind& kind) {
        ListForm& form = kind.form();
        Show(form);
        return form;
    }
    // Sets a department form's branch labels directly, with no pick from the list; the other forms
    // have no branch and ignore it.
    static void Choose(ListForm& form, const QString& branch,
                       const QString& name = QStringLiteral("Chosen")) {
        if (auto* department = dynamic_cast<frmDepartment*>(&form)) {
            department->lblBranchCode().SetCaption(branch);
            department->lblBranchName().SetCaption(name);
        }
    }
    // The key of a row: the code typed into the code box, the branch chosen.
    static void EnterKey(const Kind& kind, ListForm& form, const QStringList& row, const QString& typed) {
        if (!kind.branch.isEmpty()) Choose(form, row[0]);
        // The code box is emptied first, so the typed key replaces any earlier text.
        form.CodeBox().SetText(QString());
        Type(form.CodeBox(), typed);
    }
    // Departments hold the branch in column 0, which pushes the code to column 1.
    static int CodeColumn(const Kind& kind) { return kind.branch.isEmpty() ? 0 : 1; }

    // Every grid has the heading row on top and a blank row at the bottom.
    QList<QStringList> Expected(const Kind& kind, const QList<QStringList>& entries) {
        QList<QStringList> rows{kind.headers};
        rows += entries;
        rows << QStringList(kind.headers.size(), QString());
        return rows;
    }
};

TEST_F(ListFormsTest, AddPutsANewEntryInTheTrailingRowAndSaveWritesTheTable) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Store(kind);
        ListForm& form = Open(kind);
        EXPECT_EQ(Rows(form.Grid()), Expected(kind, kind.stored));
        for (std::size_t col = 0; col < kind.columnWidths.size(); ++col)
            EXPECT_EQ(form.Grid().ColWidth(static_cast<int>(col)), kind.columnWidths[col]);

        // Does nothing for bank and branch, whose branch is empty.
        Choose(form, kind.branch);
        Type(form.CodeBox(), kind.typed[0]);
        EXPECT_EQ(form.CodeBox().Text(), kind.upperCaseWhileTyping ? kind.typed[0].toUpper() : kind.typed[0]);
        for (int box = 1; box < kind.typed.size(); ++box) Type(form.EntryBox(box), kind.typed[box]);
        // Return in the last entry box adds the entry as the Add button would.
        QTest::keyClick(&form.EntryBox(static_cast<int>(kind.typed.size()) - 1), Qt::Key_Return);

        EXPECT_EQ(Rows(form.Grid()), Expected(kind, kind.stored + QList<QStringList>{kind.added}));
        // The new entry is row 3, after the heading and the two stored rows, and becomes the
        // current row.
        EXPECT_EQ(form.Grid().Row(), 3);
        // Add empties every box, sets Active back to Yes and returns the focus to the code box.
        for (int box = 0; box < kind.typed.size(); ++box) EXPECT_EQ(form.EntryBox(box).Text(), QString());
        EXPECT_TRUE(form.OptYes().Value());
        EXPECT_TRUE(form.CodeBox().hasFocus());
        EXPECT_EQ(form.TableChanged, kTrue);
        EXPECT_EQ(Bytes(kind.file), File(kind, kind.stored)) << "nothing is written before Save";

        // Save writes the file and closes the form, clearing TableChanged.
        Press(form.cmdSave());
        EXPECT_FALSE(form.Loaded());
        EXPECT_EQ(form.TableChanged, kFalse);
        EXPECT_EQ(Bytes(kind.file), File(kind, kind.stored + QList<QStringList>{kind.added}));
        EXPECT_TRUE(desktop.boxes.empty());
    }
}

// No leaves the grid as it was; Yes writes over the entry in its place.
TEST_F(ListFormsTest, AnExistingKeyIsOverwrittenOnlyWhenTheUserAgrees) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        desktop.boxes.clear();
        Store(kind);
        ListForm& form = Open(kind);
        const QStringList first = kind.stored[0];
        // The stored code typed in lower case is still taken as the existing key, so the question
        // comes.
        EnterKey(kind, form, first, first[CodeColumn(kind)].toLower());
        for (int box = 1; box < kind.typed.size(); ++box) Type(form.EntryBox(box), QStringLiteral("New"));
        // OptNo makes the replaced row end in No.
        form.OptNo().SetValue(true);
        TextBox& last = form.EntryBox(static_cast<int>(kind.typed.size()) - 1);

        desktop.AnswerBox(MsgAnswer::No);
        // On No the grid and TableChanged stay as they were.
        QTest::keyClick(&last, Qt::Key_Return);
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, kind.overwriteQuestion);
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Over Write?"));
        EXPECT_EQ(desktop.boxes[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(Rows(form.Grid()), Expected(kind, kind.stored));
        EXPECT_TRUE((kind.focusCodeAfterOverwriteNo ? form.CodeBox() : last).hasFocus());
        EXPECT_EQ(form.TableChanged, kFalse);

        desktop.AnswerBox(MsgAnswer::Yes);
        QTest::keyClick(&last, Qt::Key_Return);
        QStringList replaced = first;
        // Every column after the key and before Active was typed as New.
        for (int col = CodeColumn(kind) + 1; col < replaced.size() - 1; ++col)
            replaced[col] = QStringLiteral("New");
        replaced.last() = QStringLiteral("No");
        EXPECT_EQ(Rows(form.Grid()), Expected(kind, {replaced, kind.stored[1]}));
        // The overwritten row keeps its place, row 1, and becomes current.
        EXPECT_EQ(form.Grid().Row(), 1);
        EXPECT_EQ(form.TableChanged, kTrue);
        // Answers the closing question Unload asks, so the change is not saved.
        desktop.AnswerBox(MsgAnswer::No);
        form.Unload();
    }
}

TEST_F(ListFormsTest, DeleteRemovesTheEntryOfTheCodeAsTheFormComparesIt) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        desktop.boxes.clear();
        Store(kind);
        ListForm& form = Open(kind);
        const QStringList first = kind.stored[0];
        const QString code = first[CodeColumn(kind)];

        // A code that is not in the table; the department form says so.
        EnterKey(kind, form, first, QStringLiteral("ZZZ"));
        if (!kind.notFoundToDelete.isEmpty()) desktop.AnswerBox();
        Press(form.cmdDelete());
        EXPECT_EQ(desktop.boxes.size(), kind.notFoundToDelete.isEmpty() ? 0u : 1u);
        if (!kind.notFoundToDelete.isEmpty()) {
            EXPECT_EQ(desktop.boxes[0].text, kind.notFoundToDelete);
            EXPECT_EQ(desktop.boxes[0].title, kind.title);
            EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::None);
            EXPECT_TRUE(form.CodeBox().hasFocus());
        }
        EXPECT_EQ(form.TableChanged, kTrue) << "set even when nothing is deleted";
        desktop.boxes.clear();

        // A trailing blank: the department form trims it and asks, the others find nothing.
        EnterKey(kind, form, first, code + QStringLiteral(" "));
        // No keeps the entry the department form found.
        if (kind.deleteTrimsAndResets) desktop.AnswerBox(MsgAnswer::No);
        Press(form.cmdDelete());
        EXPECT_EQ(desktop.boxes.size(), kind.deleteTrimsAndResets ? 1u : 0u);
        // Either way the grid keeps both stored rows.
        EXPECT_EQ(Rows(form.Grid()), Expected(kind, kind.stored));
        desktop.boxes.clear();

        EnterKey(kind, form, first, code);
        // Leftover text and OptNo let the test see what a successful Delete resets.
        Type(form.EntryBox(1), QStringLiteral("Left over"));
        form.OptNo().SetValue(true);
        desktop.AnswerBox(MsgAnswer::Yes);
        Press(form.cmdDelete());
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, kind.deleteQuestion);
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Delete?"));
        // Yes removes the first entry, and the second moves up.
        EXPECT_EQ(Rows(form.Grid()), Expected(kind, {kind.stored[1]}));
        for (int box = 0; box < kind.typed.size(); ++box) EXPECT_EQ(form.EntryBox(box).Text(), QString());
        // Only the department form puts Active back to Yes; the others leave No set.
        EXPECT_EQ(form.OptYes().Value(), kind.deleteTrimsAndResets) << "the Active choice";
        EXPECT_TRUE(form.CodeBox().hasFocus());
        if (auto* department = dynamic_cast<frmDepartment*>(&form)) {
            EXPECT_EQ(department->lblBranchCode().Caption() + department->lblBranchName().Caption(),
                      QString());
        }

        desktop.AnswerBox(MsgAnswer::Yes);
        // The window's close box asks to save; Yes writes the table without the deleted entry.
        form.Window()->close();
        EXPECT_FALSE(form.Loaded());
        EXPECT_EQ(Bytes(kind.file), File(kind, {kind.stored[1]}));
    }
}

// Search trims the code box but keeps its case, and fills what the form's search fills.
TEST_F(ListFormsTest, SearchFillsTheEntryAreaFromTheRowOfTheTrimmedCode) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Store(kind);
        ListForm& form = Open(kind);
        const QStringList second = kind.stored[1];
        const int codeColumn = CodeColumn(kind);

        // The second stored code in lower case with spaces around it.
        EnterKey(kind, form, second,
                 QStringLiteral("  ") + second[codeColumn].toLower() + QStringLiteral(" "));
        Press(form.cmdSearch());
        // Only the bank upper-cases while typing, so only its search sees the stored case and
        // finds the row.
        const bool found = kind.upperCaseWhileTyping;
        for (int box = 1; box < kind.typed.size(); ++box) {
            const int col = codeColumn + box;
            // A found row fills just the kind's searchFills columns; the other boxes stay empty.
            const bool fills = found && std::count(kind.searchFills.begin(), kind.searchFills.end(), col) > 0;
            EXPECT_EQ(form.EntryBox(box).Text(), fills ? second[col] : QString())
                << "lower case, box " << box;
        }

        // In the exact case, still padded, every form finds the row.
        EnterKey(kind, form, second, QStringLiteral("  ") + second[codeColumn] + QStringLiteral(" "));
        Press(form.cmdSearch());
        for (int box = 1; box < kind.typed.size(); ++box) {
            const int col = codeColumn + box;
            const bool fills = std::count(kind.searchFills.begin(), kind.searchFills.end(), col) > 0;
            EXPECT_EQ(form.EntryBox(box).Text(), fills ? second[col] : QString()) << "box " << box;
        }
        // Active is filled only when its column is in searchFills; the second row is inactive, so
        // a filled Active shows as OptNo.
        const bool fillsActive = std::count(kind.searchFills.begin(), kind.searchFills.end(),
                                            static_cast<int>(second.size()) - 1) > 0;
        EXPECT_EQ(form.OptNo().Value(), fillsActive);
        // The department form writes the trimmed code back into the box; the others leave the
        // padding typed.
        EXPECT_EQ(form.CodeBox().Text(), kind.branch.isEmpty()
                                             ? QStringLiteral("  ") + second[codeColumn] + " "
                                             : second[codeColumn]);
        // Search leaves the current row on the blank row at the bottom and marks no change.
        EXPECT_EQ(form.Grid().Row(), form.Grid().Rows() - 1);
        EXPECT_EQ(form.TableChanged, kFalse);
        form.Unload();
    }
}

TEST_F(ListFormsTest, ClearEmptiesTheEntryAreaAndLeavesTheTableUnchanged) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ListForm& form = Open(kind);
        Choose(form, QStringLiteral("SYD"));
        for (int box = 0; box < kind.typed.size(); ++box) Type(form.EntryBox(box), kind.typed[box]);
        form.OptNo().SetValue(true);
        Press(form.cmdClear());
        for (int box = 0; box < kind.typed.size(); ++box) EXPECT_EQ(form.EntryBox(box).Text(), QString());
        EXPECT_TRUE(form.OptYes().Value());
        if (auto* department = dynamic_cast<frmDepartment*>(&form)) {
            EXPECT_EQ(department->lblBranchCode().Caption() + department->lblBranchName().Caption(),
                      QString());
        }
        EXPECT_EQ(form.TableChanged, kFalse);
        Press(form.cmdCancel());  // no question
        EXPECT_FALSE(form.Loaded());
    }
}

// The question comes on every close while there are changes; the close goes on whatever the answer.
TEST_F(ListFormsTest, ClosingWithChangesAsksToSave) {
    enum class Close { Cancel, CloseBox };
    struct Case {
        bool change;
        Close close;
        std::optional<MsgAnswer> answer;
        bool saved;
    };
    // With no change there is no question, so no answer is queued; with a change, only Yes saves,
    // whichever way the form is closed.
    const Case cases[] = {
        {false, Close::Cancel, std::nullopt, false},   {false, Close::CloseBox, std::nullopt, false},
        {true, Close::Cancel, MsgAnswer::No, false},   {true, Close::CloseBox, MsgAnswer::No, false},
        {true, Close::CloseBox, MsgAnswer::Yes, true}, {true, Close::Cancel, MsgAnswer::Yes, true}};
    for (const Kind& kind : Kinds()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + (c.change ? " changed" : " unchanged") +
                         (c.close == Close::Cancel ? " Cancel" : " close box"));
            Store(kind);
            desktop.boxes.clear();
            ListForm& form = Open(kind);
            if (c.change) {
                Choose(form, kind.branch);
                for (int box = 0; box < kind.typed.size(); ++box) Type(form.EntryBox(box), kind.typed[box]);
                Press(form.cmdAdd());
            }
            // An answer is queued only when the question is expected; the box count then shows it
            // was asked just then.
            if (c.answer) desktop.AnswerBox(*c.answer);
            if (c.close == Close::Cancel)
                Press(form.cmdCancel());
            else
                form.Window()->close();
            EXPECT_FALSE(form.Loaded());
            ASSERT_EQ(desktop.boxes.size(), c.answer ? 1u : 0u);
            if (c.answer) {
                EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("Save changes before exiting?"));
                EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Save?"));
                EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Question);
            }
            // The added entry reaches the file only after a Yes.
            EXPECT_EQ(Bytes(kind.file),
                      File(kind, c.saved ? kind.stored + QList<QStringList>{kind.added} : kind.stored));
        }
    }
}

TEST_F(ListFormsTest, AClickOnARowLoadsItIntoTheEntryArea) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Store(kind);
        ListForm& form = Open(kind);
        Choose(form, QStringLiteral("SYD"), QStringLiteral("Sydney"));
        const int firstCell = kind.branch.isEmpty() ? 1 : 2;  // the key columns are fixed
        for (const bool twice : {false, true}) {
            // OptYes is set before each click, so the row's inactive value must switch it to No.
            form.OptYes().SetValue(true);
            // A single and a double click load the row alike.
            ClickCell(form.Grid(), 2, firstCell, twice);
            const QStringList second = kind.stored[1];
            for (int box = 0; box < kind.typed.size(); ++box)
                EXPECT_EQ(form.EntryBox(box).Text(), second[CodeColumn(kind) + box]);
            EXPECT_TRUE(form.OptNo().Value()) << "an inactive entry";
            if (auto* department = dynamic_cast<frmDepartment*>(&form)) {
                EXPECT_EQ(department->lblBranchCode().Caption(), QStringLiteral("MEL"));
                // The click copies the row's branch code into its label but leaves the name label
                // as Choose set it.
                EXPECT_EQ(department->lblBranchName().Caption(), QStringLiteral("Sydney"));
            }
        }
        // The trailing blank row empties the boxes and sets Active back to Yes.
        ClickCell(form.Grid(), 3, firstCell);
        for (int box = 0; box < kind.typed.size(); ++box) EXPECT_EQ(form.EntryBox(box).Text(), QString());
        EXPECT_TRUE(form.OptYes().Value());
        // Loading a row into the boxes is no change.
        EXPECT_EQ(form.TableChanged, kFalse);
        form.Unload();
    }
}

TEST_F(ListFormsTest, AddRefusesAnEmptyField) {
    for (const Kind& kind : Kinds()) {
        // empty = -1 leaves the department's branch unchosen; each other value blanks one box.
        for (int empty = kind.branch.isEmpty() ? 0 : -1; empty < kind.typed.size(); ++empty) {
            SCOPED_TRACE(std::string(kind.name) + " empty " + std::to_string(empty));
            desktop.boxes.clear();
            ListForm& form = Open(kind);
            if (empty != -1) Choose(form, kind.branch);
            for (int box = 0; box < kind.typed.size(); ++box)
                Type(form.EntryBox(box), box == empty ? QStringLiteral("  ") : kind.typed[box]);
            desktop.AnswerBox();
            Press(form.cmdAdd());
            ASSERT_EQ(desktop.boxes.size(), 1u);
            EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("All feilds must have a value."));
            EXPECT_EQ(desktop.boxes[0].title, kind.title);
            EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Information);
            EXPECT_TRUE(form.CodeBox().hasFocus());
            // The grid still has just its heading and blank rows.
            EXPECT_EQ(form.Grid().Rows(), 2);
            EXPECT_EQ(form.TableChanged, kFalse);
            form.Unload();
        }
    }
}

TEST_F(ListFormsTest, EveryBoxIsColouredWhileItHasTheFocus) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ListForm& form = Open(kind);
        // Text in each box lets the test see that the focus selects all of it.
        for (int box = 0; box < kind.typed.size(); ++box) form.EntryBox(box).SetText(QStringLiteral("AB"));
        form.cmdSearch().SetFocus();
        for (int box = 0; box < kind.typed.size(); ++box) {
            TextBox& entry = form.EntryBox(box);
            entry.SetFocus();
            // While it has the focus a box is light cyan with its whole text selected.
            EXPECT_EQ(entry.BackColor(), colours::LightCyan);
            EXPECT_EQ(entry.SelText(), entry.Text());
            form.cmdSearch().SetFocus();
            EXPECT_EQ(entry.BackColor(), colours::WindowBackground);
        }
        form.Unload();
    }
}

// A missing file is created empty; a file whose last record is not blank still gets a blank row.
TEST_F(ListFormsTest, LoadReadsEveryRecordAndEndsWithABlankRow) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ListForm& form = kind.form();
        // With no file yet, Load creates it empty and shows just the heading and blank rows, with
        // no message.
        form.Load();
        EXPECT_EQ(Rows(form.Grid()), Expected(kind, {}));
        EXPECT_EQ(Bytes(kind.file), "");
        // Departments fix both the branch and code columns, the others only the code.
        EXPECT_EQ(form.Grid().FixedCols(), kind.branch.isEmpty() ? 1 : 2);
        form.Unload();

        // Trailing bytes shorter than a record are dropped, and the blank row is still added.
        WriteBytes(kind.file, Record(kind, kind.stored[0]) + Record(kind, kind.stored[1]) + "stray");
        form.Load();
        EXPECT_EQ(Rows(form.Grid()), Expected(kind, kind.stored));
        form.Unload();
        EXPECT_TRUE(desktop.boxes.empty());
    }
}

// Shown by Save, and by a Yes to the closing question, when the table was not read in full.
const QString kNotSaved = QStringLiteral(
    "This table could not be read in full, so it has not been saved: saving it would lose the entries that "
    "were not read.");

// A load that fails shows "An error." and what was read; the table is then never written over, by
// Save or by the closing question, while the rest of the form works as ever.
TEST_F(ListFormsTest, ATableThatCouldNotBeReadIsNeverWrittenOver) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        // Leaves a directory at the file's path, so the read fails.
        BlockFile(kind.file);
        desktop.boxes.clear();
        // Answers the error box the failed Load shows.
        desktop.AnswerBox();
        ListForm& form = Open(kind);
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("An error."));
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(Rows(form.Grid()), Expected(kind, {}));

        Choose(form, kind.branch);
        for (int box = 0; box < kind.typed.size(); ++box) Type(form.EntryBox(box), kind.typed[box]);
        // Add still works on the empty grid.
        Press(form.cmdAdd());
        EXPECT_EQ(Rows(form.Grid()), Expected(kind, {kind.added}));
        desktop.AnswerBox();
        // Save refuses with kNotSaved, keeping the form open and the change flagged.
        Press(form.cmdSave());
        ASSERT_EQ(desktop.boxes.size(), 2u);
        EXPECT_EQ(desktop.boxes.back().text, kNotSaved);
        EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Error"));
        EXPECT_TRUE(form.Loaded());
        EXPECT_EQ(form.TableChanged, kTrue);

        // Yes to the closing question, then an answer for the refusal box; the form closes without
        // writing.
        desktop.AnswerBox(MsgAnswer::Yes);
        desktop.AnswerBox();
        Press(form.cmdCancel());
        EXPECT_EQ(desktop.boxes.back().text, kNotSaved);
        EXPECT_FALSE(form.Loaded());
        // The blocking directory is still there, so nothing was written over it.
        EXPECT_TRUE(QFileInfo(desktop.Path(QString::fromLatin1(kind.file))).isDir());
        UnblockFile(kind.file);

        // Loaded afresh from a readable file, the form saves again.
        Store(kind);
        // The same form loads again from the readable file, and the earlier refusal does not carry
        // over.
        Open(kind);
        Press(form.cmdSave());
        EXPECT_FALSE(form.Loaded());
        EXPECT_EQ(Bytes(kind.file), File(kind, kind.stored));
    }
}

// The form stays open with what it had; a failed save keeps the changes flagged.
TEST_F(ListFormsTest, ASaveThatFailsShowsAnErrorAndKeepsTheChanges) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Store(kind);
        desktop.boxes.clear();
        ListForm& form = Open(kind);
        Choose(form, kind.branch);
        for (int box = 0; box < kind.typed.size(); ++box) Type(form.EntryBox(box), kind.typed[box]);
        Press(form.cmdAdd());
        // Blocked after the load, so only the write fails.
        BlockFile(kind.file);
        desktop.AnswerBox();
        // A failed write shows "An error." and leaves the form loaded with TableChanged still set.
        Press(form.cmdSave());
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("An error."));
        EXPECT_TRUE(form.Loaded());
        EXPECT_EQ(form.TableChanged, kTrue);
        EXPECT_EQ(Rows(form.Grid()), Expected(kind, kind.stored + QList<QStringList>{kind.added}));

        // Yes to the closing question: the save fails again and the form closes all the same.
        desktop.AnswerBox(MsgAnswer::Yes);
        desktop.AnswerBox();
        // Cancel asks to save; Yes tries again, fails again, and the form still closes.
        Press(form.cmdCancel());
        EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("An error."));
        EXPECT_FALSE(form.Loaded());
        UnblockFile(kind.file);
    }
}

// File modes mean nothing to root: these run in the unprivileged pass of the test suite.
class ListFormsPermissionTest : public ListFormsTest {
protected:
    void SetUp() override {
        if (::geteuid() == 0) GTEST_SKIP() << "root ignores file modes; the unprivileged pass runs this";
    }
    // Changes the mode of a file in the fixture folder, failing the test if it cannot.
    void SetMode(const char* file, QFile::Permissions mode) {
        ASSERT_TRUE(QFile::setPermissions(desktop.Path(QString::fromLatin1(file)), mode));
    }
};

// A table that may only be read loads in full; its saves fail and it stays as it was. A table that
// may not be read is never saved over.
TEST_F(ListFormsPermissionTest, NoEntryOfAProtectedTableIsLost) {
    // Per mode, the box Load shows (none when empty) and the box Save shows: a read-only table
    // loads but cannot be written, an unreadable one loads empty and is refused with kNotSaved.
    const struct {
        const char* name;
        QFile::Permissions mode;
        QString loadBox;
        QString saveBox;
    } modes[] = {
        {"read-only", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, QString(),
         QStringLiteral("An error.")},
        {"unreadable", {}, QStringLiteral("An error."), kNotSaved},
    };
    for (const auto& mode : modes) {
        for (const Kind& kind : Kinds()) {
            SCOPED_TRACE(std::string(mode.name) + " " + kind.name);
            Store(kind);
            // Taken before the mode changes, to show at the end that no save reached the file.
            const std::string stored = Bytes(kind.file);
            SetMode(kind.file, mode.mode);
            desktop.boxes.clear();
            // Only the unreadable mode's load shows a box.
            if (!mode.loadBox.isEmpty()) desktop.AnswerBox();
            ListForm& form = Open(kind);
            EXPECT_EQ(desktop.boxes.size(), mode.loadBox.isEmpty() ? 0u : 1u);
            EXPECT_EQ(Rows(form.Grid()),
                      Expected(kind, mode.loadBox.isEmpty() ? kind.stored : QList<QStringList>{}));

            Choose(form, kind.branch);
            for (int box = 0; box < kind.typed.size(); ++box) Type(form.EntryBox(box), kind.typed[box]);
            Press(form.cmdAdd());
            desktop.AnswerBox();
            Press(form.cmdSave());
            EXPECT_EQ(desktop.boxes.back().text, mode.saveBox);
            EXPECT_TRUE(form.Loaded());
            // Yes to the closing question and an answer for the box that follows.
            desktop.AnswerBox(MsgAnswer::Yes);
            desktop.AnswerBox();
            Press(form.cmdCancel());
            EXPECT_EQ(desktop.boxes.back().text, mode.saveBox);
            EXPECT_FALSE(form.Loaded());

            // Owner read and write are restored so the bytes can be read back.
            SetMode(kind.file, QFile::ReadOwner | QFile::WriteOwner);
            EXPECT_EQ(Bytes(kind.file), stored);
        }
    }
}

// The department form lists its branches first: without them it has not read its own table either.
TEST_F(ListFormsPermissionTest, ADepartmentTableIsKeptWhenTheBranchesCannotBeRead) {
    // Kinds()[2] is the department kind.
    const Kind department = Kinds()[2];
    Store(department);
    const std::string stored = Bytes(department.file);
    // An empty branch file made unreadable: the department form reads the branches first, so its
    // own load fails.
    WriteBytes("Branch.cod", "");
    SetMode("Branch.cod", {});
    desktop.AnswerBox();
    ListForm& form = Open(department);
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("An error."));
    // No department is listed, though the department file holds two.
    EXPECT_EQ(Rows(form.Grid()), Expected(department, {}));
    desktop.AnswerBox();
    Press(form.cmdSave());
    // Save refuses, since the department table counts as not read.
    EXPECT_EQ(desktop.boxes.back().text, kNotSaved);
    form.Unload();
    EXPECT_EQ(Bytes(department.file), stored);
}

}  // namespace
}  // namespace vantrelisk::lease

#include "shared/register/registerwindow.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QMenu>
#include <QTest>

#include "failingreads.h"
#include "shared/forms/desktop.h"
#include "shared/forms/program.h"
#include "support/formlayout.h"
#include "support/registerchecks.h"
#include "support/scripteddesktop.h"

namespace vantrelisk {
namespace {

constexpr std::array<RegisterColumn, 3> kColumns{{{"Code", 1000, 4}, {"Name", 2000, 6}, {"Active", 800, 3}}};
constexpr RegisterFormat kFormat{kColumns, true};

// A register unlike the lease one: the trailing record stored, a row test in the selection, four
// toolbar buttons and no Amortise.
const RegisterDesign& ThingDesign() {
    static const RegisterDesign design = [] {
        using Command = RegisterCommand;
        RegisterDesign d;
        d.formName = QStringLiteral("frmThing");
        d.captionPrefix = QStringLiteral("Thing - ");
        d.noticeText = QStringLiteral("Welcome.");
        d.noticeTitle = QStringLiteral("Thing notice");
        d.format = &kFormat;
        d.defaultExt = QStringLiteral("thg");
        d.filter = QStringLiteral("Thing Files (*.thg)");
        d.fileKind = QStringLiteral("thing");
        d.wrongFileText = QStringLiteral("This is not a thing file.");
        d.wrongFileTitle = QStringLiteral("Thing File Only");
        d.replaceText = QStringLiteral("Replace the thing?");
        d.replaceTitle = QStringLiteral("Over Write?");
        d.gridMenuCaption = QStringLiteral("&Grid");
        d.gridMenu = {{{QStringLiteral("&New"), {}}, Command::New},
                      {{QStringLiteral("&Edit"), {}}, Command::Edit},
                      {{QStringLiteral("&Delete"), {}}, Command::Delete},
                      {{QStringLiteral("&Search"), {}}, Command::Search}};
        d.toolbar = {{QStringLiteral("new"), 3720, Command::New},
                     {QStringLiteral("edit"), 4800, Command::Edit},
                     {QStringLiteral("delete"), 5880, Command::Delete},
                     {QStringLiteral("search"), 6960, Command::Search}};
        d.entryRowSelected = true;
        d.deleteQuestion = QStringLiteral("Delete the existing Thing?");
        d.deleteRefusal = QStringLiteral("A Thing must be selected.");
        d.printRefusal = QStringLiteral("Select a Thing to print.");
        d.printRefusalTitle = QStringLiteral("Printing Thing.");
        d.activeColumn = 2;
        d.printedEntry.fields = {{"Thing ", 0}};
        d.printDialog = {QStringLiteral("Thing - Print"), 240, 1080};
        d.about.programName = QStringLiteral("Thing");
        return d;
    }();
    return design;
}

class frmThing : public RegisterWindow {
public:
    frmThing() : RegisterWindow(ThingDesign()) {}
    std::vector<QString> ran;

protected:
    void NewEntry() override { ran.push_back(QStringLiteral("new")); }
    void EditEntry() override { ran.push_back(QStringLiteral("edit ") + Grid().TextMatrix(Grid().Row(), 0)); }
    void ShowSearch() override { ran.push_back(QStringLiteral("search")); }
};

// An entry form with nothing on it: the register window unloads it once the entry is written.
class frmThingEntry : public Form {
public:
    frmThingEntry() : Form(QStringLiteral("frmThingEntry")) {}

protected:
    void CreateControls() override {}
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class RegisterWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop.AnswerBox();  // the start-up notice
        form.Show();
    }

    void SetEntries(const std::vector<QStringList>& entries) {
        GridControl& grid = form.Grid();
        grid.SetRows(static_cast<int>(entries.size()) + 2);
        for (int row = 1; row <= static_cast<int>(entries.size()); ++row) {
            for (int k = 0; k < 3; ++k)
                grid.SetTextMatrix(row, k, entries[static_cast<std::size_t>(row - 1)].value(k));
        }
    }

    test::ScriptedDesktop desktop{QStringLiteral("Thing")};
    Program program{QStringLiteral("Thing")};
    frmThing& form = Forms<frmThing>();
};

TEST_F(RegisterWindowTest, StartsFromTheDesign) {
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("Welcome."));
    EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Thing notice"));
    EXPECT_EQ(form.Caption(), QStringLiteral("Thing - Untitled"));
    EXPECT_EQ(form.Grid().TextMatrix(0, 1), QStringLiteral("Name"));
    EXPECT_EQ(form.Grid().FixedCols(), 1);
    EXPECT_EQ(form.mnuGridItem().Menu()->title(), QStringLiteral("&Grid"));
    EXPECT_EQ(form.mnuGridItem().Count(), 4);
    std::vector<test::Overlay> toolbar;
    for (RegisterCommand command :
         {RegisterCommand::New, RegisterCommand::Edit, RegisterCommand::Delete, RegisterCommand::Search})
        toolbar.push_back({&form.ToolbarRaised(command), &form.ToolbarPressed(command)});
    test::ExpectControlsFit(form, toolbar);
}

TEST_F(RegisterWindowTest, MenuAndToolbarRunTheProgramsCommandsAndSearchOnlyWithTheNormalPointer) {
    SetEntries({{"A", "first", "Yes"}});
    form.Grid().SetRow(1);
    form.Grid().SetCol(1);
    for (int index : {0, 1, 3}) form.mnuGridItem_Click(index);
    QTest::mousePress(&form.ToolbarRaised(RegisterCommand::Edit), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(form.ToolbarRaised(RegisterCommand::Edit).Visible());
    QTest::mouseRelease(&form.ToolbarPressed(RegisterCommand::Edit), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(form.ToolbarRaised(RegisterCommand::Edit).Visible());
    form.Grid_DblClick();
    desktop.SetMousePointer(pointers::Hourglass);
    form.RunCommand(RegisterCommand::Search);
    EXPECT_EQ(form.ran, (std::vector<QString>{"new", "edit A", "search", "edit A", "edit A"}));
}

TEST_F(RegisterWindowTest, TheSelectionNeedsAnEntryRowWhereTheDesignSaysSo) {
    SetEntries({{"A", "first", "Yes"}, {"B", "second", "No"}});
    form.Grid().SetRow(0);
    form.Grid().SetCol(1);
    EXPECT_FALSE(form.EntrySelected());
    desktop.AnswerBox();
    form.DeleteEntry();
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("A Thing must be selected."));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Thing"));

    form.Grid().SetRow(1);
    desktop.AnswerBox(MsgAnswer::Yes);
    form.DeleteEntry();
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("Delete the existing Thing?"));
    EXPECT_EQ(form.Grid().Rows(), 3);
    EXPECT_EQ(form.Grid().TextMatrix(1, 0), QStringLiteral("B"));
    EXPECT_EQ(program.DataChanged, True);
}

TEST_F(RegisterWindowTest, AnEntryIsWrittenOverItsKeysRowOnYesOrElseIntoTheTrailingBlankRow) {
    SetEntries({{"A", "first", "Yes"}, {"B", "first", "No"}});
    auto& entryForm = Forms<frmThingEntry>();
    EntryWrite entry;
    entry.key = {{0, QStringLiteral("B")}, {1, QStringLiteral("first")}};
    entry.overwriteQuestion = QStringLiteral("Over write the Thing?");
    entry.overwriteTitle = QStringLiteral("Over Write Thing");
    entry.cells = {QStringLiteral("B"), QStringLiteral("first"), QStringLiteral("Yes")};

    entryForm.Load();
    desktop.AnswerBox(MsgAnswer::No);
    form.WriteEntry(entryForm, entry);
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("Over write the Thing?"));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Over Write Thing"));
    EXPECT_EQ(desktop.boxes.back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(form.Grid().TextMatrix(2, 2), QStringLiteral("No"));
    EXPECT_EQ(form.Grid().Row(), 2);
    EXPECT_EQ(form.Grid().Col(), 1);
    EXPECT_EQ(program.DataChanged, False);
    EXPECT_TRUE(entryForm.Loaded());

    desktop.AnswerBox(MsgAnswer::Yes);
    form.WriteEntry(entryForm, entry);
    EXPECT_EQ(form.Grid().Rows(), 4);
    EXPECT_EQ(form.Grid().TextMatrix(2, 2), QStringLiteral("Yes"));
    EXPECT_EQ(form.Grid().Col(), 2);
    EXPECT_EQ(program.DataChanged, True);
    EXPECT_FALSE(entryForm.Loaded());

    // The key is compared exactly; the current cell may stay on the key column.
    entry.cells[0] = entry.key[0].second = QStringLiteral("b");
    entry.endOnLastColumn = false;
    const std::size_t boxes = desktop.boxes.size();
    form.WriteEntry(entryForm, entry);
    EXPECT_EQ(desktop.boxes.size(), boxes);
    EXPECT_EQ(form.Grid().Rows(), 5);
    EXPECT_EQ(form.Grid().TextMatrix(3, 0), QStringLiteral("b"));
    EXPECT_EQ(form.Grid().TextMatrix(4, 0), QString());
    EXPECT_EQ(form.Grid().Row(), 3);
    EXPECT_EQ(form.Grid().Col(), 0);
}

TEST_F(RegisterWindowTest, SaveAsAndOpenFollowTheDesignsFileFormatAndTexts) {
    SetEntries({{"A", "first", "Yes"}});
    program.DataChanged = True;
    const QString path = desktop.Path(QStringLiteral("one.thg"));
    desktop.AnswerFileDialog(path);
    form.mnuFileItem_Click(FileSaveAs);
    EXPECT_EQ(Contents(path), QByteArray("A   first Yes\r") + QByteArray(13, ' ') + '\r');
    EXPECT_EQ(form.Caption(), QStringLiteral("Thing - ") + path);
    EXPECT_EQ(program.DataChanged, False);

    desktop.AnswerFileDialog(desktop.Path(QStringLiteral("one.lea")));
    desktop.AnswerBox(MsgAnswer::No);
    form.mnuFileItem_Click(FileOpen);
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("This is not a thing file."));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Thing File Only"));
    EXPECT_EQ(form.DlgOpen().FileName(), path);

    desktop.AnswerFileDialog(path);
    desktop.AnswerBox(MsgAnswer::No);
    form.mnuFileItem_Click(FileSaveAs);
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Over Write?"));

    form.mnuFileItem_Click(FileNew);
    EXPECT_EQ(form.Caption(), QStringLiteral("Thing - Untitled"));
    desktop.AnswerFileDialog(path);
    form.mnuFileItem_Click(FileOpen);
    EXPECT_EQ(form.Grid().Rows(), 3);
    EXPECT_EQ(form.Grid().TextMatrix(1, 1), QStringLiteral("first"));
}

TEST_F(RegisterWindowTest, PrintAllPrintsTheChosenKindByTheDesignsActiveColumn) {
    SetEntries({{"A", "", "Yes"}, {"B", "", "No"}, {"C", "", "No"}, {"D", "", "No"}});
    form.Grid().SetRow(1);
    desktop.OnModal(QStringLiteral("frmPrint"), [] {
        auto& options = Forms<frmPrint>();
        EXPECT_EQ(options.Caption(), QStringLiteral("Thing - Print"));
        options.OptPrint(1).SetValue(true);
        options.OptPrint(3).SetValue(true);
        options.cmdPrint_Click();
    });
    desktop.AnswerPrinterDialog(true);
    form.mnuFileItem_Click(FilePrint);
    const auto pages = desktop.Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Text(), (QStringList{"", "Thing B", "", "Thing C"}));
    EXPECT_EQ(pages[1].Text(), (QStringList{"", "Thing D"}));
}

// A register of one saved entry, and a file that cannot be read: Open refuses it with a box that names
// it, and everything stays with the register that was there.
class FailedOpenTest : public RegisterWindowTest {
protected:
    void SetUp() override {
        RegisterWindowTest::SetUp();
        SetEntries({{"A", "first", "Yes"}});
        desktop.AnswerFileDialog(saved);
        form.mnuFileItem_Click(FileSaveAs);
    }

    void ExpectOpenRefused(const QString& path, const QString& reason) {
        desktop.AnswerFileDialog(path);
        desktop.AnswerBox();
        form.mnuFileItem_Click(FileOpen);
        ASSERT_FALSE(desktop.boxes.empty());
        EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Critical);
        EXPECT_EQ(desktop.boxes.back().text,
                  QStringLiteral("The thing file could not be opened:\n%1\n\n%2").arg(path, reason));
        EXPECT_EQ(form.Grid().Rows(), 3);
        EXPECT_EQ(form.Grid().TextMatrix(1, 1), QStringLiteral("first"));
        EXPECT_EQ(form.Caption(), QStringLiteral("Thing - ") + saved);
        EXPECT_EQ(form.DlgOpen().FileName(), saved);
        EXPECT_EQ(program.DataChanged, False);

        // The next save goes to the file the register came from.
        const QByteArray unread = Contents(path);
        form.Grid().SetTextMatrix(1, 1, QStringLiteral("second"));
        form.mnuFileItem_Click(FileSave);
        EXPECT_EQ(Contents(saved).left(14), QByteArray("A   secondYes\r"));
        EXPECT_EQ(Contents(path), unread);
    }

    const QString saved = desktop.Path(QStringLiteral("one.thg"));
};

TEST_F(FailedOpenTest, AReadThatFailsAfterSomeRecordsLeavesThePreviousRegister) {
    const QString path = desktop.Path(QStringLiteral("many.thg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 20000; ++i) file.write("B   other No \r");
    file.close();
    test::FailFreadAfter(1);  // the first block of records is read, the second fails
    ExpectOpenRefused(path, QStringLiteral("Device I/O error (error 57)"));
}

// File modes mean nothing to root: these run in the unprivileged pass of the test suite.
class RegisterPermissionTest : public FailedOpenTest {
protected:
    void SetUp() override {
        if (::geteuid() == 0) GTEST_SKIP() << "root ignores file modes; the unprivileged pass runs this";
        FailedOpenTest::SetUp();
    }
};

TEST_F(RegisterPermissionTest, AnUnreadableFileIsRefusedAndTheRegisterKept) {
    const QString path = desktop.Path(QStringLiteral("locked.thg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("B   other No \r");
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    ExpectOpenRefused(path, QStringLiteral("Permission denied (error 70)"));
}

TEST_F(RegisterPermissionTest, AReadOnlyRegisterOpensAndIsNeverReplaced) {
    test::ExpectReadOnlyRegisterKept(form, desktop, saved, 1, QStringLiteral("A"));
}

}  // namespace
}  // namespace vantrelisk

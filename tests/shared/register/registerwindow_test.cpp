/*
 * Drives RegisterWindow with a made-up Thing design that differs from the lease register: the
 * trailing record is stored, the selection needs an entry row, and there are four toolbar buttons.
 * Each test queues answers to message boxes and file dialogs on the scripted desktop before
 * calling a menu, toolbar or grid handler. It then checks the recorded boxes, the grid, the
 * caption, the DataChanged flag and the saved bytes. frmThing records each bound command it runs,
 * so the tests can see which commands a handler reached. FailedOpenTest and RegisterPermissionTest
 * start from a register already saved to a file.
 */
#include "shared/register/registerwindow.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "failingreads.h"
#include "shared/forms/desktop.h"
#include "shared/forms/program.h"
#include "support/formlayout.h"
#include "support/registerchecks.h"
#include "support/registerfixture.h"
#include "support/scripteddesktop.h"

namespace vantrelisk {
namespace {

constexpr std::array<RegisterColumn, 3> kColumns{{{"Code", 1000, 4}, {"Name", 2000, 6}, {"Active", 800, 3}}};
// True stores the trailing blank row as a record, so a saved register of n entries is n + 1
// records.
constexpr RegisterFormat kFormat{kColumns, true};

// A register unlike the lease one: the trailing record stored, a row test in the selection, four
// toolbar buttons and no Amortise.
const RegisterDesign& ThingDesign() {
    // Built once, on first call; every window made from it gets the same object.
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
        // The order sets the indices that mnuGridItem_Click takes: 0 New, 1 Edit, 2 Delete, 3
        // Search.
        d.gridMenu = {{{QStringLiteral("&New"), {}}, Command::New},
                      {{QStringLiteral("&Edit"), {}}, Command::Edit},
                      {{QStringLiteral("&Delete"), {}}, Command::Delete},
                      {{QStringLiteral("&Search"), {}}, Command::Search}};
        d.toolbar = {{QStringLiteral("new"), 3720, Command::New},
                     {QStringLiteral("edit"), 4800, Command::Edit},
                     {QStringLiteral("delete"), 5880, Command::Delete},
                     {QStringLiteral("search"), 6960, Command::Search}};
        // With this set, a current cell on the header row does not count as a selected entry.
        d.entryRowSelected = true;
        d.deleteQuestion = QStringLiteral("Delete the existing Thing?");
        d.deleteRefusal = QStringLiteral("A Thing must be selected.");
        d.printRefusal = QStringLiteral("Select a Thing to print.");
        d.printRefusalTitle = QStringLiteral("Printing Thing.");
        // Column 2, Active, decides which entries the print command chooses.
        d.activeColumn = 2;
        // Each printed entry is the word Thing followed by column 0, as in Thing B.
        d.printedEntry.fields = {{"Thing ", 0}};
        d.printDialog = {QStringLiteral("Thing - Print"), 240, 1080};
        d.about.programName = QStringLiteral("Thing");
        return d;
    }();
    return design;
}

class ThingProgram : public Program {
public:
    ThingProgram() : Program(QStringLiteral("Thing")) {}
};

class frmThing : public RegisterWindow {
public:
    frmThing() : RegisterWindow(ThingDesign()) {
        // Commands bind in the design's order, and each records what it ran; Edit records the code
        // of the current row. Search is left empty, so the window calls ShowSearch instead, as the
        // menu test shows.
        BindCommands({[this] { ran.push_back(QStringLiteral("new")); },
                      [this] { ran.push_back(QStringLiteral("edit ") + Grid().TextMatrix(Grid().Row(), 0)); },
                      [this] { DeleteThing(); },
                      {}});
    }
    // Deletes through the window, which asks or refuses as the design says.
    void DeleteThing() { RemoveSelectedEntry(); }
    std::vector<QString> ran;

protected:
    void ShowSearch() override { ran.push_back(QStringLiteral("search")); }
};

// An entry form with nothing on it: the register window unloads it once the entry is written.
class frmThingEntry : public Form {
public:
    frmThingEntry() : Form(QStringLiteral("frmThingEntry")) {}

protected:
    void CreateControls() override {}
};

using test::Contents;

class RegisterWindowTest : public test::RegisterFixture<ThingProgram, frmThing> {
protected:
    // Showing the main form raises the design's notice box, so every test starts with one box
    // recorded.
    void SetUp() override { main().Show(); }

    // Gives the shape of a loaded register: the header, the entries, then a trailing blank row.
    // DataChanged is left alone.
    void SetEntries(const std::vector<QStringList>& entries) {
        GridControl& grid = Register();
        grid.SetRows(static_cast<int>(entries.size()) + 2);
        for (int row = 1; row <= static_cast<int>(entries.size()); ++row) {
            for (int k = 0; k < 3; ++k)
                grid.SetTextMatrix(row, k, entries[static_cast<std::size_t>(row - 1)].value(k));
        }
    }

    // Adds an entry as an entry form does: into the trailing blank row, then a new blank row.
    void AddEntry(const QStringList& cells) {
        GridControl& grid = Register();
        const int row = grid.Rows() - 1;
        grid.SetRows(grid.Rows() + 1);
        for (int k = 0; k < 3; ++k) grid.SetTextMatrix(row, k, cells.value(k));
        // Marks the changes as unsaved, so File commands ask to save first.
        program.DataChanged = kTrue;
    }

    // 4 + 6 + 3 characters and a carriage return.
    static constexpr int kRecordLength = 14;
    const QString untitled = QStringLiteral("Thing - Untitled");
};

TEST_F(RegisterWindowTest, StartsFromTheDesign) {
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("Welcome."));
    EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Thing notice"));
    EXPECT_EQ(main().Caption(), QStringLiteral("Thing - Untitled"));
    EXPECT_EQ(main().Grid().TextMatrix(0, 1), QStringLiteral("Name"));
    EXPECT_EQ(main().Grid().FixedCols(), 1);
    EXPECT_EQ(main().mnuGridItem().Menu()->title(), QStringLiteral("&Grid"));
    EXPECT_EQ(main().mnuGridItem().Count(), 4);
    std::vector<test::Overlay> toolbar;
    for (RegisterCommand command :
         {RegisterCommand::New, RegisterCommand::Edit, RegisterCommand::Delete, RegisterCommand::Search})
        toolbar.push_back({&main().ToolbarRaised(command), &main().ToolbarPressed(command)});
    test::ExpectControlsFit(main(), toolbar);
}

TEST_F(RegisterWindowTest, MenuAndToolbarRunTheProgramsCommandsAndSearchOnlyWithTheNormalPointer) {
    SetEntries({{"A", "first", "Yes"}});
    main().Grid().SetRow(1);
    main().Grid().SetCol(1);
    // Indices 0, 1 and 3 run New, Edit and Search; Edit sees row 1, whose code is A.
    for (int index : {0, 1, 3}) main().mnuGridItem_Click(index);
    // A right-button press swaps the raised image for the pressed one. The release swaps them back
    // and runs Edit, the fourth entry in ran.
    QTest::mousePress(&main().ToolbarRaised(RegisterCommand::Edit), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(main().ToolbarRaised(RegisterCommand::Edit).Visible());
    QTest::mouseRelease(&main().ToolbarPressed(RegisterCommand::Edit), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(main().ToolbarRaised(RegisterCommand::Edit).Visible());
    // A double click on the grid runs Edit again, the fifth entry.
    main().Grid_DblClick();
    // With the hourglass showing, Search does nothing, so ran gains no sixth entry.
    desktop.SetMousePointer(pointers::Hourglass);
    main().RunCommand(RegisterCommand::Search);
    EXPECT_EQ(main().ran, (std::vector<QString>{"new", "edit A", "search", "edit A", "edit A"}));
}

TEST_F(RegisterWindowTest, TheSelectionNeedsAnEntryRowWhereTheDesignSaysSo) {
    SetEntries({{"A", "first", "Yes"}, {"B", "second", "No"}});
    // Row 0 is the header, so nothing is selected, and Delete shows the refusal under the program
    // name.
    main().Grid().SetRow(0);
    main().Grid().SetCol(1);
    EXPECT_FALSE(main().EntrySelected());
    desktop.AnswerBox();
    main().DeleteThing();
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("A Thing must be selected."));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Thing"));

    main().Grid().SetRow(1);
    // On row 1, a Yes to the question removes A, and the grid drops from four rows to three.
    desktop.AnswerBox(MsgAnswer::Yes);
    main().DeleteThing();
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("Delete the existing Thing?"));
    EXPECT_EQ(main().Grid().Rows(), 3);
    EXPECT_EQ(main().Grid().TextMatrix(1, 0), QStringLiteral("B"));
    EXPECT_EQ(program.DataChanged, kTrue);
}

TEST_F(RegisterWindowTest, AnEntryIsWrittenOverItsKeysRowOnYesOrElseIntoTheTrailingBlankRow) {
    SetEntries({{"A", "first", "Yes"}, {"B", "first", "No"}});
    auto& entryForm = Forms<frmThingEntry>();
    EntryWrite entry;
    // The key matches row 2 on both columns, so the write asks before overwriting it.
    entry.key = {{0, QStringLiteral("B")}, {1, QStringLiteral("first")}};
    entry.overwriteQuestion = QStringLiteral("Over write the Thing?");
    entry.overwriteTitle = QStringLiteral("Over Write Thing");
    entry.cells = {QStringLiteral("B"), QStringLiteral("first"), QStringLiteral("Yes")};

    entryForm.Load();
    // No keeps row 2 as it was, moves to it on the Name column and keeps the entry form loaded.
    desktop.AnswerBox(MsgAnswer::No);
    main().WriteEntry(entryForm, entry);
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("Over write the Thing?"));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Over Write Thing"));
    EXPECT_EQ(desktop.boxes.back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(main().Grid().TextMatrix(2, 2), QStringLiteral("No"));
    EXPECT_EQ(main().Grid().Row(), 2);
    EXPECT_EQ(main().Grid().Col(), 1);
    EXPECT_EQ(program.DataChanged, kFalse);
    EXPECT_TRUE(entryForm.Loaded());

    // Yes overwrites row 2 in place, so there are still four rows. The write ends on the last
    // column and unloads the entry form.
    desktop.AnswerBox(MsgAnswer::Yes);
    main().WriteEntry(entryForm, entry);
    EXPECT_EQ(main().Grid().Rows(), 4);
    EXPECT_EQ(main().Grid().TextMatrix(2, 2), QStringLiteral("Yes"));
    EXPECT_EQ(main().Grid().Col(), 2);
    EXPECT_EQ(program.DataChanged, kTrue);
    EXPECT_FALSE(entryForm.Loaded());

    // The key is compared exactly; the current cell may stay on the key column.
    entry.cells[0] = entry.key[0].second = QStringLiteral("b");
    entry.endOnLastColumn = false;
    const std::size_t boxes = desktop.boxes.size();
    // b matches no row, so no box is shown: the entry fills blank row 3, and row 4 becomes the new
    // blank row.
    main().WriteEntry(entryForm, entry);
    EXPECT_EQ(desktop.boxes.size(), boxes);
    EXPECT_EQ(main().Grid().Rows(), 5);
    EXPECT_EQ(main().Grid().TextMatrix(3, 0), QStringLiteral("b"));
    EXPECT_EQ(main().Grid().TextMatrix(4, 0), QString());
    EXPECT_EQ(main().Grid().Row(), 3);
    EXPECT_EQ(main().Grid().Col(), 0);
}

TEST_F(RegisterWindowTest, SaveAsAndOpenFollowTheDesignsFileFormatAndTexts) {
    SetEntries({{"A", "first", "Yes"}});
    // Marked changed so the test can see Save As clear the flag.
    program.DataChanged = kTrue;
    const QString path = desktop.Path(QStringLiteral("one.thg"));
    desktop.AnswerFileDialog(path);
    main().mnuFileItem_Click(FileSaveAs);
    // One entry record, then the blank trailing record, as this format stores it.
    EXPECT_EQ(Contents(path), QByteArray("A   first Yes\r") + QByteArray(13, ' ') + '\r');
    EXPECT_EQ(main().Caption(), QStringLiteral("Thing - ") + path);
    EXPECT_EQ(program.DataChanged, kFalse);

    // A name ending in lea is refused with the design's wrong-file box, and the open dialog keeps
    // the saved path.
    desktop.AnswerFileDialog(desktop.Path(QStringLiteral("one.lea")));
    desktop.AnswerBox(MsgAnswer::No);
    main().mnuFileItem_Click(FileOpen);
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("This is not a thing file."));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Thing File Only"));
    EXPECT_EQ(main().DlgOpen().FileName(), path);

    // Saving over the existing file asks the design's overwrite question, which is answered No
    // here.
    desktop.AnswerFileDialog(path);
    desktop.AnswerBox(MsgAnswer::No);
    main().mnuFileItem_Click(FileSaveAs);
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Over Write?"));

    main().mnuFileItem_Click(FileNew);
    EXPECT_EQ(main().Caption(), QStringLiteral("Thing - Untitled"));
    desktop.AnswerFileDialog(path);
    // Reopening the saved file gives back the one entry and its trailing row.
    main().mnuFileItem_Click(FileOpen);
    EXPECT_EQ(main().Grid().Rows(), 3);
    EXPECT_EQ(main().Grid().TextMatrix(1, 1), QStringLiteral("first"));
}

TEST_F(RegisterWindowTest, PrintAllPrintsTheChosenKindByTheDesignsActiveColumn) {
    // Only A has Yes in the active column; B, C and D have No.
    SetEntries({{"A", "", "Yes"}, {"B", "", "No"}, {"C", "", "No"}, {"D", "", "No"}});
    main().Grid().SetRow(1);
    // The modal print form is scripted to pick options 1 and 3 and press Print. The result is the
    // three No entries, each after a blank line, two to a page.
    desktop.OnModal(QStringLiteral("frmPrint"), [] {
        auto& options = Forms<frmPrint>();
        EXPECT_EQ(options.Caption(), QStringLiteral("Thing - Print"));
        options.OptPrint(1).SetValue(true);
        options.OptPrint(3).SetValue(true);
        options.cmdPrint_Click();
    });
    desktop.AnswerPrinterDialog(true);
    main().mnuFileItem_Click(FilePrint);
    const auto pages = desktop.Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Text(), (QStringList{"", "Thing B", "", "Thing C"}));
    EXPECT_EQ(pages[1].Text(), (QStringList{"", "Thing D"}));
}

// The File menu's commands, the same for every program.

TEST_F(RegisterWindowTest, ACancelledDialogAbandonsTheCommandSilently) {
    AddEntry({"K", "keep", "Yes"});
    // No declines saving the added entry; the cancelled file dialog then leaves the register,
    // caption and flag as they were.
    desktop.AnswerBox(MsgAnswer::No);
    desktop.AnswerFileDialog(std::nullopt);
    main().mnuFileItem_Click(FileOpen);
    EXPECT_EQ(Register().Rows(), 3);
    EXPECT_EQ(main().Caption(), untitled);

    desktop.AnswerFileDialog(std::nullopt);
    main().mnuFileItem_Click(FileSaveAs);
    EXPECT_EQ(program.DataChanged, kTrue);
    // The two boxes are the notice and the save question: a cancelled dialog adds no box and
    // leaves the normal pointer.
    EXPECT_EQ(desktop.boxes.size(), 2u);
    EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
}

TEST_F(RegisterWindowTest, SaveAsksForANameOnlyWhenUntitledAndAcceptsAnyExtension) {
    AddEntry({"S", "one", "Yes"});
    const QString path = desktop.Path(QStringLiteral("register.dat"));
    desktop.AnswerFileDialog(path);
    // The register is untitled, so Save shows the dialog. register.dat is taken though it lacks
    // the thg extension, and it holds the entry plus the trailing record.
    main().mnuFileItem_Click(FileSave);
    EXPECT_EQ(Contents(path).size(), 2 * kRecordLength);
    EXPECT_EQ(main().Caption(), QStringLiteral("Thing - ") + path);

    AddEntry({"T", "two", "Yes"});
    main().mnuFileItem_Click(FileSave);  // titled: no dialog, no question
    // Three records: both entries and the trailing one.
    EXPECT_EQ(Contents(path).size(), 3 * kRecordLength);
    EXPECT_EQ(program.DataChanged, kFalse);
}

TEST_F(RegisterWindowTest, NewAsksToSaveUnsavedChanges) {
    AddEntry({"A", "first", "Yes"});

    // Yes, then Cancel in the save dialog: nothing changes.
    desktop.AnswerBox(MsgAnswer::Yes);
    desktop.AnswerFileDialog(std::nullopt);
    main().mnuFileItem_Click(FileNew);
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("Save file before exiting?"));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Save File?"));
    EXPECT_EQ(Register().Rows(), 3);
    EXPECT_EQ(program.DataChanged, kTrue);

    // No discards the entry: the register is back to a header and one blank row, untitled, with no
    // current file.
    desktop.AnswerBox(MsgAnswer::No);
    main().mnuFileItem_Click(FileNew);
    EXPECT_EQ(Register().Rows(), 2);
    EXPECT_EQ(Register().TextMatrix(1, 0), QString());
    EXPECT_EQ(Register().Row(), 1);
    EXPECT_EQ(Register().Col(), 2);  // the last column
    EXPECT_EQ(program.DataChanged, kFalse);
    EXPECT_EQ(main().Caption(), untitled);
    EXPECT_EQ(main().DlgOpen().FileName(), QString());
}

TEST_F(RegisterWindowTest, ExitSavesFirstAndACancelKeepsTheProgramRunning) {
    AddEntry({"A", "first", "Yes"});
    desktop.AnswerBox(MsgAnswer::Yes);
    desktop.AnswerFileDialog(std::nullopt);
    // Cancelling the save dialog after answering Yes keeps the program running.
    main().mnuFileItem_Click(FileExit);
    EXPECT_FALSE(desktop.ended);

    const QString path = desktop.Path(QStringLiteral("exit.thg"));
    desktop.AnswerBox(MsgAnswer::Yes);
    desktop.AnswerFileDialog(path);
    // With a file named, the register is saved as two records and the program ends.
    main().mnuFileItem_Click(FileExit);
    EXPECT_TRUE(desktop.ended);
    EXPECT_EQ(Contents(path).size(), 2 * kRecordLength);
}

TEST_F(RegisterWindowTest, ClosingTheWindowOffersToSaveAndAlwaysCloses) {
    AddEntry({"A", "first", "Yes"});
    desktop.AnswerBox(MsgAnswer::Yes);
    desktop.AnswerFileDialog(std::nullopt);
    // The form unloads even though the save dialog was cancelled.
    main().Window()->close();
    EXPECT_FALSE(main().Loaded());
}

TEST_F(RegisterWindowTest, AFailedSaveIsReportedAndTheOldFileSurvives) {
    AddEntry({"A", "first", "Yes"});
    const QString path = desktop.Path(QStringLiteral("missing-folder/register.thg"));
    // The folder does not exist, so the save fails. The second box after the notice is a critical
    // one under the program name that names the path, and OK is queued for it.
    SaveAs(path, {MsgAnswer::OK});
    ASSERT_EQ(desktop.boxes.size(), 2u);
    EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Critical);
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Thing"));
    EXPECT_TRUE(desktop.boxes.back().text.contains(path));
    EXPECT_EQ(desktop.MousePointer(), pointers::Normal);

    // A folder in the way of the new file: the rename fails and the folder is left as it was.
    const QString blocked = desktop.Path(QStringLiteral("blocked.thg"));
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
    // A directory at the target name makes the save fail. The directory and its contents stay, and
    // no file is left in the folder.
    SaveAs(blocked, {MsgAnswer::OK});
    EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Critical);
    EXPECT_TRUE(QDir(blocked + QStringLiteral("/inside")).exists());
    EXPECT_EQ(QDir(desktop.Path(QString())).entryList(QDir::Files), QStringList());
}

// The register stays where it was saved: a later Save writes there again, untitled or not.
TEST_F(RegisterWindowTest, AFailedSaveAsLeavesTheCurrentFileAndTheCaptionAsTheyWere) {
    AddEntry({"A", "first", "Yes"});
    const QString failing = desktop.Path(QStringLiteral("missing-folder/register.thg"));
    // The register was never saved, so the failure leaves it untitled with no current file.
    SaveAs(failing, {MsgAnswer::OK});
    EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Critical);
    EXPECT_EQ(main().Caption(), untitled);
    EXPECT_EQ(main().DlgOpen().FileName(), QString());

    const QString saved = desktop.Path(QStringLiteral("saved.thg"));
    SaveAs(saved);
    AddEntry({"B", "second", "Yes"});
    // A failed Save As after a good one keeps saved.thg as the current file and leaves entry B
    // unsaved.
    SaveAs(failing, {MsgAnswer::OK});
    EXPECT_EQ(main().Caption(), QStringLiteral("Thing - ") + saved);
    EXPECT_EQ(main().DlgOpen().FileName(), saved);
    EXPECT_EQ(program.DataChanged, kTrue);
    main().mnuFileItem_Click(FileSave);  // no dialog: the current file is still the saved one
    // A, B and the trailing record.
    EXPECT_EQ(Contents(saved).size(), 3 * kRecordLength);
}

TEST_F(RegisterWindowTest, ResizingFitsTheGridToTheWindow) {
    GridControl& grid = Register();
    main().SetWidth(10000);
    main().SetHeight(7000);
    // The size is polled for up to two seconds; at 10000 by 7000 the grid becomes 9200 by 4800.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.Width() == 9200 && grid.Height() == 4800; }, 2000))
        << grid.Width() << " x " << grid.Height();
    main().SetHeight(2900);
    EXPECT_TRUE(QTest::qWaitFor([&] { return main().Height() == 2900; }, 2000));
    // At a window height of 2900 the grid keeps its height of 4800.
    EXPECT_EQ(grid.Height(), 4800);
}

// A register of one saved entry, and a file that cannot be read: Open refuses it with a box that names
// it, and everything stays with the register that was there.
class FailedOpenTest : public RegisterWindowTest {
protected:
    void SetUp() override {
        RegisterWindowTest::SetUp();
        SetEntries({{"A", "first", "Yes"}});
        // Saving one entry gives a current file, a caption naming it and DataChanged cleared, and
        // every refused open must leave all of these as they are.
        desktop.AnswerFileDialog(saved);
        main().mnuFileItem_Click(FileSaveAs);
    }

    void ExpectOpenRefused(const QString& path, const QString& reason) {
        desktop.AnswerFileDialog(path);
        // The default answer, for the error box.
        desktop.AnswerBox();
        main().mnuFileItem_Click(FileOpen);
        ASSERT_FALSE(desktop.boxes.empty());
        EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Critical);
        EXPECT_EQ(desktop.boxes.back().text,
                  QStringLiteral("The thing file could not be opened:\n%1\n\n%2").arg(path, reason));
        EXPECT_EQ(main().Grid().Rows(), 3);
        EXPECT_EQ(main().Grid().TextMatrix(1, 1), QStringLiteral("first"));
        EXPECT_EQ(main().Caption(), QStringLiteral("Thing - ") + saved);
        EXPECT_EQ(main().DlgOpen().FileName(), saved);
        EXPECT_EQ(program.DataChanged, kFalse);

        // The next save goes to the file the register came from.
        const QByteArray unread = Contents(path);
        main().Grid().SetTextMatrix(1, 1, QStringLiteral("second"));
        main().mnuFileItem_Click(FileSave);
        // The first record now has second as its name.
        EXPECT_EQ(Contents(saved).left(14), QByteArray("A   secondYes\r"));
        EXPECT_EQ(Contents(path), unread);
    }

    const QString saved = desktop.Path(QStringLiteral("one.thg"));
};

TEST_F(FailedOpenTest, AReadThatFailsAfterSomeRecordsLeavesThePreviousRegister) {
    const QString path = desktop.Path(QStringLiteral("many.thg"));
    QByteArray records;
    // 20000 records of 14 bytes, 280000 bytes in all, so the read needs more than one fread.
    for (int i = 0; i < 20000; ++i) records += "B   other No \r";
    test::WriteFile(path, records);
    test::FailFreadAfter(1);  // the first block of records is read, the second fails
    // Rows already read must not reach the grid, so the previous register stays.
    ExpectOpenRefused(path, QStringLiteral("Device I/O error (error 57)"));
}

// File modes mean nothing to root: these run in the unprivileged pass of the test suite.
class RegisterPermissionTest : public FailedOpenTest {
protected:
    void SetUp() override {
        // Under root the test is skipped rather than failed.
        if (::geteuid() == 0) GTEST_SKIP() << "root ignores file modes; the unprivileged pass runs this";
        FailedOpenTest::SetUp();
    }
};

TEST_F(RegisterPermissionTest, AnUnreadableFileIsRefusedAndTheRegisterKept) {
    const QString path = desktop.Path(QStringLiteral("locked.thg"));
    test::WriteFile(path, "B   other No \r");
    // With no permission bits at all, opening the file for reading fails.
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    ExpectOpenRefused(path, QStringLiteral("Permission denied (error 70)"));
}

TEST_F(RegisterPermissionTest, AReadOnlyRegisterOpensAndIsNeverReplaced) {
    // The register saved in SetUp: one entry, with code A.
    test::ExpectReadOnlyRegisterKept(main(), desktop, saved, 1, QStringLiteral("A"));
}

}  // namespace
}  // namespace vantrelisk

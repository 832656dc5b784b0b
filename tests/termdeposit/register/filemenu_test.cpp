/*
 * Tests the term-deposit register's file menu and printing on the scripted desktop. The cases
 * cover the start-up state, Save As writing fixed-width hundred-byte records and Open reading them
 * back, and refused names and extensions. They also cover the replace and save-before-New
 * questions, Delete's confirmation, the print dialog's options and paging, and a read-only file.
 * Each test queues desktop answers before the command that asks for them, in asking order, then
 * checks boxes, captions, grid cells and file bytes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QMenu>
#include <QTest>

#include "register/termdeposit_fixture.h"
#include "shared/dialogs/frmprint.h"
#include "support/registerchecks.h"

namespace vantrelisk::termdeposit {
namespace {

// Every main-window caption begins with this, followed by the file path or Untitled.
const QString kPrefix = QStringLiteral("Vantrelisk Information Technology Term Deposit - ");
const QString kWrongFile = QStringLiteral("This is not a Term Deposit file. Select a Term Deposit file.");

using vantrelisk::test::Contents;
using vantrelisk::test::WriteFile;

// One record as the file holds it: the ten fields padded to their widths, then a carriage return.
QByteArray Record(const QStringList& cells) {
    // The widths sum to 99 (20+15+7+2+2+10+10+15+15+3), so with the carriage return each record is
    // exactly 100 bytes.
    static const int widths[] = {20, 15, 7, 2, 2, 10, 10, 15, 15, 3};
    QByteArray record;
    // With truncation on, leftJustified both pads short fields with spaces and cuts long ones;
    // cells past the end of the list give all-space fields, so a short list still makes a full
    // record.
    for (int k = 0; k < 10; ++k) record += cells.value(k).toLatin1().leftJustified(widths[k], ' ', true);
    return record + '\r';
}

using TermDepositFileTest = test::TermDepositFixture;

TEST_F(TermDepositFileTest, StartsUntitledWithTheHeadersAfterTheNotice) {
    // Only the start-up notice has been shown, answered in the fixture's constructor.
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Vantrelisk Information Technology Term Deposit"));
    EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Information);
    EXPECT_EQ(main().Caption(), kPrefix + QStringLiteral("Untitled"));
    EXPECT_EQ(Register().Rows(), 2);
    EXPECT_EQ(Register().FixedCols(), 1);
    const char* headers[] = {"Account Number", "Save Each Month", "Interest",  "Years",
                             "Months",         "Start Date",      "Term Date", "Account Balance",
                             "Future Value",   "Active"};
    // The expected grid column widths, one for each header above.
    const int widths[] = {2500, 2000, 1200, 800, 800, 1500, 1500, 2000, 2000, 800};
    for (int k = 0; k < kTermDepositColumnCount; ++k) {
        EXPECT_EQ(Register().TextMatrix(0, k), QString::fromLatin1(headers[k]));
        EXPECT_EQ(Register().ColWidth(k), widths[k]);
    }
    EXPECT_EQ(main().mnuGridItem().Menu()->title(), QStringLiteral("&Term Deposit"));
    EXPECT_EQ(main().ToolbarRaised(RegisterCommand::New).Top(), 15);
    EXPECT_EQ(main().DlgOpen().Filter(), QStringLiteral("Term Deposit Files (*.tmd)"));

    // With only the header and blank rows, Delete refuses with a box instead of asking for
    // confirmation; one OK is queued for it.
    desktop.AnswerBox();
    main().DeleteTermDeposit();
    EXPECT_EQ(desktop.boxes.back().text,
              QStringLiteral("A Term Deposit must be selected from the grid to Delete."));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Vantrelisk Term Deposit"));
}

TEST_F(TermDepositFileTest, SaveAsWritesHundredByteRecordsAndOpenReadsThemBack) {
    const QStringList deposits[] = {test::SampleDeposit(QStringLiteral("ACC-001")),
                                    test::SampleDeposit(QStringLiteral("ACC-002"), QStringLiteral("No")),
                                    test::SampleDeposit(QStringLiteral("ACC-003"))};
    for (const QStringList& deposit : deposits) AddDeposit(deposit);
    // Set so the test can see Save As clear it.
    program.DataChanged = kTrue;
    const QString path = desktop.Path(QStringLiteral("three.tmd"));
    SaveAs(path);

    const QByteArray bytes = Contents(path);
    // Three records of 100 bytes each.
    ASSERT_EQ(bytes.size(), 300);
    EXPECT_EQ(bytes, Record(deposits[0]) + Record(deposits[1]) + Record(deposits[2]));
    // The first nine widths sum to 96, so offsets 196 to 198 are the second record's Active field
    // ("No" padded to three) and 199 is its carriage return.
    EXPECT_EQ(bytes.mid(196, 4), QByteArray("No \r"));
    EXPECT_EQ(bytes.mid(0, 20), QByteArray("ACC-001             "));
    // Offsets 99, 199 and 299, the last byte of each record.
    for (int record = 0; record < 3; ++record) EXPECT_EQ(bytes[record * 100 + 99], '\r');
    EXPECT_EQ(main().Caption(), kPrefix + path);
    EXPECT_EQ(program.DataChanged, kFalse);
    // Row 3 is the last deposit, because row 0 is the header.
    EXPECT_EQ(Register().Row(), 3);  // the last deposit

    // Read back over a longer register: exactly the file's rows and a trailing blank row.
    AddDeposit(test::SampleDeposit(QStringLiteral("EXTRA")));
    // The middle record becomes one whose account has leading spaces and whose other fields are
    // blank; Open is expected to drop the leading spaces.
    WriteFile(path, bytes.left(100) + Record({QStringLiteral("  PADDED")}) + bytes.mid(200));
    OpenFile(path);
    // The register had six rows with EXTRA; after Open it has the header, the file's three rows
    // and a blank row.
    ASSERT_EQ(Register().Rows(), 5);
    EXPECT_EQ(RegisterRow(1), deposits[0]);
    EXPECT_EQ(Register().TextMatrix(2, 0), QStringLiteral("PADDED"));
    EXPECT_EQ(RegisterRow(3), deposits[2]);
    EXPECT_EQ(RegisterRow(4), QStringList(kTermDepositColumnCount, QString()));
    // Open leaves the trailing blank row current.
    EXPECT_EQ(Register().Row(), 4);
}

TEST_F(TermDepositFileTest, AnEmptyRegisterIsAnEmptyFileAndAPartialRecordIsLeftOut) {
    const QString empty = desktop.Path(QStringLiteral("empty.tmd"));
    // Saving with no deposits writes a zero-byte file.
    SaveAs(empty);
    EXPECT_EQ(Contents(empty), QByteArray());

    const QString partial = desktop.Path(QStringLiteral("partial.TMD"));
    // One whole record followed by 13 stray bytes; only the whole record may load.
    WriteFile(partial, Record(test::SampleDeposit(QStringLiteral("WHOLE"))) + QByteArray("HALF A RECORD"));
    OpenFile(partial);
    EXPECT_EQ(main().Caption(), kPrefix + partial);  // the upper-case extension passes
    // The header, the one whole record and the blank row.
    ASSERT_EQ(Register().Rows(), 3);
    EXPECT_EQ(Register().TextMatrix(1, 0), QStringLiteral("WHOLE"));

    // Opening the empty file shrinks the register back to the header and blank row.
    OpenFile(empty);
    EXPECT_EQ(Register().Rows(), 2);
}

TEST_F(TermDepositFileTest, ARefusedNameLeavesTheEarlierFileCurrent) {
    const QString current = desktop.Path(QStringLiteral("current.tmd"));
    // Saved empty, this file must stay current through each refused case below.
    SaveAs(current);
    struct Case {
        FileMenuItem item;
        const char* name;
    };
    const Case cases[] = {
        {FileOpen, "missing.tmd"}, {FileOpen, "deposits.lea"}, {FileSaveAs, "deposits.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.AnswerFileDialog(desktop.Path(QString::fromLatin1(c.name)));
        desktop.AnswerBox(MsgAnswer::Yes);  // the answer is ignored
        main().mnuFileItem_Click(c.item);
        EXPECT_EQ(desktop.boxes.back().text, kWrongFile);
        EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Term Deposit File Only"));
        EXPECT_EQ(desktop.boxes.back().buttons, MsgButtons::YesNo);
        EXPECT_EQ(main().Caption(), kPrefix + current);
    }
    AddDeposit(test::SampleDeposit(QStringLiteral("ACC-1")));
    // Save asks for no name and writes to the still-current file, which proves the refusals did
    // not change it; one deposit gives 100 bytes.
    main().mnuFileItem_Click(FileSave);
    EXPECT_EQ(Contents(current).size(), 100);
}

TEST_F(TermDepositFileTest, SaveAsOntoAnExistingFileAsksModify) {
    const QString path = desktop.Path(QStringLiteral("old.tmd"));
    WriteFile(path, QByteArray("old"));
    AddDeposit(test::SampleDeposit(QStringLiteral("ACC-1")));
    // No to the replace question leaves the old bytes in place and the register still Untitled.
    SaveAs(path, {MsgAnswer::No});
    EXPECT_EQ(
        desktop.boxes.back().text,
        QStringLiteral(
            "This Term Deposit file already exists. Replace existing Term Deposit by over writing it?"));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Modify?"));
    EXPECT_EQ(Contents(path), QByteArray("old"));
    EXPECT_EQ(main().Caption(), kPrefix + QStringLiteral("Untitled"));
    SaveAs(path, {MsgAnswer::Yes});
    EXPECT_EQ(Contents(path).size(), 100);
}

TEST_F(TermDepositFileTest, TheSaveQuestionAndItsCancelAbandonNew) {
    AddDeposit(test::SampleDeposit(QStringLiteral("ACC-1")));
    program.DataChanged = kTrue;
    // Yes to saving, then Cancel in the save dialog, abandons New, so the rows and DataChanged
    // stay as they were.
    desktop.AnswerBox(MsgAnswer::Yes);
    desktop.AnswerFileDialog(std::nullopt);
    main().mnuFileItem_Click(FileNew);
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("Save file before exiting?"));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Save File?"));
    EXPECT_EQ(Register().Rows(), 3);
    EXPECT_EQ(program.DataChanged, kTrue);

    // No discards the changes: New clears the register to the header and blank row and resets
    // DataChanged.
    desktop.AnswerBox(MsgAnswer::No);
    main().mnuFileItem_Click(FileNew);
    EXPECT_EQ(Register().Rows(), 2);
    EXPECT_EQ(program.DataChanged, kFalse);
}

TEST_F(TermDepositFileTest, DeleteAsksFirst) {
    // Five rows result: header, A, B, C and the blank row.
    for (const char* account : {"A", "B", "C"}) AddDeposit(test::SampleDeposit(QString::fromLatin1(account)));
    // Row 2 is deposit B.
    Select(2, kInterestColumn);
    desktop.AnswerBox(MsgAnswer::No);
    main().DeleteTermDeposit();
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("Delete the existing Term Deposit?"));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Delete"));
    EXPECT_EQ(Register().Rows(), 5);
    desktop.AnswerBox(MsgAnswer::Yes);
    main().DeleteTermDeposit();
    ASSERT_EQ(Register().Rows(), 4);
    // Deleting B moves C up into row 2 and marks the data changed.
    EXPECT_EQ(Register().TextMatrix(2, 0), QStringLiteral("C"));
    EXPECT_EQ(program.DataChanged, kTrue);
}

class TermDepositPrintTest : public test::TermDepositFixture {
protected:
    // Scripts the print dialog to click each listed option button near its left edge and then
    // Print, and queues acceptance of the printer dialog that follows.
    void ChooseOptions(std::vector<int> options) {
        desktop.OnModal(QStringLiteral("frmPrint"), [options] {
            frmPrint& dialog = Forms<frmPrint>();
            EXPECT_EQ(dialog.Caption(), QStringLiteral("Vantrelisk Term Deposit - Print"));
            for (int index : options) {
                OptionButton& option = dialog.OptPrint(index);
                QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
            }
            QTest::mouseClick(&dialog.cmdPrint(), Qt::LeftButton);
        });
        desktop.AnswerPrinterDialog(true);
    }

    // The account numbers of the blocks on each page.
    std::vector<QStringList> Blocks() {
        // Every printed block has one line starting with this indented label, and the rest of that
        // line is the account number.
        const QString label = QStringLiteral("          Account Number    ");
        std::vector<QStringList> pages;
        for (const PrintedPage& page : desktop.Pages()) {
            QStringList accounts;
            // Lines are filtered page by page, so each inner list holds one page's accounts.
            for (const QString& line : page.Text())
                if (line.startsWith(label)) accounts << line.mid(label.size());
            pages.push_back(accounts);
        }
        return pages;
    }
};

TEST_F(TermDepositPrintTest, TheSelectedDepositPrintsItsLabelledLines) {
    AddDeposit(test::SampleDeposit(QStringLiteral("ACC-1")));
    Select(1, kInterestColumn);
    ChooseOptions({});
    main().mnuFileItem_Click(FilePrint);
    const std::vector<PrintedPage> pages = desktop.Pages();
    ASSERT_EQ(pages.size(), 1u);
    const QStringList expected = {QString(),
                                  QStringLiteral("          Account Number    ACC-1"),
                                  QStringLiteral("          Saving Each Month    0"),
                                  QStringLiteral("          Interest    10"),
                                  QStringLiteral("          Years    3"),
                                  QStringLiteral("          Months    0"),
                                  QStringLiteral("          Start Date     01/01/2008"),
                                  QStringLiteral("          Term Date     01/01/2011"),
                                  QStringLiteral("          Account Balance     $1,000.00"),
                                  QStringLiteral("          Future Value    $1,348.18")};
    EXPECT_EQ(pages[0].Text(), expected);
    // The blank first line is set at size 10 and the labelled lines at 12.
    EXPECT_EQ(pages[0].lines[0].fontSize, 10);
    EXPECT_EQ(pages[0].lines[1].fontSize, 12);
    // Printing leaves the future value column current.
    EXPECT_EQ(Register().Col(), kFutureValueColumn);
}

TEST_F(TermDepositPrintTest, PrintAllTakesTheActiveOrTheInactiveDepositsTwoToAPage) {
    // Five active and two inactive deposits mixed together, so the filter and the two-per-page
    // split are both visible.
    const std::pair<const char*, const char*> deposits[] = {{"A1", "Yes"}, {"N1", "No"}, {"A2", "Yes"},
                                                            {"A3", "Yes"}, {"N2", "No"}, {"A4", "Yes"},
                                                            {"A5", "Yes"}};
    for (const auto& [account, active] : deposits)
        AddDeposit(test::SampleDeposit(QString::fromLatin1(account), QString::fromLatin1(active)));
    Select(1, kInterestColumn);
    ChooseOptions({1});  // Print All, Print Active
    main().mnuFileItem_Click(FilePrint);
    // A1 and A2 fill page one, A3 and A4 page two, and A5 stands alone on page three; N1 and N2
    // are left out.
    EXPECT_EQ(Blocks(), (std::vector<QStringList>{{"A1", "A2"}, {"A3", "A4"}, {"A5"}}));

    // Clearing printed resets Pages, so the second run is counted on its own.
    desktop.printed.clear();
    Select(1, kInterestColumn);
    ChooseOptions({1, 3});  // Print All, Print Not Active
    main().mnuFileItem_Click(FilePrint);
    EXPECT_EQ(Blocks(), (std::vector<QStringList>{{"N1", "N2"}}));
}

TEST_F(TermDepositPrintTest, PrintWithoutASelectedDepositIsRefused) {
    AddDeposit(test::SampleDeposit(QStringLiteral("ACC-1")));
    // Row 2 is the trailing blank row, so no deposit is selected.
    Select(2, kInterestColumn);
    desktop.AnswerBox();
    main().mnuFileItem_Click(FilePrint);
    EXPECT_EQ(
        desktop.boxes.back().text,
        QStringLiteral("A Term Deposit must be selected to print. Select a Term Deposit from the grid."));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Printing Term Deposit."));
    EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Question);
    EXPECT_TRUE(desktop.printed.empty());
}

// Root ignores file modes; the unprivileged pass of the suite runs this.
TEST_F(TermDepositFileTest, PermissionAReadOnlyRegisterOpensAndIsNeverReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores file modes; the unprivileged pass runs this";
    const QString path = desktop.Path(QStringLiteral("kept.tmd"));
    // Two records with only their first three fields filled; the check expects two entries with
    // TD1 in the first cell.
    WriteFile(path, Record({"TD1", "$100.00", "5"}) + Record({"TD2", "$200.00", "6"}));
    vantrelisk::test::ExpectReadOnlyRegisterKept(main(), desktop, path, 2, QStringLiteral("TD1"));
}

}  // namespace
}  // namespace vantrelisk::termdeposit

/*
 * Checks the lease register's file menu from end to end: the untitled start, Save As writing
 * fixed-width records, Open reading them back, the checks on file names and existing files, and a
 * read-only file. Record builds the expected bytes on its own terms, so file contents are compared
 * byte for byte. AddLease puts leases into the grid as the entry form does, and the fixture's
 * SaveAs and OpenFile helpers take the queued answers for the questions each command asks. The
 * window caption and DataChanged show which file is current and whether unsaved edits remain.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "lease/register/frmlease.h"
#include "lease/register/leasecolumns.h"
#include "lease/register/leaseprogram.h"
#include "register/leaserows.h"
#include "support/registerchecks.h"
#include "support/registerfixture.h"

namespace vantrelisk::lease {
namespace {

using test::Contents;
using test::WriteFile;

// One lease record as the file holds it: the 18 fields padded to their widths, then a carriage return.
QByteArray Record(const QStringList& cells) {
    // The widths add up to 224, so each record with its carriage return is 225 bytes; the Active
    // field comes last, at offset 221 and 3 bytes wide.
    static const int widths[] = {15, 6, 30, 6, 30, 6, 6, 30, 2, 2, 10, 10, 15, 15, 7, 15, 16, 3};
    QByteArray record;
    for (int k = 0; k < kLeaseColumnCount; ++k)
        record += cells.value(k).toLatin1().leftJustified(widths[k], ' ', true);
    return record + '\r';
}

QStringList Lease(const QString& number, const QString& item, const QString& active = QStringLiteral("Yes")) {
    return test::SampleLease(number, item, active);
}

class FileMenuTest : public test::RegisterFixture<LeaseProgram, frmLease> {
protected:
    void SetUp() override { main().Show(); }

    // Adds a lease as the entry form does: into the trailing blank row, then a new blank row.
    void AddLease(const QStringList& cells) {
        test::AppendLease(Register(), cells);
        // Marks the register changed, as an entry would, so Open asks about saving first.
        program.DataChanged = kTrue;
    }

    QString Caption() { return main().Caption(); }
};

const QString kPrefix = QStringLiteral("Vantrelisk Information Technology Lease - ");

TEST_F(FileMenuTest, StartsEmptyAndUntitledAfterTheNotice) {
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Vantrelisk Information Technology Lease"));
    EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Information);
    EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral(".example")));
    EXPECT_EQ(Caption(), kPrefix + QStringLiteral("Untitled"));
    GridControl& grid = main().Grid();
    // Two rows: the header and the blank entry row.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), kLeaseColumnCount);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 4), QStringLiteral("Bank / Finace Co. Name"));
    EXPECT_EQ(grid.TextMatrix(0, 16), QStringLiteral("Amorisation Method"));
    EXPECT_EQ(grid.ColWidth(2), 6000);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), kActiveColumn);
    EXPECT_EQ(program.DataChanged, kFalse);
}

TEST_F(FileMenuTest, SaveAsWritesByteExactRecordsAndTitlesTheWindow) {
    AddLease(Lease(QStringLiteral("AB"), QStringLiteral("1")));
    AddLease(Lease(QStringLiteral("AB"), QStringLiteral("2"), QStringLiteral("No")));
    AddLease(Lease(QStringLiteral("C-300"), QStringLiteral("1")));
    const QString path = desktop.Path(QStringLiteral("three.lea"));
    SaveAs(path);

    const QByteArray bytes = Contents(path);
    // Three records of 225 bytes each.
    ASSERT_EQ(bytes.size(), 675);
    EXPECT_EQ(bytes, Record(Lease(QStringLiteral("AB"), QStringLiteral("1"))) +
                         Record(Lease(QStringLiteral("AB"), QStringLiteral("2"), QStringLiteral("No"))) +
                         Record(Lease(QStringLiteral("C-300"), QStringLiteral("1"))));
    for (int record = 0; record < 3; ++record) EXPECT_EQ(bytes[record * 225 + 224], '\r');
    EXPECT_EQ(bytes.mid(0, 15), QByteArray("AB             "));
    // The second record's Active field, padded to its 3 bytes.
    EXPECT_EQ(bytes.mid(225 + 221, 3), QByteArray("No "));
    EXPECT_EQ(Caption(), kPrefix + path);
    EXPECT_EQ(program.DataChanged, kFalse);
    EXPECT_EQ(main().Grid().Row(), 3);  // the last lease row
    EXPECT_EQ(main().Grid().Col(), kActiveColumn);
}

TEST_F(FileMenuTest, AnEmptyRegisterIsAnEmptyFileAndReadsBackEmpty) {
    const QString path = desktop.Path(QStringLiteral("empty.lea"));
    SaveAs(path);
    // No leases means no records at all.
    EXPECT_EQ(Contents(path), QByteArray());
    AddLease(Lease(QStringLiteral("X"), QStringLiteral("1")));
    desktop.AnswerBox(MsgAnswer::No);  // save first? No
    OpenFile(path);
    EXPECT_EQ(main().Grid().Rows(), 2);
    // The blank entry row holds an empty text in every column.
    EXPECT_EQ(RegisterRow(1), QStringList(QList<QString>(kLeaseColumnCount)));
}

TEST_F(FileMenuTest, OpenReplacesTheRegisterWithTrimmedRecords) {
    const QString path = desktop.Path(QStringLiteral("two.lea"));
    QStringList padded = Lease(QStringLiteral("L1"), QStringLiteral("1"));
    // Leading spaces in a field must be trimmed when it is read.
    padded[2] = QStringLiteral("   Forklift");
    WriteFile(path, Record(padded) + Record(Lease(QStringLiteral("L2"), QStringLiteral("7"))));
    for (int i = 0; i < 5; ++i) AddLease(Lease(QStringLiteral("OLD%1").arg(i), QStringLiteral("1")));
    program.DataChanged = kFalse;

    OpenFile(path);  // no question: nothing unsaved
    GridControl& grid = main().Grid();
    // The five older leases are gone: the header, the two read leases and the blank row remain.
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("Forklift"));
    EXPECT_EQ(RegisterRow(2), Lease(QStringLiteral("L2"), QStringLiteral("7")));
    EXPECT_EQ(RegisterRow(3), QStringList(QList<QString>(kLeaseColumnCount)));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), kActiveColumn);
    EXPECT_EQ(Caption(), kPrefix + path);
    // Only the start-up notice, so Open asked nothing.
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

TEST_F(FileMenuTest, OpenReadsOnlyTheWholeRecordsOfADamagedFile) {
    const QString path = desktop.Path(QStringLiteral("damaged.lea"));
    WriteFile(path,
              Record(Lease(QStringLiteral("L1"), QStringLiteral("1"))) + QByteArray("L2   half a record"));
    OpenFile(path);
    // The trailing 18 bytes are less than a record and are ignored, leaving the header, one lease
    // and the blank row.
    EXPECT_EQ(main().Grid().Rows(), 3);
    EXPECT_EQ(main().Grid().TextMatrix(1, 0), QStringLiteral("L1"));
}

TEST_F(FileMenuTest, OpenTestsTheNameAndKeepsTheRegisterWhenItFails) {
    const QString saved = desktop.Path(QStringLiteral("kept.lea"));
    AddLease(Lease(QStringLiteral("K"), QStringLiteral("1")));
    SaveAs(saved);
    WriteFile(desktop.Path(QStringLiteral("notes.txt")), "text");
    WriteFile(desktop.Path(QStringLiteral("UPPER.LEA")),
              Record(Lease(QStringLiteral("U"), QStringLiteral("1"))));

    // A .txt name and a name with no file behind it both get the same refusal; the register, the
    // caption and the Open dialog's file name stay on the last saved file.
    for (const char* rejected : {"notes.txt", "missing.lea"}) {
        OpenFile(desktop.Path(QString::fromLatin1(rejected)), {MsgAnswer::Yes});
        EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Lease File Only"));
        EXPECT_EQ(desktop.boxes.back().text,
                  QStringLiteral("This is not a Lease file. Select a Lease file."));
        EXPECT_EQ(main().Grid().TextMatrix(1, 0), QStringLiteral("K"));
        EXPECT_EQ(Caption(), kPrefix + saved);
        EXPECT_EQ(main().DlgOpen().FileName(), saved);
    }

    // An upper-case .LEA extension is accepted.
    OpenFile(desktop.Path(QStringLiteral("UPPER.LEA")));
    EXPECT_EQ(main().Grid().TextMatrix(1, 0), QStringLiteral("U"));
}

TEST_F(FileMenuTest, SaveAsOntoAnExistingFileAsksFirst) {
    const QString path = desktop.Path(QStringLiteral("existing.lea"));
    WriteFile(path, "old");
    const QString other = desktop.Path(QStringLiteral("other.lea"));
    SaveAs(other);
    AddLease(Lease(QStringLiteral("N"), QStringLiteral("1")));

    // Answering No to the overwrite question leaves the existing file, the caption and the unsaved
    // state as they were.
    SaveAs(path, {MsgAnswer::No});
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Modify?"));
    EXPECT_EQ(desktop.boxes.back().text,
              QStringLiteral("This Lease file already exists. Replace existing Lease by over writing it?"));
    EXPECT_EQ(Contents(path), QByteArray("old"));
    EXPECT_EQ(Caption(), kPrefix + other);
    EXPECT_EQ(program.DataChanged, kTrue);

    // A rejected name never becomes the current file: Save still writes to the one in the caption.
    SaveAs(desktop.Path(QStringLiteral("wrong.txt")), {MsgAnswer::No});
    main().mnuFileItem_Click(FileSave);
    // Save wrote the one lease, 225 bytes, to the file named in the caption.
    EXPECT_EQ(Contents(other).size(), 225);

    SaveAs(path, {MsgAnswer::Yes});
    // Yes replaces the old three bytes with the one record.
    EXPECT_EQ(Contents(path).size(), 225);
    EXPECT_EQ(Caption(), kPrefix + path);
}

TEST_F(FileMenuTest, TheFileHoldsTheEntryRowsInGridOrderAfterARemoval) {
    for (const char* number : {"A", "B", "C"})
        AddLease(Lease(QString::fromLatin1(number), QStringLiteral("1")));
    // Removing row 1 drops lease A.
    main().Grid().RemoveItem(1);
    const QString path = desktop.Path(QStringLiteral("after.lea"));
    SaveAs(path);
    EXPECT_EQ(Contents(path), Record(Lease(QStringLiteral("B"), QStringLiteral("1"))) +
                                  Record(Lease(QStringLiteral("C"), QStringLiteral("1"))));
}

// Root ignores file modes; the unprivileged pass of the suite runs this.
TEST_F(FileMenuTest, PermissionAReadOnlyRegisterOpensAndIsNeverReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores file modes; the unprivileged pass runs this";
    const QString path = desktop.Path(QStringLiteral("kept.lea"));
    // Two records are written; the shared check gets the path, the expected lease count and the
    // first lease number.
    WriteFile(path, Record(Lease("L1", "1")) + Record(Lease("L2", "2")));
    test::ExpectReadOnlyRegisterKept(main(), desktop, path, 2, QStringLiteral("L1"));
}

}  // namespace
}  // namespace vantrelisk::lease

/*
 * Tests the fixed-width register file against a grid: each record holds every column's text,
 * padded or cut to its width, and ends in a carriage return, and a format may also store the
 * grid's trailing blank row. Writes are compared byte for byte, then read back into a grid that
 * held other rows. A run over all 256 byte values checks that no byte changes on the way in or
 * out, and file names are judged by their last three letters.
 */
#include "shared/register/registerfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shared/forms/gridcontrol.h"
#include "shared/register/filenames.h"

namespace vantrelisk {
namespace {

// Record length is 4 + 6 + 3 = 13 text bytes plus the carriage return, 14; column 2 starts after 4
// + 6 = 10 bytes.
constexpr std::array<RegisterColumn, 3> kColumns{{{"Code", 1000, 4}, {"Name", 2000, 6}, {"Active", 800, 3}}};
constexpr RegisterFormat kTrailingStored{kColumns, true};
constexpr RegisterFormat kTrailingNotStored{kColumns, false};
static_assert(kTrailingStored.RecordLength() == 14);
static_assert(kTrailingStored.Offset(2) == 10);

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void SetEntries(GridControl& grid, const std::vector<QStringList>& entries) {
    // Rows are the header row, one per entry, then the trailing blank row; for two entries, 4.
    grid.SetRows(static_cast<int>(entries.size()) + 2);
    for (int row = 1; row <= static_cast<int>(entries.size()); ++row) {
        for (int k = 0; k < 3; ++k)
            grid.SetTextMatrix(row, k, entries[static_cast<std::size_t>(row - 1)].value(k));
    }
}

class RegisterFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.SetCols(3);
        grid.SetRows(2);
        grid.SetFixedRows(1);
        SetUpRegisterGrid(grid, kTrailingStored);
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("register.dat"));
    GridControl grid;
};

TEST_F(RegisterFileTest, SetUpGivesHeadersAndWidthsAndLeavesRowZeroLastColumn) {
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("Code"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("Active"));
    EXPECT_EQ(grid.ColWidth(1), 2000);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 2);
}

struct FileCase {
    const char* name;
    const RegisterFormat* format;
    std::vector<QStringList> entries;
    QByteArray bytes;
};

// Byte-exact files, and the register read back: the entries, then one blank trailing row.
TEST_F(RegisterFileTest, WritesEntriesAndTheTrailingRowOnlyWhereTheFormatStoresIt) {
    // One blank record: 13 spaces for the three columns, then the carriage return.
    const QByteArray blank = QByteArray(13, ' ') + '\r';
    const std::vector<QStringList> two = {{"A1", "Widget", "Yes"}, {"LONGER", "x", "No"}};
    // A1 is padded to four, Widget fills all six, and LONGER is cut to LONG while x and No are
    // padded.
    const QByteArray twoBytes =
        "A1  WidgetYes\r"
        "LONGx     No \r";
    const FileCase cases[] = {
        {"empty, not stored", &kTrailingNotStored, {}, {}},
        {"empty, stored", &kTrailingStored, {}, blank},
        {"two, not stored", &kTrailingNotStored, two, twoBytes},
        {"two, stored", &kTrailingStored, two, twoBytes + blank},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetEntries(grid, c.entries);
        WriteRegisterFile(grid, *c.format, path);
        EXPECT_EQ(Contents(path), c.bytes);
        // After writing, the grid's current row is the last record written; when nothing was
        // written the row is not checked.
        const int lastWritten =
            static_cast<int>(c.entries.size()) + (c.format->StoresTrailingRecord() ? 1 : 0);
        if (lastWritten > 0) {
            EXPECT_EQ(grid.Row(), lastWritten);
        }

        // Three old entries first, so the read must replace rows, not add to them.
        SetEntries(grid, {{"old", "old", "old"}, {"old", "old", "old"}, {"old", "old", "old"}});
        ReadRegisterFile(grid, *c.format, path);
        const int n = static_cast<int>(c.entries.size());
        ASSERT_EQ(grid.Rows(), n + 2);
        if (n == 2) {
            EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("Widget"));
            EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("LONG"));
            EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("No"));
        }
        // Every case, even a file with no records, reads back with one blank trailing row, current
        // on its last column.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(grid.TextMatrix(n + 1, k), QString());
        EXPECT_EQ(grid.Row(), n + 1);
        EXPECT_EQ(grid.Col(), 2);
    }
}

TEST_F(RegisterFileTest, AFileWithoutRecordsOpensEmptyWhenTheTrailingRecordIsStored) {
    // Creates an empty file; with the trailing record stored, zero records still open as a header
    // and one blank row.
    QFile(path).open(QIODevice::WriteOnly);
    SetEntries(grid, {{"old", "old", "old"}});
    ReadRegisterFile(grid, kTrailingStored, path);
    EXPECT_EQ(grid.Rows(), 2);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(grid.TextMatrix(1, k), QString());
}

TEST_F(RegisterFileTest, EveryByteValueSurvivesOpenAndSave) {
    // One record a byte value: inside the code, filling the name, so that trimming keeps it.
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        // For b = 0x41 the record is AAZZAAAAAAYes and a carriage return; 256 such records make
        // 3584 bytes.
        bytes += QByteArray("A") + c + "ZZ" + QByteArray(6, c) + "Yes\r";
    }
    for (const RegisterFormat* format : {&kTrailingNotStored, &kTrailingStored}) {
        SCOPED_TRACE(format->StoresTrailingRecord());
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        ReadRegisterFile(grid, *format, path);
        // Row numbers are the byte value plus one for the header; byte 0xE9 reads as e with an
        // acute accent and 0x80 as the euro sign.
        EXPECT_EQ(grid.TextMatrix(0xE9 + 1, 0), QStringLiteral("A\u00E9ZZ"));
        EXPECT_EQ(grid.TextMatrix(0x80 + 1, 1), QString(6, QChar(0x20AC)));
        WriteRegisterFile(grid, *format, path);
        EXPECT_EQ(Contents(path), bytes);
    }
}

TEST_F(RegisterFileTest, TextTheCodePageCannotHoldIsSavedAsOneQuestionMarkACharacter) {
    SetEntries(grid, {{QStringLiteral("\u20AC\U0001F600\u00FC\u4E2D"), QStringLiteral("\u03A9x"), "No"}});
    WriteRegisterFile(grid, kTrailingNotStored, path);
    // The code becomes the euro as 0x80, one question mark for the emoji, u-umlaut as 0xFC and one
    // question mark; the name becomes ?x and four spaces, and No gains a space.
    EXPECT_EQ(Contents(path), QByteArray("\x80?\xFC??x    No \r"));
}

TEST(RegisterFileNames, TheLastThreeLettersDecideInAnyCase) {
    EXPECT_TRUE(HasRegisterExtension(QStringLiteral("/a/b.lea"), QStringLiteral("lea")));
    EXPECT_TRUE(HasRegisterExtension(QStringLiteral("/a/B.LEA"), QStringLiteral("lea")));
    // flea passes with no dot, since only the last three letters count.
    EXPECT_TRUE(HasRegisterExtension(QStringLiteral("/a/flea"), QStringLiteral("lea")));
    EXPECT_FALSE(HasRegisterExtension(QStringLiteral("/a/b.tmd"), QStringLiteral("lea")));
    EXPECT_FALSE(HasRegisterExtension(QString(), QStringLiteral("lea")));
    // An empty path gives the Untitled caption; any other path is appended whole.
    EXPECT_EQ(RegisterCaption(QStringLiteral("P - "), QString()), QStringLiteral("P - Untitled"));
    EXPECT_EQ(RegisterCaption(QStringLiteral("P - "), QStringLiteral("/a/b.lea")),
              QStringLiteral("P - /a/b.lea"));
}

}  // namespace
}  // namespace vantrelisk

/*
 * Checks the fixed-width table files that hold the lease tables. List tables write one padded
 * record per row, each ended by a carriage return, and then one all-blank record. Single-record
 * tables hold a single record with no such ending. Each test writes through WriteListTable or
 * WriteSingleRecordTable into a fresh temporary folder, then compares the raw bytes, what the
 * matching Read call returns and the folder's entries. Reads trim fields, create missing files
 * empty and keep only whole records; a save replaces the whole file and, when it fails, leaves no
 * other file behind.
 */
#include "lease/tables/tablefiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "shared/runtime/runtimeerror.h"
#include "support/raisederror.h"

namespace vantrelisk::lease {
namespace {

class TableFilesTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return TablePath(folder_, name); }
    std::string Bytes(const char* name) const {
        std::ifstream in(Path(name), std::ios::binary);
        // Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteBytes(const char* name, const std::string& bytes) const {
        // The temporary stream truncates the file, writes the bytes and closes before the call
        // returns.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    // The folder's entries, so that a temporary file left behind would show.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        // Sorted because directory_iterator yields entries in no set order.
        std::sort(names.begin(), names.end());
        return names;
    }

    QTemporaryDir dir_;
    // Initialised from dir_, which works because dir_ is declared first and so is constructed
    // first.
    std::string folder_ = dir_.path().toStdString();
};

std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

TEST_F(TableFilesTest, ListTablesEndWithOneBlankRecord) {
    WriteListTable<BankRecord>(folder_, {});
    // A bank record is 40 bytes (code 6, name 30, active 3 and the carriage return), so an empty
    // table is one record of 39 blanks.
    EXPECT_EQ(Bytes("Bank.cod"), Blanks(39) + "\r");

    WriteListTable<BankRecord>(folder_, {{"ANZ", "ANZ Bank L", "Yes"}, {"WBC", "Westpac", "No"}});
    // "ANZ Bank L" fills 10 of the 30-byte name field, leaving 20 blanks; "No" pads to "No ".
    EXPECT_EQ(Bytes("Bank.cod"), "ANZ   ANZ Bank L" + Blanks(20) + "Yes\r" +   //
                                     "WBC   Westpac" + Blanks(23) + "No \r" +  //
                                     Blanks(39) + "\r");

    WriteListTable<BranchRecord>(folder_, {{"SYD", "Sydney", "1000", "Yes"}});
    // Branch records are 46 bytes: code 6, name 30, a 6-byte field holding "1000", active 3 and
    // the carriage return.
    EXPECT_EQ(Bytes("Branch.cod"), "SYD   Sydney" + Blanks(24) + "1000  Yes\r" + Blanks(45) + "\r");

    WriteListTable<DepartmentRecord>(folder_, {{"SYD", "IT", "Information Technology", "4100", "Yes"}});
    // Department records put a 6-byte field before the name: 6+6+30+6+3 = 51 bytes before the
    // carriage return, and the 22-character name takes 8 blanks.
    EXPECT_EQ(Bytes("Departme.cod"),
              "SYD   IT    Information Technology" + Blanks(8) + "4100  Yes\r" + Blanks(51) + "\r");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Bank.cod", "Branch.cod", "Departme.cod"}));
}

TEST_F(TableFilesTest, SingleRecordTablesHoldRecordOne) {
    WriteSingleRecordTable<PeriodRecord>(folder_, {"Vantrelisk Pty Ltd", "May"});
    const std::string period = Bytes("Period.cod");
    // The period record is 60 bytes: a 50-byte name, a 9-byte month and a final zero byte, with no
    // carriage return.
    ASSERT_EQ(period.size(), 60u);
    EXPECT_EQ(period.substr(0, 50), "Vantrelisk Pty Ltd" + Blanks(32));
    EXPECT_EQ(period.substr(50, 9), "May" + Blanks(6));
    EXPECT_EQ(period[59], '\0');

    WriteSingleRecordTable<ChartOfAccountsRecord>(folder_,
                                                  {"1500", "2100", "2600", "2900", "1510", "6100", "6200"});
    // Seven 8-byte fields make 56 bytes, with neither a terminator nor a trailing blank record.
    EXPECT_EQ(Bytes("ChartOfAccounts.cod"), "1500    2100    2600    2900    1510    6100    6200    ");

    const auto chart = ReadSingleRecordTable<ChartOfAccountsRecord>(folder_);
    EXPECT_EQ(chart.LeaseLiabilityCurrent, "2100");
    EXPECT_EQ(chart.InterestExpense, "6200");
    EXPECT_EQ(ReadSingleRecordTable<PeriodRecord>(folder_).FirstMonth, "May");
}

TEST_F(TableFilesTest, FieldsAreStoredAsTypedAndReadBackTrimmed) {
    WriteListTable<BankRecord>(folder_, {{"NAB", "  National Bank", "No"}});
    // Leading blanks are written as typed; bytes 6 to 35 are the name field.
    EXPECT_EQ(Bytes("Bank.cod").substr(6, 30), "  National Bank" + Blanks(15));
    const auto banks = ReadListTable<BankRecord>(folder_);
    ASSERT_EQ(banks.size(), 2u);
    EXPECT_EQ(banks[0].BankName, "National Bank");
    EXPECT_EQ(banks[0].Active, "No");
    EXPECT_EQ(banks[1].BankCode, "");  // the trailing blank record is read like any other
    EXPECT_EQ(banks[1].Active, "");

    // Text longer than its field is cut at the width.
    WriteListTable<BankRecord>(folder_, {{"LONGCODE", std::string(40, 'x'), "Yes"}});
    // "LONGCODE" keeps its first 6 characters and the 40 x's keep their first 30.
    EXPECT_EQ(ReadListTable<BankRecord>(folder_)[0].BankCode, "LONGCO");
    EXPECT_EQ(ReadListTable<BankRecord>(folder_)[0].BankName, std::string(30, 'x'));
}

TEST_F(TableFilesTest, MissingFilesAreCreatedEmptyAndReadAsNothing) {
    // Reading a missing table returns nothing but leaves an empty file of that name, as the entry
    // check below shows.
    EXPECT_TRUE(ReadListTable<DepartmentRecord>(folder_).empty());
    const PeriodRecord period = ReadSingleRecordTable<PeriodRecord>(folder_);
    EXPECT_EQ(period.CompanyName, "");
    EXPECT_EQ(period.FirstMonth, "");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Departme.cod", "Period.cod"}));
    EXPECT_EQ(Bytes("Departme.cod"), "");
    EXPECT_EQ(Bytes("Period.cod"), "");
}

TEST_F(TableFilesTest, DamagedFilesReadTheirWholeRecordsAsText) {
    // Any bytes at all, then a short remainder of 17 bytes.
    std::string odd;
    for (int byte = 0; byte < 40; ++byte) odd.push_back(static_cast<char>(byte * 6 + 1));
    odd.replace(36, 3, "Yes");
    // The first record is a valid 40-byte bank record and the second is 40 arbitrary bytes with
    // "Yes" in the active field. The 17 'Z' bytes are too few for a record and are dropped, so
    // only two records come back.
    WriteBytes("Bank.cod", "ABC   Alpha" + Blanks(25) + "Yes\r" + odd + std::string(17, 'Z'));
    const auto banks = ReadListTable<BankRecord>(folder_);
    ASSERT_EQ(banks.size(), 2u);
    EXPECT_EQ(banks[0].BankCode, "ABC");
    EXPECT_EQ(banks[1].Active, "Yes");
    EXPECT_FALSE(banks[1].BankName.empty());

    WriteBytes("Period.cod", "Short");
    // Five bytes fall short of the 60-byte record, so every field reads empty.
    EXPECT_EQ(ReadSingleRecordTable<PeriodRecord>(folder_).CompanyName, "");
}

TEST_F(TableFilesTest, SavingReplacesTheWholeFileAndAFailedSaveLeavesNoTrace) {
    WriteListTable<BankRecord>(folder_, {{"A", "One", "Yes"}, {"B", "Two", "Yes"}, {"C", "Three", "Yes"}});
    WriteListTable<BankRecord>(folder_, {{"B", "Two", "Yes"}});
    // 80 bytes are the one remaining record plus the blank one, so nothing of the longer earlier
    // file survives.
    EXPECT_EQ(Bytes("Bank.cod").size(), 80u);

    // A table file that cannot be replaced (here a folder of that name) fails the save.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Branch.cod")));
    EXPECT_EQ(RaisedError([&] {
                  WriteListTable<BranchRecord>(folder_, {{"SYD", "Sydney", "1000", "Yes"}});
              }),
              errors::PathFileAccessError);
    // Only the existing names remain, so the failed save left no temporary file.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Bank.cod", "Branch.cod"}));
}

}  // namespace
}  // namespace vantrelisk::lease

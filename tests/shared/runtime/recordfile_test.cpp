/*
 * Tests RecordFile, a file of fixed-length records numbered from 1, together with the helpers
 * FileExists, DeleteFile and ErrorNumberOf. OpenForReading works on the file in place.
 * OpenReplacing starts an empty set of records that only Commit writes over the file, so Close or
 * destruction without Commit leaves the old file untouched. The fixture gives each test its own
 * temporary folder, and the tests check error numbers as well as the exact bytes and folder
 * entries left on disk. The permission tests are skipped when the effective user is root.
 */
#include "shared/runtime/recordfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "shared/runtime/runtimeerror.h"
#include "support/raisederror.h"

namespace vantrelisk {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder under the system temp path. The process id and a counter keep
// folder names apart, both across processes and across tests within one process.
class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() /
                  ("vantrelisk-recordfile-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void Write(const std::string& path, const std::string& bytes) {
        // Binary mode writes the bytes exactly, with no newline translation, so record boundaries
        // match the test strings.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The names come back sorted, so tests can assert that no temporary or backup file is left
    // beside the target.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

// Without the create flag, a missing file raises FileNotFound and nothing is created. With it, an
// empty file is made, and reading record 1 returns blanks and sets Eof rather than raising.
TEST_F(RecordFileTest, OpenForReadingCreatesAMissingFileOnlyWhenAsked) {
    const std::string path = PathOf("leases.dat");
    RecordFile file;
    EXPECT_EQ(RaisedError([&] { file.OpenForReading(path, 10); }), errors::FileNotFound);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(fs::exists(path));

    file.OpenForReading(path, 10, true);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.RecordLength(), 10u);
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.Get(1), std::string(10, ' '));
    EXPECT_TRUE(file.Eof());
}

// On a file opened for reading, Put raises BadFileMode while Commit raises InvalidProcedureCall,
// and the bytes on disk stay as they were.
TEST_F(RecordFileTest, AFileOpenedForReadingIsNeverWritten) {
    const std::string path = PathOf("leases.dat");
    Write(path, "keep!");
    RecordFile file;
    file.OpenForReading(path, 5);
    EXPECT_EQ(file.Get(1), "keep!");
    EXPECT_EQ(RaisedError([&] { file.Put(1, "lost!"); }), errors::BadFileMode);
    EXPECT_EQ(RaisedError([&] { file.Commit(); }), errors::InvalidProcedureCall);
    file.Close();
    EXPECT_EQ(Contents(path), "keep!");
}

// Short data is padded with spaces and long data is cut to the record length. Records can be
// rewritten, and Get sees pending writes before Commit.
TEST_F(RecordFileTest, PutWritesFixedLengthRecordsAtTheirPlace) {
    const std::string path = PathOf("leases.dat");
    RecordFile file;
    file.OpenReplacing(path, 5);
    file.Put(1, "AAAAA");
    file.Put(2, "BB");
    file.Put(3, "CCCCCCC");
    EXPECT_EQ(file.Get(2), "BB   ");

    file.Put(2, "bbbbb");
    EXPECT_EQ(file.Get(2), "bbbbb");
    EXPECT_EQ(file.Get(3), "CCCCC");
    file.Commit();
    EXPECT_EQ(Contents(path), "AAAAAbbbbbCCCCC");
}

// Writing record 3 first, with 3-byte records, gives a 9-byte file. The test checks only the last
// three bytes, not the filler in records 1 and 2.
TEST_F(RecordFileTest, PutPastTheEndExtendsTheFile) {
    const std::string path = PathOf("leases.dat");
    RecordFile file;
    file.OpenReplacing(path, 3);
    file.Put(3, "xyz");
    EXPECT_EQ(file.Get(3), "xyz");
    EXPECT_FALSE(file.Eof());
    file.Commit();
    const std::string bytes = Contents(path);
    ASSERT_EQ(bytes.size(), 9u);
    EXPECT_EQ(bytes.substr(6), "xyz");
}

// Eof reflects only the latest Get. A read past the last record returns blanks and sets it, and a
// later read of an existing record clears it again.
TEST_F(RecordFileTest, EofTurnsTrueOnlyOnTheReadPastTheLastRecord) {
    const std::string path = PathOf("leases.dat");
    Write(path, "one  two  three");
    RecordFile file;
    file.OpenForReading(path, 5);
    const char* expected[] = {"one  ", "two  ", "three"};
    for (long n = 1; n <= 3; ++n) {
        EXPECT_EQ(file.Get(n), expected[n - 1]);
        EXPECT_FALSE(file.Eof()) << "after record " << n;
    }
    EXPECT_EQ(file.Get(4), "     ");
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.Get(2), "two  ");
    EXPECT_FALSE(file.Eof());
}

// The bytes after the last whole record are ignored: reading them is a read past the end.
TEST_F(RecordFileTest, AShortLastRecordReadsAsPastTheEnd) {
    const std::string path = PathOf("leases.dat");
    Write(path, "AAAAABB");
    RecordFile file;
    file.OpenForReading(path, 5);
    EXPECT_EQ(file.Get(1), "AAAAA");
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.Get(2), "     ");
    EXPECT_TRUE(file.Eof());
}

// With no file open, every call raises BadFileNumber, and a zero record length raises
// BadRecordLength. Opening an already open file raises FileAlreadyOpen, and record numbers below 1
// are InvalidProcedureCall. A second Close raises nothing, so RaisedError returns 0.
TEST_F(RecordFileTest, MisuseRaisesTheMatchingErrors) {
    const std::string path = PathOf("leases.dat");
    Write(path, "");
    RecordFile file;
    EXPECT_EQ(RaisedError([&] { file.Get(1); }), errors::BadFileNumber);
    EXPECT_EQ(RaisedError([&] { file.Put(1, "x"); }), errors::BadFileNumber);
    EXPECT_EQ(RaisedError([&] { file.Commit(); }), errors::BadFileNumber);
    EXPECT_EQ(RaisedError([&] { file.OpenForReading(path, 0); }), errors::BadRecordLength);

    file.OpenReplacing(path, 4);
    EXPECT_EQ(RaisedError([&] { file.OpenForReading(path, 4); }), errors::FileAlreadyOpen);
    EXPECT_EQ(RaisedError([&] { file.OpenReplacing(path, 4); }), errors::FileAlreadyOpen);
    EXPECT_EQ(RaisedError([&] { file.Get(0); }), errors::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([&] { file.Put(-1, "x"); }), errors::InvalidProcedureCall);

    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(RaisedError([&] { file.Get(1); }), errors::BadFileNumber);
    EXPECT_EQ(RaisedError([&] { file.Close(); }), 0);
}

// A path in a missing folder and a path naming a folder fail the same way in both modes, and the
// file stays closed.
TEST_F(RecordFileTest, OpenWhereNoFileCanBeRaisesPathFileAccessError) {
    const std::string cases[] = {PathOf("missing/leases.dat"), folder_.string()};
    for (const std::string& path : cases) {
        RecordFile file;
        EXPECT_EQ(RaisedError([&] { file.OpenForReading(path, 5, true); }), errors::PathFileAccessError)
            << path;
        EXPECT_EQ(RaisedError([&] { file.OpenReplacing(path, 5); }), errors::PathFileAccessError) << path;
        EXPECT_FALSE(file.IsOpen());
    }
}

// Disk-full, permission and read-only errnos each give their user-facing error whatever the second
// argument is. For EIO and ENOENT, the expected number equals the one passed in.
TEST(RecordFileErrors, EachSystemErrorMapsToTheErrorTheUserCanActOn) {
    const struct {
        int systemError;
        int expected;
    } cases[] = {
        {ENOSPC, errors::DiskFull},         {EDQUOT, errors::DiskFull},
        {EACCES, errors::PermissionDenied}, {EPERM, errors::PermissionDenied},
        {EROFS, errors::PermissionDenied},  {EIO, errors::DeviceIoError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorNumberOf(c.systemError, errors::DeviceIoError), c.expected) << c.systemError;
    EXPECT_EQ(ErrorNumberOf(ENOENT, errors::PathFileAccessError), errors::PathFileAccessError);
}

// OpenReplacing starts empty, ignoring the old records, and the disk keeps the old bytes until
// Commit. Commit then closes the file, leaves only the target in the folder and keeps the old
// file's permission bits.
TEST_F(RecordFileTest, CommitReplacesTheFileWithTheNewRecords) {
    const std::string path = PathOf("leases.dat");
    Write(path, "old  records");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    RecordFile file;
    file.OpenReplacing(path, 5);
    EXPECT_EQ(file.Get(1), "     ");
    EXPECT_TRUE(file.Eof());
    file.Put(1, "new");
    EXPECT_EQ(Contents(path), "old  records");
    file.Commit();

    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Contents(path), "new  ");
    EXPECT_EQ(Entries(), std::vector<std::string>{"leases.dat"});
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Commit needs no existing file to replace, and it leaves no other entry behind.
TEST_F(RecordFileTest, CommitCreatesAMissingFile) {
    const std::string path = PathOf("leases.dat");
    RecordFile file;
    file.OpenReplacing(path, 4);
    file.Put(1, "abcd");
    file.Commit();
    EXPECT_EQ(Contents(path), "abcd");
    EXPECT_EQ(Entries(), std::vector<std::string>{"leases.dat"});
}

// An explicit Close and the destructor both discard uncommitted records.
TEST_F(RecordFileTest, ReplacingWithoutCommitLeavesTheFileAsItWas) {
    const std::string path = PathOf("leases.dat");
    Write(path, "old  ");
    {
        RecordFile file;
        file.OpenReplacing(path, 5);
        file.Put(1, "new");
        file.Close();
        EXPECT_FALSE(file.IsOpen());
    }
    {
        RecordFile file;
        file.OpenReplacing(path, 5);
        file.Put(1, "newer");
    }
    EXPECT_EQ(Contents(path), "old  ");
    EXPECT_EQ(Entries(), std::vector<std::string>{"leases.dat"});
}

// A directory is not counted, even though the path exists.
TEST_F(RecordFileTest, FileExistsOnlyForRegularFiles) {
    const std::string path = PathOf("leases.dat");
    EXPECT_FALSE(FileExists(path));
    Write(path, "");
    EXPECT_TRUE(FileExists(path));
    EXPECT_FALSE(FileExists(folder_.string()));
}

// A missing file and a missing folder both raise FileNotFound, while a directory raises
// PermissionDenied.
TEST_F(RecordFileTest, DeleteFileRemovesTheFileAndReportsAMissingOne) {
    const std::string path = PathOf("leases.dat");
    Write(path, "x");
    DeleteFile(path);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(RaisedError([&] { DeleteFile(path); }), errors::FileNotFound);
    EXPECT_EQ(RaisedError([&] { DeleteFile(PathOf("missing/leases.dat")); }), errors::FileNotFound);
    EXPECT_EQ(RaisedError([&] { DeleteFile(folder_.string()); }), errors::PermissionDenied);
}

// File modes mean nothing to root: these run in the unprivileged pass of the test suite.
class RecordFilePermissionTest : public RecordFileTest {
protected:
    void SetUp() override {
        // The effective user id is checked, because that is what the system compares with file
        // modes.
        if (::geteuid() == 0) GTEST_SKIP() << "root ignores file modes; the unprivileged pass runs this";
        RecordFileTest::SetUp();
    }
};

// Mode none turns the open into PermissionDenied rather than FileNotFound, and the file stays
// closed.
TEST_F(RecordFilePermissionTest, AFileWithoutReadAccessIsRefused) {
    const std::string path = PathOf("locked.dat");
    Write(path, "x");
    fs::permissions(path, fs::perms::none);
    RecordFile file;
    EXPECT_EQ(RaisedError([&] { file.OpenForReading(path, 5); }), errors::PermissionDenied);
    EXPECT_FALSE(file.IsOpen());
}

// Read-only bits allow reading, but OpenReplacing is refused at open time, before any record is
// written, so the bytes and the folder stay as they were.
TEST_F(RecordFilePermissionTest, AReadOnlyFileIsReadButNeverReplaced) {
    const std::string path = PathOf("leases.dat");
    Write(path, "keep!");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    RecordFile file;
    file.OpenForReading(path, 5);
    EXPECT_EQ(file.Get(1), "keep!");
    file.Close();

    EXPECT_EQ(RaisedError([&] { file.OpenReplacing(path, 5); }), errors::PermissionDenied);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Contents(path), "keep!");
    EXPECT_EQ(Entries(), std::vector<std::string>{"leases.dat"});
}

// With the folder not writable, replacing fails even though the file itself is writable, and
// creating a new file on open for reading fails too.
TEST_F(RecordFilePermissionTest, AFolderWithoutWriteAccessRefusesTheReplacement) {
    const std::string path = PathOf("leases.dat");
    Write(path, "keep!");
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    RecordFile file;
    EXPECT_EQ(RaisedError([&] { file.OpenReplacing(path, 5); }), errors::PermissionDenied);
    EXPECT_EQ(RaisedError([&] { file.OpenForReading(PathOf("Bank.cod"), 5, true); }),
              errors::PermissionDenied);
    // Write access is restored before the remaining checks, so that TearDown can remove the
    // folder.
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_EQ(Contents(path), "keep!");
    EXPECT_EQ(Entries(), std::vector<std::string>{"leases.dat"});
}

}  // namespace
}  // namespace vantrelisk

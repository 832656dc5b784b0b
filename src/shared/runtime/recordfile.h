#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace vantrelisk {

// A random-access file of fixed-length records, numbered from 1 ("file number 1").
// Failures raise RuntimeError with the matching error number. The destructor closes the file,
// so a file is closed also after a failure.
class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens `path` for reading records of `recordLength` bytes; the file is never written. A missing
    // file raises FileNotFound, or is first created empty when `createMissing` is set.
    void OpenForReading(const std::string& path, std::size_t recordLength, bool createMissing = false);

    // Opens a fresh, empty file that will replace `path`: records go to a temporary file in the
    // same folder, which Commit renames over `path`. Closing without Commit removes the temporary
    // file and leaves `path` as it was. An existing `path` that the user may not write is refused
    // (PermissionDenied) before anything is written.
    void OpenReplacing(const std::string& path, std::size_t recordLength);
    void Commit();

    // Reads record n (from 1). A record past the end yields blanks and turns Eof true; so does a
    // short last record, whose bytes are ignored.
    std::string Get(long recordNumber);

    // Writes record n (from 1); the text is padded with blanks or cut to the record length. Writes are
    // buffered: Commit or Close reports a write that fails on its way to the disk.
    void Put(long recordNumber, const std::string& record);

    // Records first, first+1, ... read into `out` (count times the record length), as Get reads
    // them one by one; returns how many whole records were read, fewer only at the end.
    std::size_t GetRecords(long first, char* out, std::size_t count);
    // Writes count whole records from `records` as Put writes them one by one.
    void PutRecords(long first, const char* records, std::size_t count);

    // True only after a read past the last record.
    bool Eof() const { return eof_; }

    bool IsOpen() const { return file_ != nullptr; }
    std::size_t RecordLength() const { return recordLength_; }
    void Close();

private:
    void Require() const;
    void Opened(std::FILE* file, std::size_t recordLength, const std::string& path);

    std::FILE* file_ = nullptr;
    std::size_t recordLength_ = 0;
    bool eof_ = false;
    off_t nextPut_ = -1;  // where the stream stands after the last Put, -1 when unknown
    off_t nextGet_ = -1;  // where the stream stands after the last Get, -1 when unknown
    std::string path_;
    std::string replacing_;  // target path while writing a replacement
    off_t writtenBack_ = 0;  // the replacement's bytes before this are on their way to the disk
};

bool FileExists(const std::string& path);
// Deletes a file; a missing file raises FileNotFound (53).
void DeleteFile(const std::string& path);

}  // namespace vantrelisk

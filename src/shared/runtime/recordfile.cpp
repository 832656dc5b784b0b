/*
 * Stores fixed-length records in a file through a C stdio stream over a POSIX descriptor, so
 * record n starts at byte (n-1) times the record length. A file opened with OpenForReading is only
 * read. A file opened with OpenReplacing is written as a fresh temporary file beside its target:
 * Commit flushes and syncs it, then renames it over the target, and Close or the destructor
 * removes it if it was never committed. Get and Put go through GetRecords and PutRecords, which
 * share nextGet_ and nextPut_ so that records taken in sequence need no seek.
 */
#include "shared/runtime/recordfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <random>
#include <utility>

#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

namespace {

// An open error keeps a disk-full or permission number from ErrorNumberOf; any other errno becomes
// PathFileAccessError.
[[noreturn]] void RaiseOpenError(int error) {
    throw RuntimeError(ErrorNumberOf(error, errors::PathFileAccessError));
}

// A write error likewise falls back to DeviceIoError.
[[noreturn]] void RaiseWriteError(int error) {
    throw RuntimeError(ErrorNumberOf(error, errors::DeviceIoError));
}

// Takes ownership of `fd`, closing it when no stream can be made of it.
std::FILE* StreamOf(int fd, const char* mode) {
    std::FILE* file = ::fdopen(fd, mode);
    if (file == nullptr) {
        // errno is saved first because close may change it.
        const int error = errno;
        ::close(fd);
        RaiseOpenError(error);
    }
    return file;
}

// After each 4194304 bytes (4 MiB) added to a replacement, PutRecords starts the disk writes for
// everything added since the last start.
constexpr off_t kWritebackBytes = off_t{1} << 22;

// Example: record 3 of length 128 starts at 2 * 128 = 256. A number below 1, or an offset past the
// largest off_t, raises InvalidProcedureCall. recordLength must be nonzero, which both open
// methods check.
off_t RecordOffset(long recordNumber, std::size_t recordLength) {
    if (recordNumber < 1) throw RuntimeError(errors::InvalidProcedureCall);
    const auto index = static_cast<unsigned long long>(recordNumber - 1);
    const auto limit = static_cast<unsigned long long>(std::numeric_limits<off_t>::max());
    // Dividing the limit, rather than multiplying the index, keeps the check itself from
    // overflowing.
    if (index > limit / recordLength) throw RuntimeError(errors::InvalidProcedureCall);
    return static_cast<off_t>(index * recordLength);
}

// The temporary name sits in the target's folder, so Commit's rename stays within one folder; a
// name that is already taken is handled by the caller's O_EXCL retry.
std::string TemporaryName(const std::string& path) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Each thread gets its own generator, seeded once, so threads never share its state.
    thread_local std::mt19937 generator{std::random_device{}()};
    // sizeof counts the terminating NUL, so the top index is 63 - 2 = 61, the last digit.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = path + ".tmp-";
    for (int i = 0; i < 6; ++i) name.push_back(kLetters[pick(generator)]);
    return name;
}

// Makes a rename durable; a folder that cannot be synced only loses that guarantee.
void SyncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent part; its folder is the working directory.
    if (folder.empty()) folder = std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Close throws on a failed flush, and a destructor must not throw.
RecordFile::~RecordFile() {
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; callers who care about write errors call Close themselves.
    }
}

void RecordFile::OpenForReading(const std::string& path, std::size_t recordLength, bool createMissing) {
    if (file_ != nullptr) throw RuntimeError(errors::FileAlreadyOpen);
    if (recordLength == 0) throw RuntimeError(errors::BadRecordLength);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a missing file with createMissing set is created. EEXIST is tolerated, so a file made
    // by someone else between the two opens is used as it is and never truncated.
    if (fd < 0 && errno == ENOENT && createMissing) {
        const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created < 0 && errno != EEXIST) RaiseOpenError(errno);
        if (created >= 0) ::close(created);
        // The creating descriptor is write-only, so the file is opened again read-only for the
        // stream.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        // errno here comes from whichever open failed last.
        if (errno == ENOENT && !createMissing) throw RuntimeError(errors::FileNotFound);
        RaiseOpenError(errno);
    }
    struct stat status {};
    // Directories, devices and other non-regular files are refused, and the descriptor is closed
    // because no stream owns it yet.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw RuntimeError(errors::PathFileAccessError);
    }
    Opened(StreamOf(fd, "rb"), recordLength, path);
}

// This clears replacing_, so OpenReplacing must set it only after this call.
void RecordFile::Opened(std::FILE* file, std::size_t recordLength, const std::string& path) {
    file_ = file;
    recordLength_ = recordLength;
    eof_ = false;
    nextPut_ = -1;
    nextGet_ = -1;
    path_ = path;
    replacing_.clear();
    writtenBack_ = 0;
}

void RecordFile::OpenReplacing(const std::string& path, std::size_t recordLength) {
    if (file_ != nullptr) throw RuntimeError(errors::FileAlreadyOpen);
    if (recordLength == 0) throw RuntimeError(errors::BadRecordLength);
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode)) throw RuntimeError(errors::PathFileAccessError);
    // Renaming over a file needs only the folder's permission; a protected file is kept all the same.
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) RaiseOpenError(errno);

    // Up to 100 names are tried. Only a name that is already taken (EEXIST) moves on to the next
    // try; any other open error is raised at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = TemporaryName(path);
        const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            RaiseOpenError(errno);
        }
        // The replacement keeps the permissions of the file it replaces.
        if (exists) ::fchmod(fd, target.st_mode & 07777);
        std::FILE* file = nullptr;
        try {
            // StreamOf already closes the descriptor on failure, so only the name is left to
            // remove.
            file = StreamOf(fd, "r+b");
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
        // path_ holds the temporary name, which Close unlinks when no Commit follows.
        Opened(file, recordLength, temporary);
        replacing_ = path;
        return;
    }
    throw RuntimeError(errors::PathFileAccessError);
}

void RecordFile::Commit() {
    Require();
    if (replacing_.empty()) throw RuntimeError(errors::InvalidProcedureCall);
    // The object is marked closed before any step can throw, so Close and the destructor find
    // nothing left to flush after a failure.
    std::FILE* file = std::exchange(file_, nullptr);
    const std::string temporary = std::exchange(path_, {});
    const std::string target = std::exchange(replacing_, {});
    eof_ = false;
    nextPut_ = -1;
    nextGet_ = -1;

    int error = 0;
    // Flush, then fsync, so the file that gets renamed is whole on disk. The first error is the
    // one kept; fclose's error counts only when none came before it.
    if (std::fflush(file) != 0) {
        error = errno;
    } else if (::fsync(::fileno(file)) != 0) {
        error = errno;
    }
    if (std::fclose(file) != 0 && error == 0) error = errno;
    // On a write failure the target is left untouched and the temporary file is removed.
    if (error != 0) {
        ::unlink(temporary.c_str());
        RaiseWriteError(error);
    }
    // rename swaps in the new file in one step, so readers see either the old target or the
    // complete new one.
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        RaiseOpenError(error);
    }
    SyncFolderOf(target);
}

std::string RecordFile::Get(long recordNumber) {
    std::string record(recordLength_, ' ');
    // A short record may have been partly copied into the buffer, so a count of zero resets it to
    // blanks.
    if (GetRecords(recordNumber, record.data(), 1) == 0) std::fill(record.begin(), record.end(), ' ');
    return record;
}

std::size_t RecordFile::GetRecords(long first, char* out, std::size_t count) {
    Require();
    const off_t offset = RecordOffset(first, recordLength_);
    // In a C stream, reading after writing needs a seek; clearing nextPut_ makes the next
    // PutRecords seek.
    nextPut_ = -1;
    // Records read in sequence come from the stream's buffer without a seek.
    if (offset != std::exchange(nextGet_, -1) && ::fseeko(file_, offset, SEEK_SET) != 0)
        throw RuntimeError(errors::DeviceIoError);
    const std::size_t bytes = recordLength_ * count;
    const std::size_t read = std::fread(out, 1, bytes, file_);
    if (read < bytes && std::ferror(file_)) {
        std::clearerr(file_);
        throw RuntimeError(errors::DeviceIoError);
    }
    // A short last record is what remains of a damaged file: it reads as past the end.
    eof_ = read < bytes;
    // Example: length 100, a file of 250 bytes, record 3: offset 200, 50 bytes are read, eof_
    // turns true and 0 records are returned.
    const std::size_t records = read / recordLength_;
    // After a short read the stream is not where the next record starts, so nextGet_ stays -1 and
    // the next read seeks.
    if (!eof_) nextGet_ = offset + static_cast<off_t>(bytes);
    return records;
}

// Records are buffered and written in sequence without seeking; a write that fails on its way to
// the disk (a full disk) is reported by Commit or Close.
void RecordFile::Put(long recordNumber, const std::string& record) {
    std::string bytes = record;
    bytes.resize(recordLength_, ' ');
    PutRecords(recordNumber, bytes.data(), 1);
}

void RecordFile::PutRecords(long first, const char* records, std::size_t count) {
    Require();
    // Only a replacement is written; a file opened for reading raises BadFileMode.
    if (replacing_.empty()) throw RuntimeError(errors::BadFileMode);
    const off_t offset = RecordOffset(first, recordLength_);
    const std::size_t bytes = recordLength_ * count;
    // Writing after reading also needs a seek, so a later GetRecords must not trust nextGet_.
    nextGet_ = -1;
    if (offset != nextPut_ && ::fseeko(file_, offset, SEEK_SET) != 0) RaiseWriteError(errno);
    // The position stays unknown until the write succeeds, so a failed fwrite forces a seek next
    // time.
    nextPut_ = -1;
    if (std::fwrite(records, 1, bytes, file_) != bytes) {
        const int error = errno;
        std::clearerr(file_);
        RaiseWriteError(error);
    }
    nextPut_ = offset + static_cast<off_t>(bytes);
    // Commit syncs a replacement; starting the disk writes while it grows lets them overlap the
    // making of the later records.
    if (!replacing_.empty() && nextPut_ - writtenBack_ >= kWritebackBytes) {
        // The stdio buffer is flushed first so the range is in the kernel; SYNC_FILE_RANGE_WRITE
        // alone starts the writes without waiting for them.
        if (std::fflush(file_) != 0) RaiseWriteError(errno);
        ::sync_file_range(::fileno(file_), writtenBack_, nextPut_ - writtenBack_, SYNC_FILE_RANGE_WRITE);
        writtenBack_ = nextPut_;
    }
}

void RecordFile::Close() {
    if (file_ == nullptr) return;
    std::FILE* file = std::exchange(file_, nullptr);
    const std::string path = std::exchange(path_, {});
    // The state is cleared before flushing, so a throw still leaves the object closed.
    const bool uncommitted = !std::exchange(replacing_, {}).empty();
    eof_ = false;
    nextPut_ = -1;
    nextGet_ = -1;

    int error = 0;
    if (std::fflush(file) != 0) error = errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    // An uncommitted replacement is discarded, and its flush or close errors are not reported.
    if (uncommitted) {
        ::unlink(path.c_str());
        return;
    }
    if (error != 0) RaiseWriteError(error);
}

void RecordFile::Require() const {
    if (file_ == nullptr) throw RuntimeError(errors::BadFileNumber);
}

bool FileExists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// ENOENT and ENOTDIR become FileNotFound; every other failure is reported as PermissionDenied.
void DeleteFile(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return;
    throw RuntimeError(errno == ENOENT || errno == ENOTDIR ? errors::FileNotFound : errors::PermissionDenied);
}

}  // namespace vantrelisk

/*
 * Encodes and decodes the reference-table records as fixed-length text and reads and writes the
 * table files that hold them. Each record type has a Layout that lists its string members in file
 * order with their widths, plus the byte that ends the record; EncodeRecord, DecodeRecord and the
 * static_asserts all work from that one list. Reads open the file through RecordFile and fetch
 * records numbered from 1 until Eof, decoding each. Writes encode records numbered from 1 into a
 * replacing file and then Commit it. The macros at the end instantiate the public templates for
 * the five record types.
 */
#include "lease/tables/tablefiles.h"

#include <array>

#include "shared/runtime/fixedfield.h"
#include "shared/runtime/recordfile.h"

namespace vantrelisk::lease {

namespace {

// One field of a layout: the record's string member and its width in bytes. Array order is byte
// order in the file.
template <typename Record>
struct Field {
    std::string Record::*member;
    std::size_t width;
};

// Sentinel for recordEnd meaning no end byte follows the fields. Any other value is written as one
// byte after the last field.
constexpr int kNoRecordEnd = -1;
constexpr int kCarriageReturn = 13;

template <typename Record>
struct Layout;

template <>
struct Layout<PeriodRecord> {
    static constexpr std::array<Field<PeriodRecord>, 2> fields{{
        {&PeriodRecord::CompanyName, 50},
        {&PeriodRecord::FirstMonth, 9},
    }};
    // 50 + 9 + this one end byte gives the 60 bytes of PeriodRecord::Length.
    static constexpr int recordEnd = 0;
};

template <>
struct Layout<BankRecord> {
    static constexpr std::array<Field<BankRecord>, 3> fields{{
        {&BankRecord::BankCode, 6},
        {&BankRecord::BankName, 30},
        {&BankRecord::Active, 3},
    }};
    // 6 + 30 + 3 + the carriage return gives 40.
    static constexpr int recordEnd = kCarriageReturn;
};

template <>
struct Layout<BranchRecord> {
    static constexpr std::array<Field<BranchRecord>, 4> fields{{
        {&BranchRecord::BranchCode, 6},
        {&BranchRecord::BranchName, 30},
        {&BranchRecord::GLCode, 6},
        {&BranchRecord::Active, 3},
    }};
    // 6 + 30 + 6 + 3 + 1 gives 46.
    static constexpr int recordEnd = kCarriageReturn;
};

template <>
struct Layout<DepartmentRecord> {
    static constexpr std::array<Field<DepartmentRecord>, 5> fields{{
        {&DepartmentRecord::BranchCode, 6},
        {&DepartmentRecord::DepartmentCode, 6},
        {&DepartmentRecord::DepartmentName, 30},
        {&DepartmentRecord::GLCode, 6},
        {&DepartmentRecord::Active, 3},
    }};
    // 6 + 6 + 30 + 6 + 3 + 1 gives 52.
    static constexpr int recordEnd = kCarriageReturn;
};

template <>
struct Layout<ChartOfAccountsRecord> {
    using R = ChartOfAccountsRecord;
    static constexpr std::array<Field<R>, 7> fields{{
        {&R::LeasedAssets, 8},
        {&R::LeaseLiabilityCurrent, 8},
        {&R::LeaseLiabilityNonCurrent, 8},
        {&R::LeaseClearing, 8},
        {&R::LeasedAssetAmortisation, 8},
        {&R::AmortisationExpense, 8},
        {&R::InterestExpense, 8},
    }};
    // Seven fields of 8 bytes and no end byte give 56.
    static constexpr int recordEnd = kNoRecordEnd;
};

template <typename Record>
constexpr std::size_t LayoutLength() {
    // Counts one byte for the end byte unless the layout has none, then adds every width. For
    // BankRecord that is 1 + 6 + 30 + 3 = 40.
    std::size_t length = Layout<Record>::recordEnd == kNoRecordEnd ? 0 : 1;
    for (const auto& field : Layout<Record>::fields) length += field.width;
    return length;
}

// Compilation stops if a layout's widths no longer add up to the Length declared in the header, so
// a width change must change Length too.
static_assert(LayoutLength<PeriodRecord>() == PeriodRecord::Length);
static_assert(LayoutLength<BankRecord>() == BankRecord::Length);
static_assert(LayoutLength<BranchRecord>() == BranchRecord::Length);
static_assert(LayoutLength<DepartmentRecord>() == DepartmentRecord::Length);
static_assert(LayoutLength<ChartOfAccountsRecord>() == ChartOfAccountsRecord::Length);

template <typename Record>
std::string PathOf(const std::string& folder) {
    return TablePath(folder, Record::FileName);
}

template <typename Record>
void WriteRecords(const std::string& folder, const std::vector<Record>& records) {
    RecordFile file;
    // Record::Length is the fixed record size the file uses to place record numbers.
    file.OpenReplacing(PathOf<Record>(folder), Record::Length);
    long number = 0;
    // Pre-increment numbers the first record 1, which is where the readers start.
    for (const Record& record : records) file.Put(++number, EncodeRecord(record));
    // Reached only after every Put has returned, so an exception from a Put skips the Commit.
    file.Commit();
}

}  // namespace

std::string TablePath(std::string_view folder, std::string_view fileName) {
    std::string path(folder);
    // The separator is always added, so a folder given with a trailing slash yields two slashes.
    path += '/';
    path += fileName;
    return path;
}

template <typename Record>
std::string EncodeRecord(const Record& record) {
    std::string bytes;
    // The static_asserts make Record::Length the exact size of the finished bytes.
    bytes.reserve(Record::Length);
    // Each field goes through FixedField at its width, so each field starts at the sum of the
    // widths before it.
    for (const auto& field : Layout<Record>::fields) bytes += FixedField(record.*field.member, field.width);
    // The period record's end byte is 0. It becomes a NUL char inside the std::string, which
    // std::string holds like any other byte.
    if (Layout<Record>::recordEnd != kNoRecordEnd) bytes += static_cast<char>(Layout<Record>::recordEnd);
    return bytes;
}

template <typename Record>
Record DecodeRecord(std::string_view bytes) {
    Record record;
    // The offset advances by each width, so the end byte is never read. For BranchRecord, GLCode
    // is read from offset 36.
    std::size_t offset = 0;
    for (const auto& field : Layout<Record>::fields) {
        record.*field.member = ReadField(bytes, offset, field.width);
        offset += field.width;
    }
    return record;
}

template <typename Record>
void ReadListTable(const std::string& folder, const std::function<void(const Record&)>& each) {
    RecordFile file;
    file.OpenForReading(PathOf<Record>(folder), Record::Length, true);
    // Record numbers start at 1, matching WriteRecords. The loop has no upper bound and ends only
    // through Eof.
    for (long number = 1;; ++number) {
        const std::string bytes = file.Get(number);
        // Eof is tested after Get, so the bytes returned by the read that ran past the end are
        // discarded rather than decoded.
        if (file.Eof()) break;
        each(DecodeRecord<Record>(bytes));
    }
    file.Close();
}

template <typename Record>
std::vector<Record> ReadListTable(const std::string& folder) {
    std::vector<Record> records;
    // The vector overload collects through the callback overload, so both overloads read the same
    // way.
    ReadListTable<Record>(folder, [&records](const Record& record) { records.push_back(record); });
    return records;
}

template <typename Record>
void WriteListTable(const std::string& folder, const std::vector<Record>& entries) {
    // The caller's vector is copied so that the blank record can be appended. A
    // default-constructed record has all fields empty and encodes as padding plus its end byte.
    std::vector<Record> records = entries;
    records.emplace_back();
    WriteRecords(folder, records);
}

template <typename Record>
Record ReadSingleRecordTable(const std::string& folder) {
    RecordFile file;
    file.OpenForReading(PathOf<Record>(folder), Record::Length, true);
    // Only record 1 is read; any later records in the file are ignored.
    const std::string bytes = file.Get(1);
    file.Close();
    return DecodeRecord<Record>(bytes);
}

template <typename Record>
void WriteSingleRecordTable(const std::string& folder, const Record& record) {
    // A one-element vector, so, unlike WriteListTable, no trailing blank record is written.
    WriteRecords(folder, std::vector<Record>{record});
}

// The templates are defined in this file only, so other files can use just the instantiations
// these macros produce.
#define VANTRELISK_RECORD(Record)                             \
    template std::string EncodeRecord<Record>(const Record&); \
    template Record DecodeRecord<Record>(std::string_view);

#define VANTRELISK_LIST_TABLE(Record)                                                                   \
    VANTRELISK_RECORD(Record)                                                                           \
    template void ReadListTable<Record>(const std::string&, const std::function<void(const Record&)>&); \
    template std::vector<Record> ReadListTable<Record>(const std::string&);                             \
    template void WriteListTable<Record>(const std::string&, const std::vector<Record>&);

#define VANTRELISK_SINGLE_RECORD_TABLE(Record)                         \
    VANTRELISK_RECORD(Record)                                          \
    template Record ReadSingleRecordTable<Record>(const std::string&); \
    template void WriteSingleRecordTable<Record>(const std::string&, const Record&);

// Bank, branch and department get the list-table functions; period and chart of accounts get the
// single-record functions. Every type gets EncodeRecord and DecodeRecord.
VANTRELISK_LIST_TABLE(BankRecord)
VANTRELISK_LIST_TABLE(BranchRecord)
VANTRELISK_LIST_TABLE(DepartmentRecord)
VANTRELISK_SINGLE_RECORD_TABLE(PeriodRecord)
VANTRELISK_SINGLE_RECORD_TABLE(ChartOfAccountsRecord)

#undef VANTRELISK_SINGLE_RECORD_TABLE
#undef VANTRELISK_LIST_TABLE
#undef VANTRELISK_RECORD

}  // namespace vantrelisk::lease

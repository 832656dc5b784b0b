#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrelisk::lease {

// The lease program's reference tables, each a file of fixed-length records in the program's
// folder. Every field is blank-padded single-byte text; fields read back are trimmed. The list
// tables (banks, branches, departments) hold one record per entry and one blank record after
// them; the single-record tables (period, chart of accounts) hold record 1 only.

// Company name and first month of the accounting year; the record's last byte is 0.
struct PeriodRecord {
    static constexpr const char* FileName = "Period.cod";
    static constexpr std::size_t Length = 60;
    std::string CompanyName;
    std::string FirstMonth;
};

struct BankRecord {
    static constexpr const char* FileName = "Bank.cod";
    static constexpr std::size_t Length = 40;
    std::string BankCode;
    std::string BankName;
    std::string Active;
};

struct BranchRecord {
    static constexpr const char* FileName = "Branch.cod";
    static constexpr std::size_t Length = 46;
    std::string BranchCode;
    std::string BranchName;
    std::string GLCode;
    std::string Active;
};

struct DepartmentRecord {
    static constexpr const char* FileName = "Departme.cod";
    static constexpr std::size_t Length = 52;
    std::string BranchCode;
    std::string DepartmentCode;
    std::string DepartmentName;
    std::string GLCode;
    std::string Active;
};

// Seven general-ledger account codes; the record has no record end.
struct ChartOfAccountsRecord {
    static constexpr const char* FileName = "ChartOfAccounts.cod";
    static constexpr std::size_t Length = 56;
    std::string LeasedAssets;
    std::string LeaseLiabilityCurrent;
    std::string LeaseLiabilityNonCurrent;
    std::string LeaseClearing;
    std::string LeasedAssetAmortisation;
    std::string AmortisationExpense;
    std::string InterestExpense;
};

// The table file `fileName` in `folder` (the program's folder, without a trailing separator).
std::string TablePath(std::string_view folder, std::string_view fileName);

// A record's bytes: each field a fixed field, then the record end (a carriage return in the list
// records, byte 0 in the period record). Any record type above.
template <typename Record>
std::string EncodeRecord(const Record& record);
// The fields of a record's bytes, trimmed; bytes are read as text whatever they hold.
template <typename Record>
Record DecodeRecord(std::string_view bytes);

// List tables (BankRecord, BranchRecord, DepartmentRecord).
// Every whole record of the file in file order, the trailing blank record included; bytes after
// the last whole record are ignored. A missing file is created empty and reads as no records.
// Failures raise RuntimeError; the records handed to `each` before a failure stay handed.
template <typename Record>
void ReadListTable(const std::string& folder, const std::function<void(const Record&)>& each);
template <typename Record>
std::vector<Record> ReadListTable(const std::string& folder);
// Replaces the file with the entries, then one blank record. The new file is written aside and
// renamed over the old one, so a failed save leaves the old file as it was.
template <typename Record>
void WriteListTable(const std::string& folder, const std::vector<Record>& entries);

// Single-record tables (PeriodRecord, ChartOfAccountsRecord).
// Record 1; a missing file is created empty, and an empty file reads as empty fields.
template <typename Record>
Record ReadSingleRecordTable(const std::string& folder);
// Replaces the file with the one record, as WriteListTable does.
template <typename Record>
void WriteSingleRecordTable(const std::string& folder, const Record& record);

}  // namespace vantrelisk::lease

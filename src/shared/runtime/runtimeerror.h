#pragma once

#include <stdexcept>
#include <string>

namespace vantrelisk {

// Numbers of the run-time errors the programs raise and trap.
namespace errors {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int InternalError = 51;
inline constexpr int BadFileNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int BadRecordLength = 59;
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int InvalidRowValue = 30009;
inline constexpr int InvalidColValue = 30010;
inline constexpr int CancelError = 32755;
}  // namespace errors

// A run-time error: goes to the nearest trapping procedure, which reads its number.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    explicit RuntimeError(int number);

    int number() const { return number_; }

private:
    int number_;
};

// The standard description of an error number ("Type mismatch" for 13).
std::string ErrorDescription(int number);

// The error a user can act on for a system error (errno): Disk full for no space, Permission
// denied for no access or a read-only disk; any other gives `otherwise`.
int ErrorNumberOf(int systemError, int otherwise);

}  // namespace vantrelisk

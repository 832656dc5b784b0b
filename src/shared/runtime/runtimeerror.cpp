/*
 * Maps run-time error numbers to their standard descriptions, and maps errno values to the numbers
 * a user can act on. A RuntimeError built from a number alone takes its message from
 * ErrorDescription, so its text and number match. The header's two-argument constructor lets a
 * caller supply its own text instead.
 */
#include "shared/runtime/runtimeerror.h"

#include <cerrno>

namespace vantrelisk {

RuntimeError::RuntimeError(int number) : std::runtime_error(ErrorDescription(number)), number_(number) {}

// Any number without a case, including one a program defines itself, reads "Application-defined or
// object-defined error".
std::string ErrorDescription(int number) {
    switch (number) {
        case errors::InvalidProcedureCall:
            return "Invalid procedure call or argument";
        case errors::Overflow:
            return "Overflow";
        case errors::OutOfMemory:
            return "Out of memory";
        case errors::SubscriptOutOfRange:
            return "Subscript out of range";
        case errors::DivisionByZero:
            return "Division by zero";
        case errors::TypeMismatch:
            return "Type mismatch";
        case errors::InternalError:
            return "Internal error";
        case errors::BadFileNumber:
            return "Bad file name or number";
        case errors::FileNotFound:
            return "File not found";
        case errors::BadFileMode:
            return "Bad file mode";
        case errors::FileAlreadyOpen:
            return "File already open";
        case errors::DeviceIoError:
            return "Device I/O error";
        case errors::BadRecordLength:
            return "Bad record length";
        case errors::DiskFull:
            return "Disk full";
        case errors::PermissionDenied:
            return "Permission denied";
        case errors::PathFileAccessError:
            return "Path/File access error";
        case errors::InvalidRowValue:
            return "Invalid Row value";
        case errors::InvalidColValue:
            return "Invalid Col value";
        case errors::CancelError:
            return "Cancel was selected.";
        default:
            return "Application-defined or object-defined error";
    }
}

// Example: ENOSPC gives DiskFull (61) and EROFS gives PermissionDenied (70), while EIO gives
// whatever the caller passed as otherwise, such as DeviceIoError for a write.
int ErrorNumberOf(int systemError, int otherwise) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return errors::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return errors::PermissionDenied;
        default:
            return otherwise;
    }
}

}  // namespace vantrelisk

/*
 * Wraps fread at link time, so a test can make one chosen call fail while every other call goes to
 * the real fread.
 */
#include "failingreads.h"

#include <cerrno>
#include <cstdio>

extern "C" std::size_t __real_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* stream);

namespace {
// Minus one means no failure is armed; the failing call sets it back, so only one read fails.
int readsBeforeFailure = -1;
}

extern "C" std::size_t __wrap_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* stream) {
    if (readsBeforeFailure == 0) {
        readsBeforeFailure = -1;
        stream->_flags |= _IO_ERR_SEEN;
        errno = EIO;
        return 0;
    }
    if (readsBeforeFailure > 0) --readsBeforeFailure;
    return __real_fread(buffer, size, count, stream);
}

namespace vantrelisk::test {

void FailFreadAfter(int reads) {
    readsBeforeFailure = reads;
}

}  // namespace vantrelisk::test

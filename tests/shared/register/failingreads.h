#pragma once

namespace vantrelisk::test {

// The test binary links with fread wrapped: after `reads` more successful calls, the next fread
// fails as a device error would (a short count with the stream's error flag set), once.
void FailFreadAfter(int reads);

}  // namespace vantrelisk::test

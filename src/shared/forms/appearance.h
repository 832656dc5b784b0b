#pragma once

namespace vantrelisk {

// One style and font for every run, so that the forms' twip layouts fit and look the same.
void ApplyApplicationLook();

}  // namespace vantrelisk

#pragma once

#include "shared/register/registerdesign.h"

namespace vantrelisk::lease {

// The lease program's main window as data.
const RegisterDesign& LeaseDesign();

}  // namespace vantrelisk::lease

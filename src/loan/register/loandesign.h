#pragma once

#include "shared/register/registerdesign.h"

namespace vantrelisk::loan {

// The loan program's main window as data.
const RegisterDesign& LoanDesign();

}  // namespace vantrelisk::loan

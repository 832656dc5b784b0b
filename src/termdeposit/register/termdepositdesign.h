#pragma once

#include "shared/register/registerdesign.h"

namespace vantrelisk::termdeposit {

// The term deposit program's main window as data.
const RegisterDesign& TermDepositDesign();

}  // namespace vantrelisk::termdeposit

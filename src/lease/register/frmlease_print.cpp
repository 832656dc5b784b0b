#include "lease/register/frmlease.h"

namespace vantrelisk::lease {

void frmLease::PrintRegister() {}

void frmLease::PrintLease() {}

}  // namespace vantrelisk::lease

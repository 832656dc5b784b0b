#include "lease/register/frmlease.h"

#include "lease/register/leasedesign.h"

namespace vantrelisk::lease {

frmLease::frmLease() : RegisterWindow(LeaseDesign()) {}

}  // namespace vantrelisk::lease

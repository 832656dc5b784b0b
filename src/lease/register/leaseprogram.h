#pragma once

#include "shared/forms/program.h"

namespace vantrelisk::lease {

// The lease program: its forms and module variables.
class LeaseProgram : public Program {
public:
    LeaseProgram() : Program(QStringLiteral("Vantrelisk Lease")) {}
};

}  // namespace vantrelisk::lease

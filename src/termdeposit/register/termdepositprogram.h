#pragma once

#include "shared/forms/program.h"

namespace vantrelisk::termdeposit {

// The term deposit program: its forms and module variables.
class TermDepositProgram : public Program {
public:
    TermDepositProgram() : Program(QStringLiteral("Vantrelisk Term Deposit")) {}
};

}  // namespace vantrelisk::termdeposit

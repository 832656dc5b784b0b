#pragma once

#include <cstdint>

#include "shared/forms/program.h"

namespace vantrelisk::loan {

// The loan program: its forms and module variables.
class LoanProgram : public Program {
public:
    LoanProgram() : Program(QStringLiteral("Vantrelisk Information Technology Loan")) {}

    static LoanProgram& Current() { return static_cast<LoanProgram&>(Program::Current()); }

    // The chosen row of the details form's repayment table plus one: 1 Weekly to 5 Quarterly.
    std::uint8_t RepaymentFrequency = 4;
};

}  // namespace vantrelisk::loan

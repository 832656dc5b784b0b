#pragma once

namespace vantrelisk {

// Which of the three programs a shared dialog serves: its caption, texts and layout follow it.
enum class ProgramKind { Lease, TermDeposit, Loan };

}  // namespace vantrelisk

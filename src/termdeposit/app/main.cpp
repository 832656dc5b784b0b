#include "shared/register/runprogram.h"
#include "termdeposit/frmtermdeposit.h"
#include "termdeposit/termdepositprogram.h"

int main(int argc, char** argv) {
    return vantrelisk::RunProgram<vantrelisk::termdeposit::TermDepositProgram,
                                  vantrelisk::termdeposit::frmTermDeposit>(argc, argv);
}

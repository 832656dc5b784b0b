/*
 * Hands the command line to RunProgram with the term deposit program and main window types, and
 * returns its result as the exit status.
 */
#include "shared/register/runprogram.h"
#include "termdeposit/register/frmtermdeposit.h"
#include "termdeposit/register/termdepositprogram.h"

int main(int argc, char** argv) {
    return vantrelisk::RunProgram<vantrelisk::termdeposit::TermDepositProgram,
                                  vantrelisk::termdeposit::frmTermDeposit>(argc, argv);
}

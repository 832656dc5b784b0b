/*
 * Starts the loan program by running the shared register runtime with LoanProgram and frmLoan as
 * its main window.
 */
#include "loan/register/frmloan.h"
#include "loan/register/loanprogram.h"
#include "shared/register/runprogram.h"

int main(int argc, char** argv) {
    return vantrelisk::RunProgram<vantrelisk::loan::LoanProgram, vantrelisk::loan::frmLoan>(argc, argv);
}

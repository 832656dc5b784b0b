/*
 * Passes the command line to RunProgram with the lease program and its main window frmLease.
 */
#include "lease/register/frmlease.h"
#include "lease/register/leaseprogram.h"
#include "shared/register/runprogram.h"

int main(int argc, char** argv) {
    return vantrelisk::RunProgram<vantrelisk::lease::LeaseProgram, vantrelisk::lease::frmLease>(argc, argv);
}

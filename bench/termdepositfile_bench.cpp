/*
 * Times the term deposit main window's File Save and File Open, five iterations each, through
 * RunFileCommand. The register is 100,000 deposits, first saved once as bench.tmd in a temporary
 * folder.
 */
#include <benchmark/benchmark.h>

#include "benchdesktop.h"
#include "termdeposit/register/frmtermdeposit.h"
#include "termdeposit/register/termdepositprogram.h"

namespace vantrelisk {
namespace {

constexpr int kDeposits = 100000;

// Fills columns 0 to 9 of rows 1 to kDeposits. Each row differs only in its account code, which
// runs from ACC-1 to ACC-100000.
void FillRegister(GridControl& grid) {
    grid.SetRows(kDeposits + 2);
    for (int row = 1; row <= kDeposits; ++row) {
        grid.SetTextMatrix(row, 0, QStringLiteral("ACC-%1").arg(row));
        grid.SetTextMatrix(row, 1, QStringLiteral("$100.00"));
        grid.SetTextMatrix(row, 2, QStringLiteral("5.25"));
        grid.SetTextMatrix(row, 3, QStringLiteral("3"));
        grid.SetTextMatrix(row, 4, QStringLiteral("0"));
        grid.SetTextMatrix(row, 5, QStringLiteral("01/01/2008"));
        grid.SetTextMatrix(row, 6, QStringLiteral("01/01/2011"));
        grid.SetTextMatrix(row, 7, QStringLiteral("$10,000.00"));
        grid.SetTextMatrix(row, 8, QStringLiteral("$15,625.00"));
        grid.SetTextMatrix(row, 9, QStringLiteral("Yes"));
    }
}

void BM_SaveTermDepositFile(benchmark::State& state) {
    RunFileCommand<termdeposit::TermDepositProgram, termdeposit::frmTermDeposit>(
        state, QStringLiteral("bench.tmd"), FillRegister, FileSave);
}
void BM_OpenTermDepositFile(benchmark::State& state) {
    RunFileCommand<termdeposit::TermDepositProgram, termdeposit::frmTermDeposit>(
        state, QStringLiteral("bench.tmd"), FillRegister, FileOpen);
}

// Five fixed iterations per command.
BENCHMARK(BM_SaveTermDepositFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenTermDepositFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace vantrelisk

int main(int argc, char** argv) {
    return vantrelisk::RunBenchmarks(argc, argv);
}

/*
 * Times the lease main window's File Save and File Open on a register of 100,000 leases, three
 * iterations each, through RunFileCommand. The register is first saved once as bench.lea in a
 * temporary folder.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "benchdesktop.h"
#include "lease/register/frmlease.h"
#include "lease/register/leaseprogram.h"

namespace vantrelisk {
namespace {

constexpr int kLeases = 100000;

// Only columns 0, 1, 2, 10, 12, 16 and 17 are written, with identical text in every row except the
// code.
void FillRegister(GridControl& grid) {
    grid.SetRows(kLeases + 2);
    for (int row = 1; row <= kLeases; ++row) {
        // The codes run from L1 to L100000.
        grid.SetTextMatrix(row, 0, QStringLiteral("L%1").arg(row));
        grid.SetTextMatrix(row, 1, QStringLiteral("1"));
        grid.SetTextMatrix(row, 2, QStringLiteral("Photocopier with sorter"));
        grid.SetTextMatrix(row, 10, QStringLiteral("01/01/2008"));
        grid.SetTextMatrix(row, 12, QStringLiteral("$10,000.00"));
        grid.SetTextMatrix(row, 16, QStringLiteral("Straight Line"));
        grid.SetTextMatrix(row, 17, QStringLiteral("Yes"));
    }
}

void BM_SaveLeaseFile(benchmark::State& state) {
    RunFileCommand<lease::LeaseProgram, lease::frmLease>(state, QStringLiteral("bench.lea"), FillRegister,
                                                         FileSave);
}
void BM_OpenLeaseFile(benchmark::State& state) {
    RunFileCommand<lease::LeaseProgram, lease::frmLease>(state, QStringLiteral("bench.lea"), FillRegister,
                                                         FileOpen);
}

BENCHMARK(BM_SaveLeaseFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenLeaseFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vantrelisk

int main(int argc, char** argv) {
    return vantrelisk::RunBenchmarks(argc, argv);
}

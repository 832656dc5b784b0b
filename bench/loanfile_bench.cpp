/*
 * Times the loan main window's File Save and File Open, five iterations each, through
 * RunFileCommand. The register is 100,000 loans, first saved once as bench.loa in a temporary
 * folder.
 */
#include <benchmark/benchmark.h>

#include "benchdesktop.h"
#include "loan/register/frmloan.h"
#include "loan/register/loancolumns.h"
#include "loan/register/loanprogram.h"

namespace vantrelisk {
namespace {

constexpr int kLoans = 100000;

// The columns are named by the loan column constants. Every row holds the same figures, so only
// the code changes from row to row.
void FillRegister(GridControl& grid) {
    using namespace loan;
    grid.SetRows(kLoans + 2);
    for (int row = 1; row <= kLoans; ++row) {
        grid.SetTextMatrix(row, kLoanCodeColumn, QStringLiteral("HOME%1").arg(row));
        grid.SetTextMatrix(row, kPrincipalColumn, QStringLiteral("250000"));
        grid.SetTextMatrix(row, kTermYearsColumn, QStringLiteral("25"));
        // The figures agree with one another: 40% of 250,000 is the 100,000 variable principal,
        // and 60% is the 150,000 fixed principal.
        grid.SetTextMatrix(row, kVariablePercentColumn, QStringLiteral("40"));
        grid.SetTextMatrix(row, kVariableInterestColumn, QStringLiteral("6.5"));
        grid.SetTextMatrix(row, kVariablePrincipalColumn, QStringLiteral("100000"));
        grid.SetTextMatrix(row, kFixedPercentColumn, QStringLiteral("60"));
        grid.SetTextMatrix(row, kFixedInterestColumn, QStringLiteral("5.75"));
        grid.SetTextMatrix(row, kFixedPrincipalColumn, QStringLiteral("150000"));
        grid.SetTextMatrix(row, kRepaymentTimeColumn, QStringLiteral("Monthly"));
        // The yearly payment is twelve instalments: 1,619.46 × 12 = 19,433.52.
        grid.SetTextMatrix(row, kInstallmentColumn, QStringLiteral("$1,619.46"));
        grid.SetTextMatrix(row, kYearlyPaymentColumn, QStringLiteral("$19,433.52"));
        grid.SetTextMatrix(row, kActiveColumn, QStringLiteral("Yes"));
    }
}

void BM_SaveLoanFile(benchmark::State& state) {
    RunFileCommand<loan::LoanProgram, loan::frmLoan>(state, QStringLiteral("bench.loa"), FillRegister,
                                                     FileSave);
}
void BM_OpenLoanFile(benchmark::State& state) {
    RunFileCommand<loan::LoanProgram, loan::frmLoan>(state, QStringLiteral("bench.loa"), FillRegister,
                                                     FileOpen);
}

// Five fixed iterations per command.
BENCHMARK(BM_SaveLoanFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenLoanFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace vantrelisk

int main(int argc, char** argv) {
    return vantrelisk::RunBenchmarks(argc, argv);
}

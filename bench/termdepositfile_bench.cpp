#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "benchdesktop.h"
#include "termdeposit/frmtermdeposit.h"
#include "termdeposit/termdepositprogram.h"

namespace vantrelisk {
namespace {

constexpr int kDeposits = 100000;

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

// File Save (3) or File Open (1) of a 100,000-deposit register, through the File menu.
void SaveOrOpen(benchmark::State& state, int fileItem) {
    BenchDesktop desktop;
    Desktop::Install(&desktop);
    QTemporaryDir folder;
    desktop.path = folder.filePath(QStringLiteral("bench.tmd"));
    {
        termdeposit::TermDepositProgram program;
        auto& form = Forms<termdeposit::frmTermDeposit>();
        form.Load();
        FillRegister(form.Grid());
        form.DlgOpen().SetFileName(desktop.path);
        form.mnuFileItem_Click(3);
        for (auto _ : state) form.mnuFileItem_Click(fileItem);
        state.counters["rows"] = form.Grid().Rows();
    }
    Desktop::Install(nullptr);
}

void BM_SaveTermDepositFile(benchmark::State& state) {
    SaveOrOpen(state, 3);
}
void BM_OpenTermDepositFile(benchmark::State& state) {
    SaveOrOpen(state, 1);
}

BENCHMARK(BM_SaveTermDepositFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenTermDepositFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace vantrelisk

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

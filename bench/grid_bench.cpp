#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QStringList>
#include <memory>

#include "benchdesktop.h"
#include "shared/forms/gridcontrol.h"

namespace {

using vantrelisk::GridControl;

constexpr int Records = 100000;
constexpr int Fields = 18;

// Writes the records the way the programs do: into the blank last row, then one more blank row.
// Formatted texts are new strings, as the programs make them; otherwise every cell shares one of
// a few ready strings, which leaves the grid's own cost.
void FillRegister(GridControl& grid, bool formatted = true) {
    QStringList ready;
    for (int i = 0; i < 1000; ++i) ready << QString::number(i * 7919);
    grid.SetCols(Fields);
    grid.SetRows(2);
    for (int i = 0; i < Records; ++i) {
        grid.SetRow(grid.Rows() - 1);
        for (int c = 0; c < Fields; ++c) {
            grid.SetCol(c);
            const int cell = i * Fields + c;
            grid.SetText(formatted ? QString::number(cell) : ready[cell % ready.size()]);
        }
        grid.SetRows(grid.Rows() + 1);
    }
}

std::unique_ptr<GridControl> ShownGrid() {
    auto grid = std::make_unique<GridControl>();
    grid->resize(800, 400);
    grid->show();
    QApplication::processEvents();
    return grid;
}

void ReportCells(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Records) * Fields);
}

void BM_FillRegister(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    const bool formatted = state.range(1) != 0;
    for (auto _ : state) {
        auto grid = shown ? ShownGrid() : std::make_unique<GridControl>();
        FillRegister(*grid, formatted);
        QApplication::processEvents();
        benchmark::DoNotOptimize(grid->Rows());
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
    ReportCells(state);
}
BENCHMARK(BM_FillRegister)
    ->ArgNames({"shown", "formatted"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

void BM_ReadRegister(benchmark::State& state) {
    GridControl grid;
    FillRegister(grid);
    for (auto _ : state) {
        qsizetype length = 0;
        for (int r = 1; r <= Records; ++r) {
            grid.SetRow(r);
            for (int c = 0; c < Fields; ++c) {
                grid.SetCol(c);
                length += grid.Text().size();
            }
        }
        benchmark::DoNotOptimize(length);
    }
    ReportCells(state);
}
BENCHMARK(BM_ReadRegister)->Unit(benchmark::kMillisecond);

// One paint of the 800 x 400 pixel view, scrolled to the middle of the register.
void BM_PaintMiddle(benchmark::State& state) {
    const auto grid = ShownGrid();
    FillRegister(*grid);
    QApplication::processEvents();
    QScrollBar* bar = grid->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    for (auto _ : state) grid->viewport()->repaint();
}
BENCHMARK(BM_PaintMiddle)->Unit(benchmark::kMicrosecond);

// A page scroll near the middle and the paint it causes.
void BM_ScrollPageAndPaint(benchmark::State& state) {
    const auto grid = ShownGrid();
    FillRegister(*grid);
    QApplication::processEvents();
    QScrollBar* bar = grid->verticalScrollBar();
    const int middle = bar->maximum() / 2;
    int page = 0;
    for (auto _ : state) {
        bar->setValue(middle + (page++ % 100) * bar->pageStep());
        grid->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollPageAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return vantrelisk::RunBenchmarks(argc, argv);
}

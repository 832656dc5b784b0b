/*
 * Times the lease journal for January 2008 over 100,000 leases in two ways. BM_BuildJournal calls
 * BuildJournal on register rows made in memory. BM_JournalWindow fills the lease main window's
 * grid and then drives the year-month chooser's OK. Each runs exactly three iterations.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "benchdesktop.h"
#include "lease/register/frmlease.h"
#include "lease/register/leaseprogram.h"
#include "lease/reports/frmmonthlyjournal.h"
#include "lease/reports/frmyearmonth.h"
#include "lease/reports/journal.h"

namespace vantrelisk::lease {
namespace {

constexpr int kLeases = 100000;

// Active five-year leases started over the five years before the journal's month, half of them
// straight line: every one is included, with a month walk of up to 60 passes.
RegisterRow Lease(int n) {
    // The start year runs 2003 to 2007 by n % 5. For n = 14 it is 2007, and the end date is five
    // years later in 2012.
    const int startYear = 2003 + n % 5;
    // The middle part is n % 12 + 1, from 1 to 12, with a leading zero added below 10. For n = 14
    // it gives "01/03/".
    const std::string start = "01/" + std::string(n % 12 < 9 ? "0" : "") + std::to_string(n % 12 + 1) + "/";
    // The fields follow column order; odd n gives Straight Line and even n gives Reducing Balance.
    return {"L" + std::to_string(n),
            "1",
            "Photocopier with sorter",
            "B1",
            "First Bank",
            "BR1",
            "D1",
            "Accounts",
            "5",
            "0",
            start + std::to_string(startYear),
            start + std::to_string(startYear + 5),
            "$10,000.00",
            "$1,000.00",
            "7.5",
            "$189.12",
            n % 2 ? "Straight Line" : "Reducing Balance",
            "Yes"};
}

// Numbers the leases 1 to kLeases; the reserve keeps the vector from reallocating as it grows.
std::vector<RegisterRow> Leases() {
    std::vector<RegisterRow> leases;
    leases.reserve(kLeases);
    for (int n = 1; n <= kLeases; ++n) leases.push_back(Lease(n));
    return leases;
}

// The leases are built once, outside the timed loop, so only BuildJournal is measured. The rows
// counter keeps the size from the last iteration.
void BM_BuildJournal(benchmark::State& state) {
    const std::vector<RegisterRow> leases = Leases();
    for (auto _ : state) {
        const Journal journal = BuildJournal(leases, {}, "January", "2008");
        benchmark::DoNotOptimize(journal.rows.data());
        state.counters["rows"] = static_cast<double>(journal.rows.size());
    }
}

// OK in the chooser: the register read from its grid, the journal built and its grid filled.
void BM_JournalWindow(benchmark::State& state) {
    // The bench desktop answers dialogs and messages without a screen. It is removed only after
    // the block holding the program has closed.
    BenchDesktop desktop;
    Desktop::Install(&desktop);
    {
        LeaseProgram program;
        frmLease& main = Forms<frmLease>();
        main.Load();
        GridControl& grid = main.Grid();
        // Rows 1 to kLeases take the leases; row 0 and the last row are left as the grid makes
        // them.
        grid.SetRows(kLeases + 2);
        // The views point into texts, so each text must stay unchanged until SetRowTexts has taken
        // its row. Both arrays are reused for every row.
        std::array<QString, kLeaseColumnCount> texts;
        std::array<QAnyStringView, kLeaseColumnCount> views;
        for (int n = 1; n <= kLeases; ++n) {
            const RegisterRow lease = Lease(n);
            for (int k = 0; k < kLeaseColumnCount; ++k) {
                texts[k] = QString::fromStdString(lease[k]);
                views[k] = texts[k];
            }
            grid.SetRowTexts(n, views);
        }
        // Each pass fetches the chooser, gives it the grid as its register and sets year and month
        // before OK.
        for (auto _ : state) {
            frmYearMonth& chooser = Forms<frmYearMonth>();
            chooser.SetRegister(grid);
            chooser.txtYear().SetText(QStringLiteral("2008"));
            chooser.cmbMonth().SetText(QStringLiteral("January"));
            chooser.cmdOK_Click();
            // A chooser that is still loaded after OK means no journal was made, so the run is
            // marked as failed.
            if (chooser.Loaded()) state.SkipWithError("the journal was not built");
        }
        state.counters["leases"] = kLeases;
    }
    Desktop::Install(nullptr);
}

BENCHMARK(BM_BuildJournal)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_JournalWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vantrelisk::lease

int main(int argc, char** argv) {
    return vantrelisk::RunBenchmarks(argc, argv);
}

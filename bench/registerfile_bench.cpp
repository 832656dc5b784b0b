#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

#include "benchdesktop.h"
#include "lease/register/frmlease.h"
#include "lease/register/leasefile.h"
#include "lease/register/leaseprogram.h"
#include "shared/register/registerfile.h"

// Lease files of 100,000 and 1,000,000 records through the lease main window's File Open, File Save
// and File New, against a plain read of the same file that only finds and trims its fields.

namespace vantrelisk {
namespace {

using lease::kLeaseFormat;

constexpr std::size_t kRecordLength = kLeaseFormat.RecordLength();
constexpr int kFields = kLeaseFormat.ColumnCount();

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// A lease file of `leases` records with every field filled, made once per size.
QString LeaseFile(int leases) {
    const QString path = Folder().filePath(QStringLiteral("leases%1.lea").arg(leases));
    if (QFile::exists(path)) return path;
    std::ofstream out(path.toStdString(), std::ios::binary);
    std::vector<char> block;
    char field[64];
    for (int n = 1; n <= leases; ++n) {
        std::string record(kRecordLength, ' ');
        auto put = [&](int column, const char* text) {
            const std::string_view view(text);
            record.replace(kLeaseFormat.Offset(column),
                           std::min(view.size(), kLeaseFormat.Column(column).length), view.data(),
                           std::min(view.size(), kLeaseFormat.Column(column).length));
        };
        std::snprintf(field, sizeof field, "L%07d", n);
        put(0, field);
        std::snprintf(field, sizeof field, "%d", n % 9 + 1);
        put(1, field);
        put(2, n % 2 ? "Photocopier with sorter" : "Delivery van");
        std::snprintf(field, sizeof field, "B%02d", n % 40);
        put(3, field);
        put(4, n % 3 ? "First Regional Bank" : "\xC9quipement Finance Co.");
        std::snprintf(field, sizeof field, "%04d", n % 7000);
        put(5, field);
        std::snprintf(field, sizeof field, "D%03d", n % 300);
        put(6, field);
        put(7, n % 5 ? "Accounts Payable" : "Warehouse");
        std::snprintf(field, sizeof field, "%d", n % 5 + 1);
        put(8, field);
        std::snprintf(field, sizeof field, "%d", n % 12);
        put(9, field);
        std::snprintf(field, sizeof field, "%02d/%02d/2008", n % 28 + 1, n % 12 + 1);
        put(10, field);
        std::snprintf(field, sizeof field, "%02d/%02d/2011", n % 28 + 1, n % 12 + 1);
        put(11, field);
        std::snprintf(field, sizeof field, "$%d,%03d.00", n % 90 + 10, n % 1000);
        put(12, field);
        std::snprintf(field, sizeof field, "$%d,%03d.00", n % 9 + 1, n % 1000);
        put(13, field);
        std::snprintf(field, sizeof field, "%d.%02d", n % 9 + 4, n % 100);
        put(14, field);
        std::snprintf(field, sizeof field, "$%d.%02d", n % 900 + 100, n % 100);
        put(15, field);
        put(16, n % 4 ? "Straight Line" : "Reducing Balance");
        put(17, n % 10 ? "Yes" : "No");
        record.back() = '\r';
        block.insert(block.end(), record.begin(), record.end());
        if (block.size() >= (1 << 20)) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return path;
}

// The least any reader must do: read the file and find the trimmed text of every field, without
// allocating per field. Returns the total length of the texts.
std::size_t ReadAndSplit(const QString& path) {
    std::FILE* file = std::fopen(path.toStdString().c_str(), "rb");
    constexpr std::size_t kBlockRecords = (1 << 18) / kRecordLength;
    std::vector<char> block(kBlockRecords * kRecordLength);
    std::array<std::string_view, kFields> fields;
    std::size_t total = 0;
    for (std::size_t read; (read = std::fread(block.data(), kRecordLength, kBlockRecords, file)) > 0;) {
        for (std::size_t i = 0; i < read; ++i) {
            const char* record = block.data() + i * kRecordLength;
            for (int k = 0; k < kFields; ++k) {
                const char* begin = record + kLeaseFormat.Offset(k);
                const char* end = begin + kLeaseFormat.Column(k).length;
                while (begin < end && *begin == ' ') ++begin;
                while (end > begin && end[-1] == ' ') --end;
                fields[static_cast<std::size_t>(k)] = std::string_view(begin, end);
            }
            benchmark::DoNotOptimize(fields);
            for (const auto& field : fields) total += field.size();
        }
    }
    std::fclose(file);
    return total;
}

// The least a durable save must do: write as many bytes as the file has to a new file in blocks,
// sync it and rename it over the old one. Every block holds the file's first records.
void WriteAndSync(const QString& source, const QString& path) {
    std::vector<char> block(1 << 18);
    std::FILE* in = std::fopen(source.toStdString().c_str(), "rb");
    block.resize(std::fread(block.data(), 1, block.size(), in));
    std::fseek(in, 0, SEEK_END);
    const auto size = static_cast<std::size_t>(std::ftell(in));
    std::fclose(in);
    const std::string temporary = (path + QStringLiteral(".tmp")).toStdString();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    for (std::size_t at = 0; at < size; at += block.size()) {
        const std::size_t part = std::min(block.size(), size - at);
        if (::write(fd, block.data(), part) != static_cast<ssize_t>(part)) std::abort();
    }
    ::fsync(fd);
    ::close(fd);
    std::rename(temporary.c_str(), path.toStdString().c_str());
    const int folder = ::open(Folder().path().toStdString().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(folder);
    ::close(folder);
}

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// The fastest of a few plain reads of the file, in seconds.
double BaselineSeconds(const QString& path) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadAndSplit(path));
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

// The fastest of a few durable writes of the file's bytes, in seconds.
double DurableWriteSeconds(const QString& path) {
    const QString copy = Folder().filePath(QStringLiteral("copy.lea"));
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        WriteAndSync(path, copy);
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    QFile::remove(copy);
    return best;
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ReadAndSplit(benchmark::State& state) {
    const QString path = LeaseFile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndSplit(path));
    state.SetBytesProcessed(state.iterations() * state.range(0) * static_cast<int64_t>(kRecordLength));
}

void BM_WriteAndSync(benchmark::State& state) {
    const QString path = LeaseFile(static_cast<int>(state.range(0)));
    const QString copy = Folder().filePath(QStringLiteral("copy.lea"));
    for (auto _ : state) WriteAndSync(path, copy);
    QFile::remove(copy);
    state.SetBytesProcessed(state.iterations() * state.range(0) * static_cast<int64_t>(kRecordLength));
}

// File Open, File Save or File New of the lease main window on the register of a lease file of
// state.range(0) records; the register is opened afresh before each New. The `x_baseline` counter
// is the command's time over the plain read's; for Save, `x_durable_write` is its time over the
// plain durable write's.
void RunLeaseCommand(benchmark::State& state, FileMenuItem command) {
    const QString path = LeaseFile(static_cast<int>(state.range(0)));
    const double baseline = BaselineSeconds(path);
    const double durableWrite = command == FileSave ? DurableWriteSeconds(path) : 0;
    BenchDesktop desktop;
    Desktop::Install(&desktop);
    desktop.path = path;
    {
        lease::LeaseProgram program;
        auto& form = Forms<lease::frmLease>();
        form.Load();
        form.mnuFileItem_Click(FileOpen);
        double total = 0;
        for (auto _ : state) {
            if (command == FileNew) {
                state.PauseTiming();
                form.mnuFileItem_Click(FileOpen);
                state.ResumeTiming();
            }
            const auto start = std::chrono::steady_clock::now();
            form.mnuFileItem_Click(command);
            total += Seconds(std::chrono::steady_clock::now() - start);
        }
        state.counters["rows"] = form.Grid().Rows();
        state.counters["baseline_ms"] = baseline * 1000;
        const double seconds = total / static_cast<double>(state.iterations());
        state.counters["x_baseline"] = seconds / baseline;
        if (command == FileSave) {
            state.counters["durable_write_ms"] = durableWrite * 1000;
            state.counters["x_durable_write"] = seconds / durableWrite;
        }
    }
    Desktop::Install(nullptr);
    ReportPeakMemory(state);
}

void BM_OpenLeaseFile(benchmark::State& state) {
    RunLeaseCommand(state, FileOpen);
}
void BM_SaveLeaseFile(benchmark::State& state) {
    RunLeaseCommand(state, FileSave);
}
void BM_NewLeaseFile(benchmark::State& state) {
    RunLeaseCommand(state, FileNew);
}

// One page scroll in the middle of an opened register and the paint it causes.
void BM_ScrollPageAndPaint(benchmark::State& state) {
    GridControl grid;
    grid.SetCols(kFields);
    SetUpRegisterGrid(grid, kLeaseFormat);
    ReadRegisterFile(grid, kLeaseFormat, LeaseFile(static_cast<int>(state.range(0))));
    grid.resize(1200, 700);
    grid.show();
    QApplication::processEvents();
    QScrollBar* bar = grid.verticalScrollBar();
    const int middle = bar->maximum() / 2;
    int page = 0;
    for (auto _ : state) {
        bar->setValue(middle + (page++ % 100) * bar->pageStep());
        grid.viewport()->repaint();
    }
}

BENCHMARK(BM_ReadAndSplit)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAndSync)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLeaseFile)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveLeaseFile)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScrollPageAndPaint)->Arg(100000)->Unit(benchmark::kMicrosecond);
// The million-record runs come last, so that peak_MB is theirs.
BENCHMARK(BM_OpenLeaseFile)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveLeaseFile)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NewLeaseFile)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollPageAndPaint)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrelisk

int main(int argc, char** argv) {
    return vantrelisk::RunBenchmarks(argc, argv);
}

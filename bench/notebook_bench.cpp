// The notebook's costs on a notebook of 100,000 coils (made once, in the
// temporary folder, by one import): opening it and finding a coil by a word,
// by a figure's range and by a date; and recording one more coil, which the
// windows do after each calculation (the write-ahead log synced at commit).
#include "notebook.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace coilab::notebook;

namespace {

constexpr int Coils = 100000;
constexpr std::int64_t Start = 1797156000000;  // 2026-12-13 10:00 UTC

CoilEntry Example(int i)
{
    CoilEntry e;
    e.kind = i % 3 == 0 ? "main" : i % 3 == 1 ? "analysis" : "design";
    e.timeMs = Start + std::int64_t{i} * 60000;
    e.name = i % 1000 == 0 ? "coil " + std::to_string(i) : std::string();
    const std::string n = std::to_string(i);
    e.inputs = {{"turns", std::to_string(5 + i % 200)}, {"wire_diameter", "0.5"}, {"coil_diameter", "30"},
                {"turn_spacing", "0"}, {"capacitance_max", "300"}, {"capacitance_min", "10"}};
    e.figures = {{"inductance", std::to_string(i % 5000) + "." + std::to_string(i % 7)},
                 {"coil_length", "42.5"}, {"frequency_min", "1234.5"}, {"frequency_max", "6789." + n},
                 {"q", std::to_string(100 + i % 150)}, {"self_resonance", "31.4"}};
    return e;
}

// the notebook of 100,000 coils, made when missing
std::string BigNotebook()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string file = std::string(tmp ? tmp : "/tmp") + "/coilab-bench-notebook-100k.sqlite";
    {
        Opened o = Notebook::Open(file);
        if (o.notebook && *o.notebook->Count({}).value >= Coils)
            return file;
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file + suffix);
    Opened o = Notebook::Open(file);
    std::vector<CoilEntry> all;
    for (int i = 0; i < Coils; ++i)
        all.push_back(Example(i));
    o.notebook->RecordMany(all);
    return file;
}

void OpenAndFind(benchmark::State& st, const Query& query)
{
    const std::string file = BigNotebook();
    std::int64_t found = 0;
    for (auto _ : st) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        Opened o = Notebook::Open(file);
        const Outcome<std::vector<CoilEntry>> coils = o.notebook->Find(query);
        found = static_cast<std::int64_t>(coils.value->size());
        benchmark::DoNotOptimize(found);
    }
    st.counters["found"] = static_cast<double>(found);
}

void BM_NotebookOpenAndList(benchmark::State& st) { OpenAndFind(st, Query{}); }
BENCHMARK(BM_NotebookOpenAndList)->Unit(benchmark::kMillisecond);

void BM_NotebookOpenAndFindWord(benchmark::State& st)
{
    Query q;
    q.words = "coil 54000";  // a name, in the oldest half
    OpenAndFind(st, q);
}
BENCHMARK(BM_NotebookOpenAndFindWord)->Unit(benchmark::kMillisecond);

void BM_NotebookOpenAndFindFigure(benchmark::State& st)
{
    Query q;
    q.figure = FigureRange{"inductance", 4321.0, 4321.9};
    OpenAndFind(st, q);
}
BENCHMARK(BM_NotebookOpenAndFindFigure)->Unit(benchmark::kMillisecond);

void BM_NotebookOpenAndFindDate(benchmark::State& st)
{
    Query q;
    q.fromMs = Start + std::int64_t{20000} * 60000;
    q.toMs = Start + std::int64_t{20060} * 60000;
    OpenAndFind(st, q);
}
BENCHMARK(BM_NotebookOpenAndFindDate)->Unit(benchmark::kMillisecond);

// one coil more, its own transaction synced to the disk, as after a calculation
// (the notebook keeps them: it grows by the coils of each run)
void BM_NotebookRecord(benchmark::State& st)
{
    const std::string file = BigNotebook();
    Opened o = Notebook::Open(file);
    int i = 0;
    for (auto _ : st) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        const Outcome<std::int64_t> id = o.notebook->Record(Example(i++));
        benchmark::DoNotOptimize(id.value);
    }
}
BENCHMARK(BM_NotebookRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();

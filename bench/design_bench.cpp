// The design window's search for one change of its inputs: the broadcast band
// with a 12-365 pF capacitor over 5 formers and 20 wires (every spacing and
// turn count), and a larger stock of 10 formers and the whole metric series.
#include "design/coil_design.h"
#include "design/stock_text.h"

#include <benchmark/benchmark.h>

using namespace coilab;

namespace {

DesignJob BroadcastBand()
{
    DesignJob job;
    job.lowestKhz = 530;
    job.highestKhz = 1700;
    job.capacitanceMax = 365;
    job.capacitanceMin = 12;
    job.stray = 10;
    return job;
}

void Search(benchmark::State& st, const char* formers, const char* wires)
{
    DesignStock stock;
    stock.formers = ReadFormerList(formers).diameters;
    stock.wires = ReadWireList(wires).wires;
    stock.longestWinding = 150;
    const DesignJob job = BroadcastBand();
    std::size_t rows = 0;
    for (auto _ : st) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        const DesignOutcome out = DesignCoils(job, stock);
        rows = out.candidates.size();
        benchmark::DoNotOptimize(rows);
    }
    st.counters["pairs"] = double(stock.formers.size() * stock.wires.size());
    st.counters["rows"] = double(rows);
}

void BM_DesignFiveFormersTwentyWires(benchmark::State& st)
{
    Search(st, "20, 25, 32, 40, 50", "AWG 18-32, SWG 26-30");
}
BENCHMARK(BM_DesignFiveFormersTwentyWires)->Unit(benchmark::kMillisecond);

void BM_DesignLargeStock(benchmark::State& st)
{
    Search(st, "10 12 16 20 25 32 40 50 63 80", "0.1-2, AWG 14-40");
}
BENCHMARK(BM_DesignLargeStock)->Unit(benchmark::kMillisecond);

}  // namespace

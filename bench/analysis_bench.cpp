// The analysis window's work for one change of the fields: every figure of
// the example coil tuned by 300 and 10 pF, and the self-resonance alone
// (Knight's corrected helical line: Bessel functions and a root search).
#include "analysis/coil_analysis.h"
#include "form/memory_form.h"
#include "physics/self_resonance.h"

#include <benchmark/benchmark.h>

using namespace coilab;

namespace {

void BM_AnalyseCoil(benchmark::State& st)
{
    MemoryForm form;
    for (auto [id, text] : {std::pair{FieldId::Turns, "100"}, {FieldId::WireDiameter, "0.5"},
                            {FieldId::CoilDiameter, "30"}, {FieldId::TurnSpacing, "0"},
                            {FieldId::CapacitanceMax, "300"}, {FieldId::CapacitanceMin, "10"}})
        form.SetText(id, text);
    for (auto _ : st)  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        benchmark::DoNotOptimize(AnalyseCoil(form));
}
BENCHMARK(BM_AnalyseCoil)->Unit(benchmark::kMicrosecond);

void BM_SelfResonance(benchmark::State& st)
{
    const Winding w{100, 30.0, 0.5, 0.0};
    for (auto _ : st)  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        benchmark::DoNotOptimize(SelfResonantFrequency(w));
}
BENCHMARK(BM_SelfResonance)->Unit(benchmark::kMicrosecond);

}  // namespace

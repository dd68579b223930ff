// The exact inductance of coils of other kinds than the single layer: a
// layered coil of 3,000 turns (30 layers of 100: 46,500 distinct pairs of
// 4.5 million) and a flat spiral of 200 turns (19,900 pairs), each summed as
// coaxial circles.
#include "physics/flat_spiral.h"
#include "physics/multilayer.h"

#include <benchmark/benchmark.h>

using namespace coilab;

namespace {

void BM_MultilayerExact3000(benchmark::State& st)
{
    MultilayerCoil c;
    c.formerDiameter = 20;
    c.wireDiameter = 0.2;
    c.overallDiameter = 0.226;
    c.turnsPerLayer = 100;
    c.layers = 30;
    for (auto _ : st)  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        benchmark::DoNotOptimize(MultilayerExactInductance(c));
}
BENCHMARK(BM_MultilayerExact3000)->Unit(benchmark::kMillisecond);

void BM_FlatSpiralExact200(benchmark::State& st)
{
    FlatSpiral s;
    s.innerDiameter = 30;
    s.wireDiameter = 0.3;
    s.overallDiameter = 0.33;
    s.turns = 200;
    s.radialPitch = 0.5;
    for (auto _ : st)  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        benchmark::DoNotOptimize(FlatSpiralExactInductance(s));
}
BENCHMARK(BM_FlatSpiralExact200)->Unit(benchmark::kMillisecond);

}  // namespace

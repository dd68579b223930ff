// The layered multilayer solenoid's figures.
#include "multilayer.h"

#include "constants.h"
#include "dowell.h"
#include "input_ranges.h"
#include "kind_circuit.h"
#include "self_resonance.h"
#include "tuned_circuit.h"
#include "winding.h"
#include "winding_capacitance.h"
#include "wire_loss.h"

#include <cmath>
#include <vector>

namespace coilab {

using namespace constants;

namespace {

// The same coil as the single layer's Winding, when it has one layer.
Winding AsWinding(const MultilayerCoil& coil)
{
    const MultilayerShape s = ShapeOf(coil);
    return Winding{coil.turnsPerLayer, 2 * s.firstLayerRadius - coil.wireDiameter, coil.wireDiameter,
                   s.axialPitch - coil.wireDiameter};
}

// The winding's layers shorter than it is deep: the field at the ends runs
// across the layers, not along them as Dowell's solution takes it.
bool ShorterThanDeep(const MultilayerShape& s) { return s.length < s.depth; }

}  // namespace

std::optional<KindError> CheckMultilayer(const MultilayerCoil& c)
{
    if (auto e = OutsideRange(kFormerRange, KindField::FormerDiameter, c.formerDiameter))
        return e;
    if (auto e = OutsideRange(kWireRange, KindField::WireDiameter, c.wireDiameter))
        return e;
    if (c.overallDiameter != 0) {
        if (auto e = OutsideRange(kWireRange, KindField::OverallDiameter, c.overallDiameter))
            return e;
        if (c.overallDiameter < c.wireDiameter)
            return KindError{KindProblem::BelowWire, KindField::OverallDiameter, c.wireDiameter, kWireRange.most};
    }
    if (c.turnsPerLayer < 1 || c.turnsPerLayer > kMostKindTurns)
        return KindError{KindProblem::OutOfRange, KindField::TurnsPerLayer, 1, kMostKindTurns};
    if (c.layers < 1 || c.layers > kMostLayers)
        return KindError{KindProblem::OutOfRange, KindField::Layers, 1, kMostLayers};
    if (std::int64_t{c.turnsPerLayer} * c.layers > kMostKindTurns)
        return KindError{KindProblem::TooManyTurns, KindField::TurnsPerLayer, 1, kMostKindTurns};
    if (auto e = OutsideRange(kSpacingRange, KindField::TurnGap, c.turnGap))
        return e;
    if (auto e = OutsideRange(kSpacingRange, KindField::LayerInsulation, c.layerInsulation))
        return e;
    if (!(c.enamelPermittivity >= 1 && c.enamelPermittivity <= 10))
        return KindError{KindProblem::OutOfRange, KindField::EnamelPermittivity, 1, 10};
    return std::nullopt;
}

MultilayerShape ShapeOf(const MultilayerCoil& c)
{
    MultilayerShape s;
    s.turns = c.turnsPerLayer * c.layers;
    s.wire = c.overallDiameter > 0 ? c.overallDiameter : c.wireDiameter;
    s.axialPitch = s.wire + c.turnGap;
    s.layerPitch = s.wire + c.layerInsulation;
    s.firstLayerRadius = (c.formerDiameter + s.wire) / 2;
    s.length = c.turnsPerLayer * s.axialPitch;
    s.depth = c.layers * s.layerPitch;
    s.meanRadius = c.formerDiameter / 2 + s.depth / 2;
    s.outerDiameter = 2 * (s.firstLayerRadius + (c.layers - 1) * s.layerPitch) + s.wire;
    return s;
}

// Wheeler, H. A. (1928), "Simple inductance formulas for radio coils", Proc.
// IRE 16(10), 1398-1400, the multilayer coil, in inches and uH:
//   L = 0.8 a^2 N^2 / (6a + 9b + 10c),
// within about 1 % when the three terms of the denominator are of similar
// size; with a, b, c in mm the quotient is divided by 25.4.
double WheelerMultilayerInductance(double a, double b, double c, double turns)
{
    return 0.8 * a * a * turns * turns / ((6 * a + 9 * b + 10 * c) * kMmPerInch);
}

// The coaxial turns' sum (coaxial_loops.h) over the layers j, k and the axial
// offset s between two turns. Turn i of layer j lies at radius r_j and at
// z = i p; a pair's mutual inductance depends on (r_j, r_k, |s| p) alone, and
// n - |s| ordered pairs of layers j, k have the offset s. Counting each
// unordered pair of layers once, with both orders:
//   L = n sum_j L_self(r_j) + sum_(j <= k) sum_(s = 0)^(n-1) w(j, k, s) M(r_j, r_k, s p),
//   w = 2 (n - s) for s > 0, doubled again for j < k; for s = 0, 2n when j < k
//   and none when j = k (a turn with itself is its own inductance).
double MultilayerExactInductance(const MultilayerCoil& c, TurnCurrent current)
{
    const MultilayerShape shape = ShapeOf(c);
    const std::int32_t n = c.turnsPerLayer;
    const double wireRadius = c.wireDiameter / 2;
    std::vector<double> radius(static_cast<std::size_t>(c.layers));
    for (std::size_t j = 0; j < radius.size(); ++j)
        radius[j] = shape.firstLayerRadius + static_cast<double>(j) * shape.layerPitch;
    double sum = 0;
    for (std::size_t j = 0; j < radius.size(); ++j) {
        sum += n * TurnSelfInductance(radius[j], wireRadius, current);
        for (std::size_t k = j; k < radius.size(); ++k) {
            const double layersBoth = j == k ? 1 : 2;
            if (j != k)
                sum += layersBoth * n * CoaxialMutualInductance(radius[j], radius[k], 0);
            for (std::int32_t s = 1; s < n; ++s)
                sum += layersBoth * 2.0 * (n - s) * CoaxialMutualInductance(radius[j], radius[k], s * shape.axialPitch);
        }
    }
    return sum;
}

std::optional<double> MultilayerResistanceFactor(const MultilayerCoil& c, double frequencyHz)
{
    if (c.layers == 1) {
        // Medhurst's phi times the isolated wire's skin effect, as the single layer
        const Winding w = AsWinding(c);
        const std::optional<double> ac = AcResistance(w, frequencyHz);
        const std::optional<double> dc = DcResistance(w);
        if (!ac || !dc || !(*dc > 0))
            return std::nullopt;
        return *ac / *dc;
    }
    return DowellFactor(c.wireDiameter, ShapeOf(c).axialPitch, c.layers, frequencyHz);
}

// The layers as a winding wound to and fro, each turn straight over the one
// beneath: between two neighbouring layers, n cells of two touching enamelled
// turns (winding_capacitance.h) around the circle midway between them.
MultilayerCapacitance MultilayerSelfCapacitance(const MultilayerCoil& c)
{
    if (c.layerInsulation > 0)
        return {std::nullopt, NoCapacitanceReason::LayersApart};
    if (!(c.overallDiameter > c.wireDiameter))
        return {std::nullopt, NoCapacitanceReason::BareWire};
    const MultilayerShape s = ShapeOf(c);
    std::vector<double> betweenLayers;
    for (std::int32_t j = 0; j + 1 < c.layers; ++j) {
        const double midway = s.firstLayerRadius + (j + 0.5) * s.layerPitch;
        const std::optional<double> cell =
            TouchingTurnsCapacitance(c.wireDiameter / 2, s.wire / 2, c.enamelPermittivity, kTwoPi * midway);
        if (!cell)
            return {std::nullopt, NoCapacitanceReason::BareWire};
        betweenLayers.push_back(c.turnsPerLayer * *cell);
    }
    return {LayeredWindingCapacitance(betweenLayers), NoCapacitanceReason::None};
}

KindResult AnalyseMultilayer(const MultilayerCoil& c, const KindCircuit& circuit)
{
    if (const std::optional<KindError> e = CheckMultilayer(c))
        return *e;
    if (const std::optional<KindError> e = CheckCircuit(circuit))
        return *e;
    const MultilayerShape s = ShapeOf(c);
    KindFigures f;
    f.turns = s.turns;
    f.wheelerInductance = WheelerMultilayerInductance(s.meanRadius, s.length, s.depth, s.turns);
    f.exactInductance = MultilayerExactInductance(c);
    f.wheelerError = (f.wheelerInductance - f.exactInductance) / f.exactInductance * 100;
    f.outerDiameter = s.outerDiameter;
    f.windingLength = s.length;
    f.depth = s.depth;
    f.meanRadius = s.meanRadius;
    // each layer's n circles at its radius; the section of the bare wire in annealed copper
    double metres = 0;
    for (std::int32_t j = 0; j < c.layers; ++j)
        metres += c.turnsPerLayer * kTwoPi * (s.firstLayerRadius + j * s.layerPitch) / 1000;
    f.wireLengthM = metres;
    f.dcResistance = metres * kAnnealedCopperResistivity / (kPi * c.wireDiameter * c.wireDiameter / 4);
    f.lossModel = c.layers == 1 ? LossModel::SkinAndMedhurst : LossModel::Dowell;
    f.lossModelStretched = c.layers > 1 && ShorterThanDeep(s);
    if (c.layers == 1) {
        // the single layer's own models, in air
        const Winding w = AsWinding(c);
        f.capacitanceModel = CapacitanceModel::Knight;
        f.selfCapacitance = SelfCapacitanceKnight(w);
        f.selfResonanceHz = SelfResonantFrequency(w);
    } else {
        const MultilayerCapacitance cs = MultilayerSelfCapacitance(c);
        f.selfCapacitance = cs.picofarads;
        f.noCapacitance = cs.reason;
        if (f.selfCapacitance) {
            f.capacitanceModel = CapacitanceModel::Layers;
            f.selfResonanceHz = ResonantFrequencyHz(f.exactInductance, *f.selfCapacitance);
        }
    }
    FillCircuitFigures(f, circuit, [&c](double hz) { return MultilayerResistanceFactor(c, hz); });
    return f;
}

}  // namespace coilab

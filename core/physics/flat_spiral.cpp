// The flat spiral's figures.
#include "flat_spiral.h"

#include "constants.h"
#include "input_ranges.h"
#include "kind_circuit.h"
#include "wire_loss.h"

#include <cmath>
#include <vector>

namespace coilab {

using namespace constants;

std::optional<KindError> CheckFlatSpiral(const FlatSpiral& s)
{
    if (auto e = OutsideRange(kFormerRange, KindField::InnerDiameter, s.innerDiameter))
        return e;
    if (auto e = OutsideRange(kWireRange, KindField::WireDiameter, s.wireDiameter))
        return e;
    if (s.overallDiameter != 0) {
        if (auto e = OutsideRange(kWireRange, KindField::OverallDiameter, s.overallDiameter))
            return e;
        if (s.overallDiameter < s.wireDiameter)
            return KindError{KindProblem::BelowWire, KindField::OverallDiameter, s.wireDiameter, kWireRange.most};
    }
    if (s.turns < 1 || s.turns > kMostSpiralTurns)
        return KindError{KindProblem::OutOfRange, KindField::Turns, 1, kMostSpiralTurns};
    if (auto e = OutsideRange(kSpacingRange, KindField::RadialPitch, s.radialPitch))
        return e;
    const double wire = s.overallDiameter > 0 ? s.overallDiameter : s.wireDiameter;
    if (s.radialPitch < wire)
        return KindError{KindProblem::PitchBelowWire, KindField::RadialPitch, wire, kSpacingRange.most};
    return std::nullopt;
}

FlatSpiralShape ShapeOf(const FlatSpiral& s)
{
    FlatSpiralShape shape;
    shape.wire = s.overallDiameter > 0 ? s.overallDiameter : s.wireDiameter;
    shape.firstTurnRadius = (s.innerDiameter + shape.wire) / 2;
    shape.depth = s.turns * s.radialPitch;
    shape.meanRadius = s.innerDiameter / 2 + shape.depth / 2;
    shape.outerDiameter = 2 * (shape.firstTurnRadius + (s.turns - 1) * s.radialPitch) + shape.wire;
    return shape;
}

// Wheeler (1928), the flat spiral, in inches and uH:
//   L = a^2 N^2 / (8a + 11c),
// within a few per cent for c > 0.2 a; with a and c in mm, divided by 25.4.
double WheelerSpiralInductance(double a, double c, double turns)
{
    return a * a * turns * turns / ((8 * a + 11 * c) * kMmPerInch);
}

double FlatSpiralExactInductance(const FlatSpiral& s, TurnCurrent current)
{
    const FlatSpiralShape shape = ShapeOf(s);
    std::vector<CoaxialTurn> turns(static_cast<std::size_t>(s.turns));
    for (std::size_t i = 0; i < turns.size(); ++i)
        turns[i] = {shape.firstTurnRadius + static_cast<double>(i) * s.radialPitch, 0.0};
    return CoaxialTurnsInductance(turns, s.wireDiameter / 2, current);
}

KindResult AnalyseFlatSpiral(const FlatSpiral& s, const KindCircuit& circuit)
{
    if (const std::optional<KindError> e = CheckFlatSpiral(s))
        return *e;
    if (const std::optional<KindError> e = CheckCircuit(circuit))
        return *e;
    const FlatSpiralShape shape = ShapeOf(s);
    KindFigures f;
    f.turns = s.turns;
    f.wheelerInductance = WheelerSpiralInductance(shape.meanRadius, shape.depth, s.turns);
    f.exactInductance = FlatSpiralExactInductance(s);
    f.wheelerError = (f.wheelerInductance - f.exactInductance) / f.exactInductance * 100;
    f.outerDiameter = shape.outerDiameter;
    f.windingLength = shape.wire;
    f.depth = shape.depth;
    f.meanRadius = shape.meanRadius;
    double metres = 0;
    for (std::int32_t i = 0; i < s.turns; ++i)
        metres += kTwoPi * (shape.firstTurnRadius + i * s.radialPitch) / 1000;
    f.wireLengthM = metres;
    f.dcResistance = metres * kAnnealedCopperResistivity / (kPi * s.wireDiameter * s.wireDiameter / 4);
    // The turns of a spiral crowd one another's current as a single layer's do,
    // but the field of a flat winding runs across its plane, where neither
    // Medhurst's measurements (solenoids) nor Dowell's solution (layers along
    // a long field) reach: the isolated wire's skin effect alone, a lower bound
    // on the loss and an upper bound on Q.
    f.lossModel = LossModel::SkinOnly;
    f.noCapacitance = NoCapacitanceReason::SpiralNoModel;
    const double wire = s.wireDiameter;
    FillCircuitFigures(f, circuit, [wire](double hz) { return SkinEffectRatio(wire, hz); });
    return f;
}

}  // namespace coilab

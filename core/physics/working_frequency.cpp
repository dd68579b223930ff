#include "working_frequency.h"

#include "constants.h"
#include "finite_value.h"
#include "self_resonance.h"
#include "tuned_circuit.h"
#include "wire_loss.h"

#include <algorithm>
#include <cmath>

namespace coilab {

using namespace constants;

// The lumped model of Knight (2016): the coil as L and R with its
// self-capacitance C_s across it (tuned_circuit.h, AtTerminals). It holds
// well below resonance only: near Knight's self-resonance (the wire about half
// a wave long) or near the resonance of L with C_s, whichever comes first,
// L / (1 - x) grows without bound and means nothing. There the figures at the
// terminals are left out and the coil is said to be too close to resonance.
std::optional<WorkingFigures> FiguresAtFrequency(const Winding& w, double frequencyHz, double formerPermittivity)
{
    if (!(frequencyHz > 0) || !std::isfinite(frequencyHz))
        return std::nullopt;
    const std::optional<double> inductance = RoundWireInductance(w);
    const std::optional<double> selfCapacitance = SelfCapacitanceKnight(w, formerPermittivity);
    const std::optional<double> srf = SelfResonantFrequency(w, formerPermittivity);
    const std::optional<double> resistance = AcResistance(w, frequencyHz);
    const std::optional<double> phi = WindingProximityFactor(w);
    const std::optional<double> skinDepth = SkinDepth(frequencyHz);
    if (!inductance || !(*inductance > 0) || !selfCapacitance || !srf || !resistance || !phi || !skinDepth)
        return std::nullopt;
    const std::optional<double> lumped = ResonantFrequencyHz(*inductance, *selfCapacitance);
    if (!lumped)
        return std::nullopt;
    WorkingFigures f;
    f.frequencyHz = frequencyHz;
    f.inductance = *inductance;
    f.selfCapacitance = *selfCapacitance;
    f.selfResonanceHz = *srf;
    f.lumpedResonanceHz = *lumped;
    f.limitHz = std::min(*srf, *lumped);
    f.shareOfResonance = frequencyHz / *srf;
    f.skinDepthMm = *skinDepth;
    f.skinUndeveloped = !SkinEffectDeveloped(w.wireDiameter, frequencyHz);
    f.proximityFactor = *phi;
    f.proximityMeasured = w.turns == 1 || ProximityMeasured(w);
    f.resistance = *resistance;
    f.coilQ = Quality(frequencyHz, *inductance, *resistance).value_or(0);
    f.tooCloseToResonance = frequencyHz > kMeaningfulShare * f.limitHz;
    if (f.tooCloseToResonance)
        return f;
    if (const std::optional<TerminalFigures> t = AtTerminals(frequencyHz, *inductance, *resistance, *selfCapacitance)) {
        f.effectiveInductance = t->inductanceMicrohenries;
        f.effectiveResistance = t->resistance;
        f.reactance = FiniteValue(kTwoPi * frequencyHz * t->inductanceMicrohenries / kMicro);
        f.terminalQ = t->quality;
    }
    return f;
}

}  // namespace coilab

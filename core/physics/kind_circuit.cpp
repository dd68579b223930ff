// The circuit's figures of a coil of any kind, from its inductance,
// resistance and self-capacitance.
#include "kind_circuit.h"

#include "constants.h"
#include "input_ranges.h"
#include "self_resonance.h"
#include "tuned_circuit.h"
#include "wire_loss.h"

#include <cmath>
#include <utility>

namespace coilab {

using namespace constants;

std::optional<KindError> CheckCircuit(const KindCircuit& c)
{
    if (c.workingFrequencyHz)
        if (auto e = OutsideRange(kFrequencyRange, KindField::WorkingFrequency, *c.workingFrequencyHz / kKilo))
            return e;
    for (const auto& [value, field] : {std::pair{c.capacitanceMax, KindField::CapacitanceMax},
                                       {c.capacitanceMin, KindField::CapacitanceMin},
                                       {c.seriesCapacitance, KindField::SeriesCapacitance}})
        if (value)
            if (auto e = OutsideRange(kCapacitanceRange, field, *value))
                return e;
    if (c.parallelCapacitance)
        if (auto e = OutsideRange(kStrayRange, KindField::ParallelCapacitance, *c.parallelCapacitance))
            return e;
    if (auto e = OutsideRange(kStrayRange, KindField::StrayCapacitance, c.strayCapacitance))
        return e;
    if (c.capacitanceMax && c.capacitanceMin && *c.capacitanceMin > *c.capacitanceMax)
        return KindError{KindProblem::MinAboveMax, KindField::CapacitanceMin, 0, 0};
    return std::nullopt;
}

// As the single layer's analysis (working_frequency.h): R = F R_dc, Q = 2 pi f L / R,
// and with the self-capacitance across the coil what its terminals see (Knight
// 2016, tuned_circuit.h); above kMeaningfulShare of the self-resonance the
// lumped model means nothing, and Q is left out.
std::optional<KindAtFrequency> KindFiguresAt(const KindFigures& f, const ResistanceFactorAt& factor, double frequencyHz)
{
    const std::optional<double> depth = SkinDepth(frequencyHz);
    const std::optional<double> ratio = factor(frequencyHz);
    if (!depth || !ratio || !(f.dcResistance > 0))
        return std::nullopt;
    KindAtFrequency at;
    at.frequencyHz = frequencyHz;
    at.skinDepthMm = *depth;
    at.resistanceFactor = *ratio;
    at.acResistance = *ratio * f.dcResistance;
    at.nearSelfResonance = f.selfResonanceHz && frequencyHz > kMeaningfulShare * *f.selfResonanceHz;
    if (at.nearSelfResonance)
        return at;
    at.coilQ = Quality(frequencyHz, f.exactInductance, at.acResistance);
    if (f.selfCapacitance)
        if (const std::optional<TerminalFigures> t =
                AtTerminals(frequencyHz, f.exactInductance, at.acResistance, *f.selfCapacitance)) {
            at.terminalInductance = t->inductanceMicrohenries;
            at.terminalQ = t->quality;
        }
    return at;
}

void FillCircuitFigures(KindFigures& f, const KindCircuit& c, const ResistanceFactorAt& factor)
{
    if (c.workingFrequencyHz)
        f.atWorkingFrequency = KindFiguresAt(f, factor, *c.workingFrequencyHz);
    const auto end = [&](std::optional<double> capacitance) {
        KindTuningEnd e;
        if (!capacitance)
            return e;
        e.tunedHz = TunedFrequencyHz(f.exactInductance, *capacitance, c.seriesCapacitance, c.parallelCapacitance,
                                     f.selfCapacitance.value_or(0.0), c.strayCapacitance);
        if (e.tunedHz)
            e.atTuned = KindFiguresAt(f, factor, *e.tunedHz);
        return e;
    };
    f.lowest = end(c.capacitanceMax);
    f.highest = end(c.capacitanceMin);
}

}  // namespace coilab

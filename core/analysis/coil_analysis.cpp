#include "coil_analysis.h"

#include "physics/winding.h"
#include "constants.h"
#include "numbers/number_text.h"
#include "physics/self_resonance.h"
#include "physics/solenoid.h"
#include "physics/tuned_circuit.h"
#include "physics/wire_loss.h"

#include <algorithm>
#include <cmath>

namespace coilab {

using namespace constants;

namespace {

std::optional<double> Positive(std::optional<double> value)
{
    if (!value || !(*value > 0) || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

struct CoilFacts {
    Winding winding;
    std::optional<double> wheelerField;  // Wheeler's L as the Inductance field would hold it
    std::optional<double> roundWire;
    std::optional<double> dcResistance;
    std::optional<double> selfCapacitance;
    std::optional<double> selfResonanceHz;
    bool strayKnown = false;  // a stray that is no capacitance leaves the tuned figures out, never a guess
    double stray = 0;         // pF
    std::optional<double> series;    // pF, the bandspread's fixed capacitors (PaddedCapacitance)
    std::optional<double> parallel;
};

TuningEndAnalysis AnalyseEnd(const CoilFacts& coil, std::optional<double> capacitance)
{
    TuningEndAnalysis end;
    if (!capacitance)
        return end;
    if (coil.wheelerField)
        if (const std::optional<double> hz = ResonantFrequencyHz(*coil.wheelerField, *capacitance)) {
            end.classicKhz = *hz / kKilo;
            if (coil.dcResistance)
                end.classicQ = Quality(*hz, *coil.wheelerField, *coil.dcResistance);
        }
    if (!coil.roundWire || !coil.selfCapacitance || !coil.strayKnown)
        return end;
    // the tuning capacitor with the bandspread's capacitors, then the coil's own and the stray across
    const std::optional<double> hz =
        TunedFrequencyHz(*coil.roundWire, *capacitance, coil.series, coil.parallel, *coil.selfCapacitance, coil.stray);
    if (!hz)
        return end;
    end.tunedKhz = *hz / kKilo;
    if (end.classicKhz)
        end.differencePercent = (*end.tunedKhz - *end.classicKhz) / *end.classicKhz * 100;
    end.skinDepthMm = SkinDepth(*hz);
    end.skinUndeveloped = !SkinEffectDeveloped(coil.winding.wireDiameter, *hz);
    end.acResistance = AcResistance(coil.winding, *hz);
    // the lumped model fails near the lower of Knight's self-resonance and the
    // resonance of L with C_s (working_frequency.h): a terminal inductance many
    // times L there would mean nothing
    std::optional<double> limit = coil.selfResonanceHz;
    if (const std::optional<double> lumped = ResonantFrequencyHz(*coil.roundWire, *coil.selfCapacitance))
        limit = limit ? std::min(*limit, *lumped) : *lumped;
    end.nearSelfResonance = limit && *hz > kMeaningfulShare * *limit;
    if (end.nearSelfResonance || !end.acResistance)
        return end;
    end.realisticQ = Quality(*hz, *coil.roundWire, *end.acResistance);
    if (const std::optional<TerminalFigures> t =
            AtTerminals(*hz, *coil.roundWire, *end.acResistance, *coil.selfCapacitance)) {
        end.effectiveInductance = t->inductanceMicrohenries;
        end.effectiveQ = t->quality;
    }
    return end;
}

}  // namespace

Coil CoilOf(const Form& form)
{
    return Coil{form.ReadInteger(FieldId::Turns), form.ReadNumber(FieldId::CoilDiameter),
                form.ReadNumber(FieldId::WireDiameter), form.ReadNumber(FieldId::TurnSpacing),
                form.ReadNumber(FieldId::CapacitanceMax), form.ReadNumber(FieldId::CapacitanceMin)};
}

CoilAnalysis AnalyseCoil(const Form& form, const AnalysisSettings& settings)
{
    return AnalyseCoil(CoilOf(form), settings);
}

CoilAnalysis AnalyseCoil(const Coil& input, const AnalysisSettings& settings)
{
    CoilFacts coil;
    coil.winding = Winding{input.turns, input.coilDiameter, input.wireDiameter, input.spacing};
    const Winding& w = coil.winding;
    CoilAnalysis a;
    a.wheeler = WheelerInductance(w);
    a.currentSheet = CurrentSheetInductance(w);
    a.roundWire = RoundWireInductance(w);
    a.wheelerError = WheelerError(w);
    a.proximityFactor = WindingProximityFactor(w);
    a.selfCapacitance = SelfCapacitanceKnight(w, settings.formerPermittivity);
    if (w.IsValid())
        a.outsideCapacitanceRange = !InMedhurstRange(w);
    coil.selfResonanceHz = SelfResonantFrequency(w, settings.formerPermittivity);
    if (coil.selfResonanceHz)
        a.selfResonanceKhz = *coil.selfResonanceHz / kKilo;
    if (a.roundWire && a.selfCapacitance)
        if (const std::optional<double> lumped = ResonantFrequencyHz(*a.roundWire, *a.selfCapacitance))
            a.lumpedResonanceKhz = *lumped / kKilo;

    // the main window rounds its inductance to three decimals before tuning
    if (a.wheeler)
        coil.wheelerField = RoundedAsField(*a.wheeler);
    if (w.IsValid())
        coil.dcResistance = ComputeCoilFigures(w.turns, w.wireDiameter, w.coilDiameter, w.spacing).resistance;
    coil.roundWire = a.roundWire;
    coil.selfCapacitance = a.selfCapacitance;
    coil.strayKnown = settings.strayCapacitance >= 0 && std::isfinite(settings.strayCapacitance);
    coil.stray = coil.strayKnown ? settings.strayCapacitance : 0;
    coil.series = settings.seriesCapacitance;
    coil.parallel = settings.parallelCapacitance;
    a.lowest = AnalyseEnd(coil, Positive(input.capacitanceMax));
    a.highest = AnalyseEnd(coil, Positive(input.capacitanceMin));

    std::optional<double> top;
    for (const TuningEndAnalysis* end : {&a.lowest, &a.highest})
        if (end->tunedKhz)
            top = std::max(top.value_or(0.0), *end->tunedKhz);
    a.resonanceNearTuning = a.selfResonanceKhz && top && *a.selfResonanceKhz < 3 * *top;
    if (settings.workingFrequencyKhz)
        a.atWorkingFrequency = FiguresAtFrequency(w, *settings.workingFrequencyKhz * kKilo, settings.formerPermittivity);
    return a;
}

}  // namespace coilab

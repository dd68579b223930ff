#include "tuned_circuit.h"

#include "constants.h"
#include "finite_value.h"

#include <cmath>

namespace coilab {

using namespace constants;

double Resonance(double henries, double farads, double twoPiScaled) { return 1 / (std::sqrt(henries * farads) * twoPiScaled); }

double AngularSquared(double frequencyHz) { return kFourPiSquared * frequencyHz * frequencyHz; }

std::optional<double> ResonantFrequencyHz(double inductanceMicrohenries, double capacitancePicofarads)
{
    if (!PositiveFinite(inductanceMicrohenries) || !PositiveFinite(capacitancePicofarads))
        return std::nullopt;
    return FiniteValue(Resonance(inductanceMicrohenries / kMicro, capacitancePicofarads / kPico, kTwoPi));
}

std::optional<double> InductanceForResonance(double frequencyHz, double capacitancePicofarads)
{
    if (!PositiveFinite(frequencyHz) || !PositiveFinite(capacitancePicofarads))
        return std::nullopt;
    return FiniteValue(kMicro / (AngularSquared(frequencyHz) * (capacitancePicofarads / kPico)));
}

std::optional<double> CapacitanceForResonance(double frequencyHz, double inductanceMicrohenries)
{
    if (!PositiveFinite(frequencyHz) || !PositiveFinite(inductanceMicrohenries))
        return std::nullopt;
    return FiniteValue(kPico / (AngularSquared(frequencyHz) * (inductanceMicrohenries / kMicro)));
}

// Knight, D. W. (2016), "The self-resonance and self-capacitance of solenoid
// coils", sec. 1-2: the self-capacitance as a lumped capacitor across an
// ideal inductor with its series resistance, for Q >> 1.
std::optional<TerminalFigures> AtTerminals(double frequencyHz, double inductanceMicrohenries, double resistance,
                                           double selfCapacitancePicofarads)
{
    if (!PositiveFinite(frequencyHz) || !PositiveFinite(inductanceMicrohenries) || !PositiveFinite(resistance) ||
        !(selfCapacitancePicofarads >= 0) || !std::isfinite(selfCapacitancePicofarads))
        return std::nullopt;
    const double omega = kTwoPi * frequencyHz;
    const double henries = inductanceMicrohenries / kMicro;
    const double x = omega * omega * henries * selfCapacitancePicofarads / kPico;
    if (!(x < 1))
        return std::nullopt;
    const double k = 1 - x;
    TerminalFigures t{};
    t.inductanceMicrohenries = inductanceMicrohenries / k;
    t.resistance = resistance / (k * k);
    t.quality = omega * henries / resistance * k;
    if (!std::isfinite(t.inductanceMicrohenries) || !std::isfinite(t.resistance) || !std::isfinite(t.quality))
        return std::nullopt;
    return t;
}

std::optional<double> PaddedCapacitance(double capacitance, std::optional<double> series,
                                        std::optional<double> parallel)
{
    if (!PositiveFinite(capacitance) || (series && !PositiveFinite(*series)) ||
        (parallel && (!(*parallel >= 0) || !std::isfinite(*parallel))))
        return std::nullopt;
    const double tuning = series ? capacitance * *series / (capacitance + *series) : capacitance;
    return FiniteValue(tuning + parallel.value_or(0));
}

std::optional<double> TunedFrequencyHz(double inductanceMicrohenries, double capacitance, std::optional<double> series,
                                       std::optional<double> parallel, double selfCapacitance, double stray)
{
    if (!(selfCapacitance >= 0) || !std::isfinite(selfCapacitance) || !(stray >= 0) || !std::isfinite(stray))
        return std::nullopt;
    const std::optional<double> padded = PaddedCapacitance(capacitance, series, parallel);
    if (!padded)
        return std::nullopt;
    return ResonantFrequencyHz(inductanceMicrohenries, *padded + selfCapacitance + stray);
}

std::optional<double> CoverageRatio(double capacitanceMax, double capacitanceMin, double parallel)
{
    if (!(parallel >= 0) || !std::isfinite(parallel) || !PositiveFinite(capacitanceMax) || !PositiveFinite(capacitanceMin) ||
        capacitanceMin > capacitanceMax)
        return std::nullopt;
    return FiniteValue(std::sqrt((capacitanceMax + parallel) / (capacitanceMin + parallel)));
}

std::optional<double> LargestParallelCapacitance(double capacitanceMax, double capacitanceMin, double ratio)
{
    if (!PositiveFinite(capacitanceMax) || !PositiveFinite(capacitanceMin) || !(ratio > 1) || !std::isfinite(ratio))
        return std::nullopt;
    const double r2 = ratio * ratio;
    return FiniteValue((capacitanceMax - r2 * capacitanceMin) / (r2 - 1));
}

std::optional<InductanceWindow> InductanceWindowFor(double lowestHz, double highestHz, double capacitanceMax,
                                                    double capacitanceMin, double parallel)
{
    if (!(parallel >= 0) || !std::isfinite(parallel) || !(lowestHz < highestHz))
        return std::nullopt;
    const std::optional<double> atLowest = InductanceForResonance(lowestHz, capacitanceMax + parallel);
    const std::optional<double> atHighest = InductanceForResonance(highestHz, capacitanceMin + parallel);
    if (!atLowest || !atHighest)
        return std::nullopt;
    return InductanceWindow{*atLowest, *atHighest};
}

}  // namespace coilab

#pragma once
// The tuned circuit beyond the main window's formula: the coil's own
// capacitance and the circuit's strays in parallel with the tuning capacitor,
// what the terminals see, and which band a capacitor can cover at all.
// Inductances in uH, capacitances in pF, frequencies in Hz; nothing where a
// figure cannot be computed.

#include <optional>

namespace coilab {

// The resonance of L and C in henries and farads, 1 / (sqrt(L C) 2 pi), with 2 pi
// scaled to the unit wanted: 2 pi gives hertz, 2 pi x 1000 kilohertz.
double Resonance(double henries, double farads, double twoPiScaled);
// (2 pi f)^2 as 4 pi^2 f f: at f, L resonates with 1 / (this L) and C with 1 / (this C).
double AngularSquared(double frequencyHz);

// 1 / (2 pi sqrt(L C)).
std::optional<double> ResonantFrequencyHz(double inductanceMicrohenries, double capacitancePicofarads);

// The inductance that resonates with C at f, and the capacitance that resonates with L at f.
std::optional<double> InductanceForResonance(double frequencyHz, double capacitancePicofarads);
std::optional<double> CapacitanceForResonance(double frequencyHz, double inductanceMicrohenries);

// The coil seen at its terminals at f, with its self-capacitance C_s across it
// (Knight 2016): x = (2 pi f)^2 L C_s,
//   L_eff = L / (1 - x),  R_eff = R / (1 - x)^2,  Q_eff = Q (1 - x)   (Q >> 1).
// Nothing at or above the resonance of L with C_s (x >= 1).
struct TerminalFigures {
    double inductanceMicrohenries;
    double resistance;
    double quality;
};
std::optional<TerminalFigures> AtTerminals(double frequencyHz, double inductanceMicrohenries, double resistance,
                                           double selfCapacitancePicofarads);

// The capacitance across the coil from a tuning capacitor C with the two fixed
// capacitors of a bandspread (padders): C_ser in series with C and C_par across
// the pair, C' = C C_ser / (C + C_ser) + C_par. Series capacitances add as
// reciprocals, parallel ones add (F. E. Terman, "Radio Engineers' Handbook",
// 1943: capacitances in series and in parallel). No C_ser is C itself
// (wired direct), no C_par none across. Nothing when C is not positive, C_ser
// not positive or C_par negative, or either not finite.
std::optional<double> PaddedCapacitance(double capacitance, std::optional<double> series,
                                        std::optional<double> parallel);

// The frequency a coil of L (uH) tunes to with a tuning capacitor C, the
// bandspread's fixed capacitors (PaddedCapacitance), its own capacitance C_s
// and the stray across it: 1 / (2 pi sqrt(L (C' + C_s + C_stray))). Nothing
// when a capacitance is no capacitance (PaddedCapacitance), C_s or the stray
// negative or not finite.
std::optional<double> TunedFrequencyHz(double inductanceMicrohenries, double capacitance, std::optional<double> series,
                                       std::optional<double> parallel, double selfCapacitance, double stray);

// The ratio of frequencies a capacitor from C_min to C_max covers with C_x in
// parallel, whatever the coil: sqrt((C_max + C_x) / (C_min + C_x)).
std::optional<double> CoverageRatio(double capacitanceMax, double capacitanceMin, double parallel);

// The largest total parallel capacitance with which the capacitor still covers
// a frequency ratio r: (C_max - r^2 C_min) / (r^2 - 1). Negative when even
// none is too much (the capacitor's own ratio falls short).
std::optional<double> LargestParallelCapacitance(double capacitanceMax, double capacitanceMin, double ratio);

// The inductances that tune a band from its lowest to its highest frequency:
// at least `lowest` (which reaches the lowest frequency with C_max + C_x), at
// most `highest` (which reaches the highest with C_min + C_x). The band can be
// covered when lowest <= highest.
struct InductanceWindow {
    double lowest;
    double highest;
    bool Covers() const { return lowest <= highest; }
};
std::optional<InductanceWindow> InductanceWindowFor(double lowestHz, double highestHz, double capacitanceMax,
                                                    double capacitanceMin, double parallel);

}  // namespace coilab

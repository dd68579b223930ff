#pragma once
// Bandspread: a narrow band across the whole dial of a tuning capacitor, by a
// fixed capacitor in series with it and another across the pair. Inductances
// in uH, capacitances in pF, frequencies in kHz.

#include <optional>

namespace coilab {

// The preferred values fixed capacitors are sold in (IEC 60063).
enum class PreferredSeries { E12, E24 };

// The preferred value nearest a positive value (nearest on a logarithmic
// scale, as the series are spaced), or nothing for one that is not positive.
std::optional<double> NearestPreferred(double value, PreferredSeries series);

struct Bandspread {
    double series = 0;    // C_ser, pF, in series with the tuning capacitor
    double parallel = 0;  // C_par, pF, across the pair; negative: the coil's inductance is too large
    bool parallelNegative = false;
    // the same rounded to the preferred series, and the band they really tune
    // (nothing when the rounded parallel capacitor would be negative or absent)
    double roundedSeries = 0;
    std::optional<double> roundedParallel;
    double tunedLowestKhz = 0;   // at C_max
    double tunedHighestKhz = 0;  // at C_min
};

// For a band from `lowestKhz` to `highestKhz`, a coil of `inductance`, a
// capacitor from `capacitanceMin` to `capacitanceMax` and `otherParallel` (the
// coil's own capacitance and the strays) across the circuit. Nothing when the
// figures cannot be used, or when the band needs the capacitor's whole swing
// or more (no series capacitor narrows it then).
std::optional<Bandspread> SpreadBand(double lowestKhz, double highestKhz, double inductance, double capacitanceMin,
                                     double capacitanceMax, double otherParallel, PreferredSeries series);

// The share of the capacitor's swing a band uses at most, (r^2 - 1) (C_max +
// C_x) / r^2 / (C_max - C_min) with r the band's ratio: the coil that tunes the
// band's bottom at C_max uses the most of it.
std::optional<double> DialShare(double lowestKhz, double highestKhz, double capacitanceMin, double capacitanceMax,
                                double otherParallel);

// Below this share the design offers to spread the band over the dial.
inline constexpr double kSpreadBelowShare = 0.25;

}  // namespace coilab

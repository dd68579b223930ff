#include "self_resonance.h"

#include "constants.h"
#include "finite_value.h"
#include "physics/elliptic_bessel.h"

#include <cmath>

namespace coilab {

using namespace constants;

namespace {

// Medhurst's measurements span l/D from 0.1 to 50.
constexpr double kMedhurstShortest = 0.1;
constexpr double kMedhurstLongest = 50;

double LengthOverDiameter(const Winding& w) { return w.Length() / (2 * w.MeanRadius()); }

bool UsablePermittivity(double e) { return e >= 1 && std::isfinite(e); }

// I_n(x) K_n(x) for n = 0 and 1. Far out the functions themselves overflow
// and underflow, so their product is taken from its asymptotic series
// 1/(2x) [1 - (mu - 1)/(8 x^2) + 3 (mu - 1)(mu - 9)/(128 x^4)], mu = 4 n^2
// (Abramowitz and Stegun 9.7.1 and 9.7.2), within 1e-10 from x = 50.
struct BesselProducts {
    double i0k0;
    double i1k1;
};
BesselProducts Products(double x)
{
    if (x > 50) {
        const double x2 = x * x;
        return {(1 + 1 / (8 * x2) + 27 / (128 * x2 * x2)) / (2 * x), (1 - 3 / (8 * x2) - 45 / (128 * x2 * x2)) / (2 * x)};
    }
    const ModifiedBessel b = ModifiedBesselFunctions(x);
    return {b.i0 * b.k0, b.i1 * b.k1};
}

// Ollendorff's function sqrt(I0 K0 / (I1 K1)): the sheath helix's velocity
// factor relative to that of a straight wire in the same medium.
double Ollendorff(const BesselProducts& p) { return std::sqrt(p.i0k0 / p.i1k1); }

}  // namespace

// Knight, D. W. (2016), "The self-resonance and self-capacitance of solenoid
// coils", sec. 5 (empirically corrected formula):
//   C = (4 eps0 l / pi) [1 + kc (1 + ei/ex) / 2] / cos^2(psi),
//   kc = 0.717439 (D/l) + 0.933048 (D/l)^1.5 + 0.106 (D/l)^2,  tan(psi) = p / (pi D),
// with D the mean diameter, l the winding length, ei the former's and ex the
// outer permittivity (1 for a coil in air). Compared with Medhurst's data over
// l/D 0.1 to 50.
std::optional<double> SelfCapacitanceKnight(const Winding& w, double formerPermittivity)
{
    if (!w.IsValid() || !UsablePermittivity(formerPermittivity))
        return std::nullopt;
    const double diameter = 2 * w.MeanRadius() / 1000;
    const double length = w.Length() / 1000;
    const double x = diameter / length;
    const double kc = 0.717439 * x + 0.933048 * std::pow(x, 1.5) + 0.106 * x * x;
    const double tanPsi = (w.Pitch() / 1000) / (kPi * diameter);
    const double cos2Psi = 1 / (1 + tanPsi * tanPsi);
    const double farads = 4 * kEpsilon0 * length / kPi * (1 + kc * (1 + formerPermittivity) / 2) / cos2Psi;
    return FiniteValue(farads * kPico);
}

HelixShape ShapeOf(const Winding& w)
{
    const double d = 2 * w.MeanRadius() / 1000;
    const double p = w.Pitch() / 1000;
    return {d, w.Length() / 1000, w.turns * std::hypot(kPi * d, p)};
}

// Knight (2016), sec. 11-12, with his calculation routines of 2016-03/04
// ("nominal helical velocity factor for a free coil at its first SRF"). The
// coil is a helical transmission line resonating where the wire is about half
// a wave long; the sheath helix gives the wave's speed, and the capacitance of
// the ends to each other and to the surroundings slows it:
//   x = pi D / (2 l) + 0.117 exp(-22 exp(-0.75 l/D))        long-coil correction
//   eps_rad = (ex/2) (1 + kL + (ei/ex)(1 - kL)),  v0 = 1/sqrt(eps_rad), kL Nagaoka's
//   v_h = v0 sqrt(I0 K0 / (I1 K1)) at x                    (Ollendorff)
//   C_ff = 2 eps0 eps_rad / (1 + ln(1 + l/D)),  C_af = eps0 (ei + ex) / acosh(1.015 + (l/D)^2)   pF/m
//   R0 tan(psi) = v0 59.9584916 sqrt(2 I0 K0 I1 K1)        ohm
//   a = pi / (2 v_h),  b = 1e6 (l/D) / (299.792458 pi (C_ff + C_af) R0 tan(psi))
//   a VF = arctan(b / VF)                                   end correction
//   SRF = VF c / (2 l_w)
// The plain sheath helix is v_h c / (2 l_w) with x = pi D / (2 l). Against
// Pettit's measured coils (published by Knight) the corrected value is within
// 2 % for l/D 4.3 and 8.7, where the plain one reads 21 % high.
std::optional<SelfResonance> KnightSelfResonance(const HelixShape& shape, double inner, double outer)
{
    const double d = shape.meanDiameter;
    const double l = shape.length;
    if (!(d > 0) || !(l > 0) || !(shape.conductorLength > 0) || !std::isfinite(d) || !std::isfinite(l) ||
        !std::isfinite(shape.conductorLength) || !UsablePermittivity(inner) || !UsablePermittivity(outer))
        return std::nullopt;
    const double ratio = l / d;
    const std::optional<double> kL = NagaokaCoefficient(d / l);
    if (!kL)
        return std::nullopt;
    const double epsRad = outer / 2 * (1 + *kL + inner / outer * (1 - *kL));
    const double v0 = 1 / std::sqrt(epsRad);

    const BesselProducts sheath = Products(kPi * d / (2 * l));
    const BesselProducts corrected = Products(kPi * d / (2 * l) + 0.117 * std::exp(-22 * std::exp(-0.75 * ratio)));
    const double vh = v0 * Ollendorff(corrected);

    const double epsilon0 = kEpsilon0 * kPico;  // pF/m
    const double cff = 2 * epsilon0 * epsRad / (1 + std::log1p(ratio));
    const double caf = epsilon0 * (inner + outer) / std::acosh(1.015 + ratio * ratio);
    const double r0TanPsi = v0 * 59.9584916 * std::sqrt(2 * corrected.i0k0 * corrected.i1k1);
    const double a = kPi / (2 * vh);
    const double b = 1e6 * ratio / (299.792458 * kPi * (cff + caf) * r0TanPsi);

    // a VF - arctan(b / VF) rises with VF from -pi/2 and is positive from VF = vh: one root between.
    double lo = 0;
    double hi = vh;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (a * mid < std::atan(b / mid) ? lo : hi) = mid;
    }
    SelfResonance s;
    s.velocityFactor = (lo + hi) / 2;
    s.frequencyHz = s.velocityFactor * kLightSpeed / (2 * shape.conductorLength);
    s.sheathVelocityFactor = v0 * Ollendorff(sheath);
    s.sheathFrequencyHz = s.sheathVelocityFactor * kLightSpeed / (2 * shape.conductorLength);
    if (!std::isfinite(s.frequencyHz) || !std::isfinite(s.sheathFrequencyHz) || !(s.frequencyHz > 0))
        return std::nullopt;
    return s;
}

std::optional<double> SelfResonantFrequency(const Winding& w, double formerPermittivity)
{
    if (!w.IsValid())
        return std::nullopt;
    const std::optional<SelfResonance> s = KnightSelfResonance(ShapeOf(w), formerPermittivity);
    if (!s)
        return std::nullopt;
    return s->frequencyHz;
}

bool InMedhurstRange(const Winding& w)
{
    const double ratio = LengthOverDiameter(w);
    return ratio >= kMedhurstShortest && ratio <= kMedhurstLongest;
}

}  // namespace coilab

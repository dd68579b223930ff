#include "wire_loss.h"

#include "constants.h"
#include "finite_value.h"
#include "proximity.h"

#include <cmath>
#include <complex>

namespace coilab {

using namespace constants;

// delta = sqrt(rho / (pi f mu0)) with annealed copper at 20 C, 1/58 ohm mm2/m
// (e.g. Terman, F. E. (1943), "Radio Engineers' Handbook", sec. 2).
std::optional<double> SkinDepth(double frequencyHz)
{
    if (!(frequencyHz > 0) || !std::isfinite(frequencyHz))
        return std::nullopt;
    return FiniteValue(std::sqrt(kAnnealedCopperResistivitySI / (kPi * frequencyHz * kMu0)) * 1000);
}

std::optional<double> DcResistance(const Winding& w)
{
    if (!w.IsValid())
        return std::nullopt;
    const CoilFigures f = ComputeCoilFigures(w.turns, w.wireDiameter, w.coilDiameter, w.spacing);
    return FiniteValue(f.wireLength * kAnnealedCopperResistivity / f.section);
}

// The exact solution for a round wire: Z / Rdc = (z/2) J0(z) / J1(z) with
// z = (1 - j) a / delta (e.g. Ramo, Whinnery and Van Duzer (1994), "Fields and
// Waves in Communication Electronics", sec. 5.12; tabulated by Terman (1943)
// against x = d / (sqrt(2) delta)). J1/J0 comes from the backward recurrence
// r = 1 / (2n/z - r), exact for every argument; far above 50 skin depths,
// the asymptotic a/(2 delta) + 1/4 + 3 delta/(32 a), within 1e-6 there.
std::optional<double> SkinEffectRatio(double wireDiameter, double frequencyHz)
{
    const std::optional<double> delta = SkinDepth(frequencyHz);
    if (!delta || !(wireDiameter > 0) || !std::isfinite(wireDiameter))
        return std::nullopt;
    const double x = wireDiameter / 2 / *delta;  // a / delta
    if (x > 50)
        return FiniteValue(x / 2 + 0.25 + 3 / (32 * x));
    const std::complex<double> z = std::complex<double>(1, -1) * x;
    std::complex<double> r = 0;  // J_n / J_(n-1), from far above down to n = 1
    for (int n = 40 + static_cast<int>(2 * std::abs(z)); n >= 1; --n)
        r = 1.0 / (2.0 * n / z - r);
    return FiniteValue(std::real((z / 2.0) / r));
}

bool ProximityMeasured(const Winding& w)
{
    return w.turns >= kMedhurstFewestTurns;
}

bool SkinEffectDeveloped(double wireDiameter, double frequencyHz)
{
    const std::optional<double> delta = SkinDepth(frequencyHz);
    return delta && wireDiameter >= 3 * *delta;
}

// A lone turn has no neighbours to crowd its current: phi = 1, the isolated
// wire's own resistance, never the table's first row (5.31 when close wound).
std::optional<double> WindingProximityFactor(const Winding& w)
{
    if (!w.IsValid())
        return std::nullopt;
    if (w.turns == 1)
        return 1.0;
    return ProximityFactor(w.Length() / (2 * w.MeanRadius()), w.wireDiameter / w.Pitch());
}

// R = phi R_isolated(f), Medhurst's own definition of phi (1947), with the
// isolated wire's resistance from the exact skin effect above. His table was
// measured with the skin effect fully developed; where the wire is thinner
// than about three skin depths this overstates the loss (SkinEffectDeveloped).
// Applying phi to the AC excess alone, R_dc + phi (R_isolated - R_dc), would
// give ordinary wires about 25 % more Q at 1 MHz and overshoot Medhurst's
// measured ceiling Q = 50 D[cm] sqrt(f[MHz]); it is not done.
std::optional<double> AcResistance(const Winding& w, double frequencyHz)
{
    if (!w.IsValid())
        return std::nullopt;
    const std::optional<double> dc = DcResistance(w);
    const std::optional<double> skin = SkinEffectRatio(w.wireDiameter, frequencyHz);
    const std::optional<double> phi = WindingProximityFactor(w);
    if (!skin || !phi || !dc || !(*dc > 0))
        return std::nullopt;
    return FiniteValue(*phi * *dc * *skin);
}

std::optional<double> Quality(double frequencyHz, double inductanceMicrohenries, double resistance)
{
    if (!(frequencyHz > 0) || !(inductanceMicrohenries > 0) || !(resistance > 0))
        return std::nullopt;
    return FiniteValue(2 * kPi * frequencyHz * inductanceMicrohenries / kMicro / resistance);
}

}  // namespace coilab

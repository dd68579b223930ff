// Maxwell's mutual inductance of coaxial circles and the self-inductance of a
// circular turn of round wire, and their sum over a coil's turns.
#include "coaxial_loops.h"

#include "constants.h"
#include "elliptic_bessel.h"

#include <cmath>

namespace coilab {

using namespace constants;

namespace {

// mu0 in uH per mm
constexpr double kMu0MicrohenryPerMm = kMu0 * kMicro / 1000;

}  // namespace

// Maxwell (1873), "A Treatise on Electricity and Magnetism", vol. 2, art. 701;
// Rosa, E. B. and Grover, F. W. (1912), "Formulas and tables for the
// calculation of mutual and self-inductance", Bulletin of the Bureau of
// Standards 8, sec. 7: with R1 and R2 the greatest and least distances
// between the circles, R1^2 = (r1 + r2)^2 + z^2, R2^2 = (r1 - r2)^2 + z^2,
//   M = mu0 sqrt(r1 r2) [(2/k - k) K(k) - (2/k) E(k)],  k^2 = 4 r1 r2 / R1^2,
// taken in Maxwell's second form, through Landen's transformation
// (Grover, F. W. (1946), "Inductance Calculations", ch. 13),
//   M = 2 mu0 sqrt(r1 r2) / sqrt(k1) [K(k1) - E(k1)],  k1 = (R1 - R2) / (R1 + R2),
// whose K - E the engine gives without cancellation: the first form loses
// two digits to cancellation for every factor of ten in the distance, since
// M falls as k^3. k1 = k^2 / (1 + k')^2 and k1' = 2 sqrt(k') / (1 + k') with
// k' = R2 / R1, formed without subtracting what has been rounded.
double CoaxialMutualInductance(double r1, double r2, double z)
{
    if (!(r1 > 0) || !(r2 > 0) || !std::isfinite(z))
        return 0;
    const double far2 = (r1 + r2) * (r1 + r2) + z * z;
    const double near2 = (r1 - r2) * (r1 - r2) + z * z;
    if (!(near2 > 0) || !std::isfinite(far2))
        return 0;
    const double k2 = 4 * r1 * r2 / far2;
    const double kp = std::sqrt(near2 / far2);
    const double k1 = k2 / ((1 + kp) * (1 + kp));
    const double k1p = 2 * std::sqrt(kp) / (1 + kp);
    const CompleteElliptic e = CompleteEllipticIntegrals(k1, k1p);
    const double m = kMu0MicrohenryPerMm * std::sqrt(r1 * r2) * 2 / std::sqrt(k1) * e.difference;
    return std::isfinite(m) ? m : 0;
}

// Rosa & Grover (1912), sec. 12, the circle of round wire, to the first order
// in rho / R:
//   L = mu0 R (ln(8R/rho) - 7/4)  with the current spread uniformly over the section,
//   L = mu0 R (ln(8R/rho) - 2)    with the current on its surface.
double TurnSelfInductance(double radius, double wireRadius, TurnCurrent current)
{
    if (!(wireRadius > 0) || !(radius > wireRadius) || !std::isfinite(radius))
        return 0;
    const double constant = current == TurnCurrent::Spread ? 1.75 : 2.0;
    return kMu0MicrohenryPerMm * radius * (std::log(8 * radius / wireRadius) - constant);
}

double CoaxialTurnsInductance(std::span<const CoaxialTurn> turns, double wireRadius, TurnCurrent current)
{
    double sum = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        sum += TurnSelfInductance(turns[i].radius, wireRadius, current);
        for (std::size_t j = i + 1; j < turns.size(); ++j)
            sum += 2 * CoaxialMutualInductance(turns[i].radius, turns[j].radius, turns[i].z - turns[j].z);
    }
    return sum;
}

}  // namespace coilab

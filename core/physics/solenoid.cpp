#include "solenoid.h"

#include "physics/elliptic_bessel.h"
#include "constants.h"
#include "finite_value.h"

#include <cmath>
#include <utility>
#include <vector>

namespace coilab {

using namespace constants;

namespace {

// ln(m p / g_m) for two coaxial strips one pitch wide, m pitches apart, g_m
// their geometric mean distance (Grover 1946, ch. 3); independent of p.
double StripLogRatio(std::int64_t m)
{
    if (m == 1)
        return 1.5 - 2 * std::log(2.0);
    // sum of 1 / (n (2n+1) (2n+2) m^2n), n >= 1: the closed form cancels badly for large m
    const double x = 1.0 / (static_cast<double>(m) * static_cast<double>(m));
    double term = x;
    double sum = 0;
    for (int n = 1; n < 60 && term > 1e-20; ++n) {
        sum += term / (n * (2.0 * n + 1) * (2.0 * n + 2));
        term *= x;
    }
    return sum;
}

}  // namespace

// Nagaoka, H. (1909), "The inductance coefficients of solenoids", J. College
// of Science, Tokyo, 27(6); in complete elliptic integrals as written by
// Knight, D. W. (2008), "Inductors and transformers", sec. 3-6: with k = D / sqrt(D^2 + l^2)
// and k' = l / sqrt(D^2 + l^2),
//   K = 4 / (3 pi k') [ (k'^2 / k^2) (K(k) - E(k)) + E(k) - k ].
// Exact for a thin uniform current sheet of any shape; checked against
// Grover (1946) Table 36.
std::optional<double> NagaokaCoefficient(double diameterOverLength)
{
    const double x = diameterOverLength;
    if (!(x > 0) || !std::isfinite(x))
        return std::nullopt;
    const double hyp = std::hypot(x, 1.0);
    const double k = x / hyp;
    const double kp = 1.0 / hyp;  // from l, not sqrt(1 - k^2): short coils keep their digits
    const CompleteElliptic integrals = CompleteEllipticIntegrals(k, kp);
    return FiniteValue(4.0 / (3.0 * kPi * kp) * ((kp * kp) / (k * k) * integrals.difference + integrals.second - k));
}

namespace {

// A current sheet of radius r (m), length l (m) and N turns, in H.
std::optional<double> SheetHenries(double r, double l, double turns)
{
    const std::optional<double> k = NagaokaCoefficient(2 * r / l);
    if (!k)
        return std::nullopt;
    return FiniteValue(kMu0 * kPi * r * r * turns * turns * *k / l);
}

}  // namespace

std::optional<double> CurrentSheetInductance(const Winding& w)
{
    if (!w.IsValid())
        return std::nullopt;
    const std::optional<double> henries = SheetHenries(w.MeanRadius() / 1000, w.Length() / 1000, w.turns);
    if (!henries)
        return std::nullopt;
    return FiniteValue(*henries * kMicro);
}

// Rosa, E. B. (1906), "Calculation of the self-inductance of single-layer
// coils", Bull. Bureau of Standards 2, pp. 161-187; written as in Knight
// (2008, sec. 3-7a): the difference between
// a strip one pitch wide and a round wire of diameter d, A = 5/4 - ln(2p/d).
// Valid for touching or spaced turns, d <= p.
std::optional<double> RosaSelfCorrection(double wireDiameter, double pitch)
{
    if (!(wireDiameter > 0) || !(pitch >= wireDiameter) || !std::isfinite(pitch))
        return std::nullopt;
    return FiniteValue(1.25 - std::log(2 * pitch / wireDiameter));
}

namespace {

// Below this many turns B is the exact sum; from it the closed form.
constexpr std::int32_t kExactTurns = 1000;

// The running sums S1(N) of g_m and S2(N) of m g_m over m < N, g_m = ln(m p / g_m),
// for every N below kExactTurns, so that each exact B costs the same.
struct RunningSums {
    double plain;
    double weighted;
};
const std::vector<RunningSums>& ExactSums()
{
    static const std::vector<RunningSums> sums = [] {
        std::vector<RunningSums> s(kExactTurns);
        RunningSums running{0, 0};
        for (std::int32_t n = 1; n < kExactTurns; ++n) {
            s[static_cast<std::size_t>(n)] = running;
            const double g = StripLogRatio(n);
            running.plain += g;
            running.weighted += n * g;
        }
        return s;
    }();
    return sums;
}

}  // namespace

// Rosa (1906); Grover, F. W. (1946), "Inductance Calculations", Table 39
// (there called H): the mutual-inductance
// correction of N round turns, B = (2/N) sum_{m=1}^{N-1} (N - m) ln(m p / g_m),
// exact below 1000 turns (as (2/N)(N S1 - S2) from running sums, the same
// for every N); above, the closed form of the same sum in
// Knight, D. W. (2010), "Rosa's mutual inductance correction" (within 1.3e-8):
//   B = ln(2 pi) - 3/2 - ln N / (6N) - 0.33084236 / N - 1 / (120 N^3)
//       + 1 / (504 N^5) - 0.0011923 / N^7 + 0.0005068 / N^9.
std::optional<double> RosaMutualCorrection(std::int32_t turns)
{
    if (turns <= 0)
        return std::nullopt;
    const double n = turns;
    if (turns >= kExactTurns)
        return std::log(2 * kPi) - 1.5 - std::log(n) / (6 * n) - 0.33084236 / n - 1 / (120 * std::pow(n, 3)) +
               1 / (504 * std::pow(n, 5)) - 0.0011923 / std::pow(n, 7) + 0.0005068 / std::pow(n, 9);
    const RunningSums& s = ExactSums()[static_cast<std::size_t>(turns)];
    return 2 * (n * s.plain - s.weighted) / n;
}

// Rosa (1906), in SI as in Knight (2008, sec. 3-7): L = Ls - mu0 r N (A + B),
// where Ls is the current sheet N pitches long (each turn's current spread over
// its pitch) and r the mean radius. For low frequencies (uniform current in
// the wire).
std::optional<double> RoundWireInductance(const Winding& w)
{
    if (!w.IsValid())
        return std::nullopt;
    const std::optional<double> a = RosaSelfCorrection(w.wireDiameter, w.Pitch());
    const std::optional<double> b = RosaMutualCorrection(w.turns);
    const double r = w.MeanRadius() / 1000;
    const std::optional<double> sheet = SheetHenries(r, w.turns * w.Pitch() / 1000, w.turns);
    if (!a || !b || !sheet)
        return std::nullopt;
    return FiniteValue((*sheet - kMu0 * r * w.turns * (*a + *b)) * kMicro);
}

// Wheeler, H. A. (1928), "Simple inductance formulas for radio coils", Proc.
// IRE 16(10), p. 1398: L = r^2 N^2 / (9r + 10l) uH with r and l in inches.
double WheelerFormula(double turns, double meanRadius, double length)
{
    return turns * turns * meanRadius * meanRadius / (length * 10 + meanRadius * 9) / kMmPerInch;
}

std::optional<double> WheelerInductance(const Winding& w)
{
    if (!w.IsValid())
        return std::nullopt;
    return FiniteValue(WheelerFormula(w.turns, w.MeanRadius(), w.Length()));
}

std::optional<double> WheelerError(const Winding& w)
{
    const std::optional<double> wheeler = WheelerInductance(w);
    const std::optional<double> sheet = CurrentSheetInductance(w);
    if (!wheeler || !sheet || !(*sheet > 0))
        return std::nullopt;
    return FiniteValue((*wheeler - *sheet) / *sheet * 100);
}

}  // namespace coilab

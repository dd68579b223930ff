#include "bandspread.h"

#include "constants.h"
#include "finite_value.h"
#include "physics/tuned_circuit.h"

#include <array>
#include <cmath>

namespace coilab {

using namespace constants;

namespace {

// IEC 60063 preferred numbers, one decade.
constexpr std::array<double, 12> kE12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
constexpr std::array<double, 24> kE24{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                      3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};

template <std::size_t n>
double Nearest(const std::array<double, n>& decade, double value)
{
    const double scale = std::pow(10.0, std::floor(std::log10(value)));
    const double mantissa = value / scale;
    double best = decade.front();
    for (double candidate : decade)
        if (std::abs(std::log(candidate / mantissa)) < std::abs(std::log(best / mantissa)))
            best = candidate;
    if (std::abs(std::log(10 / mantissa)) < std::abs(std::log(best / mantissa)))
        best = 10;  // 9.5 in E12 rounds up to the next decade's 1.0
    return best * scale;
}

// S(x) = x C_ser / (x + C_ser): the tuning capacitor at x with C_ser in series.
double InSeries(double x, double series) { return x * series / (x + series); }

double Khz(double inductance, double capacitance)
{
    return ResonantFrequencyHz(inductance, capacitance).value_or(0) / kKilo;
}

}  // namespace

std::optional<double> NearestPreferred(double value, PreferredSeries series)
{
    if (!PositiveFinite(value))
        return std::nullopt;
    return series == PreferredSeries::E12 ? Nearest(kE12, value) : Nearest(kE24, value);
}

// The classical bandspread network, a fixed capacitor in series with the
// tuning capacitor C_v and another across the pair, solved exactly: with C(C_v) =
// C_par + C_x + S(C_v), the band's ends need C_A = 1 / ((2 pi f_lo)^2 L) at
// C_max = b and C_B = 1 / ((2 pi f_hi)^2 L) at C_min = a. Their difference
// D = C_A - C_B = S(b) - S(a) fixes C_ser alone, the positive root of
//   (b - a - D) C_ser^2 - D (a + b) C_ser - D a b = 0,
//   C_ser = [D (a + b) + sqrt(D^2 (a + b)^2 + 4 (b - a - D) D a b)] / (2 (b - a - D)),
// and then C_par = C_B - C_x - S(a), negative when L is too large.
std::optional<Bandspread> SpreadBand(double lowestKhz, double highestKhz, double inductance, double capacitanceMin,
                                     double capacitanceMax, double otherParallel, PreferredSeries series)
{
    const double a = capacitanceMin;
    const double b = capacitanceMax;
    if (!PositiveFinite(lowestKhz) || !(highestKhz > lowestKhz) || !std::isfinite(highestKhz) ||
        !PositiveFinite(inductance) || !PositiveFinite(a) || !(b > a) || !std::isfinite(b) || !(otherParallel >= 0) ||
        !std::isfinite(otherParallel))
        return std::nullopt;
    const std::optional<double> cA = CapacitanceForResonance(lowestKhz * kKilo, inductance);
    const std::optional<double> cB = CapacitanceForResonance(highestKhz * kKilo, inductance);
    if (!cA || !cB)
        return std::nullopt;
    const double d = *cA - *cB;
    if (!(d > 0) || !(d < b - a))
        return std::nullopt;
    Bandspread s;
    s.series = (d * (a + b) + std::sqrt(d * d * (a + b) * (a + b) + 4 * (b - a - d) * d * a * b)) / (2 * (b - a - d));
    s.parallel = *cB - otherParallel - InSeries(a, s.series);
    s.parallelNegative = s.parallel < 0;
    s.roundedSeries = NearestPreferred(s.series, series).value_or(s.series);
    if (!s.parallelNegative)
        s.roundedParallel = NearestPreferred(s.parallel, series);
    const double fixed = s.roundedParallel.value_or(0) + otherParallel;
    s.tunedLowestKhz = Khz(inductance, fixed + InSeries(b, s.roundedSeries));
    s.tunedHighestKhz = Khz(inductance, fixed + InSeries(a, s.roundedSeries));
    return s;
}

std::optional<double> DialShare(double lowestKhz, double highestKhz, double capacitanceMin, double capacitanceMax,
                                double otherParallel)
{
    if (!PositiveFinite(lowestKhz) || !(highestKhz > lowestKhz) || !std::isfinite(highestKhz) ||
        !PositiveFinite(capacitanceMin) || !(capacitanceMax > capacitanceMin) || !std::isfinite(capacitanceMax) ||
        !(otherParallel >= 0) || !std::isfinite(otherParallel))
        return std::nullopt;
    const double r2 = (highestKhz / lowestKhz) * (highestKhz / lowestKhz);
    return FiniteValue((r2 - 1) * (capacitanceMax + otherParallel) / r2 / (capacitanceMax - capacitanceMin));
}

}  // namespace coilab

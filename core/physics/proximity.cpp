#include "proximity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace coilab {

namespace {

// Medhurst, R. G. (1947), "H.F. resistance and self-capacitance of
// single-layer solenoids", Wireless Engineer 24, Table VIII (part 2, p. 88):
// phi measured near 1 MHz on coils of about 30 to 50 turns. Rows l/D (the last
// an endless coil), columns d/p from 1.0 down to 0.1. The cell l/D 0, d/p 0.4
// (1.20) breaks its column's trend in the printed table and is kept as printed;
// l/D 10, d/p 0.7 is 2.37, which continues its column (one public copy has 2.27).
constexpr std::array<double, 11> kRows{0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10};  // then infinity
constexpr std::size_t kColumns = 10;                                              // d/p = 1.0, 0.9, ... 0.1
constexpr double kTable[12][kColumns] = {
    {5.31, 3.73, 2.74, 2.12, 1.74, 1.44, 1.20, 1.16, 1.07, 1.02},
    {5.45, 3.84, 2.83, 2.20, 1.77, 1.48, 1.29, 1.19, 1.08, 1.02},
    {5.65, 3.99, 2.97, 2.28, 1.83, 1.54, 1.33, 1.21, 1.08, 1.03},
    {5.80, 4.11, 3.10, 2.38, 1.89, 1.60, 1.38, 1.22, 1.10, 1.03},
    {5.80, 4.17, 3.20, 2.44, 1.92, 1.64, 1.42, 1.23, 1.10, 1.03},
    {5.55, 4.10, 3.17, 2.47, 1.94, 1.67, 1.45, 1.24, 1.10, 1.03},
    {4.10, 3.36, 2.74, 2.32, 1.98, 1.74, 1.50, 1.28, 1.13, 1.04},
    {3.54, 3.05, 2.60, 2.27, 2.01, 1.78, 1.54, 1.32, 1.15, 1.04},
    {3.31, 2.92, 2.60, 2.29, 2.03, 1.80, 1.56, 1.34, 1.16, 1.04},
    {3.20, 2.90, 2.62, 2.34, 2.08, 1.81, 1.57, 1.34, 1.165, 1.04},
    {3.23, 2.93, 2.65, 2.37, 2.10, 1.83, 1.58, 1.35, 1.17, 1.04},
    {3.41, 3.11, 2.815, 2.51, 2.22, 1.93, 1.65, 1.395, 1.19, 1.05},  // l/D endless
};
constexpr std::size_t kEndless = 11;

// One row at d/p in [0.1, 1], linear between the columns.
double RowAt(std::size_t row, double wireOverPitch)
{
    const double position = (1.0 - wireOverPitch) * 10;  // 0 at d/p 1, 9 at d/p 0.1
    const std::size_t left = std::min<std::size_t>(static_cast<std::size_t>(position), kColumns - 2);
    const double t = position - static_cast<double>(left);
    return kTable[row][left] + t * (kTable[row][left + 1] - kTable[row][left]);
}

// phi at d/p in [0.1, 1]: bilinear on the printed grid; above l/D 10 between
// the rows 10 and endless, with weight 1 - 10/(l/D) on the endless one.
double TableAt(double lengthOverDiameter, double wireOverPitch)
{
    if (lengthOverDiameter >= kRows.back()) {
        const double t = 1 - kRows.back() / lengthOverDiameter;
        const double near = RowAt(kRows.size() - 1, wireOverPitch);
        return near + t * (RowAt(kEndless, wireOverPitch) - near);
    }
    std::size_t upper = 1;
    while (kRows[upper] < lengthOverDiameter)
        ++upper;
    const double t = (lengthOverDiameter - kRows[upper - 1]) / (kRows[upper] - kRows[upper - 1]);
    const double below = RowAt(upper - 1, wireOverPitch);
    return below + t * (RowAt(upper, wireOverPitch) - below);
}

}  // namespace

// Below d/p 0.1 the excess over 1 falls as (d/p)^2, towards a lone wire's 1:
// phi = 1 + (phi(0.1) - 1) (10 d/p)^2.
std::optional<double> ProximityFactor(double lengthOverDiameter, double wireOverPitch)
{
    if (!(lengthOverDiameter >= 0) || !(wireOverPitch > 0) || !(wireOverPitch <= 1) || std::isinf(lengthOverDiameter))
        return std::nullopt;
    if (wireOverPitch >= 0.1)
        return TableAt(lengthOverDiameter, wireOverPitch);
    const double scale = 10 * wireOverPitch;
    return 1 + (TableAt(lengthOverDiameter, 0.1) - 1) * scale * scale;
}

}  // namespace coilab

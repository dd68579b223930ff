#include "wire_gauges.h"

#include "constants.h"
#include "numbers/number_text.h"

#include <array>
#include <cmath>

namespace coilab {

namespace {

// Imperial Standard Wire Gauge (BS 3737:1964), in inches, from 7/0 (number -6) to 50.
constexpr int kSwgFirst = -6;
constexpr std::array<double, 57> kSwgInches{
    0.500,  0.464,  0.432,  0.400,  0.372,  0.348,  0.324,                                  // 7/0 .. 0
    0.300,  0.276,  0.252,  0.232,  0.212,  0.192,  0.176,  0.160,  0.144,  0.128,          // 1 .. 10
    0.116,  0.104,  0.092,  0.080,  0.072,  0.064,  0.056,  0.048,  0.040,  0.036,          // 11 .. 20
    0.032,  0.028,  0.024,  0.022,  0.020,  0.018,  0.0164, 0.0148, 0.0136, 0.0124,         // 21 .. 30
    0.0116, 0.0108, 0.0100, 0.0092, 0.0084, 0.0076, 0.0068, 0.0060, 0.0052, 0.0048,         // 31 .. 40
    0.0044, 0.0040, 0.0036, 0.0032, 0.0028, 0.0024, 0.0020, 0.0016, 0.0012, 0.0010,         // 41 .. 50
};

// IEC 60317 enamelled round copper wire, largest overall diameter of grades 1
// and 2 against the bare diameter, mm (manufacturers' data).
struct IecRow {
    double bare;
    double grade1;
    double grade2;
};
constexpr std::array<IecRow, 9> kIec{{
    {0.100, 0.117, 0.125},
    {0.200, 0.226, 0.239},
    {0.250, 0.281, 0.297},
    {0.300, 0.334, 0.352},
    {0.400, 0.439, 0.459},
    {0.500, 0.544, 0.566},
    {0.800, 0.855, 0.884},
    {1.000, 1.062, 1.094},
    {2.000, 2.074, 2.112},
}};

// SWG sizes whose own largest overall diameters are published, grades 1 and 2.
struct GaugeRow {
    int number;
    double grade1;
    double grade2;
};
constexpr std::array<GaugeRow, 6> kSwgEnamel{{
    {20, 0.976, 1.008}, {22, 0.766, 0.795}, {24, 0.605, 0.629}, {26, 0.501, 0.523}, {28, 0.417, 0.435}, {30, 0.349, 0.367},
}};

double Allowance(const IecRow& row, Enamel enamel)
{
    return (enamel == Enamel::Grade1 ? row.grade1 : row.grade2) - row.bare;
}

// The IEC allowance at any bare diameter: linear between the listed sizes; the
// same share of the diameter as the nearest listed size beyond them.
double IecOverall(double bare, Enamel enamel)
{
    if (bare <= kIec.front().bare)
        return bare * (1 + Allowance(kIec.front(), enamel) / kIec.front().bare);
    if (bare >= kIec.back().bare)
        return bare * (1 + Allowance(kIec.back(), enamel) / kIec.back().bare);
    std::size_t upper = 1;
    while (kIec[upper].bare < bare)
        ++upper;
    const IecRow& a = kIec[upper - 1];
    const IecRow& b = kIec[upper];
    const double t = (bare - a.bare) / (b.bare - a.bare);
    return bare + Allowance(a, enamel) + t * (Allowance(b, enamel) - Allowance(a, enamel));
}

template <std::size_t n>
std::optional<double> Published(const std::array<GaugeRow, n>& rows, int number, Enamel enamel)
{
    for (const GaugeRow& row : rows)
        if (row.number == number)
            return enamel == Enamel::Grade1 ? row.grade1 : row.grade2;
    return std::nullopt;
}

std::string GaugeNumberText(int number, int zeroes)
{
    // the sizes above 0 are written n/0
    return zeroes > 0 ? std::to_string(zeroes) + "/0" : std::to_string(number);
}

}  // namespace

std::optional<double> AwgDiameter(int number)
{
    if (number < -3 || number > 56)
        return std::nullopt;
    return 0.127 * std::pow(92.0, (36.0 - number) / 39.0);
}

std::optional<double> SwgDiameter(int number)
{
    if (number < kSwgFirst || number > 50)
        return std::nullopt;
    return kSwgInches[static_cast<std::size_t>(number - kSwgFirst)] * constants::kMmPerInch;
}

const std::vector<double>& MetricSeries()
{
    static const std::vector<double> series{0.100, 0.112, 0.125, 0.140, 0.160, 0.180, 0.200, 0.224, 0.250, 0.280,
                                            0.315, 0.355, 0.400, 0.450, 0.500, 0.560, 0.630, 0.710, 0.800, 0.900,
                                            1.000, 1.120, 1.250, 1.400, 1.600, 1.800, 2.000};
    return series;
}

std::string WireSize::Label() const
{
    switch (gauge) {
    case WireGauge::Awg:
        return "AWG " + GaugeNumberText(number, number <= 0 ? 1 - number : 0) + " (" + FormatNumber(diameter) + " mm)";
    case WireGauge::Swg:
        return "SWG " + GaugeNumberText(number, number < 0 ? 1 - number : 0) + " (" + FormatNumber(diameter) + " mm)";
    case WireGauge::Metric:
        break;
    }
    return FormatShortest(diameter) + " mm";
}

double OverallDiameter(const WireSize& wire, Enamel enamel)
{
    if (enamel == Enamel::Bare)
        return wire.diameter;
    // the largest the grade allows, for every size: NEMA's nominal builds for
    // AWG would put some sizes closer than the rest
    if (wire.gauge == WireGauge::Swg)
        if (const std::optional<double> published = Published(kSwgEnamel, wire.number, enamel))
            return *published;
    for (const IecRow& row : kIec)
        if (std::abs(row.bare - wire.diameter) < 1e-9)
            return enamel == Enamel::Grade1 ? row.grade1 : row.grade2;
    return IecOverall(wire.diameter, enamel);
}

}  // namespace coilab

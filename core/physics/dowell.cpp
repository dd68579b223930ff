// Dowell's resistance factor of a layered winding.
#include "dowell.h"

#include "constants.h"
#include "finite_value.h"
#include "wire_loss.h"

#include <cmath>

namespace coilab {

// Dowell, P. L. (1966), "Effects of eddy currents in transformer windings",
// Proc. IEE 113(8), 1387-1394: the AC over DC resistance of a portion of m
// layers, with the layer's porosity for conductors that do not fill it:
//   F = Delta [ (sinh 2D + sin 2D) / (cosh 2D - cos 2D)
//               + (2/3) (m^2 - 1) (sinh D - sin D) / (cosh D + cos D) ].
// Above D = 20 both ratios are 1 to within 1e-17 (the hyperbolic terms
// dominate), and their hyperbolic functions would overflow far above it.
std::optional<double> DowellFactorOfDelta(double delta, std::int32_t layers)
{
    if (!(delta > 0) || !std::isfinite(delta) || layers < 1)
        return std::nullopt;
    const double m = layers;
    double skin = 1;
    double proximity = 1;
    if (delta < 20) {
        skin = (std::sinh(2 * delta) + std::sin(2 * delta)) / (std::cosh(2 * delta) - std::cos(2 * delta));
        proximity = (std::sinh(delta) - std::sin(delta)) / (std::cosh(delta) + std::cos(delta));
    }
    return FiniteValue(delta * (skin + 2.0 / 3.0 * (m * m - 1) * proximity));
}

// Round wire of diameter d as Dowell takes it: the square of the
// same area, side h = d sqrt(pi) / 2, spread into a foil of porosity
// eta = h / p along the layer; Delta = (h / delta) sqrt(eta).
std::optional<double> DowellFactor(double wireDiameter, double axialPitch, std::int32_t layers, double frequencyHz)
{
    const std::optional<double> depth = SkinDepth(frequencyHz);
    if (!depth || !(wireDiameter > 0) || !(axialPitch >= wireDiameter) || !std::isfinite(axialPitch))
        return std::nullopt;
    const double h = wireDiameter * std::sqrt(constants::kPi) / 2;
    const double porosity = h / axialPitch;
    return DowellFactorOfDelta(h / *depth * std::sqrt(porosity), layers);
}

}  // namespace coilab

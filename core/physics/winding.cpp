#include "winding.h"

#include "constants.h"

#include <cmath>

namespace coilab {

using namespace constants;

double MeanRadius(double coilDiameter, double wireDiameter) { return (coilDiameter + wireDiameter) * 0.5; }

double WindingLength(std::int32_t turns, double wireDiameter, double spacing)
{
    if (turns == 0)
        return 0.0;
    const auto gaps = static_cast<double>(std::int64_t{turns} - 1);  // formed as a whole number
    return spacing * gaps + turns * wireDiameter;
}

double CentreDistance(double spacing, double wireDiameter) { return spacing + wireDiameter; }

double Winding::MeanRadius() const { return coilab::MeanRadius(coilDiameter, wireDiameter); }

double Winding::Length() const { return WindingLength(turns, wireDiameter, spacing); }

double Winding::Pitch() const { return CentreDistance(spacing, wireDiameter); }

bool Winding::IsValid() const
{
    return turns > 0 && coilDiameter > 0 && wireDiameter > 0 && Length() > 0 && std::isfinite(coilDiameter) &&
           std::isfinite(wireDiameter) && std::isfinite(spacing);
}

CoilFigures ComputeCoilFigures(std::int32_t turns, double wireDiameter, double coilDiameter, double spacing)
{
    const double n = turns;
    const double r = MeanRadius(coilDiameter, wireDiameter);
    CoilFigures f{};
    f.section = wireDiameter * (wireDiameter * kPi) * 0.25;
    f.wireLength = n * (r * kTwoPi) / 1000;
    f.resistance = f.wireLength * kCopperResistivity / f.section;
    f.length = WindingLength(turns, wireDiameter, spacing);
    f.ratio = f.length / coilDiameter;
    return f;
}

}  // namespace coilab

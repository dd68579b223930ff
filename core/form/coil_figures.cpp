#include "coil_figures.h"

#include "constants.h"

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

void WriteCoilFigures(Form& form, const CoilFigures& f)
{
    form.WriteNumber(FieldId::WireSection, f.section);
    form.WriteNumber(FieldId::WireResistance, f.resistance);
    form.WriteNumber(FieldId::WireLength, f.wireLength);
    form.WriteNumber(FieldId::CoilLength, f.length);
    form.WriteNumber(FieldId::LengthRatio, f.ratio);
}

void ClearCoilFigures(Form& form, FieldId first)
{
    for (FieldId id : {first, FieldId::WireLength, FieldId::CoilLength, FieldId::WireResistance, FieldId::WireSection,
                       FieldId::LengthRatio})
        form.Clear(id);
}

}  // namespace coilab

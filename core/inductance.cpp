#include "inductance.h"

#include "constants.h"

namespace coilab {

using namespace constants;

void CalculateInductance(Form& form)
{
    const std::int32_t n = form.ReadInteger(FieldId::Turns);
    const double d = form.ReadNumber(FieldId::WireDiameter);
    const double coil = form.ReadNumber(FieldId::CoilDiameter);
    const double s = form.ReadNumber(FieldId::TurnSpacing);

    if (n <= 0 || d <= 0 || coil <= 0) {
        for (FieldId id : {FieldId::Inductance, FieldId::WireLength, FieldId::CoilLength, FieldId::WireResistance,
                           FieldId::WireSection, FieldId::LengthRatio})
            form.Clear(id);
        return;
    }

    const double turns = n;
    const double r = (coil + d) * 0.5;
    const double length = s * static_cast<double>(n - 1) + turns * d;
    const double inductance = turns * turns * r * r / (length * 10 + r * 9) / kMmPerInch;
    const double section = d * (d * kPi) * 0.25;
    const double wireLength = turns * (r * kTwoPi) / 1000;
    const double resistance = wireLength * kCopperResistivity / section;
    const double ratio = length / coil;

    form.WriteNumber(FieldId::Inductance, inductance);
    form.WriteNumber(FieldId::WireSection, section);
    form.WriteNumber(FieldId::WireResistance, resistance);
    form.WriteNumber(FieldId::WireLength, wireLength);
    form.WriteNumber(FieldId::CoilLength, length);
    form.WriteNumber(FieldId::LengthRatio, ratio);
}

std::string GeometryWarning(const Form& form, int language)
{
    const double d = form.ReadNumber(FieldId::WireDiameter);
    const double coil = form.ReadNumber(FieldId::CoilDiameter);
    const double q = form.ReadNumber(FieldId::LengthRatio);
    const bool italian = language == 0;
    std::string text;
    if (q < 0.4 || q > 3)
        text = italian ? "La lunghezza della bobina non \xC3\xA8 compresa tra 0.4 e 3 volte il diametro del nucleo.\n"
                         "Il risultato potrebbe non essere attendibile."
                       : "The coil Width/Diameter ratio is not greater than 0.4 and lower than 3.\n"
                         "The result could not be reliable.";
    if (d > coil / 10)
        text = italian ? "Il diametro del filo non \xC3\xA8 inferiore al 10% del diametro del nucleo.\n"
                         "Il risultato potrebbe non essere attendibile."
                       : "The wire diameter is not lower than 10% of coil diameter.\n"
                         "The result could not be reliable.";
    return text;
}

}  // namespace coilab

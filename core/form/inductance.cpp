#include "inductance.h"

#include "language.h"
#include "coil_figures.h"
#include "physics/solenoid.h"
#include "text/texts.h"

namespace coilab {

void CalculateInductance(Form& form)
{
    const std::int32_t n = form.ReadInteger(FieldId::Turns);
    const double d = form.ReadNumber(FieldId::WireDiameter);
    const double coil = form.ReadNumber(FieldId::CoilDiameter);
    const double s = form.ReadNumber(FieldId::TurnSpacing);

    if (n <= 0 || d <= 0 || coil <= 0) {
        ClearCoilFigures(form, FieldId::Inductance);
        return;
    }

    const double inductance = WheelerFormula(n, MeanRadius(coil, d), WindingLength(n, d, s));
    form.WriteNumber(FieldId::Inductance, inductance);
    WriteCoilFigures(form, ComputeCoilFigures(n, d, coil, s));
}

std::string GeometryWarning(const Form& form, Language language)
{
    static constexpr LocalText kRatio{Text::form_ratio_warning};
    static constexpr LocalText kWire{Text::form_wire_warning};

    const double d = form.ReadNumber(FieldId::WireDiameter);
    const double coil = form.ReadNumber(FieldId::CoilDiameter);
    const double q = form.ReadNumber(FieldId::LengthRatio);
    std::string text;
    if (q < 0.4 || q > 3)
        text = kRatio.pick(language);
    if (d > coil / 10)
        text = kWire.pick(language);
    return text;
}

}  // namespace coilab

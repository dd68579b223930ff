#include "turns.h"

#include "coil_figures.h"
#include "constants.h"
#include "numbers/number_text.h"

#include <cmath>
#include <limits>

namespace coilab {

using namespace constants;

namespace {

void NoSolution(Form& form, Platform& platform, const std::string& text)
{
    ClearCoilFigures(form, FieldId::Turns);
    platform.ShowMessage(text, MessageIcon::Warning);
}

}  // namespace

double WidestSolvableSpacing(double coilDiameter, double wireDiameter)
{
    return 9 * MeanRadius(coilDiameter, wireDiameter) / 10;
}

void CalculateTurns(Form& form, Platform& platform)
{
    const double wanted = form.ReadNumber(FieldId::Inductance);
    const double d = form.ReadNumber(FieldId::WireDiameter);
    const double coil = form.ReadNumber(FieldId::CoilDiameter);
    const double s = form.ReadNumber(FieldId::TurnSpacing);

    if (wanted <= 0 || d <= 0 || coil <= 0) {
        ClearCoilFigures(form, FieldId::Turns);
        return;
    }

    const double r = MeanRadius(coil, d);
    const double a = r * r;
    const double b = -(wanted * 10 * (d + s) * kMmPerInch);
    const double c = kMmPerInch * wanted * (10 * s - 9 * r);

    const double discriminant = b * b - 4 * a * c;
    if (!std::isfinite(discriminant))
        return NoSolution(form, platform, "Nessuna soluzione.");
    if (discriminant < 0)
        return NoSolution(form, platform, "Nessuna soluzione. " + FormatFixed(discriminant, 6));

    const double root = std::sqrt(discriminant);
    const double n1 = (-b - root) / (2 * a);
    const double n2 = (-b + root) / (2 * a);
    if (!std::isfinite(n1) || !std::isfinite(n2))
        return NoSolution(form, platform, "Nessuna soluzione.");
    if (n1 * n2 > 0)
        return NoSolution(form, platform,
                          "Nessuna soluzione. " + FormatFixed(n1, 6) + " " + FormatFixed(n2, 6));

    const double rounded = std::floor(n2 + 0.5);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return NoSolution(form, platform, "Nessuna soluzione.");
    const std::int32_t n = static_cast<std::int32_t>(rounded);

    form.WriteInteger(FieldId::Turns, n);
    WriteCoilFigures(form, ComputeCoilFigures(n, d, coil, s));
}

}  // namespace coilab

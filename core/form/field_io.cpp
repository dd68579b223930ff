#include "field_io.h"

#include "numbers/number_text.h"

#include <cmath>

namespace coilab {

void Enter(Form& form, FieldId id, double value) { form.SetText(id, FormatShortest(value)); }

std::optional<double> FieldNumber(const Form& form, FieldId id)
{
    const std::string text = form.GetText(id);
    const Reading r = ReadNumberText(text);
    if (text.empty() || !r.whole || !std::isfinite(r.value))
        return std::nullopt;
    return r.value;
}

}  // namespace coilab

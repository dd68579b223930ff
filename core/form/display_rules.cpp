#include "display_rules.h"

namespace coilab {

bool IsLengthRatioRed(const Form& form)
{
    const double coil = form.ReadNumber(FieldId::CoilDiameter);
    const double length = form.ReadNumber(FieldId::CoilLength);
    const double ratio = length / coil;
    return !(ratio > 0.4);  // NaN compares false: red
}

}  // namespace coilab

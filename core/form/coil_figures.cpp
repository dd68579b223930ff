#include "coil_figures.h"

namespace coilab {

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

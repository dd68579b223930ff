#include "form.h"

#include "numbers/number_text.h"

namespace coilab {

double Form::ReadNumber(FieldId id) const { return ParseNumber(GetText(id)); }

std::int32_t Form::ReadInteger(FieldId id) const { return ParseInteger(GetText(id)); }

void Form::WriteNumber(FieldId id, double value) { SetText(id, FormatNumber(value)); }

void Form::WriteInteger(FieldId id, std::int32_t value) { SetText(id, FormatInteger(value)); }

void Form::NotifyChanged(FieldId id) const
{
    if (changed_ && IsEntry(id))
        changed_(id);
}

}  // namespace coilab

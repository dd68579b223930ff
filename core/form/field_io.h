#pragma once
// Numbers into and out of the main window's fields, held in a MemoryForm.

#include "form.h"

#include <optional>

namespace coilab {

// Writes the value as the text that reads back exactly, as if typed.
void Enter(Form& form, FieldId id, double value);

// The field's number, nothing when it is empty or no number (a cleared result).
std::optional<double> FieldNumber(const Form& form, FieldId id);

}  // namespace coilab

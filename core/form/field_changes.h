#pragma once

#include "form.h"

namespace coilab {

// Routes an entry field's Changed notification to the handler that keeps its
// linked fields in step (centre distance, frequency <-> wavelength). Fields
// without linked fields are ignored.
void RouteFieldChange(Form& form, FieldId changed);

}  // namespace coilab

#pragma once
// Numbers into and out of the main window's fields (form/field_io.h), under
// coilab-calc's names.

#include "form/field_io.h"

namespace coilab::cli {

using coilab::Enter;
using coilab::FieldNumber;

}  // namespace coilab::cli

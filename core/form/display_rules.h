#pragma once

#include "form.h"

namespace coilab {

// The colour rule of LengthRatio: red when CoilLength / CoilDiameter, read
// from their texts at this moment, is 0.4 or less or not a number.
bool IsLengthRatioRed(const Form& form);

}  // namespace coilab

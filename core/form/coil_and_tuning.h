#pragma once
// The run that renews everything a coil gives: its inductance and wire
// figures, then the lowest and the highest frequency of the tuning range.
// Opening a report, taking a design's row and coilab-calc's coil all run it,
// in this order, so that each tuning end reads the inductance just written.

#include "form.h"
#include "stale_results.h"

#include <array>

namespace coilab {

inline constexpr std::array<Calculation, 3> kCoilAndTuning{Calculation::Inductance, Calculation::LowestTuning,
                                                           Calculation::HighestTuning};

// Runs the calculations of kCoilAndTuning on the Form, in order.
void CalculateCoilAndTuning(Form& form);

}  // namespace coilab

#include "coil_and_tuning.h"

#include "inductance.h"
#include "tuning.h"

namespace coilab {

void CalculateCoilAndTuning(Form& form)
{
    for (Calculation c : kCoilAndTuning) {
        switch (c) {
        case Calculation::Inductance:
            CalculateInductance(form);
            break;
        case Calculation::LowestTuning:
            CalculateTuning(form, TuningGroup::Lowest);
            break;
        case Calculation::HighestTuning:
            CalculateTuning(form, TuningGroup::Highest);
            break;
        case Calculation::Turns:
            break;  // not part of the run: it needs an inductance to aim at
        }
    }
}

}  // namespace coilab

#include "field_changes.h"

#include "spacing.h"
#include "tuning.h"

namespace coilab {

void RouteFieldChange(Form& form, FieldId changed)
{
    switch (changed) {
    case FieldId::WireDiameter:
    case FieldId::TurnSpacing:
        UpdateCentreDistance(form, changed);
        break;
    case FieldId::FrequencyMin:
        FrequencyChanged(form, TuningGroup::Lowest);
        break;
    case FieldId::FrequencyMax:
        FrequencyChanged(form, TuningGroup::Highest);
        break;
    case FieldId::WavelengthMin:
        WavelengthChanged(form, TuningGroup::Lowest);
        break;
    case FieldId::WavelengthMax:
        WavelengthChanged(form, TuningGroup::Highest);
        break;
    default:
        break;
    }
}

}  // namespace coilab

#include "label_table.h"

#include "resource.h"
#include "text/texts.h"

namespace coilab::ui {

using namespace res;

const std::array<LabelRow, 27> kLabelTable{{
    {IDC_GROUP_COIL, Text::ui_group_coil},
    {IDC_GROUP_LOWEST, Text::ui_group_lowest},
    {IDC_GROUP_HIGHEST, Text::ui_group_highest},
    {IDC_LABEL_TURNS, Text::ui_label_turns},
    {IDC_LABEL_WIRE_DIAMETER, Text::ui_label_wire_diameter},
    {IDC_LABEL_COIL_DIAMETER, Text::ui_label_coil_diameter},
    {IDC_LABEL_TURN_SPACING, Text::ui_label_turn_spacing},
    {IDC_LABEL_INDUCTANCE, Text::ui_label_inductance},
    {IDC_LABEL_WIRE_SECTION, Text::ui_label_wire_section},
    {IDC_LABEL_WIRE_RESISTANCE, Text::ui_label_wire_resistance},
    {IDC_LABEL_WIRE_LENGTH, Text::ui_label_wire_length},
    {IDC_LABEL_COIL_LENGTH, Text::ui_label_coil_length},
    {IDC_LABEL_LENGTH_RATIO, Text::ui_label_length_ratio},
    {IDC_LABEL_CAPACITANCE_MAX, Text::ui_label_capacitance_max},
    {IDC_LABEL_FREQUENCY_MIN, Text::ui_label_frequency},
    {IDC_LABEL_WAVELENGTH_MIN, Text::ui_label_wavelength},
    {IDC_LABEL_QRLF_MIN, Text::ui_label_qfl},
    {IDC_LABEL_CAPACITANCE_MIN, Text::ui_label_capacitance_min},
    {IDC_LABEL_FREQUENCY_MAX, Text::ui_label_frequency},
    {IDC_LABEL_WAVELENGTH_MAX, Text::ui_label_wavelength},
    {IDC_LABEL_QRLF_MAX, Text::ui_label_qrlf},
    {IDC_LABEL_QRLC_MIN, Text::ui_label_qrlc},
    {IDC_LABEL_QRLC_MAX, Text::ui_label_qrlc},
    {IDC_LABEL_CENTRE_DISTANCE, Text::ui_label_centre_distance},
    {IDC_CALCULATE_INDUCTANCE, Text::ui_button_calculate_inductance},
    {IDC_CALCULATE_LOWEST, Text::ui_button_calculate_lowest},
    {IDC_CALCULATE_HIGHEST, Text::ui_button_calculate_highest},
}};

QString LabelText(int control, Language language)
{
    for (const LabelRow& row : kLabelTable)
        if (row.control == control)
            return QString::fromUtf8(row.text.pick(language));
    return {};
}

}  // namespace coilab::ui

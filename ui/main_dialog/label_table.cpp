#include "label_table.h"

#include "resource.h"

namespace coilab::ui {

using namespace res;

const std::array<LabelRow, 27> kLabelTable{{
    {IDC_GROUP_COIL, {"Bobina", "Coil"}},
    {IDC_GROUP_LOWEST, {"Frequenza minima", "Lowest frequency"}},
    {IDC_GROUP_HIGHEST, {"Frequenza massima", "Highest frequency"}},
    {IDC_LABEL_TURNS, {"Spire", "Turns"}},
    {IDC_LABEL_WIRE_DIAMETER, {"Diametro filo  [mm]", "Wire diameter  [mm]"}},
    {IDC_LABEL_COIL_DIAMETER, {"Diametro nucleo  [mm]", "Coil diameter  [mm]"}},
    {IDC_LABEL_TURN_SPACING, {"Spaziatura spire  [mm]", "Turn spacing  [mm]"}},
    {IDC_LABEL_INDUCTANCE, {"L  [\xC2\xB5H]", "L  [\xC2\xB5H]"}},
    {IDC_LABEL_WIRE_SECTION, {"Sezione filo  [mm\xC2\xB2]", "Wire section  [mm\xC2\xB2]"}},
    {IDC_LABEL_WIRE_RESISTANCE, {"Resistenza filo  [Ohm]", "Wire resistance  [Ohm]"}},
    {IDC_LABEL_WIRE_LENGTH, {"Lunghezza filo  [m]", "Wire length  [m]"}},
    {IDC_LABEL_COIL_LENGTH, {"Lunghezza bobina  [mm]", "Coil width  [mm]"}},
    {IDC_LABEL_LENGTH_RATIO, {"Rapporto lung./diam.", "Width/Diam. ratio"}},
    {IDC_LABEL_CAPACITANCE_MAX, {"C max  [pF]", "Hi C  [pF]"}},
    {IDC_LABEL_FREQUENCY_MIN, {"Frequenza  [kHz]", "Frequency  [kHz]"}},
    {IDC_LABEL_WAVELENGTH_MIN, {"Lunghezza d'onda  [m]", "Wave length  [m]"}},
    {IDC_LABEL_QRLF_MIN, {"Fattore di merito Q(F,L)", "Q(F,L) factor"}},
    {IDC_LABEL_CAPACITANCE_MIN, {"C min  [pF]", "Lo C  [pF]"}},
    {IDC_LABEL_FREQUENCY_MAX, {"Frequenza  [kHz]", "Frequency  [kHz]"}},
    {IDC_LABEL_WAVELENGTH_MAX, {"Lunghezza d'onda  [m]", "Wave length  [m]"}},
    {IDC_LABEL_QRLF_MAX, {"Fattore di merito Q(RLF)", "Q(RLF) factor"}},
    {IDC_LABEL_QRLC_MIN, {"Fattore di merito Q(RLC)", "Q(RLC) factor"}},
    {IDC_LABEL_QRLC_MAX, {"Fattore di merito Q(RLC)", "Q(RLC) factor"}},
    {IDC_LABEL_CENTRE_DISTANCE, {"Dist. centro-centro  [mm]", "Centre-Centre  [mm]"}},
    {IDC_CALCULATE_INDUCTANCE, {"Calcola Induttanza", "Calculate Inductance"}},
    {IDC_CALCULATE_LOWEST, {"Calcola Frequenza Minima", "Calculate Lowest Frequency"}},
    {IDC_CALCULATE_HIGHEST, {"Calcola Frequenza Massima", "Calculate Highest Frequency"}},
}};

QString LabelText(int control, Language language)
{
    for (const LabelRow& row : kLabelTable)
        if (row.control == control)
            return QString::fromUtf8(row.text.pick(language));
    return {};
}

}  // namespace coilab::ui

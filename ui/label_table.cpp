#include "label_table.h"

namespace coilab::ui {

const std::array<LabelRow, 27> kLabelTable{{
    {1032, "Bobina", "Coil"},
    {1033, "Frequenza minima", "Lowest frequency"},
    {1034, "Frequenza massima", "Highest frequency"},
    {1035, "Spire", "Turns"},
    {1036, "Diametro filo  [mm]", "Wire diameter  [mm]"},
    {1037, "Diametro nucleo  [mm]", "Coil diameter  [mm]"},
    {1052, "Spaziatura spire  [mm]", "Turn spacing  [mm]"},
    {1038, "L  [\xC2\xB5H]", "L  [\xC2\xB5H]"},
    {1043, "Sezione filo  [mm\xC2\xB2]", "Wire section  [mm\xC2\xB2]"},
    {1044, "Resistenza filo  [Ohm]", "Wire resistance  [Ohm]"},
    {1046, "Lunghezza filo  [m]", "Wire length  [m]"},
    {1045, "Lunghezza bobina  [mm]", "Coil width  [mm]"},
    {1047, "Rapporto lung./diam.", "Width/Diam. ratio"},
    {1039, "C max  [pF]", "Hi C  [pF]"},
    {1040, "Frequenza  [kHz]", "Frequency  [kHz]"},
    {1041, "Lunghezza d'onda  [m]", "Wave length  [m]"},
    {1042, "Fattore di merito Q(F,L)", "Q(F,L) factor"},
    {1048, "C min  [pF]", "Lo C  [pF]"},
    {1049, "Frequenza  [kHz]", "Frequency  [kHz]"},
    {1050, "Lunghezza d'onda  [m]", "Wave length  [m]"},
    {1051, "Fattore di merito Q(RLF)", "Q(RLF) factor"},
    {1053, "Fattore di merito Q(RLC)", "Q(RLC) factor"},
    {1054, "Fattore di merito Q(RLC)", "Q(RLC) factor"},
    {1055, "Dist. centro-centro  [mm]", "Centre-Centre  [mm]"},
    {1001, "Calcola Induttanza", "Calculate Inductance"},
    {1005, "Calcola Frequenza Minima", "Calculate Lowest Frequency"},
    {1019, "Calcola Frequenza Massima", "Calculate Highest Frequency"},
}};

}  // namespace coilab::ui

#include "texts.h"

#include "present/working_frequency_rows.h"

#include <array>

namespace coilab::cli {

namespace {

#define MICRO_H "\xC2\xB5H"

constexpr KeyLabel kLabels[] = {
    // the coil, as the main window gives it
    {"turns", {"Spire", "Turns"}, ""},
    {"former_mm", {"Diametro del supporto", "Former diameter"}, "mm"},
    {"wire_mm", {"Diametro del filo", "Wire diameter"}, "mm"},
    {"spacing_mm", {"Spaziatura delle spire", "Turn spacing"}, "mm"},
    {"inductance_wheeler_uH", {"Induttanza (Wheeler)", "Inductance (Wheeler)"}, MICRO_H},
    {"wire_section_mm2", {"Sezione del filo", "Wire section"}, "mm\xC2\xB2"},
    {"wire_resistance_ohm", {"Resistenza del filo", "Wire resistance"}, "ohm"},
    {"wire_length_m", {"Lunghezza del filo", "Wire length"}, "m"},
    {"coil_length_mm", {"Lunghezza della bobina", "Coil length"}, "mm"},
    {"length_ratio", {"Rapporto lunghezza/diametro", "Length/diameter ratio"}, ""},
    {"centre_distance_mm", {"Distanza centro-centro", "Centre-to-centre distance"}, "mm"},
    // the analysis
    {"inductance_current_sheet_uH", {"Foglio di corrente (Nagaoka)", "Current sheet (Nagaoka)"}, MICRO_H},
    {"inductance_round_wire_uH", {"Filo tondo (Rosa)", "Round wire (Rosa)"}, MICRO_H},
    {"wheeler_error_percent", {"Errore di Wheeler", "Wheeler's error"}, "%"},
    {"proximity_factor", {"Fattore di prossimit\xC3\xA0 (Medhurst)", "Proximity factor (Medhurst)"}, ""},
    {"self_capacitance_pF", {"Capacit\xC3\xA0 propria (Knight)", "Self-capacitance (Knight)"}, "pF"},
    {"self_resonance_kHz", {"Frequenza di autorisonanza (Knight)", "Self-resonant frequency (Knight)"}, "kHz"},
    {"stray_pF", {"Capacit\xC3\xA0 parassita", "Stray capacitance"}, "pF"},
    {"former_permittivity", {"Permittivit\xC3\xA0 relativa del supporto", "Former's relative permittivity"}, ""},
    // either end of the tuning range
    {"cmax_pF", {"C max", "C max"}, "pF"},
    {"cmin_pF", {"C min", "C min"}, "pF"},
    {"frequency_kHz", {"Frequenza", "Frequency"}, "kHz"},
    {"wavelength_m", {"Lunghezza d'onda", "Wavelength"}, "m"},
    {"q_rlf", {"Fattore di merito Q(RLF)", "Q(RLF) factor"}, ""},
    {"q_rlc", {"Fattore di merito Q(RLC)", "Q(RLC) factor"}, ""},
    {"tuned_kHz", {"Si accorda a (con capacit\xC3\xA0 propria e parassita)", "Tunes to (with self- and stray capacitance)"},
     "kHz"},
    {"tuned_difference_percent", {"Differenza", "Difference"}, "%"},
    {"skin_depth_mm", {"Profondit\xC3\xA0 di penetrazione", "Skin depth"}, "mm"},
    {"ac_resistance_ohm", {"Resistenza in alternata (pelle e prossimit\xC3\xA0)", "AC resistance (skin and proximity)"},
     "ohm"},
    {"realistic_q", {"Q realistico della bobina", "Realistic Q of the coil"}, ""},
    {"terminal_inductance_uH", {"Induttanza ai morsetti", "Inductance at the terminals"}, MICRO_H},
    {"terminal_q", {"Q ai morsetti", "Q at the terminals"}, ""},
    // the coil at its working frequency (its other rows: present/working_frequency_rows.h)
    {"working_frequency_kHz", {"Frequenza di lavoro", "Working frequency"}, "kHz"},
    {"working_too_close_to_resonance", {"Troppo vicino alla risonanza", "Too close to resonance"}, ""},
    // the backward formulas
    {"inductance_uH", {"Induttanza", "Inductance"}, MICRO_H},
    {"capacitance_pF", {"Capacit\xC3\xA0", "Capacitance"}, "pF"},
    // the design's job and summary
    {"low_kHz", {"Frequenza minima", "Lowest frequency"}, "kHz"},
    {"high_kHz", {"Frequenza massima", "Highest frequency"}, "kHz"},
    {"longest_mm", {"Avvolgimento pi\xC3\xB9 lungo", "Longest winding"}, "mm"},
    {"longest_wire_m", {"Filo pi\xC3\xB9 lungo", "Longest wire"}, "m"},
    {"enamel", {"Smalto", "Enamel"}, ""},
    {"needed_ratio", {"Rapporto di frequenze richiesto", "Frequency ratio needed"}, ""},
    {"capacitor_ratio", {"Rapporto coperto dal condensatore", "Frequency ratio the capacitor covers"}, ""},
    {"largest_parallel_pF", {"Capacit\xC3\xA0 in parallelo al massimo", "Largest parallel capacitance"}, "pF"},
    {"coverable", {"La banda si pu\xC3\xB2 coprire", "The band can be covered"}, ""},
    {"top_reached_kHz", {"Frequenza massima raggiunta", "Top reached"}, "kHz"},
    {"inductance_window_uH", {"Induttanza per la banda (sola parassita)", "Inductance for the band (stray alone)"},
     MICRO_H},
    {"coil_inductance_window_uH",
     {"Induttanza per la banda (con la capacit\xC3\xA0 propria tipica)",
      "Inductance for the band (with the typical self-capacitance)"},
     MICRO_H},
    {"typical_self_capacitance_pF", {"Capacit\xC3\xA0 propria tipica", "Typical self-capacitance"}, "pF"},
    {"centre_kHz", {"Frequenza del confronto dei Q", "Frequency the Q is ranked at"}, "kHz"},
    {"coils_found", {"Bobine trovate", "Coils found"}, ""},
    {"margin_percent", {"Margine agli estremi", "Margin at the ends"}, "%"},
    {"dial_share", {"Parte della corsa usata dalla banda, al pi\xC3\xB9", "Share of the dial the band uses, at most"}, ""},
    {"spread", {"Allargata sulla scala", "Spread over the dial"}, ""},

};

#undef MICRO_H

constexpr std::array<LocalText, 8> kHeadings{{
    {"", ""},
    {"Bobina", "Coil"},
    {"Induttanza", "Inductance"},
    {"Autorisonanza", "Self-resonance"},
    {"Supporto e circuito", "Former and circuit"},
    {"Frequenza minima", "Lowest frequency"},
    {"Frequenza massima", "Highest frequency"},
    kWorkingHeading,
}};

}  // namespace

KeyLabel LabelOf(std::string_view key)
{
    if (const WorkingRow* row = WorkingRowOf(key))
        return {row->key, row->label, row->unit};
    for (const KeyLabel& k : kLabels)
        if (k.key == key)
            return k;
    for (std::string_view end : {std::string_view("lowest_"), std::string_view("highest_")})
        if (key.substr(0, end.size()) == end)
            for (const KeyLabel& k : kLabels)
                if (k.key == key.substr(end.size()))
                    return k;
    return {key, {"", ""}, ""};
}

const char* HeadingOf(Section section, Language language)
{
    return kHeadings[static_cast<std::size_t>(section)].pick(language);
}

std::string Fill(const char* pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
            const auto index = static_cast<std::size_t>(p[1] - '1');
            if (index < args.size()) {
                out += args.begin()[index];
                ++p;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

std::size_t DisplayWidth(std::string_view text)
{
    std::size_t width = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++width;
    return width;
}

}  // namespace coilab::cli

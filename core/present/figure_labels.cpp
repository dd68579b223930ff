#include "figure_labels.h"

#include "present/working_frequency_rows.h"
#include "text/texts.h"

#include <array>
#include <string>

namespace coilab {

namespace {

#define MICRO_H "\xC2\xB5H"
#define OHM "\xCE\xA9"

constexpr FigureLabel kLabels[] = {
    // the coil, as the main window gives it
    {"turns", Text::figure_turns, "", -1},
    {"former_mm", Text::figure_former_mm, "mm", -1},
    {"wire_mm", Text::figure_wire_mm, "mm", -1},
    {"spacing_mm", Text::figure_spacing_mm, "mm", -1},
    {"inductance_wheeler_uH", Text::figure_inductance_wheeler_uh, MICRO_H, 3},
    {"wire_section_mm2", Text::figure_wire_section_mm2, "mm\xC2\xB2", 3},
    {"wire_resistance_ohm", Text::figure_wire_resistance_ohm, OHM, 3},
    {"wire_length_m", Text::figure_wire_length_m, "m", 3},
    {"coil_length_mm", Text::figure_coil_length_mm, "mm", 3},
    {"length_ratio", Text::figure_length_ratio, "", 3},
    {"centre_distance_mm", Text::figure_centre_distance_mm, "mm", 3},
    // the analysis
    {"inductance_current_sheet_uH", Text::figure_inductance_current_sheet_uh, MICRO_H, 3},
    {"inductance_round_wire_uH", Text::figure_inductance_round_wire_uh, MICRO_H, 3},
    {"wheeler_error_percent", Text::figure_wheeler_error_percent, "%", 2},
    {"proximity_factor", Text::figure_proximity_factor, "", 4},
    {"self_capacitance_pF", Text::figure_self_capacitance_pf, "pF", 3},
    {"self_resonance_kHz", Text::figure_self_resonance_khz, "kHz", 3},
    {"stray_pF", Text::figure_stray_pf, "pF", -1},
    {"former_permittivity", Text::figure_former_permittivity, "", -1},
    // a bandspread's fixed capacitors, in series with the tuning capacitor and across the pair
    {"series_capacitor_pF", Text::figure_series_capacitor_pf, "pF", -1},
    {"parallel_capacitor_pF", Text::figure_parallel_capacitor_pf, "pF", -1},
    // either end of the tuning range
    {"cmax_pF", Text::figure_cmax_pf, "pF", -1},
    {"cmin_pF", Text::figure_cmin_pf, "pF", -1},
    {"frequency_kHz", Text::figure_frequency_khz, "kHz", -1},
    {"wavelength_m", Text::figure_wavelength_m, "m", 3},
    // the main window's two Q values, which use the wire's DC resistance
    {"q_rlf", Text::figure_q_rlf, "", 3},
    {"q_rlc", Text::figure_q_rlc, "", 3},
    {"tuned_kHz", Text::figure_tuned_khz, "kHz", 3},
    {"tuned_difference_percent", Text::figure_tuned_difference_percent, "%", 2},
    {"skin_depth_mm", Text::figure_skin_depth_mm, "mm", 4},
    {"ac_resistance_ohm", Text::figure_ac_resistance_ohm, OHM, 3},
    {"realistic_q", Text::figure_realistic_q, "", 3},
    {"terminal_inductance_uH", Text::figure_terminal_inductance_uh, MICRO_H, 3},
    {"terminal_q", Text::figure_terminal_q, "", 3},
    // the coil at its working frequency (its other rows: present/working_frequency_rows.h)
    {"working_frequency_kHz", Text::figure_working_frequency_khz, "kHz", -1},
    {"working_too_close_to_resonance", Text::figure_working_too_close_to_resonance, "", -1},
    // the backward formulas
    {"inductance_uH", Text::figure_inductance_uh, MICRO_H, -1},
    {"capacitance_pF", Text::figure_capacitance_pf, "pF", -1},
    // the design's job and summary
    {"low_kHz", Text::figure_low_khz, "kHz", -1},
    {"high_kHz", Text::figure_high_khz, "kHz", -1},
    {"longest_mm", Text::figure_longest_mm, "mm", -1},
    {"longest_wire_m", Text::figure_longest_wire_m, "m", -1},
    {"enamel", Text::figure_enamel, "", -1},
    {"needed_ratio", Text::figure_needed_ratio, "", -1},
    {"capacitor_ratio", Text::figure_capacitor_ratio, "", -1},
    {"largest_parallel_pF", Text::figure_largest_parallel_pf, "pF", -1},
    {"coverable", Text::figure_coverable, "", -1},
    {"top_reached_kHz", Text::figure_top_reached_khz, "kHz", -1},
    {"inductance_window_uH", Text::figure_inductance_window_uh, MICRO_H, -1},
    {"coil_inductance_window_uH", Text::figure_coil_inductance_window_uh, MICRO_H, -1},
    {"typical_self_capacitance_pF", Text::figure_typical_self_capacitance_pf, "pF", -1},
    {"centre_kHz", Text::figure_centre_khz, "kHz", -1},
    {"coils_found", Text::figure_coils_found, "", -1},
    {"margin_percent", Text::figure_margin_percent, "%", -1},
    {"dial_share", Text::figure_dial_share, "", -1},
    {"spread", Text::figure_spread, "", -1},
    {"min_tank_pF", Text::figure_min_tank_pf, "pF", -1},
    {"tank_inductance_window_uH", Text::figure_tank_inductance_window_uh, MICRO_H, -1},
    // the analysis window's own rows beside the main window's figures
    {"wheeler_as_main_uH", Text::figure_wheeler_as_main_uh, MICRO_H, 3},
    {"classic_kHz", Text::figure_classic_khz, "kHz", 3},
    {"classic_q_rlf", Text::figure_classic_q_rlf, "", 3},
};

#undef MICRO_H
#undef OHM

constexpr std::array<LocalText, 8> kHeadings{{
    Text::figure_none,
    Text::figure_heading_coil,
    Text::figure_heading_inductance,
    Text::figure_heading_self_resonance,
    Text::figure_heading_circuit,
    Text::figure_heading_lowest,
    Text::figure_heading_highest,
    kWorkingHeading,
}};

}  // namespace

const char* HeadingOf(FigureSection section, Language language)
{
    return kHeadings[static_cast<std::size_t>(section)].pick(language);
}

FigureLabel LabelOf(std::string_view key)
{
    if (const WorkingRow* row = WorkingRowOf(key))
        return {row->key, row->label, row->unit, row->decimals};
    for (const FigureLabel& k : kLabels)
        if (k.key == key)
            return k;
    for (std::string_view end : {std::string_view("lowest_"), std::string_view("highest_")})
        if (key.substr(0, end.size()) == end)
            for (const FigureLabel& k : kLabels)
                if (k.key == key.substr(end.size()))
                    return k;
    return {key, Text::figure_none, "", -1};
}

std::string LabelWithUnit(const FigureLabel& figure, Language language)
{
    std::string text = figure.label.pick(language);
    if (*figure.unit != '\0')
        text += std::string("  [") + figure.unit + "]";
    return text;
}

}  // namespace coilab

#include "working_frequency_rows.h"

#include "constants.h"
#include "numbers/number_text.h"

#include <array>

namespace coilab {

namespace {

#define MICRO_H "\xC2\xB5H"
#define OHM "\xCE\xA9"

constexpr std::array<WorkingRow, 11> kWorkingRows{{
    {"working_terminal_inductance_uH", Text::working_terminal_inductance, MICRO_H, 3,
     [](const WorkingFigures& w) { return w.effectiveInductance; }, true},
    {"working_resistance_ohm",
     Text::working_resistance,
     OHM, 4, [](const WorkingFigures& w) { return std::optional<double>(w.resistance); }, false},
    {"working_terminal_resistance_ohm", Text::working_terminal_resistance, OHM, 4,
     [](const WorkingFigures& w) { return w.effectiveResistance; }, true},
    {"working_reactance_ohm", Text::working_reactance, OHM, 3,
     [](const WorkingFigures& w) { return w.reactance; }, true},
    {"working_coil_q", Text::working_coil_q, "", 1,
     [](const WorkingFigures& w) { return std::optional<double>(w.coilQ); }, false},
    {"working_terminal_q", Text::working_terminal_q, "", 1,
     [](const WorkingFigures& w) { return w.terminalQ; }, true},
    {"working_share_of_self_resonance", Text::working_share_of_self_resonance, "", 4,
     [](const WorkingFigures& w) { return std::optional<double>(w.shareOfResonance); }, false},
    {"working_resonance_limit_kHz",
     Text::working_resonance_limit,
     "kHz", 3, [](const WorkingFigures& w) { return std::optional<double>(w.limitHz / constants::kKilo); }, false},
    {"working_skin_depth_mm", Text::working_skin_depth, "mm", 4,
     [](const WorkingFigures& w) { return std::optional<double>(w.skinDepthMm); }, false},
    {"working_proximity_factor", Text::working_proximity_factor, "", 4,
     [](const WorkingFigures& w) { return std::optional<double>(w.proximityFactor); }, false},
    {"copper_resistivity_ohm_mm2_per_m",
     Text::working_copper_resistivity,
     OHM "\xC2\xB7mm\xC2\xB2/m", 6,
     [](const WorkingFigures&) { return std::optional<double>(constants::kAnnealedCopperResistivity); }, false},
}};

#undef MICRO_H
#undef OHM

constexpr LocalText kTooClose{Text::working_too_close_note};
constexpr LocalText kFewTurns{Text::working_few_turns_note};
std::string Replace(std::string pattern, const std::string& value)
{
    const std::size_t at = pattern.find("%1");
    if (at != std::string::npos)
        pattern.replace(at, 2, value);
    return pattern;
}

}  // namespace

std::span<const WorkingRow> WorkingFrequencyRows() { return kWorkingRows; }

const WorkingRow* WorkingRowOf(std::string_view key)
{
    for (const WorkingRow& row : kWorkingRows)
        if (row.key == key)
            return &row;
    return nullptr;
}

std::string TooCloseNote(const WorkingFigures& w, Language language)
{
    if (!w.tooCloseToResonance)
        return {};
    return Replace(kTooClose.pick(language), FormatFixed(w.limitHz / constants::kKilo, 3));
}

std::string FewTurnsNote(const WorkingFigures& w, Language language)
{
    return w.proximityMeasured ? std::string() : std::string(kFewTurns.pick(language));
}

}  // namespace coilab

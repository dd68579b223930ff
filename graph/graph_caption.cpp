#include "graph_caption.h"

#include "language.h"
#include "graph_state.h"
#include "text/texts.h"

namespace coilab::graph {

namespace {

constexpr LocalText kQFrequency{Text::graph_q_frequency};
constexpr LocalText kFrequencyCapacitance{Text::graph_frequency_capacitance};
constexpr LocalText kQCapacitance{Text::graph_q_capacitance};
constexpr LocalText kCoil{Text::graph_coil};
// on paper, where the caption speaks the program's language (the window's own title is the same in both)
constexpr LocalText kGraphTitle{Text::graph_title};
constexpr LocalText kCapacitor{Text::graph_capacitor};
// the graph's Q is the main window's, from the wire's DC resistance
constexpr LocalText kQFromDcResistance{Text::graph_q_from_dc_resistance};
const char* const kDash = "\xE2\x80\x94";

// A field's text without the blanks around it, or a dash.
std::string Shown(const Form& form, FieldId id)
{
    std::string text = form.GetText(id);
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return kDash;
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// `pattern` with each "%x" of `fields` replaced by that field's text, in one
// pass: a field's own text is never read as a mark.
std::string Fill(const std::string& pattern, const Form& form, std::initializer_list<std::pair<char, FieldId>> fields)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        bool replaced = false;
        if (pattern[i] == '%' && i + 1 < pattern.size())
            for (auto [key, id] : fields)
                if (pattern[i + 1] == key) {
                    out += Shown(form, id);
                    ++i;
                    replaced = true;
                    break;
                }
        if (!replaced)
            out += pattern[i];
    }
    return out;
}

}  // namespace

const char* ViewNameText(int mode, Language language)
{
    switch (mode) {
    case kModeQFrequency:
        return kQFrequency.pick(language);
    case kModeFrequencyCapacitance:
        return kFrequencyCapacitance.pick(language);
    default:
        return kQCapacitance.pick(language);
    }
}

const char* GraphQText(Language language) { return kQFromDcResistance.pick(language); }

std::vector<std::string> GraphCaption(const Form& form, int mode, Language language)
{
    const std::string coil = Fill(kCoil.pick(language), form,
                                  {{'t', FieldId::Turns},
                                   {'D', FieldId::CoilDiameter},
                                   {'d', FieldId::WireDiameter},
                                   {'s', FieldId::TurnSpacing},
                                   {'L', FieldId::Inductance}});
    const std::string capacitor =
        Fill(kCapacitor.pick(language), form, {{'c', FieldId::CapacitanceMin}, {'C', FieldId::CapacitanceMax}});
    return {std::string(kGraphTitle.pick(language)) + " \xE2\x80\x94 " + ViewNameText(mode, language),
            coil + "; " + capacitor, GraphQText(language)};
}

}  // namespace coilab::graph

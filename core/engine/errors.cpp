// The inputs' keys, and the errors' look-ups.
#include "errors.h"

#include <algorithm>
#include <array>
#include <utility>

namespace coilab::engine {

namespace {

constexpr std::array<std::pair<Input, std::string_view>, 22> kKeys{{
    {Input::Turns, "turns"},
    {Input::Former, "former"},
    {Input::Wire, "wire"},
    {Input::Spacing, "spacing"},
    {Input::CapacitanceMax, "cmax"},
    {Input::CapacitanceMin, "cmin"},
    {Input::Stray, "stray"},
    {Input::Permittivity, "permittivity"},
    {Input::WorkingFrequency, "working-frequency"},
    {Input::Series, "series"},
    {Input::Parallel, "parallel"},
    {Input::Inductance, "inductance"},
    {Input::Frequency, "frequency"},
    {Input::Low, "low"},
    {Input::High, "high"},
    {Input::Margin, "margin"},
    {Input::MinimumTank, "min-tank"},
    {Input::Formers, "formers"},
    {Input::Wires, "wires"},
    {Input::Longest, "longest"},
    {Input::LongestWire, "longest-wire"},
    {Input::Report, "report"},
}};

}  // namespace

std::string_view Key(Input input)
{
    for (const auto& [i, key] : kKeys)
        if (i == input)
            return key;
    return {};
}

Input InputKeyed(std::string_view key)
{
    for (const auto& [i, k] : kKeys)
        if (k == key)
            return i;
    return Input::None;
}

bool Concerns(const Errors& errors, Input input)
{
    return std::any_of(errors.begin(), errors.end(), [&](const Error& e) {
        return e.field == input || std::find(e.also.begin(), e.also.end(), input) != e.also.end();
    });
}

}  // namespace coilab::engine

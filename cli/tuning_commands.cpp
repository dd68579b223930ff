// capacitance and inductance: the main window's tuning formula solved for
// the capacitor or for the coil.
#include "commands.h"
#include "coil_options.h"
#include "engine/tuning_request.h"
#include "present/job_records.h"

namespace coilab::cli {

namespace {

constexpr OptionSpec kCapacitanceOptions[] = {
    kTuneFrequencyOption,
    {"inductance", "UH", OptionKind::Decimal, Domain::AboveZero, true, nullptr, "inductance_uH",
     Text::cli_tuning_inductance, nullptr, std::nullopt, &kInductanceRange},
};

constexpr OptionSpec kInductanceOptions[] = {
    kTuneFrequencyOption,
    {"cmax", "PF", OptionKind::Decimal, Domain::AboveZero, true, nullptr, "cmax_pF",
     Text::cli_tuning_cmax, nullptr, std::nullopt, &kCapacitanceRange},
};

Result RunCapacitance(const Inputs& in, Language)
{
    const engine::CapacitanceRequest request{in.Number("frequency"), in.Number("inductance")};
    return present::CapacitanceRecord(request, engine::RunCapacitance(request));
}

Result RunInductance(const Inputs& in, Language)
{
    const engine::InductanceRequest request{in.Number("frequency"), in.Number("cmax")};
    return present::InductanceRecord(request, engine::RunInductance(request));
}

}  // namespace

const CommandSpec kCapacitanceCommand{
    "capacitance",
    Text::cli_capacitance_summary,
    Text::cli_capacitance_description,
    kCapacitanceOptions,
    nullptr,
    nullptr,
    nullptr,
    RunCapacitance,
};

const CommandSpec kInductanceCommand{
    "inductance",
    Text::cli_inductance_summary,
    Text::cli_inductance_description,
    kInductanceOptions,
    nullptr,
    nullptr,
    nullptr,
    RunInductance,
};

}  // namespace coilab::cli

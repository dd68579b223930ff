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
     {"induttanza della bobina [\xC2\xB5H]", "the coil's inductance [\xC2\xB5H]"}, nullptr, std::nullopt, &kInductanceRange},
};

constexpr OptionSpec kInductanceOptions[] = {
    kTuneFrequencyOption,
    {"cmax", "PF", OptionKind::Decimal, Domain::AboveZero, true, nullptr, "cmax_pF",
     {"capacit\xC3\xA0 del condensatore [pF]", "the capacitor's capacitance [pF]"}, nullptr, std::nullopt, &kCapacitanceRange},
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
    {"la capacit\xC3\xA0 che accorda un'induttanza su una frequenza",
     "the capacitance that tunes an inductance to a frequency"},
    {"La capacit\xC3\xA0 che con l'induttanza data risuona alla frequenza data, 1/(4\xCF\x80\xC2\xB2 f\xC2\xB2 L).",
     "The capacitance that resonates with the inductance given at the frequency given, 1/(4\xCF\x80\xC2\xB2 f\xC2\xB2 L)."},
    kCapacitanceOptions,
    nullptr,
    nullptr,
    nullptr,
    RunCapacitance,
};

const CommandSpec kInductanceCommand{
    "inductance",
    {"l'induttanza che accorda una capacit\xC3\xA0 su una frequenza",
     "the inductance that tunes a capacitance to a frequency"},
    {"L'induttanza che con la capacit\xC3\xA0 data risuona alla frequenza data, 1/(4\xCF\x80\xC2\xB2 f\xC2\xB2 C).",
     "The inductance that resonates with the capacitance given at the frequency given, 1/(4\xCF\x80\xC2\xB2 f\xC2\xB2 C)."},
    kInductanceOptions,
    nullptr,
    nullptr,
    nullptr,
    RunInductance,
};

}  // namespace coilab::cli

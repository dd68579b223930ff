// turns: the main window's backward formula, the turns that give an inductance.
#include "coil_options.h"
#include "commands.h"
#include "engine/tuning_request.h"
#include "present/job_records.h"
#include "texts.h"

namespace coilab::cli {

namespace {

constexpr OptionSpec kTurnsOptions[] = {
    {"inductance", "UH", OptionKind::Decimal, Domain::AboveZero, true, nullptr, "inductance_uH",
     Text::cli_turns_inductance, nullptr, std::nullopt, &kInductanceRange},
    kFormerOption,
    kWireOption,
    kSpacingOption,
};

Result RunTurns(const Inputs& in, Language language)
{
    const engine::TurnsRequest request{in.Number("inductance"), in.Number("former"), in.Number("wire"),
                                       in.Number("spacing")};
    const engine::TurnsResult turns = engine::RunTurns(request);
    Result result = present::TurnsRecord(request, turns, language);
    for (const engine::Error& e : turns.errors) {
        // the main window's message is its own; here it is said in the language asked, in the user's terms
        if (e.code == engine::ErrorCode::NoTurnsForSpacing)
            result.failures.push_back(Fill(text::kNoTurnsForSpacing, language, {e.values[0], e.values[1], e.values[2]}));
        else if (e.code == engine::ErrorCode::NoTurnsBeyondReach)
            result.failures.push_back(Fill(text::kNoTurnsBeyondReach, language, {e.values[0]}));
        else
            result.failures.push_back(text::kZeroTurns.pick(language));
    }
    return result;
}

}  // namespace

const CommandSpec kTurnsCommand{
    "turns",
    Text::cli_turns_summary,
    Text::cli_turns_description,
    kTurnsOptions,
    nullptr,
    nullptr,
    nullptr,
    RunTurns,
};

}  // namespace coilab::cli

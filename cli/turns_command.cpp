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
     {"induttanza voluta [\xC2\xB5H]", "the inductance wanted [\xC2\xB5H]"}, nullptr, std::nullopt, &kInductanceRange},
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
    {"le spire che danno un'induttanza", "the turns that give an inductance"},
    {"Le spire intere che danno l'induttanza voluta con la formula di Wheeler, come nella finestra principale, e "
     "i valori della bobina che ne risulta. Quando la formula non ha soluzione il suo messaggio va sullo "
     "standard error e lo stato di uscita \xC3\xA8 1.",
     "The whole turns that give the inductance wanted by Wheeler's formula, as in the main window, and the figures "
     "of the coil they make. When the formula has no solution its message goes to standard error and the exit "
     "status is 1."},
    kTurnsOptions,
    nullptr,
    nullptr,
    nullptr,
    RunTurns,
};

}  // namespace coilab::cli

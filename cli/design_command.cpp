// design: the design window's search, from a band and its capacitor or an
// inductance at a frequency, over the formers and wires given.
#include "design/coil_design.h"
#include "engine/design_request.h"
#include "present/job_records.h"
#include "design/design_checks.h"
#include "design/design_summary.h"
#include "commands.h"
#include "design/design_texts.h"
#include "errors.h"
#include "numbers/number_text.h"
#include "numbers.h"
#include "design/stock_text.h"
#include "present/decimal_comma.h"
#include "texts.h"

#include <array>
#include <memory>
#include <string>

namespace coilab::cli {

namespace {

constexpr OptionSpec kDesignOptions[] = {
    {"low", "KHZ", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "low_kHz",
     Text::cli_design_low, nullptr, std::nullopt, &kFrequencyRange},
    {"high", "KHZ", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "high_kHz",
     Text::cli_design_high, nullptr, std::nullopt, &kFrequencyRange},
    {"cmax", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "cmax_pF",
     Text::cli_design_cmax,
     nullptr, std::nullopt, &kCapacitanceRange},
    {"cmin", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "cmin_pF",
     Text::cli_design_cmin,
     nullptr, std::nullopt, &kCapacitanceRange},
    {"stray", "PF", OptionKind::Decimal, Domain::AtLeastZero, false, nullptr, "stray_pF",
     Text::cli_design_stray,
     nullptr, kDefaultStray, &kStrayRange},
    {"inductance", "UH", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "inductance_uH",
     Text::cli_design_inductance, nullptr, std::nullopt, &kInductanceRange},
    {"frequency", "KHZ", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "frequency_kHz",
     Text::cli_design_frequency, nullptr, std::nullopt, &kFrequencyRange},
    {"formers", "LIST", OptionKind::Text, Domain::Any, true, nullptr, "",
     Text::cli_design_formers},
    {"wires", "LIST", OptionKind::Text, Domain::Any, true, nullptr, "",
     Text::cli_design_wires},
    {"enamel", "bare|1|2", OptionKind::Choice, Domain::Any, false, "1", "",
     Text::cli_design_enamel,
     "bare|1|2"},
    {"longest", "MM", OptionKind::Decimal, Domain::AboveZero, true, nullptr, "longest_mm",
     Text::cli_design_longest, nullptr, std::nullopt, &kWindingLengthRange},
    {"longest-wire", "M", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "longest_wire_m",
     Text::cli_design_longest_wire, nullptr, std::nullopt, &kWireLengthRange},
    {"rows", "N", OptionKind::Count, Domain::AtLeastZero, false, nullptr, "",
     Text::cli_design_rows},
    {"margin", "PERCENT", OptionKind::Decimal, Domain::AtLeastZero, false, "2", "margin_percent",
     Text::cli_design_margin},
    {"spread", "auto|yes|no", OptionKind::Choice, Domain::Any, false, "auto", "",
     Text::cli_design_spread,
     "auto|yes|no"},
    {"series", "E12|E24", OptionKind::Choice, Domain::Any, false, "E12", "",
     Text::cli_design_series,
     "E12|E24"},
    {"min-tank", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "min_tank_pF",
     Text::cli_design_min_tank,
     nullptr, std::nullopt, &kCapacitanceRange},
};

constexpr std::array<std::string_view, 4> kBandOptions{"low", "high", "cmax", "cmin"};
constexpr std::array<std::string_view, 2> kInductanceJobOptions{"inductance", "frequency"};

[[noreturn]] void Refuse(const LocalText& pattern, Language language, std::initializer_list<std::string_view> args)
{
    throw UsageError{Message(pattern, language, args), "design"};
}

// An option and the engine's words on its value, the value in them already Echoed.
[[noreturn]] void RefuseSaying(std::string_view option, const std::string& words, Language language)
{
    throw UsageError{Fill(text::kOptionSays, language, {option, words}), "design"};
}

template <std::size_t N>
std::optional<std::string_view> FirstGiven(const std::set<std::string_view>& given,
                                           const std::array<std::string_view, N>& names)
{
    for (std::string_view n : names)
        if (given.count(n))
            return n;
    return std::nullopt;
}

void CheckDesignGiven(const std::set<std::string_view>& given, Language language)
{
    const std::optional<std::string_view> band = FirstGiven(given, kBandOptions);
    const std::optional<std::string_view> inductance = FirstGiven(given, kInductanceJobOptions);
    if (band && inductance)
        Refuse(text::kTwoJobs, language, {"--" + std::string(*band), "--" + std::string(*inductance)});
    if (!band && !inductance)
        Refuse(text::kNoJob, language, {});
    const auto require = [&](std::string_view name) {
        if (!given.count(name))
            Refuse(text::kMissing, language, {"design", "--" + std::string(name)});
    };
    if (band)
        for (std::string_view n : kBandOptions)
            require(n);
    if (inductance) {
        for (std::string_view n : kInductanceJobOptions)
            require(n);
        if (given.count("stray"))
            Refuse(text::kStrayForBand, language, {});
        if (given.count("min-tank"))
            Refuse(text::kForBand, language, {"--min-tank"});
    }
}

// Each of the design's entries by the option that gives it.
constexpr std::array<std::string_view, kDesignEntries> kEntryOptions{
    "low",   "high",  "cmax",    "cmin",         "stray",   "margin", "inductance",
    "frequency", "formers", "wires", "longest", "longest-wire", "min-tank"};

std::string OptionOf(DesignEntry entry) { return "--" + std::string(kEntryOptions[static_cast<std::size_t>(entry)]); }

std::string Quoted(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "\"" : ", \"") + p + "\"";
    return out;
}

Enamel EnamelNamed(const std::string& name)
{
    return name == "bare" ? Enamel::Bare : name == "2" ? Enamel::Grade2 : Enamel::Grade1;
}

DesignJob JobOf(const Inputs& in)
{
    DesignJob job;
    if (in.Optional("low")) {
        job.kind = DesignJob::Kind::Band;
        job.lowestKhz = in.Number("low");
        job.highestKhz = in.Number("high");
        job.capacitanceMax = in.Number("cmax");
        job.capacitanceMin = in.Number("cmin");
        job.stray = in.Number("stray");
        job.margin = in.Number("margin") / 100;
        job.minimumTank = in.Optional("min-tank");
    } else {
        job.kind = DesignJob::Kind::Inductance;
        job.inductance = in.Number("inductance");
        job.frequencyKhz = in.Number("frequency");
    }
    return job;
}

DesignStock StockOf(const Inputs& in, const FormerList& formers, const WireList& wires)
{
    DesignStock stock;
    stock.formers = formers.diameters;
    stock.wires = wires.wires;
    stock.enamel = EnamelNamed(in.Text("enamel"));
    stock.longestWinding = in.Number("longest");
    stock.longestWire = in.Optional("longest-wire");
    return stock;
}

// One row's job and stock, by the rules the search itself keeps.
void CheckDesignRow(const Inputs& in, Language language)
{
    const DesignJob job = JobOf(in);
    const FormerList formers = ReadFormerList(in.Text("formers"));
    if (!formers.decimalComma.empty())
        RefuseSaying("--formers", ListCommaMessage(formers.decimalComma, language), language);
    if (!formers.notUnderstood.empty())
        Refuse(text::kNotUnderstood, language, {"--formers", Quoted(formers.notUnderstood)});
    const WireList wires = ReadWireList(in.Text("wires"));
    if (!wires.decimalComma.empty())
        RefuseSaying("--wires", ListCommaMessage(wires.decimalComma, language), language);
    if (!wires.notUnderstood.empty())
        Refuse(text::kNotUnderstood, language, {"--wires", Quoted(wires.notUnderstood)});
    std::vector<DesignProblem> problems = JobProblems(job);
    const std::vector<DesignProblem> stockProblems = StockProblems(StockOf(in, formers, wires));
    problems.insert(problems.end(), stockProblems.begin(), stockProblems.end());
    if (problems.empty())
        return;
    const DesignProblem p = problems.front();
    const std::string option = OptionOf(p.entry);
    switch (p.fault) {
    case DesignFault::OutOfBound:  // the options' domains hold these back; here for the record
        Refuse(BoundOf(p.entry) == EntryBound::Above ? text::kAboveZero : text::kAtLeastZero, language,
               {option, ExactText(in.Optional(kEntryOptions[static_cast<std::size_t>(p.entry)]).value_or(0))});
    case DesignFault::HighestNotAbove:
        Refuse(text::kHighNotAbove, language, {ExactText(job.highestKhz), ExactText(job.lowestKhz)});
    case DesignFault::CapacitorUpsideDown:
        Refuse(text::kCminNotBelow, language, {ExactText(job.capacitanceMin), ExactText(job.capacitanceMax)});
    case DesignFault::MarginTooWide:
        Refuse(text::kMarginTooWide, language, {ExactText(in.Number("margin"))});
    case DesignFault::NothingListed:
        Refuse(text::kListsNothing, language, {option, in.Text(kEntryOptions[static_cast<std::size_t>(p.entry)])});
    case DesignFault::TooMany: {
        const bool isFormers = p.entry == DesignEntry::Formers;
        Refuse(isFormers ? text::kTooManyFormers : text::kTooManyWires, language,
               {std::to_string(isFormers ? formers.diameters.size() : wires.wires.size()),
                std::to_string(isFormers ? kMostFormers : kMostWires)});
    }
    }
}

// One search's pairs of a former and a wire.
std::size_t DesignWork(const Inputs& in)
{
    return ReadFormerList(in.Text("formers")).diameters.size() * ReadWireList(in.Text("wires")).wires.size();
}

Result RunDesign(const Inputs& in, Language language)
{
    engine::DesignRequest request;
    if (in.Optional("low")) {
        request.low = in.Number("low");
        request.high = in.Number("high");
        request.capacitanceMax = in.Number("cmax");
        request.capacitanceMin = in.Number("cmin");
        request.stray = in.Number("stray");
        request.margin = in.Number("margin");
        request.minimumTank = in.Optional("min-tank");
        request.series = in.Text("series") == "E24" ? PreferredSeries::E24 : PreferredSeries::E12;
    } else {
        request.inductance = in.Number("inductance");
        request.frequency = in.Number("frequency");
    }
    request.formers = in.Text("formers");
    request.wires = in.Text("wires");
    request.enamel = EnamelNamed(in.Text("enamel"));
    request.longest = in.Number("longest");
    request.longestWire = in.Optional("longest-wire");
    const std::string spread = in.Text("spread");
    request.spread = spread == "yes" ? engine::SpreadChoice::Yes
                     : spread == "no" ? engine::SpreadChoice::No
                                      : engine::SpreadChoice::Auto;
    request.progress = in.progress;
    const engine::DesignResult design = engine::RunDesign(request);
    if (!design.errors.empty())  // the row's checks hold back all but a search stopped
        throw NoAnswer{{text::kSearchFailed.pick(language)}};
    std::optional<std::size_t> rows;
    if (const std::optional<double> most = in.Optional("rows"); most && *most < double(design.outcome->candidates.size()))
        rows = static_cast<std::size_t>(*most);
    return present::DesignRecord(design, rows, language);
}

}  // namespace

const CommandSpec kDesignCommand{
    "design",
    Text::cli_design_summary,
    Text::cli_design_description,
    kDesignOptions,
    nullptr,
    CheckDesignGiven,
    CheckDesignRow,
    RunDesign,
    DesignWork,
};

}  // namespace coilab::cli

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
     {"frequenza minima della banda [kHz]", "the band's lowest frequency [kHz]"}, nullptr, std::nullopt, &kFrequencyRange},
    {"high", "KHZ", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "high_kHz",
     {"frequenza massima della banda [kHz]", "the band's highest frequency [kHz]"}, nullptr, std::nullopt, &kFrequencyRange},
    {"cmax", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "cmax_pF",
     {"capacit\xC3\xA0 massima del condensatore variabile [pF]", "the tuning capacitor's highest capacitance [pF]"},
     nullptr, std::nullopt, &kCapacitanceRange},
    {"cmin", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "cmin_pF",
     {"capacit\xC3\xA0 minima del condensatore variabile [pF]", "the tuning capacitor's lowest capacitance [pF]"},
     nullptr, std::nullopt, &kCapacitanceRange},
    {"stray", "PF", OptionKind::Decimal, Domain::AtLeastZero, false, nullptr, "stray_pF",
     {"capacit\xC3\xA0 parassita in parallelo al condensatore [pF], di norma %1",
      "stray capacitance across the capacitor [pF], %1 unless given"},
     nullptr, kDefaultStray, &kStrayRange},
    {"inductance", "UH", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "inductance_uH",
     {"oppure: l'induttanza voluta [\xC2\xB5H]", "or: the inductance wanted [\xC2\xB5H]"}, nullptr, std::nullopt, &kInductanceRange},
    {"frequency", "KHZ", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "frequency_kHz",
     {"e la frequenza di lavoro [kHz]", "and the operating frequency [kHz]"}, nullptr, std::nullopt, &kFrequencyRange},
    {"formers", "LIST", OptionKind::Text, Domain::Any, true, nullptr, "",
     {"diametri dei supporti [mm], ad esempio \"32, 40, 50\"", "the formers' diameters [mm], e.g. \"32, 40, 50\""}},
    {"wires", "LIST", OptionKind::Text, Domain::Any, true, nullptr, "",
     {"fili: diametri in mm, AWG e SWG, anche intervalli: \"AWG 22-30, SWG 24, 0.5, 0.2-0.5\"",
      "wires: diameters in mm, AWG and SWG, ranges too: \"AWG 22-30, SWG 24, 0.5, 0.2-0.5\""}},
    {"enamel", "bare|1|2", OptionKind::Choice, Domain::Any, false, "1", "",
     {"smalto: nudo, grado 1 o grado 2; di norma 1", "the enamel: bare, grade 1 or grade 2; 1 unless given"},
     "bare|1|2"},
    {"longest", "MM", OptionKind::Decimal, Domain::AboveZero, true, nullptr, "longest_mm",
     {"l'avvolgimento pi\xC3\xB9 lungo che ci sta [mm]", "the longest winding there is room for [mm]"}, nullptr, std::nullopt, &kWindingLengthRange},
    {"longest-wire", "M", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "longest_wire_m",
     {"il filo pi\xC3\xB9 lungo che si ha [m]", "the longest wire there is [m]"}, nullptr, std::nullopt, &kWireLengthRange},
    {"rows", "N", OptionKind::Count, Domain::AtLeastZero, false, nullptr, "",
     {"mostra solo le prime N bobine", "show only the first N coils"}},
    {"margin", "PERCENT", OptionKind::Decimal, Domain::AtLeastZero, false, "2", "margin_percent",
     {"di quanto ogni bobina deve superare entrambi gli estremi della banda [%], di norma 2",
      "how far beyond both ends of the band each coil must reach [%], 2 unless given"}},
    {"spread", "auto|yes|no", OptionKind::Choice, Domain::Any, false, "auto", "",
     {"i condensatori che allargano la banda su tutta la scala; auto: quando la banda usa meno di un quarto "
      "dell'escursione",
      "the capacitors that spread the band over the whole dial; auto: when the band uses less than a quarter of "
      "the swing"},
     "auto|yes|no"},
    {"series", "E12|E24", OptionKind::Choice, Domain::Any, false, "E12", "",
     {"la serie dei valori dei condensatori fissi, di norma E12", "the fixed capacitors' series of values, E12 unless given"},
     "E12|E24"},
    {"min-tank", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "min_tank_pF",
     {"almeno questa capacit\xC3\xA0 in tutto ai capi della bobina alla frequenza massima [pF]: i condensatori "
      "dell'allargamento coprono la banda; di norma nessun minimo",
      "at least this capacitance in all across the coil at the band's top [pF]: the bandspread's capacitors cover "
      "the band; no minimum unless given"},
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
    {"le bobine da avvolgere per una banda o un'induttanza, col materiale indicato",
     "the coils worth winding for a band or an inductance, from the stock given"},
    {"La ricerca della finestra di progetto. Il lavoro \xC3\xA8 una banda (--low, --high, --cmax, --cmin e "
     "--stray) o un'induttanza a una frequenza (--inductance e --frequency); il materiale sono i supporti, i fili, "
     "lo smalto e lo spazio. Le bobine vengono per Q realistico al centro della banda, la migliore per prima.",
     "The design window's search. The job is a band (--low, --high, --cmax, --cmin and --stray) or an inductance "
     "at a frequency (--inductance and --frequency); the stock is the formers, the wires, the enamel and the room. "
     "The coils come by their realistic Q at the band's centre, the best first."},
    kDesignOptions,
    nullptr,
    CheckDesignGiven,
    CheckDesignRow,
    RunDesign,
    DesignWork,
};

}  // namespace coilab::cli

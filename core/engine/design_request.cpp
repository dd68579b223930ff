// The design's request checked input by input, then the search.
#include "design_request.h"

#include "inputs.h"

#include "design/design_checks.h"
#include "design/stock_text.h"
#include "numbers/strict_number.h"

#include <array>

namespace coilab::engine {

namespace {

constexpr std::array<Input, 4> kBand{Input::Low, Input::High, Input::CapacitanceMax, Input::CapacitanceMin};
constexpr std::array<Input, 2> kInductanceJob{Input::Inductance, Input::Frequency};

// Each of the design's entries by its input (design_checks.h's order).
constexpr std::array<Input, kDesignEntries> kEntries{
    Input::Low,     Input::High,       Input::CapacitanceMax, Input::CapacitanceMin, Input::Stray,
    Input::Margin,  Input::Inductance, Input::Frequency,      Input::Formers,        Input::Wires,
    Input::Longest, Input::LongestWire, Input::MinimumTank};

std::optional<double> NumberOf(const DesignRequest& q, Input input)
{
    switch (input) {
    case Input::Low: return q.low;
    case Input::High: return q.high;
    case Input::CapacitanceMax: return q.capacitanceMax;
    case Input::CapacitanceMin: return q.capacitanceMin;
    case Input::Stray: return q.stray;
    case Input::Margin: return q.margin;
    case Input::MinimumTank: return q.minimumTank;
    case Input::Inductance: return q.inductance;
    case Input::Frequency: return q.frequency;
    case Input::Longest: return q.longest;
    case Input::LongestWire: return q.longestWire;
    default: return std::nullopt;
    }
}

bool IsBand(const DesignRequest& q)
{
    for (Input i : kBand)
        if (NumberOf(q, i))
            return true;
    return false;
}

DesignJob JobOf(const DesignRequest& q)
{
    DesignJob job;
    if (IsBand(q)) {
        job.kind = DesignJob::Kind::Band;
        job.lowestKhz = q.low.value_or(0);
        job.highestKhz = q.high.value_or(0);
        job.capacitanceMax = q.capacitanceMax.value_or(0);
        job.capacitanceMin = q.capacitanceMin.value_or(0);
        job.stray = q.stray.value_or(kDefaultStray);
        job.margin = q.margin.value_or(2) / 100;
        job.minimumTank = q.minimumTank;
        job.preferred = q.series;
    } else {
        job.kind = DesignJob::Kind::Inductance;
        job.inductance = q.inductance.value_or(0);
        job.frequencyKhz = q.frequency.value_or(0);
    }
    return job;
}

DesignStock StockOf(const DesignRequest& q)
{
    DesignStock stock;
    stock.formers = ReadFormerList(q.formers.value_or("")).diameters;
    stock.wires = ReadWireList(q.wires.value_or("")).wires;
    stock.enamel = q.enamel;
    stock.longestWinding = q.longest.value_or(0);
    stock.longestWire = q.longestWire;
    return stock;
}

// A list's own faults: a decimal comma, the parts not understood.
template <typename List>
void CheckList(Errors& errors, Input input, const List& list)
{
    if (!list.decimalComma.empty())
        errors.push_back(Error{ErrorCode::ListDecimalComma, input, {}, {list.decimalComma}});
    else if (!list.notUnderstood.empty())
        errors.push_back(Error{ErrorCode::NotUnderstood, input, {}, list.notUnderstood});
}

}  // namespace

Errors CheckDesign(const DesignRequest& q)
{
    Errors errors;
    // which job: a band's four or an inductance's two, never both
    const bool band = IsBand(q);
    const bool inductance = q.inductance || q.frequency;
    if (band && inductance) {
        for (Input b : kBand)
            if (NumberOf(q, b)) {
                for (Input i : kInductanceJob)
                    if (NumberOf(q, i)) {
                        errors.push_back(Error{ErrorCode::TwoJobs, b, {i}, {}});
                        return errors;
                    }
            }
    }
    if (!band && !inductance) {
        errors.push_back(Error{ErrorCode::NoJob, Input::None,
                               {Input::Low, Input::High, Input::CapacitanceMax, Input::CapacitanceMin, Input::Inductance,
                                Input::Frequency},
                               {}});
    }
    if (band)
        for (Input i : kBand)
            if (!NumberOf(q, i))
                errors.push_back(Error{ErrorCode::Missing, i, {}, {}});
    if (inductance) {
        for (Input i : kInductanceJob)
            if (!NumberOf(q, i))
                errors.push_back(Error{ErrorCode::Missing, i, {}, {}});
        if (q.stray)
            errors.push_back(Error{ErrorCode::BandOnly, Input::Stray, {}, {}});
        if (q.minimumTank)
            errors.push_back(Error{ErrorCode::BandOnly, Input::MinimumTank, {}, {}});
    }
    if (!q.formers)
        errors.push_back(Error{ErrorCode::Missing, Input::Formers, {}, {}});
    if (!q.wires)
        errors.push_back(Error{ErrorCode::Missing, Input::Wires, {}, {}});
    if (!q.longest)
        errors.push_back(Error{ErrorCode::Missing, Input::Longest, {}, {}});
    // each number within its bound and range
    for (Input i : kEntries)
        CheckGiven(errors, i, NumberOf(q, i));
    if (!errors.empty())
        return errors;

    // the lists, then the rules the search keeps between entries
    const FormerList formers = ReadFormerList(*q.formers);
    const WireList wires = ReadWireList(*q.wires);
    CheckList(errors, Input::Formers, formers);
    CheckList(errors, Input::Wires, wires);
    if (!errors.empty())
        return errors;
    const DesignJob job = JobOf(q);
    std::vector<DesignProblem> problems = JobProblems(job);
    const std::vector<DesignProblem> stock = StockProblems(StockOf(q));
    problems.insert(problems.end(), stock.begin(), stock.end());
    for (const DesignProblem& p : problems) {
        const Input input = kEntries[static_cast<std::size_t>(p.entry)];
        switch (p.fault) {
        case DesignFault::OutOfBound:  // the bounds above hold these back
            errors.push_back(Error{BoundOf(p.entry) == EntryBound::Above ? ErrorCode::NotAboveZero : ErrorCode::BelowZero,
                                   input, {}, {ExactText(NumberOf(q, input).value_or(0))}});
            break;
        case DesignFault::HighestNotAbove:
            errors.push_back(Error{ErrorCode::HighNotAbove, Input::High, {Input::Low},
                                   {ExactText(job.highestKhz), ExactText(job.lowestKhz)}});
            break;
        case DesignFault::CapacitorUpsideDown:
            errors.push_back(Error{ErrorCode::CapacitorUpsideDown, Input::CapacitanceMin, {Input::CapacitanceMax},
                                   {ExactText(job.capacitanceMin), ExactText(job.capacitanceMax)}});
            break;
        case DesignFault::MarginTooWide:
            errors.push_back(Error{ErrorCode::MarginTooWide, Input::Margin, {}, {ExactText(q.margin.value_or(2))}});
            break;
        case DesignFault::NothingListed:
            errors.push_back(Error{ErrorCode::NothingListed, input, {},
                                   {input == Input::Formers ? *q.formers : *q.wires}});
            break;
        case DesignFault::TooMany: {
            const bool isFormers = input == Input::Formers;
            errors.push_back(Error{ErrorCode::TooMany, input, {},
                                   {std::to_string(isFormers ? formers.diameters.size() : wires.wires.size()),
                                    std::to_string(isFormers ? kMostFormers : kMostWires)}});
            break;
        }
        }
    }
    return errors;
}

DesignResult RunDesign(const DesignRequest& q)
{
    DesignResult r;
    r.errors = CheckDesign(q);
    if (!r.errors.empty())
        return r;
    r.job = JobOf(q);
    r.stock = StockOf(q);
    auto outcome = std::make_shared<DesignOutcome>(DesignCoils(r.job, r.stock, q.progress));
    if (outcome->status != DesignOutcome::Status::Ready) {
        r.errors.push_back(Error{ErrorCode::SearchStopped, Input::None, {}, {}});
        return r;
    }
    const bool band = r.job.kind == DesignJob::Kind::Band;
    r.job.spread = band && (q.spread == SpreadChoice::Yes || (q.spread == SpreadChoice::Auto && outcome->spreadSuggested));
    r.outcome = std::move(outcome);
    return r;
}

}  // namespace coilab::engine

// The records of the engine's results: the keys and roundings coilab-calc has
// always printed, now shared with the browser page.
#include "job_records.h"

#include "analysis_rows.h"
#include "constants.h"
#include "design/design_summary.h"
#include "design/design_texts.h"
#include "form/inductance.h"
#include "form/stale_results.h"
#include "working_frequency_rows.h"

#include <algorithm>
#include <memory>

namespace coilab::present {

namespace {

using engine::TuningEnd;

std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The main window's figures, rounded as its fields hold them.
Value Shown(const std::optional<double>& figure) { return Value::Number(figure, 3); }

// The analysis's rows of a section, less the figures the main window gives
// itself (printed from its fields).
void AddAnalysis(Record& r, const std::vector<AnalysisRow>& rows, Section section)
{
    for (const AnalysisRow& row : rows)
        if (row.section == section && !row.mainWindowFigure)
            r.push_back({row.key, Value::Number(row.value, LabelOf(row.key).decimals), section});
}

// One end of the tuning range: the main window's group, then the analysis window's section.
void AddEnd(Record& r, Section section, const TuningEnd& end, const std::vector<AnalysisRow>& rows)
{
    const bool lowest = section == Section::Lowest;
    r.push_back({lowest ? "cmax_pF" : "cmin_pF", Value::Number(end.capacitance), section});
    r.push_back({lowest ? "lowest_frequency_kHz" : "highest_frequency_kHz", Shown(end.frequencyKhz), section});
    r.push_back({lowest ? "lowest_wavelength_m" : "highest_wavelength_m", Shown(end.wavelengthM), section});
    r.push_back({lowest ? "lowest_q_rlf" : "highest_q_rlf", Shown(end.qrlf), section});
    r.push_back({lowest ? "lowest_q_rlc" : "highest_q_rlc", Shown(end.qrlc), section});
    AddAnalysis(r, rows, section);
}

// The coil at its working frequency: what the terminals see, its own loss, how near resonance.
void AddWorking(Record& r, const WorkingFigures& w)
{
    const Section s = Section::Working;
    r.push_back({"working_frequency_kHz", Value::Number(w.frequencyHz / constants::kKilo), s});
    for (const WorkingRow& row : WorkingFrequencyRows())
        r.push_back({row.key, Value::Number(row.value(w), row.decimals), s});
    r.push_back({"working_too_close_to_resonance", Value::Flag(w.tooCloseToResonance), s});
}

Value Figure(double value) { return Value::Number(value, 3); }
Value Figure(std::optional<double> value) { return Value::Number(value, 3); }

Record CandidateRecord(const CoilCandidate& c, const DesignJob& job)
{
    Record record{
        {"former_mm", Value::Number(c.former)},
        {"wire", Value::Text(c.wire.Label())},
        {"wire_mm", Figure(c.wire.diameter)},
        {"turns", Value::Number(c.turns, 0)},
        {"spacing_mm", Figure(c.spacing)},
        {"close_wound", Value::Flag(c.closeWound)},
        {"length_mm", Figure(c.length)},
        {"length_over_diameter", Figure(c.lengthOverDiameter)},
        {"inductance_uH", Figure(c.inductance)},
        {"self_capacitance_pF", Figure(c.selfCapacitance)},
        {"band_low_kHz", Figure(c.tunedLowestKhz)},
        {"band_high_kHz", Figure(c.tunedHighestKhz)},
        {"q_low", Figure(c.qLowest)},
        {"q_centre", Figure(c.qCentre)},
        {"q_high", Figure(c.qHighest)},
        {"best_q_medhurst", Figure(c.ceilingQ)},  // the old name of reference_q_medhurst, kept for scripts
        {"self_resonance_kHz", Figure(c.selfResonanceKhz)},
        {"resonance_margin", Figure(c.resonanceMargin)},
        {"wire_length_m", Figure(c.wireLength)},
        {"meets_job", Value::Flag(c.meetsJob)},
        {"turns_needed", Figure(c.turnsNeeded)},
        {"reference_q_medhurst", Figure(c.ceilingQ)},
        {"pitch_mm", Figure(c.pitch)},
        {"spacer_thread_mm", Figure(c.spacerThread)},
        {"highest_q", Value::Flag(c.highestQ)},
        {"easiest_to_wind", Value::Flag(c.easiestToWind)},
        {"dial_share", Figure(c.spread ? std::optional<double>(c.dialShare) : std::nullopt)},
        {"spread_series_pF", Figure(c.spread ? std::optional<double>(c.spread->series) : std::nullopt)},
        {"spread_parallel_pF", Figure(c.spread ? std::optional<double>(c.spread->parallel) : std::nullopt)},
        {"spread_series_rounded_pF", Figure(c.spread ? std::optional<double>(c.spread->roundedSeries) : std::nullopt)},
        {"spread_parallel_rounded_pF", Figure(c.spread ? c.spread->roundedParallel : std::nullopt)},
        {"spread_low_kHz", Figure(c.spread ? std::optional<double>(c.spread->tunedLowestKhz) : std::nullopt)},
        {"spread_high_kHz", Figure(c.spread ? std::optional<double>(c.spread->tunedHighestKhz) : std::nullopt)},
        {"spread_covers", c.spread ? Value::Flag(c.spread->Covers()) : Value::Null()},
        {"spread_trimmer_min_pF", Figure(c.spread ? c.spread->trimmerLowest : std::nullopt)},
        {"spread_trimmer_max_pF", Figure(c.spread ? c.spread->trimmerHighest : std::nullopt)},
    };
    if (job.minimumTank)  // all across the coil at the band's top: the minimum holds
        record.push_back({"tank_at_top_pF", Figure(c.tankAtTop)});
    return record;
}

// The table for the eye, with the design window's columns and roundings, its
// cells made row by row as they are printed.
void AddTables(Result& result, const std::shared_ptr<const DesignOutcome>& outcome, std::size_t rows,
               const DesignJob& job, Language language)
{
    std::vector<int> columns;
    for (int column = 0; column < design_text::kColumns; ++column) {
        if (!design_text::ColumnShown(column, job))
            continue;
        columns.push_back(column);
        result.textTable.headers.push_back(design_text::ColumnHead(column, job.kind, language));
        result.textTable.leftAligned.push_back(column == design_text::kWire || column == design_text::kSpacing ||
                                               column == design_text::kNotes || column == design_text::kWinding ||
                                               column == design_text::kSpread);
    }
    result.textTable.whenEmpty = kNoCoil.pick(language);
    result.textTable.caption = design_text::RankingNote(job, *outcome, language);
    result.hasTable = true;
    result.tableKeys = CandidateRecord(CoilCandidate{}, job);
    result.table.count = rows;
    result.table.record = [outcome, job](std::size_t i) { return CandidateRecord(outcome->candidates[i], job); };
    result.table.use = [outcome, job](std::size_t i) {
        const OfferedPadders p = PaddersOffered(outcome->candidates[i], job);
        return Record{{"series_capacitor_pF", Value::Number(p.series, -1), Section::None},
                      {"parallel_capacitor_pF", Value::Number(p.parallel, -1), Section::None}};
    };
    result.table.cells = [outcome, columns, job, language](std::size_t i) {
        std::vector<std::string> cells;
        cells.reserve(columns.size());
        for (int column : columns)
            cells.push_back(
                design_text::Cell(outcome->candidates[i], static_cast<int>(i) + 1, column, job, language));
        return cells;
    };
}

// The inductances that cover the band; none when the capacitor cannot.
Value Window(const std::optional<InductanceWindow>& w)
{
    return w && w->Covers() ? Value::Interval(w->lowest, w->highest, 3) : Value::Null();
}

const char* EnamelName(Enamel enamel)
{
    return enamel == Enamel::Bare ? "bare" : enamel == Enamel::Grade2 ? "2" : "1";
}

}  // namespace

Result CoilRecord(const engine::CoilResult& coil, Language language)
{
    const Coil& c = coil.coil;
    const AnalysisSettings& circuit = coil.circuit;
    const engine::CoilFigures& f = coil.figures;
    const CoilAnalysis& a = coil.analysis;
    const bool showCircuit = c.capacitanceMax || c.capacitanceMin || coil.strayGiven || coil.permittivityGiven ||
                             circuit.seriesCapacitance || circuit.parallelCapacitance;

    Result result;
    result.hasWarnings = true;
    Record& r = result.fields;
    r.push_back({"turns", Value::Number(c.turns), Section::Coil});
    r.push_back({"former_mm", Value::Number(c.coilDiameter), Section::Coil});
    r.push_back({"wire_mm", Value::Number(c.wireDiameter), Section::Coil});
    r.push_back({"spacing_mm", Value::Number(c.spacing), Section::Coil});
    r.push_back({"inductance_wheeler_uH", Shown(f.inductance), Section::Coil});
    r.push_back({"wire_section_mm2", Shown(f.wireSection), Section::Coil});
    r.push_back({"wire_resistance_ohm", Shown(f.wireResistance), Section::Coil});
    r.push_back({"wire_length_m", Shown(f.wireLength), Section::Coil});
    r.push_back({"coil_length_mm", Shown(f.coilLength), Section::Coil});
    r.push_back({"length_ratio", Shown(f.lengthRatio), Section::Coil});
    r.push_back({"centre_distance_mm", Shown(f.centreDistance), Section::Coil});
    const std::vector<AnalysisRow> rows = AnalysisRows(a);
    AddAnalysis(r, rows, Section::Inductance);
    AddAnalysis(r, rows, Section::SelfResonance);
    if (showCircuit) {
        r.push_back({"stray_pF", Value::Number(circuit.strayCapacitance), Section::Circuit});
        r.push_back({"former_permittivity", Value::Number(circuit.formerPermittivity), Section::Circuit});
        // a bandspread's capacitors only when given: "Tunes to" goes through them
        if (circuit.seriesCapacitance)
            r.push_back({"series_capacitor_pF", Value::Number(*circuit.seriesCapacitance), Section::Circuit});
        if (circuit.parallelCapacitance)
            r.push_back({"parallel_capacitor_pF", Value::Number(*circuit.parallelCapacitance), Section::Circuit});
    }
    if (coil.lowest)
        AddEnd(r, Section::Lowest, *coil.lowest, rows);
    if (coil.highest)
        AddEnd(r, Section::Highest, *coil.highest, rows);
    if (circuit.workingFrequencyKhz && a.atWorkingFrequency)
        AddWorking(r, *a.atWorkingFrequency);

    // the main window's notes on the inputs and the geometry, then the analysis window's
    const Form& form = coil.form;
    if (!form.GetText(FieldId::LengthRatio).empty())
        if (const std::string w = GeometryWarning(form, language); !w.empty())
            result.warnings.push_back(OneLine(w));
    for (FieldId id : {FieldId::TurnSpacing, FieldId::CapacitanceMax})
        if (const std::string w = InputWarning(form, id, language); !w.empty())
            result.warnings.push_back(OneLine(w));
    for (std::string& w : AnalysisWarnings(a, language, true))
        result.warnings.push_back(std::move(w));
    return result;
}

Result TurnsRecord(const engine::TurnsRequest& request, const engine::TurnsResult& turns, Language language)
{
    Result result;
    result.hasWarnings = true;
    const bool solved = turns.turns.has_value();
    const auto shown = [&](const std::optional<double>& figure) { return solved ? Shown(figure) : Value::Null(); };
    const engine::CoilFigures& f = turns.figures;
    Record& r = result.fields;
    r.push_back({"inductance_uH", Value::Number(request.inductance.value_or(0))});
    r.push_back({"former_mm", Value::Number(request.former.value_or(0))});
    r.push_back({"wire_mm", Value::Number(request.wire.value_or(0))});
    r.push_back({"spacing_mm", Value::Number(request.spacing.value_or(0))});
    r.push_back({"turns", solved ? Value::Number(*turns.turns, 0) : Value::Null()});
    r.push_back({"inductance_wheeler_uH", shown(f.inductance)});
    r.push_back({"wire_section_mm2", shown(f.wireSection)});
    r.push_back({"wire_resistance_ohm", shown(f.wireResistance)});
    r.push_back({"wire_length_m", shown(f.wireLength)});
    r.push_back({"coil_length_mm", shown(f.coilLength)});
    r.push_back({"length_ratio", shown(f.lengthRatio)});
    if (solved && !turns.form.GetText(FieldId::LengthRatio).empty())
        if (const std::string w = GeometryWarning(turns.form, language); !w.empty())
            result.warnings.push_back(OneLine(w));
    if (const std::string w = InputWarning(turns.form, FieldId::TurnSpacing, language); !w.empty())
        result.warnings.push_back(w);
    return result;
}

Result CapacitanceRecord(const engine::CapacitanceRequest& request, const engine::CapacitanceResult& answer)
{
    Result result;
    result.fields = {
        {"frequency_kHz", Value::Number(request.frequency.value_or(0))},
        {"inductance_uH", Value::Number(request.inductance.value_or(0))},
        {"capacitance_pF", Shown(answer.capacitance)},
    };
    return result;
}

Result InductanceRecord(const engine::InductanceRequest& request, const engine::InductanceResult& answer)
{
    Result result;
    result.fields = {
        {"frequency_kHz", Value::Number(request.frequency.value_or(0))},
        {"cmax_pF", Value::Number(request.capacitance.value_or(0))},
        {"inductance_uH", Shown(answer.inductance)},
    };
    return result;
}

Result DesignRecord(const engine::DesignResult& design, std::optional<std::size_t> rows, Language language)
{
    const DesignJob& job = design.job;
    const DesignStock& stock = design.stock;
    const DesignOutcome& found = *design.outcome;
    const bool band = job.kind == DesignJob::Kind::Band;

    Result result;
    Record& s = result.fields;
    if (band) {
        s.push_back({"low_kHz", Value::Number(job.lowestKhz)});
        s.push_back({"high_kHz", Value::Number(job.highestKhz)});
        s.push_back({"cmax_pF", Value::Number(job.capacitanceMax)});
        s.push_back({"cmin_pF", Value::Number(job.capacitanceMin)});
        s.push_back({"stray_pF", Value::Number(job.stray)});
    } else {
        s.push_back({"inductance_uH", Value::Number(job.inductance)});
        s.push_back({"frequency_kHz", Value::Number(job.frequencyKhz)});
    }
    s.push_back({"longest_mm", Value::Number(stock.longestWinding)});
    if (stock.longestWire)
        s.push_back({"longest_wire_m", Value::Number(*stock.longestWire)});
    s.push_back({"enamel", Value::Text(EnamelName(stock.enamel))});
    if (band) {
        s.push_back({"needed_ratio", Figure(found.neededRatio)});
        s.push_back({"capacitor_ratio", Figure(found.capacitorRatio)});
        s.push_back({"largest_parallel_pF", Figure(found.largestParallel)});
        s.push_back({"coverable", Value::Flag(found.coverable)});
        s.push_back({"top_reached_kHz", Figure(found.topReachedKhz)});
        s.push_back({"inductance_window_uH", Window(found.window)});
        s.push_back({"coil_inductance_window_uH", Window(found.coilWindow)});
        s.push_back({"typical_self_capacitance_pF",
                     found.coilWindow ? Figure(found.typicalSelfCapacitance) : Value::Null()});
    }
    if (band) {
        s.push_back({"margin_percent", Value::Number(job.margin * 100)});
        s.push_back({"dial_share", Figure(found.dialShare)});
        s.push_back({"spread", Value::Flag(job.spread)});
        if (job.minimumTank) {
            s.push_back({"min_tank_pF", Value::Number(*job.minimumTank)});
            s.push_back({"tank_inductance_window_uH", Window(found.tankWindow)});
        }
    }
    s.push_back({"centre_kHz", Figure(found.centreKhz)});
    s.push_back({"coils_found", Value::Number(double(found.candidates.size()), 0)});

    result.prose = design_text::Summary(found, job, language);
    const std::string shortfall = design_text::Shortfall(found, job, language);
    if (!shortfall.empty()) {  // the closest coils still print; the cause goes with the failures
        result.failures.push_back(shortfall);
        result.printedDespiteFailures = true;
    }
    std::size_t count = found.candidates.size();
    if (rows && *rows < count)
        count = *rows;
    AddTables(result, design.outcome, count, job, language);
    return result;
}

}  // namespace coilab::present

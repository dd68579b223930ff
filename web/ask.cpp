// The page's requests: its fields read into the engine's typed requests, the
// answers written with the records every face prints, each error said at its
// field in the page's own words.
#include "web/ask.h"

#include "engine/engine.h"
#include "graph/graph_caption.h"
#include "graph/graph_draw.h"
#include "graph/svg_surface.h"
#include "numbers/number_text.h"
#include "numbers/strict_number.h"
#include "present/analysis_rows.h"
#include "present/decimal_comma.h"
#include "present/figure_labels.h"
#include "present/fill.h"
#include "present/job_records.h"
#include "present/record_text.h"
#include "text/texts.h"
#include "web/graph_layout.h"
#include "web/page_texts.h"

#include <map>
#include <optional>
#include <vector>

namespace coilab::web {

namespace {

using engine::Error;
using engine::ErrorCode;
using engine::Input;
using present::JsonString;

// ---- the request ------------------------------------------------------------

// A request as the page writes it: the job, the language, and each field's text.
struct PageRequest {
    std::string job;
    std::string language;
    std::map<std::string, std::string, std::less<>> inputs;
};

// Reads the page's JSON: an object of strings, and "inputs" an object of strings.
class RequestReader {
public:
    explicit RequestReader(std::string_view text) : t_(text) {}

    std::optional<PageRequest> Read()
    {
        PageRequest r;
        if (!Object([&](const std::string& key) {
                if (key == "inputs")
                    return Object([&](const std::string& name) {
                        std::optional<std::string> v = String();
                        if (v)
                            r.inputs[name] = *v;
                        return v.has_value();
                    });
                std::optional<std::string> v = String();
                if (!v)
                    return false;
                if (key == "job")
                    r.job = *v;
                else if (key == "language")
                    r.language = *v;
                return true;
            }))
            return std::nullopt;
        return r;
    }

private:
    void Blanks()
    {
        while (at_ < t_.size() && (t_[at_] == ' ' || t_[at_] == '\n' || t_[at_] == '\r' || t_[at_] == '\t'))
            ++at_;
    }
    bool Take(char c)
    {
        Blanks();
        if (at_ < t_.size() && t_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    template <typename Member>
    bool Object(const Member& member)
    {
        if (!Take('{'))
            return false;
        if (Take('}'))
            return true;
        do {
            const std::optional<std::string> key = String();
            if (!key || !Take(':') || !member(*key))
                return false;
        } while (Take(','));
        return Take('}');
    }
    static void Utf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    std::optional<unsigned> Hex4()
    {
        if (at_ + 4 > t_.size())
            return std::nullopt;
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = t_[at_++];
            code = code * 16 + static_cast<unsigned>(c >= '0' && c <= '9'   ? c - '0'
                                                     : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                     : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                            : 99);
            if (code >= 0x10000)
                return std::nullopt;
        }
        return code;
    }
    std::optional<std::string> String()
    {
        if (!Take('"'))
            return std::nullopt;
        std::string out;
        while (at_ < t_.size()) {
            const char c = t_[at_++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= t_.size())
                return std::nullopt;
            const char e = t_[at_++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                std::optional<unsigned> code = Hex4();
                if (!code)
                    return std::nullopt;
                // a pair of surrogates is one character beyond the first plane
                if (*code >= 0xD800 && *code < 0xDC00 && at_ + 6 <= t_.size() && t_[at_] == '\\' && t_[at_ + 1] == 'u') {
                    at_ += 2;
                    const std::optional<unsigned> low = Hex4();
                    if (!low)
                        return std::nullopt;
                    const unsigned full = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                    out += static_cast<char>(0xF0 | (full >> 18));
                    out += static_cast<char>(0x80 | ((full >> 12) & 0x3F));
                    out += static_cast<char>(0x80 | ((full >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (full & 0x3F));
                } else {
                    Utf8(out, *code);
                }
                break;
            }
            default: out += e; break;
            }
        }
        return std::nullopt;
    }

    std::string_view t_;
    std::size_t at_ = 0;
};

// ---- the page's fields --------------------------------------------------------

// A field of a form on the page: its name there, the engine's input, and the
// figure whose label it takes (empty: the page's own words under its name).
struct PageField {
    std::string_view name;
    Input input;
    std::string_view figure;
};

constexpr PageField kCoilFields[] = {
    {"turns", Input::Turns, "turns"},
    {"former", Input::Former, "former_mm"},
    {"wire", Input::Wire, "wire_mm"},
    {"spacing", Input::Spacing, "spacing_mm"},
    {"cmax", Input::CapacitanceMax, "cmax_pF"},
    {"cmin", Input::CapacitanceMin, "cmin_pF"},
    {"stray", Input::Stray, "stray_pF"},
    {"permittivity", Input::Permittivity, "former_permittivity"},
    {"frequency", Input::WorkingFrequency, "working_frequency_kHz"},
    {"series", Input::Series, "series_capacitor_pF"},
    {"parallel", Input::Parallel, "parallel_capacitor_pF"},
};
constexpr PageField kTurnsFields[] = {
    {"inductance", Input::Inductance, "inductance_uH"},
    {"former", Input::Former, "former_mm"},
    {"wire", Input::Wire, "wire_mm"},
    {"spacing", Input::Spacing, "spacing_mm"},
};
constexpr PageField kCapacitanceFields[] = {
    {"frequency", Input::Frequency, "frequency_kHz"},
    {"inductance", Input::Inductance, "inductance_uH"},
};
constexpr PageField kInductanceFields[] = {
    {"frequency", Input::Frequency, "frequency_kHz"},
    {"cmax", Input::CapacitanceMax, "cmax_pF"},
};
constexpr PageField kDesignFields[] = {
    {"low", Input::Low, "low_kHz"},
    {"high", Input::High, "high_kHz"},
    {"cmax", Input::CapacitanceMax, "cmax_pF"},
    {"cmin", Input::CapacitanceMin, "cmin_pF"},
    {"stray", Input::Stray, "stray_pF"},
    {"inductance", Input::Inductance, "inductance_uH"},
    {"frequency", Input::Frequency, "frequency_kHz"},
    {"formers", Input::Formers, ""},
    {"wires", Input::Wires, ""},
    {"longest", Input::Longest, "longest_mm"},
    {"longest-wire", Input::LongestWire, "longest_wire_m"},
    {"margin", Input::Margin, "margin_percent"},
    {"min-tank", Input::MinimumTank, "min_tank_pF"},
};

std::span<const PageField> FieldsOf(std::string_view job)
{
    if (job == "coil")
        return kCoilFields;
    if (job == "turns")
        return kTurnsFields;
    if (job == "capacitance")
        return kCapacitanceFields;
    if (job == "inductance")
        return kInductanceFields;
    if (job == "design")
        return kDesignFields;
    return {};
}

const PageField* FieldOf(std::span<const PageField> fields, Input input)
{
    for (const PageField& f : fields)
        if (f.input == input)
            return &f;
    return nullptr;
}

// The words a field goes by on the page: its figure's label, or the page's own.
std::string FieldLabel(const PageField& field, Language language)
{
    if (!field.figure.empty())
        if (const char* label = coilab::LabelOf(field.figure).label.pick(language); *label)
            return label;
    for (const PageText& t : PageTexts())
        if (t.key == field.name)
            return t.text.pick(language);
    return std::string(field.name);
}

// ---- the errors in the page's words -----------------------------------------

std::string Message(const Error& e, std::span<const PageField> fields, Language language)
{
    const auto label = [&](Input input) {
        const PageField* f = FieldOf(fields, input);
        return f ? FieldLabel(*f, language) : std::string();
    };
    const std::string field = label(e.field);
    std::vector<std::string> values;
    for (const std::string& v : e.values)
        values.push_back(Echoed(v));
    const auto value = [&](std::size_t i) { return i < values.size() ? std::string_view(values[i]) : std::string_view(); };
    const auto say = [&](Text pattern, std::initializer_list<std::string_view> with) {
        return Fill(Tr(pattern, language), with);
    };
    switch (e.code) {
    case ErrorCode::NotANumber: return say(Text::page_error_not_a_number, {field, value(0)});
    case ErrorCode::DecimalComma:
        return say(Text::page_error_says, {field, DecimalCommaMessage(e.values.front(), language)});
    case ErrorCode::NotWhole: return say(Text::page_error_not_whole, {field, value(0)});
    case ErrorCode::TooLarge: return say(Text::page_error_too_large, {field, value(0)});
    case ErrorCode::NotAboveZero: return say(Text::page_error_not_above_zero, {field, value(0)});
    case ErrorCode::BelowZero: return say(Text::page_error_below_zero, {field, value(0)});
    case ErrorCode::BelowOne: return say(Text::page_error_below_one, {field, value(0)});
    case ErrorCode::TurnsOverlap: return say(Text::page_error_turns_overlap, {field, value(0)});
    case ErrorCode::OutsideRange: {
        const std::string most = e.values.size() > 3 && !e.values[3].empty() ? e.values[2] + " " + e.values[3]
                                                                                : e.values.at(2);
        return say(Text::page_error_outside_range, {field, value(0), e.values.at(1), most});
    }
    case ErrorCode::Missing: return say(Text::page_error_missing, {field});
    case ErrorCode::NoJob: {
        std::vector<std::string> l;
        for (Input i : e.also)
            l.push_back(label(i));
        l.resize(6);
        return say(Text::page_error_no_job, {l[0], l[1], l[2], l[3], l[4], l[5]});
    }
    case ErrorCode::TwoJobs: return say(Text::page_error_two_jobs, {field, label(e.also.at(0))});
    case ErrorCode::BandOnly: return say(Text::page_error_band_only, {field});
    case ErrorCode::HighNotAbove:
        return say(Text::page_error_high_not_above, {field, value(0), label(e.also.at(0)), value(1)});
    case ErrorCode::CapacitorUpsideDown:
        return say(Text::page_error_cmin_not_below, {field, value(0), label(e.also.at(0)), value(1)});
    case ErrorCode::MarginTooWide: return say(Text::page_error_margin_too_wide, {field, value(0)});
    case ErrorCode::ListDecimalComma:
        return say(Text::page_error_says, {field, ListCommaMessage(e.values.front(), language)});
    case ErrorCode::NotUnderstood: {
        std::string parts;
        for (const std::string& v : values)
            parts += (parts.empty() ? "\"" : ", \"") + v + "\"";
        return say(Text::page_error_not_understood, {field, parts});
    }
    case ErrorCode::NothingListed: return say(Text::page_error_lists_nothing, {field, value(0)});
    case ErrorCode::TooMany: return say(Text::page_error_too_many, {field, value(0), value(1)});
    case ErrorCode::NoTurnsForSpacing:
        return say(Text::page_error_no_turns_for_spacing, {value(0), value(1), value(2)});
    case ErrorCode::NoTurnsBeyondReach: return say(Text::page_error_no_turns_beyond_reach, {value(0)});
    case ErrorCode::BelowOneTurn: return Tr(Text::page_error_below_one_turn, language);
    case ErrorCode::SearchStopped: return Tr(Text::page_error_search_stopped, language);
    case ErrorCode::ReportUnreadable: break;
    }
    std::string all;
    for (const std::string& v : e.values)
        all += (all.empty() ? "" : " ") + v;
    return all;
}

// An error that is no mistake in the inputs: the calculation has no answer.
bool NoAnswer(const Error& e)
{
    switch (e.code) {
    case ErrorCode::NoTurnsForSpacing:
    case ErrorCode::NoTurnsBeyondReach:
    case ErrorCode::BelowOneTurn:
    case ErrorCode::SearchStopped:
        return true;
    default:
        return false;
    }
}

// ---- the answer -------------------------------------------------------------

std::string Quoted(std::string_view text)
{
    std::string out;
    JsonString(out, text);
    return out;
}

std::string ListJson(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (const std::string& s : items)
        out += (out.size() > 1 ? "," : "") + Quoted(s);
    return out + "]";
}

std::string FigureText(double value, int decimals)
{
    const std::string text = decimals < 0 ? ExactText(value) : FormatFixed(value, decimals);
    return text.empty() ? std::string(kNoFigure) : text;
}

// A value as the page shows it: the decimals the engine gives it, a dash for none.
std::string Shown(const present::Value& v, Language language)
{
    using Kind = present::Value::Kind;
    switch (v.kind) {
    case Kind::Null:
        return kNoFigure;
    case Kind::Number:
        return FigureText(v.number, v.decimals);
    case Kind::Interval:
        return FigureText(v.number, v.decimals) + " \xE2\x80\x93 " + FigureText(v.upper, v.decimals);
    case Kind::Text:
        return v.text;
    case Kind::Flag:
        return Tr(v.flag ? Text::page_yes : Text::page_no, language);
    }
    return {};
}

// A value as coilab-calc's JSON and CSV print it, for a field the page fills from it.
std::string Plain(const present::Value& v)
{
    using Kind = present::Value::Kind;
    switch (v.kind) {
    case Kind::Number:
        return present::NumberText(v.number, v.decimals);
    case Kind::Text:
        return v.text;
    case Kind::Flag:
        return v.flag ? "true" : "false";
    default:
        return {};
    }
}

std::string FieldsJson(const present::Record& record, Language language)
{
    std::string out = "[";
    for (const present::Field& f : record) {
        const FigureLabel k = coilab::LabelOf(f.key);
        const std::string label = *k.label.pick(language) ? k.label.pick(language) : std::string(f.key);
        out += (out.size() > 1 ? "," : "") + std::string("{\"key\":") + Quoted(f.key) + ",\"label\":" + Quoted(label) +
               ",\"unit\":" + Quoted(k.unit) + ",\"heading\":" + Quoted(HeadingOf(f.section, language)) +
               ",\"text\":" + Quoted(Shown(f.value, language)) + "}";
    }
    return out + "]";
}

// A record for the page: the figures labelled in its language, the warnings,
// and a table's rows in words with each coil's plain values.
std::string ResultJson(const present::Result& r, Language language)
{
    std::string out = "{\"fields\":" + FieldsJson(r.fields, language) + ",\"warnings\":" + ListJson(r.warnings);
    if (r.hasTable) {
        const present::TextTable& t = r.textTable;
        out += ",\"table\":{\"headers\":" + ListJson(t.headers) + ",\"left\":[";
        for (std::size_t i = 0; i < t.leftAligned.size(); ++i)
            out += std::string(i ? "," : "") + (t.leftAligned[i] ? "true" : "false");
        out += "],\"rows\":[";
        for (std::size_t i = 0; i < r.table.count; ++i)
            out += (i ? "," : "") + ListJson(r.table.cells(i));
        out += "],\"empty\":" + Quoted(t.whenEmpty) + ",\"caption\":" + Quoted(t.caption) + "},\"coils\":[";
        for (std::size_t i = 0; i < r.table.count; ++i) {
            present::Record coil = r.table.record(i);
            if (r.table.use)  // and what its "Use" carries besides
                for (present::Field& f : r.table.use(i))
                    coil.push_back(std::move(f));
            out += i ? ",{" : "{";
            for (std::size_t j = 0; j < coil.size(); ++j)
                out += (j ? "," : "") + Quoted(coil[j].key) + ":" + Quoted(Plain(coil[j].value));
            out += "}";
        }
        out += "]";
    }
    return out + "}";
}

// ---- the jobs -----------------------------------------------------------------

// The page's fields read as the engine reads a typed number; a mistake in one
// is kept for its field.
class Fields {
public:
    Fields(const PageRequest& request, std::span<const PageField> fields) : request_(request), fields_(fields) {}

    std::optional<double> Number(Input input)
    {
        const std::string text = Text(input);
        engine::Typed t = engine::ReadTyped(input, text);
        if (t.error)
            errors.push_back(std::move(*t.error));
        return t.value;
    }
    std::optional<std::string> List(Input input)
    {
        const std::string text = Text(input);
        return text.empty() ? std::nullopt : std::optional<std::string>(text);
    }
    std::string Choice(std::string_view name) const
    {
        const auto it = request_.inputs.find(name);
        return it == request_.inputs.end() ? std::string() : it->second;
    }

    engine::Errors errors;

private:
    std::string Text(Input input) const
    {
        const PageField* f = FieldOf(fields_, input);
        if (!f)
            return {};
        std::string text = Choice(f->name);
        // the blanks around what is typed are no part of it
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        while (!text.empty() && blank(text.back()))
            text.pop_back();
        std::size_t from = 0;
        while (from < text.size() && blank(text[from]))
            ++from;
        return text.substr(from);
    }

    const PageRequest& request_;
    std::span<const PageField> fields_;
};

engine::CoilRequest CoilRequestOf(Fields& f)
{
    engine::CoilRequest q;
    q.turns = f.Number(Input::Turns);
    q.former = f.Number(Input::Former);
    q.wire = f.Number(Input::Wire);
    q.spacing = f.Number(Input::Spacing);
    q.capacitanceMax = f.Number(Input::CapacitanceMax);
    q.capacitanceMin = f.Number(Input::CapacitanceMin);
    q.stray = f.Number(Input::Stray);
    q.permittivity = f.Number(Input::Permittivity);
    q.workingFrequency = f.Number(Input::WorkingFrequency);
    q.series = f.Number(Input::Series);
    q.parallel = f.Number(Input::Parallel);
    return q;
}

// A field in error is no input: the engine does without it, as with one left empty.
// An error the reading found on a required field stands in for the engine's "missing".
void Merge(engine::Errors& read, const engine::Errors& computed)
{
    for (const Error& e : computed) {
        if (e.code == ErrorCode::Missing && engine::Concerns(read, e.field))
            continue;
        read.push_back(e);
    }
}

struct Answer {
    std::optional<present::Result> result;
    engine::Errors errors;
};

Answer Run(const PageRequest& request, std::span<const PageField> fields, Language language,
           const std::function<bool(double)>& progress)
{
    Fields f(request, fields);
    Answer a;
    if (request.job == "coil") {
        const engine::CoilResult r = engine::RunCoil(CoilRequestOf(f));
        if (r.computed)
            a.result = present::CoilRecord(r, language);
        a.errors = std::move(f.errors);
        Merge(a.errors, r.errors);
    } else if (request.job == "turns") {
        const engine::TurnsRequest q{f.Number(Input::Inductance), f.Number(Input::Former), f.Number(Input::Wire),
                                     f.Number(Input::Spacing)};
        const engine::TurnsResult r = engine::RunTurns(q);
        a.errors = std::move(f.errors);
        Merge(a.errors, r.errors);
        if (r.turns)
            a.result = present::TurnsRecord(q, r, language);
    } else if (request.job == "capacitance") {
        const engine::CapacitanceRequest q{f.Number(Input::Frequency), f.Number(Input::Inductance)};
        const engine::CapacitanceResult r = engine::RunCapacitance(q);
        a.errors = std::move(f.errors);
        Merge(a.errors, r.errors);
        if (r.capacitance)
            a.result = present::CapacitanceRecord(q, r);
    } else if (request.job == "inductance") {
        const engine::InductanceRequest q{f.Number(Input::Frequency), f.Number(Input::CapacitanceMax)};
        const engine::InductanceResult r = engine::RunInductance(q);
        a.errors = std::move(f.errors);
        Merge(a.errors, r.errors);
        if (r.inductance)
            a.result = present::InductanceRecord(q, r);
    } else if (request.job == "design") {
        engine::DesignRequest q;
        for (Input i : {Input::Low, Input::High, Input::CapacitanceMax, Input::CapacitanceMin, Input::Stray, Input::Margin,
                        Input::MinimumTank, Input::Inductance, Input::Frequency, Input::Longest, Input::LongestWire}) {
            const std::optional<double> v = f.Number(i);
            switch (i) {
            case Input::Low: q.low = v; break;
            case Input::High: q.high = v; break;
            case Input::CapacitanceMax: q.capacitanceMax = v; break;
            case Input::CapacitanceMin: q.capacitanceMin = v; break;
            case Input::Stray: q.stray = v; break;
            case Input::Margin: q.margin = v; break;
            case Input::MinimumTank: q.minimumTank = v; break;
            case Input::Inductance: q.inductance = v; break;
            case Input::Frequency: q.frequency = v; break;
            case Input::Longest: q.longest = v; break;
            default: q.longestWire = v; break;
            }
        }
        q.formers = f.List(Input::Formers);
        q.wires = f.List(Input::Wires);
        const std::string enamel = f.Choice("enamel");
        q.enamel = enamel == "bare" ? Enamel::Bare : enamel == "2" ? Enamel::Grade2 : Enamel::Grade1;
        const std::string spread = f.Choice("spread");
        q.spread = spread == "yes" ? engine::SpreadChoice::Yes
                   : spread == "no" ? engine::SpreadChoice::No
                                    : engine::SpreadChoice::Auto;
        q.series = f.Choice("series") == "E24" ? PreferredSeries::E24 : PreferredSeries::E12;
        q.progress = progress;
        // a mistake in a field stops the search before it starts
        if (!f.errors.empty()) {
            a.errors = std::move(f.errors);
            Merge(a.errors, engine::CheckDesign(q));
            return a;
        }
        const engine::DesignResult r = engine::RunDesign(q);
        a.errors = r.errors;
        if (r.outcome)
            a.result = present::DesignRecord(r, std::nullopt, language);
    }
    return a;
}

Language LanguageNamed(const std::string& code)
{
    Language language = Language::English;
    if (!LanguageOfCode(code, language))
        language = Language::English;
    return language;
}

std::optional<engine::CoilResult> CoilOf(std::string_view json)
{
    const std::optional<PageRequest> request = RequestReader(json).Read();
    if (!request || request->job != "coil")
        return std::nullopt;
    Fields f(*request, kCoilFields);
    engine::CoilResult r = engine::RunCoil(CoilRequestOf(f));
    if (!r.computed)
        return std::nullopt;
    return r;
}

}  // namespace

std::string AskJson(std::string_view json, const std::function<bool(double)>& progress)
{
    const std::optional<PageRequest> request = RequestReader(json).Read();
    const Language language = request ? LanguageNamed(request->language) : Language::English;
    const std::span<const PageField> fields = request ? FieldsOf(request->job) : std::span<const PageField>();
    Answer a;
    if (request && !fields.empty())
        a = Run(*request, fields, language, progress);
    std::string errors = "[";
    std::vector<std::string> messages;
    bool mistake = false;
    std::vector<std::string> firstFields;
    for (const Error& e : a.errors) {
        // the fields it is about, the first its own; an answer that is none is about no field
        std::vector<std::string> named;
        if (!NoAnswer(e)) {
            if (const PageField* f = FieldOf(fields, e.field))
                named.push_back(std::string(f->name));
            for (Input i : e.also)
                if (const PageField* f = FieldOf(fields, i))
                    named.push_back(std::string(f->name));
        }
        const std::string message = Message(e, fields, language);
        messages.push_back(message);
        mistake = mistake || !NoAnswer(e);
        if (errors.size() == 1)
            firstFields = named;
        errors += (errors.size() > 1 ? "," : "") + std::string("{\"field\":") +
                  Quoted(named.empty() ? std::string() : named.front()) + ",\"fields\":" + ListJson(named) +
                  ",\"message\":" + Quoted(message) + "}";
    }
    errors += "]";
    const int status = mistake ? 2 : a.errors.empty() && a.result ? 0 : 1;
    const std::string firstField = firstFields.empty() ? std::string() : firstFields.front();
    return "{\"status\":" + std::to_string(status) + ",\"result\":" + (a.result ? ResultJson(*a.result, language) : "null") +
           ",\"errors\":" + errors + ",\"messages\":" + ListJson(messages) + ",\"field\":" + Quoted(firstField) +
           ",\"fields\":" + ListJson(firstFields) + ",\"language\":" + Quoted(InfoOf(language).code) + "}";
}

std::string AskGraphJson(std::string_view json, int mode, int width, int height)
{
    const std::optional<PageRequest> request = RequestReader(json).Read();
    const std::optional<engine::CoilResult> coil = CoilOf(json);
    if (!coil || width < 24 || height < 24)
        return "{\"svg\":\"\",\"drawn\":false}";
    const Language language = LanguageNamed(request->language);
    const Form& form = coil->form;
    const PageGraphLayout layout = PageGraphLayoutOf(form, width, height);
    graph::SvgSurface surface(width, height, layout.fonts);
    surface.FillRect({0, 0, width, height}, graph::kScreenColours.ground);
    graph::DrawGraph(surface, form, mode, layout.plot, layout.margins, graph::kScreenColours, graph::kSiKiloHertz,
                     layout.sideGap);
    const std::vector<std::string> caption = graph::GraphCaption(form, mode, language);
    return "{\"svg\":" + Quoted(surface.Document(caption[0] + ". " + caption[1] + ". " + caption[2])) +
           ",\"drawn\":" + (graph::IsGraphDrawable(form) ? "true" : "false") + "}";
}

std::string AskTipJson(std::string_view json, int mode, int width, int height, int x, int y)
{
    const std::optional<engine::CoilResult> coil = CoilOf(json);
    if (!coil || !graph::IsGraphDrawable(coil->form))
        return "{\"tip\":\"\"}";
    const Form& form = coil->form;
    const PageGraphLayout layout = PageGraphLayoutOf(form, width, height);
    // as in the window: the left and bottom margins read nothing
    if (x < layout.plot.left || y > layout.plot.bottom)
        return "{\"tip\":\"\"}";
    return "{\"tip\":" +
           Quoted(graph::GraphTipText(form, mode, {x, y}, layout.margins, layout.plot.Width(), layout.plot.Height(),
                                      graph::kSiKiloHertz)) +
           "}";
}

}  // namespace coilab::web

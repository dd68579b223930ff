#include "web/api.h"

#include "cli/coil_command.h"
#include "cli/errors.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/numbers.h"
#include "cli/output.h"
#include "cli/row_plan.h"
#include "cli/run.h"
#include "cli/texts.h"
#include "numbers/number_text.h"
#include "numbers/number_text.h"
#include "graph/graph_caption.h"
#include "graph/graph_draw.h"
#include "graph/svg_surface.h"
#include "present/figure_labels.h"
#include "present/fill.h"
#include "web/graph_layout.h"
#include "web/page_texts.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace coilab::web {

namespace {

using cli::JsonString;

std::string Quoted(std::string_view text)
{
    std::string out;
    JsonString(out, text);
    return out;
}

// A value as the page shows it: the decimals the engine gives it, a dash for none.
std::string Shown(const cli::Value& v, Language language)
{
    const auto figure = [](double value, int decimals) {
        const std::string text = decimals < 0 ? cli::ExactText(value) : FormatFixed(value, decimals);
        return text.empty() ? std::string(cli::text::kDash) : text;
    };
    switch (v.kind) {
    case cli::Value::Kind::Null:
        return cli::text::kDash;
    case cli::Value::Kind::Number:
        return figure(v.number, v.decimals);
    case cli::Value::Kind::Interval:
        return figure(v.number, v.decimals) + " \xE2\x80\x93 " + figure(v.upper, v.decimals);
    case cli::Value::Kind::Text:
        return v.text;
    case cli::Value::Kind::Flag:
        return (v.flag ? cli::text::kYes : cli::text::kNo).pick(language);
    }
    return {};
}

// A value as coilab-calc's JSON and CSV print it, for a field the page fills from it.
std::string Plain(const cli::Value& v)
{
    switch (v.kind) {
    case cli::Value::Kind::Number:
        return cli::NumberText(v.number, v.decimals);
    case cli::Value::Kind::Text:
        return v.text;
    case cli::Value::Kind::Flag:
        return v.flag ? "true" : "false";
    default:
        return {};
    }
}

std::string FieldsJson(const cli::Record& record, Language language)
{
    std::string out = "[";
    for (const cli::Field& f : record) {
        const FigureLabel k = LabelOf(f.key);
        const std::string label = *k.label.pick(language) ? k.label.pick(language) : std::string(f.key);
        out += (out.size() > 1 ? "," : "") + std::string("{\"key\":") + Quoted(f.key) + ",\"label\":" + Quoted(label) +
               ",\"unit\":" + Quoted(k.unit) + ",\"heading\":" + Quoted(HeadingOf(f.section, language)) +
               ",\"text\":" + Quoted(Shown(f.value, language)) + "}";
    }
    return out + "]";
}

std::string ListJson(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (const std::string& s : items)
        out += (out.size() > 1 ? "," : "") + Quoted(s);
    return out + "]";
}

// Writes each row for the page: the figures labelled in the run's language,
// the warnings, and a table's rows in words with each coil's plain values.
class PageWriter : public cli::Writer {
public:
    PageWriter(Language language, std::string& json) : language_(language), json_(json) {}

    void Row(const cli::Result& r, const cli::Record&) override
    {
        std::string out = "{\"fields\":" + FieldsJson(r.fields, language_) + ",\"warnings\":" + ListJson(r.warnings);
        if (r.hasTable) {
            const cli::TextTable& t = r.textTable;
            out += ",\"table\":{\"headers\":" + ListJson(t.headers) + ",\"left\":[";
            for (std::size_t i = 0; i < t.leftAligned.size(); ++i)
                out += std::string(i ? "," : "") + (t.leftAligned[i] ? "true" : "false");
            out += "],\"rows\":[";
            for (std::size_t i = 0; i < r.table.count; ++i)
                out += (i ? "," : "") + ListJson(r.table.cells(i));
            out += "],\"empty\":" + Quoted(t.whenEmpty) + ",\"caption\":" + Quoted(t.caption) + "},\"coils\":[";
            for (std::size_t i = 0; i < r.table.count; ++i) {
                cli::Record coil = r.table.record(i);
                if (r.table.use)  // and what its "Use" carries besides
                    for (cli::Field& f : r.table.use(i))
                        coil.push_back(std::move(f));
                out += i ? ",{" : "{";
                for (std::size_t j = 0; j < coil.size(); ++j)
                    out += (j ? "," : "") + Quoted(coil[j].key) + ":" + Quoted(Plain(coil[j].value));
                out += "}";
            }
            out += "]";
        }
        json_ = out + "}";
    }
    void End() override {}

private:
    Language language_;
    std::string& json_;
};

// A stream into memory, read back whole.
class MemoryStream {
public:
    MemoryStream() : file_(open_memstream(&data_, &size_)) {}
    ~MemoryStream()
    {
        if (file_)
            std::fclose(file_);
        std::free(data_);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::FILE* File() const { return file_; }
    std::string Text()
    {
        std::fflush(file_);
        return data_ ? std::string(data_, size_) : std::string();
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

// The messages of a run that gave no answer: its lines, without the program's
// name and the pointer to its help, which the page has no use for.
std::vector<std::string> Messages(const std::string& err, int status)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < err.size()) {
        std::size_t end = err.find('\n', at);
        if (end == std::string::npos)
            end = err.size();
        lines.push_back(err.substr(at, end - at));
        at = end + 1;
    }
    if (status == cli::kExitUsage && !lines.empty()) {
        lines.resize(1);  // the second line points to the help
        const std::string program = "coilab-calc: ";
        if (lines[0].compare(0, program.size(), program) == 0)
            lines[0].erase(0, program.size());
    }
    return lines;
}

// The options a message names, in order ("--turns: ..." or "coil: --cmax is
// missing"), none from a value it quotes.
std::vector<std::string> OptionsNamed(const std::vector<std::string>& messages)
{
    std::vector<std::string> names;
    if (messages.empty())
        return names;
    const std::string& m = messages.front();
    bool quoted = false;
    for (std::size_t at = 0; at < m.size();) {
        if (m[at] == '"')
            quoted = !quoted;
        if (quoted || m.compare(at, 2, "--") != 0) {
            ++at;
            continue;
        }
        std::size_t end = at + 2;
        while (end < m.size() && (std::isalnum(static_cast<unsigned char>(m[end])) || m[end] == '-'))
            ++end;
        if (end > at + 2)
            names.push_back(m.substr(at + 2, end - at - 2));
        at = end;
    }
    return names;
}

// The words a field goes by on the page: its figure's label, or the page's own
// for a field without one (the design's formers and wires).
std::string OptionLabel(const cli::OptionSpec& o, Language language)
{
    const FigureLabel k = LabelOf(o.key.empty() ? o.name : o.key);
    if (*k.label.pick(language))
        return k.label.pick(language);
    for (const PageText& t : PageTexts())
        if (t.key == o.name)
            return t.text.pick(language);
    return {};
}

const cli::CommandSpec* CommandNamed(std::string_view name)
{
    for (const cli::CommandSpec* command : cli::Commands())
        if (command->name == name)
            return command;
    return nullptr;
}

// A message in the page's words: each option it names ("--wire") by its
// field's label, and without the command it begins with ("coil: "). A value it
// quotes stays as typed.
std::string InPageWords(const std::string& message, const cli::CommandSpec* command, Language language)
{
    if (!command)
        return message;
    const std::string prefix = std::string(command->name) + ": ";
    const std::size_t from = message.compare(0, prefix.size(), prefix) == 0 ? prefix.size() : 0;
    std::string out;
    bool quoted = false;
    for (std::size_t at = from; at < message.size();) {
        if (message[at] == '"')
            quoted = !quoted;
        if (quoted || message.compare(at, 2, "--") != 0) {
            out += message[at++];
            continue;
        }
        std::size_t end = at + 2;
        while (end < message.size() && (std::isalnum(static_cast<unsigned char>(message[end])) || message[end] == '-'))
            ++end;
        const std::string_view name = std::string_view(message).substr(at + 2, end - at - 2);
        std::string label;
        for (const cli::OptionSpec& o : command->options)
            if (o.name == name)
                label = OptionLabel(o, language);
        out += label.empty() ? message.substr(at, end - at) : label;
        at = end;
    }
    return out;
}

// The coil's main window from a coil command line, nothing when it is not one.
std::optional<MemoryForm> CoilFormOf(std::span<const std::string_view> args)
{
    try {
        const cli::CommandLine line = cli::ReadCommandLine(args);
        const cli::RowPlan plan(cli::kCoilCommand, line);
        if (plan.IsSweep())
            return std::nullopt;
        std::optional<MemoryForm> form;
        plan.ForEach([&](const cli::Inputs& in, const cli::Record&) { form = cli::CoilForm(cli::CoilJobOf(in)); });
        return form;
    } catch (const cli::UsageError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string RunJson(std::span<const std::string_view> args, const std::function<bool(double)>& progress)
{
    Language language = Language::English;
    try {
        language = cli::LanguageOf(args);
    } catch (const cli::UsageError&) {
    }
    std::string result;
    cli::RunHooks hooks;
    hooks.writer = [&](const cli::CommandLine& line, bool, std::FILE*) {
        return std::make_unique<PageWriter>(line.language, result);
    };
    hooks.progress = progress;
    MemoryStream out;
    MemoryStream err;
    const int status = cli::Run(args, out.File(), err.File(), hooks);
    const std::vector<std::string> messages = Messages(err.Text(), status);
    const cli::CommandSpec* command = args.empty() ? nullptr : CommandNamed(args.front());
    const std::vector<std::string> named = OptionsNamed(messages);
    std::vector<std::string> shown;
    for (const std::string& m : messages)
        shown.push_back(InPageWords(m, command, language));
    return "{\"status\":" + std::to_string(status) + ",\"result\":" + (result.empty() ? "null" : result) +
           ",\"messages\":" + ListJson(shown) + ",\"field\":" + Quoted(named.empty() ? std::string() : named.front()) +
           ",\"fields\":" + ListJson(named) +
           ",\"language\":" + Quoted(InfoOf(language).code) + "}";
}

std::string TextsJson(Language language)
{
    std::string out = "{\"page\":{";
    bool first = true;
    for (const PageText& t : PageTexts()) {
        out += (first ? "" : ",") + Quoted(t.key) + ":" + Quoted(t.text.pick(language));
        first = false;
    }
    // under the graph: what its Q is
    out += std::string(first ? "" : ",") + "\"graph_q\":" + Quoted(graph::GraphQText(language));
    out += "},\"options\":{";
    first = true;
    for (const cli::CommandSpec* command : cli::Commands()) {
        out += (first ? "" : ",") + Quoted(command->name) + ":{";
        first = false;
        bool firstOption = true;
        for (const cli::OptionSpec& o : command->options) {
            // an option printed under no key of its own may still name one ("enamel")
            const FigureLabel k = LabelOf(o.key.empty() ? o.name : o.key);
            out += (firstOption ? "" : ",") + Quoted(o.name) + ":{\"label\":" + Quoted(k.label.pick(language)) +
                   ",\"unit\":" + Quoted(k.unit) + ",\"help\":" + Quoted(Fill(o.help, language, {FallbackText(o)})) +
                   ",\"fallback\":" + Quoted(o.fallback ? std::string(o.fallback) : o.preset ? FormatShortest(*o.preset) : std::string()) + "}";
            firstOption = false;
        }
        out += "}";
    }
    out += "},\"views\":[";
    for (int mode : {graph::kModeQFrequency, graph::kModeFrequencyCapacitance, graph::kModeQCapacitance})
        out += (mode == graph::kModeQFrequency ? "" : ",") + Quoted(graph::ViewNameText(mode, language));
    return out + "]}";
}

std::string GraphJson(std::span<const std::string_view> args, int mode, int width, int height, Language language)
{
    const std::optional<MemoryForm> form = CoilFormOf(args);
    if (!form || width < 24 || height < 24)
        return "{\"svg\":\"\",\"drawn\":false}";
    const PageGraphLayout layout = PageGraphLayoutOf(*form, width, height);
    graph::SvgSurface surface(width, height, layout.fonts);
    surface.FillRect({0, 0, width, height}, graph::kScreenColours.ground);
    graph::DrawGraph(surface, *form, mode, layout.plot, layout.margins, graph::kScreenColours, graph::kSiKiloHertz,
                     layout.sideGap);
    const std::vector<std::string> caption = graph::GraphCaption(*form, mode, language);
    return "{\"svg\":" + Quoted(surface.Document(caption[0] + ". " + caption[1] + ". " + caption[2])) +
           ",\"drawn\":" + (graph::IsGraphDrawable(*form) ? "true" : "false") + "}";
}

std::string TipJson(std::span<const std::string_view> args, int mode, int width, int height, int x, int y)
{
    const std::optional<MemoryForm> form = CoilFormOf(args);
    if (!form || !graph::IsGraphDrawable(*form))
        return "{\"tip\":\"\"}";
    const PageGraphLayout layout = PageGraphLayoutOf(*form, width, height);
    // as in the window: the left and bottom margins read nothing
    if (x < layout.plot.left || y > layout.plot.bottom)
        return "{\"tip\":\"\"}";
    return "{\"tip\":" +
           Quoted(graph::GraphTipText(*form, mode, {x, y}, layout.margins, layout.plot.Width(), layout.plot.Height(),
                                      graph::kSiKiloHertz)) +
           "}";
}

}  // namespace coilab::web

#include "command_line.h"

#include "errors.h"
#include "texts.h"

namespace coilab::cli {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// An option's value follows it, unless the next argument is itself an option
// (a negative number has a single dash, so --spacing -0.1 reads as it should).
std::optional<std::string> FollowingValue(std::span<const std::string_view> args, std::size_t& i)
{
    if (i + 1 < args.size() && !StartsWith(args[i + 1], "--"))
        return std::string(args[++i]);
    return std::nullopt;
}

}  // namespace

Language LanguageOf(std::span<const std::string_view> args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--")
            break;
        std::optional<std::string> value;
        if (args[i] == "--lang")
            value = FollowingValue(args, i);
        else if (StartsWith(args[i], "--lang="))
            value = std::string(args[i].substr(7));
        else
            continue;
        if (!value)
            throw UsageError{Fill(text::kNoValue, Language::English, {"--lang"}), {}};
        Language language = Language::English;
        if (LanguageOfCode(*value, language))
            return language;
        throw UsageError{Message(text::kNotAChoice, Language::English, {"--lang", *value, LanguageCodes(", ")}), {}};
    }
    return Language::English;
}

CommandLine ReadCommandLine(std::span<const std::string_view> args)
{
    CommandLine line;
    line.language = LanguageOf(args);
    bool json = false;
    bool csv = false;
    bool onlyArguments = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool positional = onlyArguments || arg == "-" || !StartsWith(arg, "-");
        if (positional) {
            if (line.command.empty())
                line.command = std::string(arg);
            else
                line.positionals.emplace_back(arg);
        } else if (arg == "--") {
            onlyArguments = true;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--csv") {
            csv = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--lang") {
            FollowingValue(args, i);  // read by LanguageOf
        } else if (StartsWith(arg, "--lang=")) {
        } else if (StartsWith(arg, "--")) {
            const std::string_view body = arg.substr(2);
            const std::size_t equals = body.find('=');
            if (equals == 0)  // "--=5": no name to take the value, the whole is what was typed
                line.options.push_back({std::string(arg), std::string(), std::string(body.substr(1))});
            else if (equals != std::string_view::npos)
                line.options.push_back({std::string(arg.substr(0, equals + 2)), std::string(body.substr(0, equals)),
                                        std::string(body.substr(equals + 1))});
            else
                line.options.push_back({std::string(arg), std::string(body), FollowingValue(args, i)});
        } else {
            // one dash: no subcommand has such options
            line.options.push_back({std::string(arg), std::string(), std::string()});
        }
    }
    if (json && csv)
        throw UsageError{text::kFormats.pick(line.language), {}};
    line.format = json ? Format::Json : csv ? Format::Csv : Format::Text;
    return line;
}

}  // namespace coilab::cli

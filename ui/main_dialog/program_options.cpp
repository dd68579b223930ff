#include "program_options.h"

#include "language.h"
#include "text/texts.h"

#include <array>
#include <string_view>

namespace coilab::ui {

namespace {

// The toolkit's own options, each with whether a value follows it.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};
constexpr std::array<ToolkitOption, 24> kToolkitOptions{{
    {"platform", true},      {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},    {"geometry", true},      {"qwindowicon", true},
    {"icon", true},          {"qwindowtitle", true},       {"title", true},         {"display", true},
    {"style", true},         {"stylesheet", true},         {"session", true},       {"name", true},
    {"reverse", false},      {"widgetcount", false},       {"nograb", false},       {"dograb", false},
    {"sync", false},         {"visual", true},             {"ncols", true},         {"cmap", false},
}};

constexpr LocalText kTwoFiles{Text::ui_options_two_files};
constexpr LocalText kUnknown{Text::ui_options_unknown};
constexpr LocalText kNeedsValue{Text::ui_options_needs_value};

std::string WithName(const LocalText& text, Language language, const std::string& name)
{
    std::string out = text.pick(language);
    const std::size_t at = out.find('%');
    return at == std::string::npos ? out + name + "'" : out.replace(at, 1, name);
}

const ToolkitOption* FindToolkitOption(std::string_view name)
{
    for (const ToolkitOption& o : kToolkitOptions)
        if (o.name == name)
            return &o;
    return nullptr;
}

}  // namespace

ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments, Language language)
{
    ProgramOptions options;
    const auto fail = [&](std::string why) {
        options.action = ProgramOptions::Action::Error;
        options.error = std::move(why);
        return options;
    };
    bool onlyFiles = false;  // after "--"
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (onlyFiles || a.empty() || a[0] != '-' || a == "-") {
            if (!options.file.empty())
                return fail(WithName(kTwoFiles, language, a));
            options.file = a;
            continue;
        }
        if (a == "--") {
            onlyFiles = true;
            continue;
        }
        if (a == "-h" || a == "--help") {
            options.action = ProgramOptions::Action::Help;
            return options;
        }
        if (a == "-v" || a == "--version") {
            options.action = ProgramOptions::Action::Version;
            return options;
        }
        // the toolkit's options, with one dash or two, the value after a blank or an equals sign
        std::string_view name(a);
        name.remove_prefix(name.size() > 1 && name[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        const ToolkitOption* toolkit = FindToolkitOption(name.substr(0, equals));
        if (!toolkit)
            return fail(WithName(kUnknown, language, a));
        if (toolkit->takesValue && equals == std::string_view::npos) {
            if (i + 1 >= arguments.size())
                return fail(WithName(kNeedsValue, language, a));
            ++i;
        }
    }
    return options;
}

Language TerminalLanguage(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) {
            // the language's code before the territory: "de" of "de_AT.UTF-8"; English for "C" and the unknown
            Language language = Language::English;
            const std::string_view code = std::string_view(value).substr(0, 2);
            const char after = value[code.size()];
            return (after == '\0' || after == '_' || after == '.' || after == '@') && LanguageOfCode(code, language)
                       ? language
                       : Language::English;
        }
    return Language::English;
}

std::string ProgramUsage(Language language)
{
    static constexpr LocalText kUsage{Text::ui_options_usage};
    return kUsage.pick(language);
}

std::string ProgramVersion(const std::string& version, const std::string& year, Language language)
{
    static constexpr LocalText kRights{Text::ui_options_rights};
    return "Coilab " + version + "\nCopyright " + year + " Pellaro. " + kRights.pick(language) + "\n";
}

}  // namespace coilab::ui

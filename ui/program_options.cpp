#include "program_options.h"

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

const ToolkitOption* FindToolkitOption(std::string_view name)
{
    for (const ToolkitOption& o : kToolkitOptions)
        if (o.name == name)
            return &o;
    return nullptr;
}

}  // namespace

ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments)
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
                return fail("only one report can be opened, not also '" + a + "'");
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
            return fail("unknown option '" + a + "'");
        if (toolkit->takesValue && equals == std::string_view::npos) {
            if (i + 1 >= arguments.size())
                return fail("the option '" + a + "' needs a value");
            ++i;
        }
    }
    return options;
}

std::string ProgramUsage()
{
    return "Usage: coilab [OPTION] [FILE]\n"
           "Coilab: single-layer air-core coils and the tuned circuit they form with a variable capacitor.\n"
           "\n"
           "  FILE           a report saved by Coilab, opened at start as File > Open opens it\n"
           "  -h, --help     print this help and exit\n"
           "  -v, --version  print the version and exit\n"
           "\n"
           "The toolkit's own options (-style, -platform, -reverse, ...) are accepted too.\n"
           "The engine on the command line: coilab-calc --help\n";
}

std::string ProgramVersion(const std::string& version, const std::string& year)
{
    return "Coilab " + version + "\nCopyright " + year + " Pellaro. All rights reserved.\n";
}

}  // namespace coilab::ui

#include "usage.h"

#include "numbers.h"
#include "row_plan.h"
#include "texts.h"

#include <algorithm>

namespace coilab::cli {

namespace {

constexpr LocalText kUsage{Text::usage_usage};
constexpr LocalText kCommandWord{Text::usage_command_word};
constexpr LocalText kOptionsWord{Text::usage_options_word};
constexpr LocalText kIntro{Text::usage_intro};
constexpr LocalText kCommandsHeading{Text::usage_commands_heading};
constexpr LocalText kOptionsHeading{Text::usage_options_heading};
constexpr LocalText kGlobalHeading{Text::usage_global_heading};
constexpr LocalText kGlobalOptions{Text::usage_global_options};
constexpr LocalText kNumbers{Text::usage_numbers};
constexpr LocalText kExit{Text::usage_exit};
constexpr LocalText kGlobalsWord{Text::usage_globals_word};

// The text in lines of at most `width` characters, broken between words.
std::string Wrapped(std::string_view text, std::size_t width)
{
    std::string out;
    std::size_t line = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        const std::size_t w = DisplayWidth(word);
        if (line > 0 && line + 1 + w > width) {
            out += '\n';
            line = 0;
        } else if (line > 0) {
            out += ' ';
            ++line;
        }
        out += word;
        line += w;
    }
    return out + '\n';
}

std::string Padded(const std::string& text, std::size_t width)
{
    const std::size_t shown = DisplayWidth(text);
    return text + std::string(width > shown ? width - shown : 1, ' ');
}

}  // namespace

std::string ProgramHelp(Language language)
{
    std::string out = std::string(kUsage.pick(language)) + "coilab-calc " + Fill(kGlobalsWord, language, {LanguageCodes("|")}) + ' ' +
                      kCommandWord.pick(language) + " [" + kOptionsWord.pick(language) + "]\n\n";
    out += kIntro.pick(language);
    out += '\n';
    out += kCommandsHeading.pick(language);
    for (const CommandSpec* c : Commands())
        out += "  " + Padded(std::string(c->name), 15) + c->summary.pick(language) + '\n';
    out += '\n';
    out += kOptionsHeading.pick(language);
    out += Fill(kGlobalOptions, language, {LanguageCodes(", ")});
    out += '\n';
    out += Fill(kNumbers, language, {ExactText(double(kMostRows))});
    out += '\n';
    out += kExit.pick(language);
    return out;
}

std::string CommandHelp(const CommandSpec& command, Language language)
{
    std::string out = std::string(kUsage.pick(language)) + "coilab-calc " + Fill(kGlobalsWord, language, {LanguageCodes("|")}) + ' ' +
                      std::string(command.name);
    bool optional = false;
    for (const OptionSpec& o : command.options) {
        if (o.required)
            out += " --" + std::string(o.name) + ' ' + o.metavar;
        optional = optional || !o.required;
    }
    if (optional)
        out += std::string(" [") + kOptionsWord.pick(language) + "]";
    if (command.positional)
        out += std::string(" ") + command.positional;
    out += "\n\n";
    out += Wrapped(command.description.pick(language), 96);
    out += '\n';
    out += kOptionsHeading.pick(language);
    std::size_t width = 0;
    for (const OptionSpec& o : command.options)
        width = std::max(width, o.name.size() + std::string_view(o.metavar).size() + 4);
    for (const OptionSpec& o : command.options)
        out += "  " + Padded("--" + std::string(o.name) + ' ' + o.metavar, width + 2) + Fill(o.help, language, {FallbackText(o)}) + '\n';
    out += '\n';
    out += kGlobalHeading.pick(language);
    out += Fill(kGlobalOptions, language, {LanguageCodes(", ")});
    out += '\n';
    out += Fill(kNumbers, language, {ExactText(double(kMostRows))});
    return out;
}

}  // namespace coilab::cli

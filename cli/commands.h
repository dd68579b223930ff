#pragma once
// The subcommands: the options each takes and the function that runs one row.

#include "input_ranges.h"
#include "language.h"
#include "record.h"
#include "text/texts.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace coilab::cli {

enum class OptionKind {
    Decimal,  // a number, or a range of them
    Whole,    // a whole number, or a range of them
    Count,    // a whole number, never a range
    Text,
    Choice,   // one of the words in `choices`, apart by '|'
};

enum class Domain {
    Any,
    AboveZero,
    AtLeastZero,
    AtLeastOne,
    Spacing,  // 0 or more: below 0 the turns overlap
};

struct OptionSpec {
    std::string_view name;  // without the dashes
    const char* metavar;    // for the help: "N", "MM"
    OptionKind kind;
    Domain domain;
    bool required;
    const char* fallback;   // the value when not given (nullptr: none)
    std::string_view key;   // the key a swept value is printed under where the record lacks it
    LocalText help;         // its %1 is the value when not given
    const char* choices = nullptr;
    std::optional<double> preset = std::nullopt;  // the value when not given, where the engine keeps it
    const InputRange* range = nullptr;  // what any coil can be (input_ranges.h), checked after the domain
};

// The text an option takes when not given, or empty.
std::string FallbackText(const OptionSpec& option);

// One row's inputs: every option given or with a fallback, one value each.
class Inputs {
public:
    std::map<std::string_view, double> numbers;
    std::map<std::string_view, std::string> texts;
    std::set<std::string_view> given;  // typed on the command line, not fallbacks
    std::optional<std::string> file;   // the positional argument
    std::function<bool(double)> progress;  // told how far a long search is; false stops it

    bool Given(std::string_view name) const { return given.count(name) > 0; }
    double Number(std::string_view name) const { return numbers.at(name); }
    std::optional<double> Optional(std::string_view name) const
    {
        const auto it = numbers.find(name);
        return it == numbers.end() ? std::nullopt : std::optional<double>(it->second);
    }
    const std::string& Text(std::string_view name) const { return texts.at(name); }
};

struct CommandSpec {
    std::string_view name;
    LocalText summary;      // one line for the program's help
    LocalText description;  // the command's help
    std::span<const OptionSpec> options;
    const char* positional;  // the metavar of the one positional argument, or nullptr
    // Checks which options go together, from the names given; throws UsageError.
    void (*checkGiven)(const std::set<std::string_view>& given, Language language);
    // Checks one row's values against each other; throws UsageError.
    void (*checkRow)(const Inputs& inputs, Language language);
    // Computes one row; throws UsageError for inputs the engine refuses.
    Result (*run)(const Inputs& inputs, Language language);
    // A run's work, row by row, checked before any row is computed: the pairs
    // of a former and a wire one row searches (nullptr: a row is no work to count).
    std::size_t (*work)(const Inputs& inputs) = nullptr;
};

// In the order the help lists them.
std::span<const CommandSpec* const> Commands();
const CommandSpec* FindCommand(std::string_view name);
const OptionSpec* FindOption(const CommandSpec& command, std::string_view name);

// the commands, each in its own file
extern const CommandSpec kCoilCommand;
extern const CommandSpec kReportCommand;
extern const CommandSpec kTurnsCommand;
extern const CommandSpec kCapacitanceCommand;
extern const CommandSpec kInductanceCommand;
extern const CommandSpec kDesignCommand;

}  // namespace coilab::cli

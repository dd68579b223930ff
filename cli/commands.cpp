#include "commands.h"

#include "numbers.h"

#include <array>

namespace coilab::cli {

std::span<const CommandSpec* const> Commands()
{
    static constexpr std::array<const CommandSpec*, 6> kAll{&kCoilCommand,        &kTurnsCommand,  &kCapacitanceCommand,
                                                            &kInductanceCommand, &kDesignCommand, &kReportCommand};
    return kAll;
}

const CommandSpec* FindCommand(std::string_view name)
{
    for (const CommandSpec* c : Commands())
        if (c->name == name)
            return c;
    return nullptr;
}

const OptionSpec* FindOption(const CommandSpec& command, std::string_view name)
{
    for (const OptionSpec& o : command.options)
        if (o.name == name)
            return &o;
    return nullptr;
}

std::string FallbackText(const OptionSpec& option)
{
    return option.fallback ? std::string(option.fallback) : option.preset ? ExactText(*option.preset) : std::string();
}

}  // namespace coilab::cli

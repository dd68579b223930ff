#pragma once
// The options several commands share: a coil's figures, the strays and the
// former, the frequency to tune to.

#include "commands.h"

namespace coilab::cli {

inline constexpr OptionSpec kTurnsOption{"turns", "N", OptionKind::Whole, Domain::AboveZero, true, nullptr, "turns",
                                         Text::cli_option_turns};
inline constexpr OptionSpec kFormerOption{"former", "MM", OptionKind::Decimal, Domain::AboveZero, true, nullptr,
                                          "former_mm", Text::cli_option_former,
                                          nullptr, std::nullopt, &kFormerRange};
inline constexpr OptionSpec kWireOption{"wire", "MM", OptionKind::Decimal, Domain::AboveZero, true, nullptr, "wire_mm",
                                        Text::cli_option_wire, nullptr, std::nullopt,
                                        &kWireRange};
inline constexpr OptionSpec kSpacingOption{
    "spacing", "MM", OptionKind::Decimal, Domain::Spacing, false, "0", "spacing_mm",
    Text::cli_option_spacing,
    nullptr, std::nullopt, &kSpacingRange};
inline constexpr OptionSpec kStrayOption{"stray", "PF", OptionKind::Decimal, Domain::AtLeastZero, false, "0", "stray_pF",
                                         Text::cli_option_stray,
                                         nullptr, std::nullopt, &kStrayRange};
inline constexpr OptionSpec kPermittivityOption{"permittivity", "E", OptionKind::Decimal, Domain::AtLeastOne, false, "1",
                                                "former_permittivity",
                                                Text::cli_option_permittivity,
                                                nullptr, std::nullopt, &kPermittivityRange};
inline constexpr OptionSpec kTuneFrequencyOption{"frequency", "KHZ", OptionKind::Decimal, Domain::AboveZero, true,
                                                 nullptr, "frequency_kHz",
                                                 Text::cli_option_frequency,
                                                 nullptr, std::nullopt, &kFrequencyRange};

}  // namespace coilab::cli

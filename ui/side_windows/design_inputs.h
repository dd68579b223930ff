#pragma once
// The design window's entries as a presenter apart from the widgets: each
// entry's label, hint and first text, and what the texts typed make, the job
// and the stock for the search (or nothing while a field says why not) with
// the note each field carries. The rules are the engine's (design/design_checks.h).

#include "language.h"
#include "design/coil_design.h"
#include "design/design_checks.h"

#include <QString>

#include <array>
#include <optional>

namespace coilab::ui {

// Where an entry stands: under the band's choice, the inductance's, or in the stock's box.
enum class EntryPlace { Band, Inductance, Stock };

struct DesignEntryText {
    LocalText label;
    std::optional<LocalText> hint;  // none: the field needs no word of help
    EntryPlace place;
    bool wide;  // a list, across the stock's box
};

const DesignEntryText& TextOf(DesignEntry entry);
// The text an entry holds when the window first opens.
QString InitialText(DesignEntry entry);

template <typename T>
using PerEntry = std::array<T, kDesignEntries>;

inline constexpr std::size_t Index(DesignEntry entry) { return static_cast<std::size_t>(entry); }

struct DesignReading {
    std::optional<DesignJob> job;
    std::optional<DesignStock> stock;
    PerEntry<QString> readAs;  // what a field's text was read as, when not all of it is the number or list
    PerEntry<QString> input;   // why a field's value cannot be used with the others
};

// The texts as the fields hold them, for a job of `kind` with `enamel`.
DesignReading ReadDesignInputs(const PerEntry<QString>& texts, DesignJob::Kind kind, Enamel enamel, Language language);

// The outcome's text: what to correct, the search under way, or the summary's sentences.
QString OutcomeSentence(const std::optional<DesignOutcome>& outcome, const DesignJob& job, bool inputsUsable,
                        bool searching, Language language);

}  // namespace coilab::ui

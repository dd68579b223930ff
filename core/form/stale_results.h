#pragma once
// Results that no longer belong to the inputs on show. The main window keeps
// a result until its button is pressed again; this remembers, for each
// calculation, the inputs it read and the texts it wrote, so the window can
// mark a result whose inputs have changed since (never changing a value).

#include "form.h"
#include "language.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace coilab {

// The calculations whose results can go stale, by the button that runs them.
// Turns (L -->) writes the coil's figures from the user's own Inductance, which
// it never counts among its results.
enum class Calculation { Inductance, Turns, LowestTuning, HighestTuning };

class StaleResults {
public:
    // After `c` ran (also when it only cleared): remember what it read and wrote.
    void Computed(const Form& form, Calculation c);
    // Forget everything (a report opened).
    void Reset();

    // The calculation whose result `id` shows for inputs that have changed
    // since it ran, or nothing. A result the user has typed over, or that is
    // empty, is the user's own and never stale.
    std::optional<Calculation> StaleFor(const Form& form, FieldId id) const;

private:
    struct Record {
        bool taken = false;
        std::vector<double> inputs;
        std::vector<std::string> results;
    };
    std::array<Record, 4> records_;
};

// The notes on inputs that are legal but probably not meant, without changing
// a value: a negative spacing makes the turns overlap; C min above C max turns
// the tuning range upside down. Empty when the field's input is fine.
std::string InputWarning(const Form& form, FieldId id, Language language);

}  // namespace coilab

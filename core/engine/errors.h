#pragma once
// What goes wrong with a request, as values: which input, what is wrong with
// it, and the values involved. The engine never words them; each face says
// them in its own terms and language (a field's label on the page, an option
// on coilab-calc's command line).

#include <string>
#include <string_view>
#include <vector>

namespace coilab::engine {

// The inputs of every request, each once. Key() names one for the faces that
// need a name without words (the page's fields, JSON).
enum class Input {
    None,
    // the coil
    Turns,
    Former,  // mm, the coil's diameter
    Wire,    // mm
    Spacing,  // mm
    // its circuit
    CapacitanceMax,  // pF
    CapacitanceMin,  // pF
    Stray,           // pF
    Permittivity,
    WorkingFrequency,  // kHz
    Series,    // pF, a bandspread's capacitor in series with the tuning capacitor
    Parallel,  // pF, and the one across the pair
    // the backward calculations and the design's inductance job
    Inductance,  // uH
    Frequency,   // kHz
    // the design's band job
    Low,          // kHz
    High,         // kHz
    Margin,       // percent
    MinimumTank,  // pF
    // the design's stock
    Formers,
    Wires,
    Longest,      // mm
    LongestWire,  // m
    // a saved report's text
    Report,
};

// The input's name without words: "turns", "former", "cmax", "min-tank", as
// coilab-calc's options and the page's fields are called.
std::string_view Key(Input input);
// The input named so, or Input::None.
Input InputKeyed(std::string_view key);

enum class ErrorCode {
    // reading a typed number (values: the text as typed)
    NotANumber,
    DecimalComma,  // not a number because of a decimal comma ("0,5")
    NotWhole,      // a number, but the input takes whole ones
    TooLarge,      // beyond what a number (or a whole number) can hold
    // a number the input cannot take (values: the number as typed or its exact text)
    NotAboveZero,
    BelowZero,
    BelowOne,
    TurnsOverlap,  // a spacing below 0
    OutsideRange,  // values: the number, the least, the most and the unit (input_ranges.h)
    // what the request lacks or mixes
    Missing,    // a required input not given
    NoJob,      // a design with neither a band nor an inductance (also: the inputs of both jobs)
    TwoJobs,    // a design given inputs of both jobs (field: the band's, also: the inductance's)
    BandOnly,   // an input only a band job takes, given to an inductance job
    // the design's rules between inputs
    HighNotAbove,         // field High, also Low; values: high, low
    CapacitorUpsideDown,  // field CapacitanceMin, also CapacitanceMax; values: cmin, cmax
    MarginTooWide,        // values: the margin in percent
    ListDecimalComma,     // Formers or Wires; values: the stretch with the comma
    NotUnderstood,        // Formers or Wires; values: each part not understood
    NothingListed,        // Formers or Wires; values: the list as typed
    TooMany,              // Formers or Wires; values: how many, the most a search takes
    // no answer
    NoTurnsForSpacing,   // field Spacing; values: the inductance, the spacing, the widest spacing (3 decimals)
    NoTurnsBeyondReach,  // field Inductance; values: the inductance
    BelowOneTurn,        // field Inductance: fewer than one turn
    SearchStopped,       // the progress callback stopped the design's search
    ReportUnreadable,    // field Report; values: the reader's own messages (the main window's, as fixed)
};

struct Error {
    ErrorCode code;
    Input field = Input::None;   // the input it is about
    std::vector<Input> also;     // other inputs it concerns
    std::vector<std::string> values;  // the values involved, as typed or as exact text (never words)
};

using Errors = std::vector<Error>;

// Whether any error is about `input`.
bool Concerns(const Errors& errors, Input input);

}  // namespace coilab::engine

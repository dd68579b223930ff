#pragma once
// Every text coilab-calc prints, in Italian and English (UTF-8): the labels of
// the keys, the headings, the messages.

#include "language.h"
#include "present/figure_labels.h"
#include "present/fill.h"
#include "present/job_records.h"
#include "record.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace coilab::cli {


// The number of characters a UTF-8 text takes on a terminal (one per code point).
std::size_t DisplayWidth(std::string_view text);

// A message of the command line: the pattern filled with the values, each Echoed.
std::string Message(const LocalText& pattern, Language language, std::initializer_list<std::string_view> values);

namespace text {

inline constexpr const char* kDash = "\xE2\x80\x94";

// the command line
inline constexpr LocalText kSeeHelp{"vedi coilab-calc --help", "see coilab-calc --help"};
inline constexpr LocalText kSeeCommandHelp{"vedi coilab-calc %1 --help", "see coilab-calc %1 --help"};
inline constexpr LocalText kNoCommand{"nessun comando", "no command given"};
inline constexpr LocalText kUnknownCommand{"comando sconosciuto \"%1\"", "unknown command \"%1\""};
inline constexpr LocalText kUnknownOption{"%1: opzione sconosciuta \"%2\"", "%1: unknown option \"%2\""};
inline constexpr LocalText kUnknownOptionAlone{"opzione sconosciuta \"%1\"", "unknown option \"%1\""};
inline constexpr LocalText kValueIsCommand{"%1 ha preso \"%2\" come suo valore: manca il valore di %1, o il comando va "
                                           "prima delle opzioni",
                                           "%1 took \"%2\" for its value: %1 lacks its value, or the command goes "
                                           "before the options"};
inline constexpr LocalText kUnexpected{"%1: argomento inatteso \"%2\"", "%1: unexpected argument \"%2\""};
inline constexpr LocalText kNoValue{"%1 vuole un valore", "%1 needs a value"};
inline constexpr LocalText kTwice{"%1 \xC3\xA8 dato due volte", "%1 is given twice"};
inline constexpr LocalText kMissing{"%1: manca %2", "%1: %2 is missing"};
inline constexpr LocalText kMissingFile{"%1: manca il file del rapporto", "%1: the report file is missing"};
inline constexpr LocalText kFormats{"--json e --csv si escludono", "--json and --csv exclude each other"};
inline constexpr LocalText kLanguage{"--lang: \"%1\" non \xC3\xA8 it n\xC3\xA9 en", "--lang: \"%1\" is neither it nor en"};

// numbers and ranges
// an option, and the engine's words on its value (Fill, not Message: the value in them is Echoed already)
inline constexpr LocalText kOptionSays{"%1: %2", "%1: %2"};
inline constexpr LocalText kNotANumber{"%1: \"%2\" non \xC3\xA8 un numero", "%1: \"%2\" is not a number"};
inline constexpr LocalText kNotWhole{"%1: \"%2\" non \xC3\xA8 un numero intero", "%1: \"%2\" is not a whole number"};
inline constexpr LocalText kOutOfRange{"%1: \"%2\" \xC3\xA8 fuori dai numeri rappresentabili",
                                       "%1: \"%2\" is out of range"};
inline constexpr LocalText kAboveZero{"%1: \"%2\" deve essere sopra 0", "%1: \"%2\" must be above 0"};
inline constexpr LocalText kAtLeastZero{"%1: \"%2\" deve essere 0 o pi\xC3\xB9", "%1: \"%2\" must be 0 or more"};
inline constexpr LocalText kTurnsOverlap{"%1: \"%2\": le spire si sovrappongono, come con ogni spaziatura sotto 0 mm",
                                         "%1: \"%2\": the turns overlap, as they do at any spacing below 0 mm"};
inline constexpr LocalText kOutsideRange{"%1: \"%2\" deve stare fra %3 e %4", "%1: \"%2\" must be from %3 to %4"};
inline constexpr LocalText kAtLeastOne{"%1: \"%2\" deve essere 1 (aria) o pi\xC3\xB9",
                                       "%1: \"%2\" must be 1 (air) or more"};
inline constexpr LocalText kNotARange{"%1: \"%2\" non \xC3\xA8 un numero n\xC3\xA9 un intervallo INIZIO:FINE:PASSO",
                                      "%1: \"%2\" is neither a number nor a range START:STOP:STEP"};
inline constexpr LocalText kStepNotAboveZero{"%1: \"%2\": il passo deve essere sopra 0",
                                             "%1: \"%2\": the step must be above 0"};
inline constexpr LocalText kStartAboveStop{"%1: \"%2\": l'inizio supera la fine", "%1: \"%2\": the start is above the stop"};
inline constexpr LocalText kNoRange{"%1: \"%2\": questa opzione non accetta un intervallo",
                                    "%1: \"%2\": this option takes no range"};
inline constexpr LocalText kTooManyRows{"gli intervalli danno pi\xC3\xB9 di %1 righe", "the ranges give more than %1 rows"};
inline constexpr LocalText kNotAChoice{"%1: \"%2\" non \xC3\xA8 uno fra %3", "%1: \"%2\" is not one of %3"};

// the design's job and stock
inline constexpr LocalText kHighNotAbove{"--high: \"%1\" deve superare --low (%2)", "--high: \"%1\" must be above --low (%2)"};
inline constexpr LocalText kMarginTooWide{"--margin: \"%1\" deve stare sotto 50", "--margin: \"%1\" must be under 50"};
inline constexpr LocalText kCminNotBelow{"--cmin: \"%1\" deve stare sotto --cmax (%2)",
                                         "--cmin: \"%1\" must be below --cmax (%2)"};
inline constexpr LocalText kNoJob{"design: serve una banda (--low, --high, --cmax, --cmin) o --inductance con --frequency",
                                  "design: give a band (--low, --high, --cmax, --cmin) or --inductance with --frequency"};
inline constexpr LocalText kTwoJobs{"design: una banda o un'induttanza, non entrambe (%1 con %2)",
                                    "design: a band or an inductance, not both (%1 with %2)"};
inline constexpr LocalText kStrayForBand{"design: --stray vale solo per una banda", "design: --stray belongs to a band"};
inline constexpr LocalText kForBand{"design: %1 vale solo per una banda", "design: %1 belongs to a band"};
inline constexpr LocalText kNotUnderstood{"%1: non capito: %2", "%1: not understood: %2"};
inline constexpr LocalText kListsNothing{"%1: \"%2\" non elenca nulla", "%1: \"%2\" lists nothing"};
inline constexpr LocalText kTooManyFormers{"--formers: %1 supporti elencati, ma una ricerca ne prende al massimo %2",
                                           "--formers: %1 formers listed, but one search takes at most %2"};
inline constexpr LocalText kTooManyWires{"--wires: %1 fili elencati, ma una ricerca ne prende al massimo %2",
                                         "--wires: %1 wires listed, but one search takes at most %2"};
inline constexpr LocalText kTooMuchWork{
    "%1: gli intervalli chiedono %2 coppie di supporto e filo in %3 ricerche; una corsa ne cerca al massimo %4, quante "
    "una ricerca del materiale pi\xC3\xB9 grande",
    "%1: the ranges ask for %2 pairs of a former and a wire over %3 searches; one run searches at most %4, as many as "
    "one search of the largest stock"};
inline constexpr LocalText kSearchFailed{"design: la ricerca non \xC3\xA8 stata fatta", "design: the search was not run"};

// answers that are none
inline constexpr LocalText kZeroTurns{"L'induttanza \xC3\xA8 sotto quella di una spira: 0 spire.",
                                      "The inductance is below that of one turn: 0 turns."};
inline constexpr LocalText kNoTurnsForSpacing{
    "Nessun numero di spire d\xC3\xA0 %1 \xC2\xB5H con una spaziatura di %2 mm: per la formula di Wheeler la spaziatura "
    "deve stare sotto %3 mm (0,9 volte il raggio medio della bobina).",
    "No number of turns gives %1 \xC2\xB5H with a spacing of %2 mm: Wheeler's formula needs a spacing below %3 mm "
    "(0.9 times the coil's mean radius)."};
inline constexpr LocalText kNoTurnsBeyondReach{
    "Nessun numero di spire d\xC3\xA0 %1 \xC2\xB5H con questo supporto e questo filo: il conto esce dai numeri "
    "rappresentabili.",
    "No number of turns gives %1 \xC2\xB5H with this former and wire: the sum goes beyond the numbers a computer "
    "holds."};
inline constexpr LocalText kNoFigure{
    "Nessun valore si pu\xC3\xB2 calcolare da questi dati: escono dai numeri rappresentabili.",
    "No figure can be computed from these inputs: they go beyond the numbers a computer holds."};
inline constexpr LocalText kOutOfMemory{"la memoria non basta per questo calcolo", "there is not enough memory for this"};
inline constexpr LocalText kWriteFailed{"l'uscita non si pu\xC3\xB2 scrivere", "the output cannot be written"};

// the text output
inline constexpr LocalText kWarning{"Attenzione: ", "Warning: "};
inline constexpr LocalText kYes{"s\xC3\xAC", "yes"};
inline constexpr LocalText kNo{"no", "no"};
inline constexpr LocalText kNoCoil = present::kNoCoil;


// the design's table


}  // namespace text

}  // namespace coilab::cli

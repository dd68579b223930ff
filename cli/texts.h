#pragma once
// Every text coilab-calc prints, by its key in the catalogues (res/languages): the labels of
// the keys, the headings, the messages.

#include "language.h"
#include "present/figure_labels.h"
#include "present/fill.h"
#include "present/job_records.h"
#include "record.h"
#include "text/texts.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace coilab::cli {


// The number of characters a UTF-8 text takes on a terminal (one per code point).
std::size_t DisplayWidth(std::string_view text);

// A message of the command line: the pattern filled with the values, each Echoed.
std::string Message(const LocalText& pattern, Language language, std::initializer_list<std::string_view> values);

// The codes --lang takes, as the languages' registry lists them, apart by `separator`: "it|en|de|fr|es".
std::string LanguageCodes(std::string_view separator);

namespace text {

inline constexpr const char* kDash = "\xE2\x80\x94";

// the command line
inline constexpr LocalText kSeeHelp{Text::cli_see_help};
inline constexpr LocalText kSeeCommandHelp{Text::cli_see_command_help};
inline constexpr LocalText kNoCommand{Text::cli_no_command};
inline constexpr LocalText kUnknownCommand{Text::cli_unknown_command};
inline constexpr LocalText kUnknownOption{Text::cli_unknown_option};
inline constexpr LocalText kUnknownOptionAlone{Text::cli_unknown_option_alone};
inline constexpr LocalText kValueIsCommand{Text::cli_value_is_command};
inline constexpr LocalText kUnexpected{Text::cli_unexpected};
inline constexpr LocalText kNoValue{Text::cli_no_value};
inline constexpr LocalText kTwice{Text::cli_twice};
inline constexpr LocalText kMissing{Text::cli_missing};
inline constexpr LocalText kMissingFile{Text::cli_missing_file};
inline constexpr LocalText kFormats{Text::cli_formats};

// numbers and ranges
// an option, and the engine's words on its value (Fill, not Message: the value in them is Echoed already)
inline constexpr LocalText kOptionSays{Text::cli_option_says};
inline constexpr LocalText kNotANumber{Text::cli_not_a_number};
inline constexpr LocalText kNotWhole{Text::cli_not_whole};
inline constexpr LocalText kOutOfRange{Text::cli_out_of_range};
inline constexpr LocalText kAboveZero{Text::cli_above_zero};
inline constexpr LocalText kAtLeastZero{Text::cli_at_least_zero};
inline constexpr LocalText kTurnsOverlap{Text::cli_turns_overlap};
inline constexpr LocalText kOutsideRange{Text::cli_outside_range};
inline constexpr LocalText kAtLeastOne{Text::cli_at_least_one};
inline constexpr LocalText kNotARange{Text::cli_not_a_range};
inline constexpr LocalText kStepNotAboveZero{Text::cli_step_not_above_zero};
inline constexpr LocalText kStartAboveStop{Text::cli_start_above_stop};
inline constexpr LocalText kNoRange{Text::cli_no_range};
inline constexpr LocalText kTooManyRows{Text::cli_too_many_rows};
inline constexpr LocalText kNotAChoice{Text::cli_not_a_choice};

// the design's job and stock
inline constexpr LocalText kHighNotAbove{Text::cli_high_not_above};
inline constexpr LocalText kMarginTooWide{Text::cli_margin_too_wide};
inline constexpr LocalText kCminNotBelow{Text::cli_cmin_not_below};
inline constexpr LocalText kNoJob{Text::cli_no_job};
inline constexpr LocalText kTwoJobs{Text::cli_two_jobs};
inline constexpr LocalText kStrayForBand{Text::cli_stray_for_band};
inline constexpr LocalText kForBand{Text::cli_for_band};
inline constexpr LocalText kNotUnderstood{Text::cli_not_understood};
inline constexpr LocalText kListsNothing{Text::cli_lists_nothing};
inline constexpr LocalText kTooManyFormers{Text::cli_too_many_formers};
inline constexpr LocalText kTooManyWires{Text::cli_too_many_wires};
inline constexpr LocalText kTooMuchWork{Text::cli_too_much_work};
inline constexpr LocalText kSearchFailed{Text::cli_search_failed};

// answers that are none
inline constexpr LocalText kZeroTurns{Text::cli_zero_turns};
inline constexpr LocalText kNoTurnsForSpacing{Text::cli_no_turns_for_spacing};
inline constexpr LocalText kNoTurnsBeyondReach{Text::cli_no_turns_beyond_reach};
inline constexpr LocalText kNoFigure{Text::cli_no_figure};
inline constexpr LocalText kOutOfMemory{Text::cli_out_of_memory};
inline constexpr LocalText kWriteFailed{Text::cli_write_failed};

// the text output
inline constexpr LocalText kWarning{Text::cli_warning};
inline constexpr LocalText kYes{Text::cli_yes};
inline constexpr LocalText kNo{Text::cli_no};
inline constexpr LocalText kNoCoil = present::kNoCoil;


// the design's table


}  // namespace text

}  // namespace coilab::cli

#pragma once
// The engine's results as records every face prints (record.h): each figure
// under its key, rounded as the main window and the analysis window show it,
// in the order coilab-calc prints them, with the notes under them. The words
// of an error stay each face's own; a record never holds one.

#include "engine/engine.h"
#include "language.h"
#include "record.h"
#include "text/texts.h"

#include <cstddef>
#include <optional>

namespace coilab::present {

// The sentence for a design's table with no rows.
inline constexpr LocalText kNoCoil{Text::design_no_coil_fits};

// Every figure of the main window and the analysis window for a computed coil,
// the circuit's inputs when any was given, the working frequency's figures,
// and the notes on the inputs and the figures.
Result CoilRecord(const engine::CoilResult& coil, Language language);

// The turns for an inductance: the request's figures, then the whole turns and
// their coil (null where Wheeler's formula gave none), and the notes.
Result TurnsRecord(const engine::TurnsRequest& request, const engine::TurnsResult& turns, Language language);

// The backward formulas' figures: the request's two and the answer.
Result CapacitanceRecord(const engine::CapacitanceRequest& request, const engine::CapacitanceResult& result);
Result InductanceRecord(const engine::InductanceRequest& request, const engine::InductanceResult& result);

// A search's job and stock, its summary, and its coils as a table of at most
// `rows` rows (each made when it is printed), with the design window's columns;
// a band no coil covers gives the shortfall among the failures, the closest
// coils still printed.
Result DesignRecord(const engine::DesignResult& design, std::optional<std::size_t> rows, Language language);

}  // namespace coilab::present

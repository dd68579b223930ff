#pragma once
// The notebook's coils as CSV and as JSON, for a spreadsheet and for moving
// a notebook between the program, coilab-calc and the browser page (whose
// own notebook imports and exports the same JSON).
//
// JSON, UTF-8, one object:
//   {"format": "coilab-notebook", "version": 1, "coils": [COIL, ...]}
// newest coil first, each COIL an object with these members in this order:
//   "id"      number   the coil's id in the notebook it came from (an
//                      importer gives its own)
//   "kind"    string   the window it came from: "main", "analysis" (at a
//                      working frequency), "design" (a design row put to use),
//                      "unfinished" (fields as typed when the program ended,
//                      not calculated); later kinds add keys, and a reader
//                      keeps a kind it does not know
//   "time"    string   UTC, "YYYY-MM-DDTHH:MM:SS.mmmZ"
//   "name"    string   "" when none
//   "note"    string   "" when none
//   "star"    boolean
//   "inputs"  object   field key -> text exactly as typed, in the window's order
//   "figures" object   figure key -> text as shown (locale-free: a full
//                      stop, no grouping), in the window's order
// Every value is a string, so that "0.10" stays "0.10". Deleted coils are
// not exported. A reader ignores members it does not know.
//
// CSV: a header line, then one line per coil, newest first:
//   id,time,kind,name,note,star,input.KEY...,figure.KEY...
// with a column for each key any of the coils has (in the order first
// met), empty where a coil has none; star is 1 or 0; a cell holding a
// comma, a quote or a line break is quoted, its quotes doubled. Lines end
// with \n.

#include "coil_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace coilab::notebook {

inline constexpr int JsonFormatVersion = 1;

std::string ExportJson(const std::vector<CoilEntry>& coils);
std::string ExportCsv(const std::vector<CoilEntry>& coils);

// "YYYY-MM-DDTHH:MM:SS.mmmZ" for milliseconds since 1970-01-01 UTC
std::string UtcTimeText(std::int64_t ms);

}  // namespace coilab::notebook

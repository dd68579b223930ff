#pragma once
// What the browser page asks of the engine: one request as JSON, its values
// back as JSON. A request is
//   {"job": "coil" | "turns" | "capacitance" | "inductance" | "design",
//    "language": "it" | "en" | ..., "inputs": {"turns": "100", "former": "30", ...}}
// each input as typed into the page's field of that name (empty or absent:
// not given). The answer is
//   {"status": 0 (figures), 1 (no answer) or 2 (a mistake in the inputs),
//    "result": {"fields": [{key, label, unit, heading, text}], "warnings": [...],
//               and for a design "table" (headers, rows, ...) and "coils" (each
//               row's values for the coil's fields, with what its Use carries)} or null,
//    "errors": [{"field": the field it is about or "", "fields": every field it
//               concerns, "message": in the page's words, naming fields by their labels}],
//    "messages": every error's message, "field"/"fields": the first error's,
//    "language": the language answered in}
// A coil whose mistake is in its circuit (a capacitor, the stray, the working
// frequency) still gives its own figures beside the error.

#include "language.h"

#include <functional>
#include <string>
#include <string_view>

namespace coilab::web {

// A search tells `progress` how far it is (0 to 1); false from it stops the search.
std::string AskJson(std::string_view request, const std::function<bool(double)>& progress = {});

// The tuning graph of a coil request as SVG, `width` x `height` pixels:
//   {"svg": "...", "drawn": true when the coil and both capacitances allow a curve}
std::string AskGraphJson(std::string_view request, int mode, int width, int height);

// The graph's readout at a pixel of it: {"tip": "..."}, empty where none.
std::string AskTipJson(std::string_view request, int mode, int width, int height, int x, int y);

}  // namespace coilab::web

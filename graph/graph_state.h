#pragma once
// What the graph keeps between paints, owned by the main dialog: the view,
// the margins of the last sizing and the heights of the last font fitting.

#include "graph_math.h"

#include <cstdint>

namespace coilab::graph {

struct GraphState {
    std::int16_t GraphMode = kModeFrequencyCapacitance;
    Margins margins;    // GraphMarginX, GraphMarginY
    GraphFonts fonts;   // GraphTextFont, GraphSlantFont
};

}  // namespace coilab::graph

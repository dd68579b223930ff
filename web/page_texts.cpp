#include "page_texts.h"

#include "text/texts.h"

namespace coilab::web {

namespace {

constexpr PageText kTexts[] = {
    {"title", {Text::page_title}},
    {"language", {Text::page_language}},
    {"coil", {Text::page_coil}},
    {"tuning", {Text::page_tuning}},
    {"tuning_hint",
     {Text::page_tuning_hint}},
    {"results", {Text::page_results}},
    {"warnings", {Text::page_warnings}},
    {"backward", {Text::page_backward}},
    {"turns_for", {Text::page_turns_for}},
    {"capacitance_for", {Text::page_capacitance_for}},
    {"inductance_for", {Text::page_inductance_for}},
    {"turns_for_hint", {Text::page_turns_for_hint}},
    {"graph", {Text::page_graph}},
    {"graph_view", {Text::page_graph_view}},
    {"graph_hint", {Text::page_graph_hint}},
    {"graph_empty", {Text::page_graph_empty}},
    {"readout", {Text::page_readout}},
    {"design", {Text::page_design}},
    {"band_job", {Text::page_band_job}},
    {"inductance_job", {Text::page_inductance_job}},
    {"job", {Text::page_job}},
    {"stock", {Text::page_stock}},
    {"formers", {Text::page_formers}},
    {"wires", {Text::page_wires}},
    {"enamel_bare", {Text::page_enamel_bare}},
    {"enamel_1", {Text::page_enamel_1}},
    {"enamel_2", {Text::page_enamel_2}},
    {"search", {Text::page_search}},
    {"cancel", {Text::page_cancel}},
    {"searching", {Text::page_searching}},
    {"cancelled", {Text::page_cancelled}},
    {"search_failed", {Text::page_search_failed}},
    {"progress", {Text::page_progress}},
    {"coils", {Text::page_coils}},
    {"use", {Text::page_use}},
    {"use_row", {Text::page_use_row}},
    {"offline", {Text::page_offline}},
    {"optional", {Text::page_optional}},
};

}  // namespace

std::span<const PageText> PageTexts() { return kTexts; }

}  // namespace coilab::web

#include "page_texts.h"

namespace coilab::web {

namespace {

constexpr PageText kTexts[] = {
    {"title", {"Coilab \xE2\x80\x94 bobine in aria a uno strato", "Coilab \xE2\x80\x94 single-layer air-core coils"}},
    {"language", {"Lingua", "Language"}},
    {"italian", {"Italiano", "Italiano"}},
    {"english", {"English", "English"}},
    {"coil", {"La bobina", "The coil"}},
    {"tuning", {"La gamma di accordo", "The tuning range"}},
    {"tuning_hint",
     {"Facoltativi: con C max e C min la pagina d\xC3\xA0 le due estremit\xC3\xA0 della gamma.",
      "Optional: with C max and C min the page gives both ends of the range."}},
    {"results", {"I valori della bobina", "The coil's figures"}},
    {"warnings", {"Avvertenze", "Warnings"}},
    {"backward", {"I calcoli all'indietro", "The backward calculations"}},
    {"turns_for", {"Spire per un'induttanza", "Turns for an inductance"}},
    {"capacitance_for", {"Capacit\xC3\xA0 per una frequenza", "Capacitance for a frequency"}},
    {"inductance_for", {"Induttanza per una frequenza", "Inductance for a frequency"}},
    {"turns_for_hint", {"Con il supporto, il filo e la spaziatura della bobina qui sopra.",
                        "With the former, wire and spacing of the coil above."}},
    {"graph", {"Il grafico", "The graph"}},
    {"graph_view", {"Vista", "View"}},
    {"graph_hint", {"Muovi il puntatore sul grafico, o usa le frecce quando ha il fuoco, per leggere i valori.",
                    "Move the pointer over the graph, or use the arrow keys while it has the focus, to read it."}},
    {"graph_empty", {"Il grafico vuole la bobina con C max e C min.", "The graph needs the coil with C max and C min."}},
    {"readout", {"Lettura", "Readout"}},
    {"design", {"Il progetto", "The design"}},
    {"band_job", {"Una banda", "A band"}},
    {"inductance_job", {"Un'induttanza", "An inductance"}},
    {"job", {"Il lavoro", "The job"}},
    {"stock", {"Il materiale", "What you have"}},
    {"formers", {"Diametri dei supporti [mm]", "Former diameters [mm]"}},
    {"wires", {"Fili", "Wires"}},
    {"enamel_bare", {"nudo", "bare"}},
    {"enamel_1", {"grado 1", "grade 1"}},
    {"enamel_2", {"grado 2", "grade 2"}},
    {"search", {"Cerca le bobine", "Find the coils"}},
    {"cancel", {"Annulla", "Cancel"}},
    {"searching", {"Ricerca in corso\xE2\x80\xA6", "Searching\xE2\x80\xA6"}},
    {"cancelled", {"Ricerca annullata.", "Search cancelled."}},
    {"search_failed", {"La ricerca non \xC3\xA8 potuta partire.", "The search could not start."}},
    {"progress", {"Avanzamento della ricerca", "Search progress"}},
    {"coils", {"Bobine da avvolgere", "Coils to wind"}},
    {"use", {"Usa", "Use"}},
    {"use_row", {"Usa la bobina %1 nei campi della bobina", "Put coil %1 into the coil's fields"}},
    {"offline", {"Pronta anche senza rete.", "Ready without a network too."}},
    {"optional", {"facoltativo", "optional"}},
};

}  // namespace

std::span<const PageText> PageTexts() { return kTexts; }

}  // namespace coilab::web

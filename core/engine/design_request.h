#pragma once
// The design search: from a band and its tuning capacitor, or an inductance
// at a frequency, and the stock (formers, wires, enamel, room), every coil
// worth winding, best first (design/coil_design.h), with its progress told
// and a way to stop it.

#include "errors.h"

#include "design/coil_design.h"

#include <memory>
#include <optional>
#include <string>

namespace coilab::engine {

enum class SpreadChoice { Auto, Yes, No };

struct DesignRequest {
    // the band job: all four, the stray (kDefaultStray when not given), the
    // margin and a minimum across the coil optional
    std::optional<double> low;   // kHz
    std::optional<double> high;  // kHz
    std::optional<double> capacitanceMax;  // pF
    std::optional<double> capacitanceMin;  // pF
    std::optional<double> stray;  // pF
    std::optional<double> margin;  // percent, 2 when not given
    std::optional<double> minimumTank;  // pF
    // or the inductance job: both
    std::optional<double> inductance;  // uH
    std::optional<double> frequency;   // kHz
    // the stock
    std::optional<std::string> formers;  // "32, 40, 50" (design/stock_text.h)
    std::optional<std::string> wires;    // "AWG 22-30, SWG 24, 0.5"
    Enamel enamel = Enamel::Grade1;
    std::optional<double> longest;      // mm
    std::optional<double> longestWire;  // m
    // how the rows are offered
    SpreadChoice spread = SpreadChoice::Auto;
    PreferredSeries series = PreferredSeries::E12;
    // told the share done after each former and wire; false stops the search
    DesignProgress progress;
};

struct DesignResult {
    Errors errors;  // none: the search ran (SearchStopped when told to stop)
    DesignJob job;  // as searched, job.spread as the rows offer it
    DesignStock stock;
    // the search's outcome, shared with whatever makes its rows later
    std::shared_ptr<const DesignOutcome> outcome;
};

// The job and the stock checked as the search's own rules check them (design/design_checks.h).
Errors CheckDesign(const DesignRequest& request);

DesignResult RunDesign(const DesignRequest& request);

}  // namespace coilab::engine

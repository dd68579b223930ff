#pragma once
// Reading a saved report: its text, already in memory (a file a face read, a
// file the page was given), gives the coil and both capacitors, and with them
// every figure the coil request gives.

#include "coil_request.h"
#include "errors.h"

#include <optional>
#include <string>

namespace coilab::engine {

struct ReportRequest {
    std::string text;  // the report's bytes as saved (Windows-1252, CR LF)
    std::string name;  // what the reader's messages call it (a file's path)
    std::optional<double> stray;         // pF, 0 when not given
    std::optional<double> permittivity;  // 1 when not given
};

// A report that cannot be read gives ReportUnreadable with the reader's own
// messages (the main window's, as it shows them) and no figures.
CoilResult RunReport(const ReportRequest& request);

}  // namespace coilab::engine

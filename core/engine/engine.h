#pragma once
// Coilab's engine as every face asks it: one request struct in, one result
// struct out, for each job the program does.
//
//   RunCoil(CoilRequest)              the coil, its analysis, a working frequency   coil_request.h
//   RunTurns(TurnsRequest)            the turns for an inductance                    tuning_request.h
//   RunCapacitance / RunInductance    the capacitor or the coil for a frequency      tuning_request.h
//   RunTuningRange(TuningRangeRequest) both ends an inductance tunes                 tuning_request.h
//   RunDesign(DesignRequest)          the design search, with progress and stop      design_request.h
//   RunReport(ReportRequest)          a saved report's text read from memory         report_request.h
//
// Inputs are numbers, each optional: a face that reads typed text reads it
// with ReadTyped (inputs.h), the engine's strict locale-free reading, and says
// its error at the field. Results carry numbers only, as the main window's
// fields hold them (three decimals) or exact (the analysis); labels, units and
// decimals for showing them are present/'s (figure_labels.h), and words for
// errors are each face's. Errors are values (errors.h): a code, the input it
// is about, the other inputs it concerns and the values involved. No request
// throws, writes to a stream or asks the desktop anything.
//
// Standard C++ only, over core/ and report/: built by GCC, MinGW-w64 and Emscripten alike.

#include "coil_request.h"
#include "design_request.h"
#include "errors.h"
#include "inputs.h"
#include "report_request.h"
#include "tuning_request.h"

#pragma once
// Numbers on the command line: the engine's strict reading and printing
// (numbers/strict_number.h), under the names coilab-calc has always used.

#include "numbers/strict_number.h"

namespace coilab::cli {

using coilab::ExactText;
using coilab::NumberProblem;
using coilab::NumberReading;
using coilab::ReadDecimal;
using coilab::ReadWhole;
using coilab::RoundedText;

}  // namespace coilab::cli

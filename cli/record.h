#pragma once
// What a command prints: the engine's records (present/record.h), under
// coilab-calc's names.

#include "present/record.h"

namespace coilab::cli {

using present::Field;
using present::Record;
using present::Result;
using present::Section;
using present::TableRows;
using present::TextTable;
using present::Value;

}  // namespace coilab::cli

#pragma once
// The three output formats: aligned text in the chosen language, JSON, CSV.
// Each writer takes the rows one by one, so that a long sweep streams.

#include "command_line.h"
#include "language.h"
#include "present/record_text.h"
#include "record.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace coilab::cli {

class Writer {
public:
    virtual ~Writer() = default;
    // `swept` holds the row's values of the ranges (a table's CSV lines begin with them).
    virtual void Row(const Result& result, const Record& swept) = 0;
    // Closes what the rows opened; nothing when no row was written.
    virtual void End() = 0;
};

std::unique_ptr<Writer> MakeWriter(Format format, bool sweep, Language language, std::FILE* out);

using present::JsonString;
using present::NumberText;

// Writes the whole text; false when the stream failed.
bool Put(std::FILE* out, const std::string& text);
// Writes the text and empties it once it holds a good share, so that a long table streams.
void PutWhenFull(std::FILE* out, std::string& text);

// Writers of the formats (output_*.cpp).
std::unique_ptr<Writer> MakeTextWriter(Language language, std::FILE* out);
std::unique_ptr<Writer> MakeJsonWriter(bool sweep, std::FILE* out);
std::unique_ptr<Writer> MakeCsvWriter(std::FILE* out);

}  // namespace coilab::cli

#pragma once
// Windows-1252, the single-byte character set of report files. The program
// holds texts as UTF-8 and converts at the file's edge.

#include <string>
#include <string_view>

namespace coilab::report {

// Characters that Windows-1252 cannot hold (and broken UTF-8) become "?".
std::string Utf8ToCp1252(std::string_view utf8);
// Every byte decodes; the five unassigned ones to the control characters of their value.
std::string Cp1252ToUtf8(std::string_view bytes);

}  // namespace coilab::report

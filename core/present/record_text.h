#pragma once
// A record's values as text for a program to read: coilab-calc's JSON and
// CSV, and the values the browser page puts back into its fields.

#include <string>
#include <string_view>

namespace coilab::present {

// A value as JSON and CSV print it: rounded to `decimals` without trailing
// zeros, or exact for -1; empty for a value that is not finite.
std::string NumberText(double value, int decimals);

// The text as a JSON string, quoted and escaped, after `out`.
void JsonString(std::string& out, std::string_view text);

}  // namespace coilab::present

#pragma once
// Doubles to and from text in the C locale's form (a full stop, no grouping),
// whatever the process's locale, on every standard library the engine is
// built with: the one pair that reads and writes a double as <charconv> does.
// Where the library lacks <charconv>'s floating point (libc++ 13 of
// Emscripten), the same texts come from the `portable` pair below.

#include <charconv>
#include <string>

namespace coilab {

enum class Notation { General, Fixed, Scientific };

// As std::from_chars(first, last, value, std::chars_format::general): no
// blanks or plus sign before the number; a value beyond a double, or a
// nonzero one below its smallest, gives result_out_of_range and leaves
// `value` alone.
std::from_chars_result ReadDoubleChars(const char* first, const char* last, double& value);

// As std::to_chars(value, notation[, precision]): with a negative precision,
// the shortest text that reads back as the same double (General chooses the
// shorter of fixed and scientific, fixed on a tie); with a precision, as
// printf's %g, %f and %e in the C locale.
std::string WriteDoubleChars(double value, Notation notation = Notation::General, int precision = -1);

namespace portable {

// The pair above without <charconv>'s floating point: fast_float reads,
// printf writes (its decimal separator put back to a full stop), and the
// shortest text is the fewest digits of %.Ne that read back as the value.
std::from_chars_result ReadDoubleChars(const char* first, const char* last, double& value);
std::string WriteDoubleChars(double value, Notation notation = Notation::General, int precision = -1);

}  // namespace portable

}  // namespace coilab

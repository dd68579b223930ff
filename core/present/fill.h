#pragma once
// Fills a text's numbered places: %1, %2, ... take the arguments in order.

#include "language.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace coilab {

// The pattern with %1, %2, ... replaced by the arguments; a place without an
// argument stays as it is.
std::string Fill(const char* pattern, std::initializer_list<std::string_view> args);

inline std::string Fill(const LocalText& pattern, Language language, std::initializer_list<std::string_view> args)
{
    return Fill(pattern.pick(language), args);
}

}  // namespace coilab

#pragma once
// The words of the browser page that no other face prints: its headings,
// buttons and notes, in Italian and English (UTF-8). Every figure's label,
// unit and message comes from the engine's and coilab-calc's own tables.

#include "language.h"

#include <span>
#include <string_view>

namespace coilab::web {

struct PageText {
    std::string_view key;  // the name the page's markup asks for
    LocalText text;
};

std::span<const PageText> PageTexts();

}  // namespace coilab::web

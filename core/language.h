#pragma once
// The languages the program speaks, and a text written in each of them.
// Another language is one more value here and one more text in each table.

#include <array>
#include <cstddef>
#include <cstdint>

namespace coilab {

enum class Language : std::int32_t {
    Italian = 0,  // the language at every start
    English = 1,
};

inline constexpr std::size_t kLanguageCount = 2;

// The languages in the order the texts are written.
inline constexpr std::array<Language, kLanguageCount> kLanguages{Language::Italian, Language::English};

// A text in every language, in the order of Language (UTF-8). A text not yet
// written in a language reads as the English one.
struct LocalText {
    const char* texts[kLanguageCount];

    constexpr const char* pick(Language language) const
    {
        const auto index = static_cast<std::size_t>(language);
        if (index < kLanguageCount && texts[index] != nullptr)
            return texts[index];
        return texts[static_cast<std::size_t>(Language::English)];
    }
};

}  // namespace coilab

#pragma once
// The languages the program speaks, and a text written in each of them.
// The languages and their words are in res/languages: languages.txt lists
// them, CODE.cat holds each one's texts by key. Another language is one more
// catalogue and one more line there; nothing here changes.

#include "text/language_count.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace coilab {

// A language, by its place in languages.txt. The first two are named: the
// program starts in Italian, and English is its second language.
enum class Language : std::int32_t {
    Italian = 0,  // the language at every start
    English = 1,
};

inline constexpr std::size_t kLanguageCount = COILAB_LANGUAGE_COUNT;

// Every language, in the order of languages.txt.
inline constexpr std::array<Language, kLanguageCount> kLanguages = [] {
    std::array<Language, kLanguageCount> all{};
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        all[i] = static_cast<Language>(i);
    return all;
}();

// A text of the catalogues, named by its key (text/texts.h lists the keys).
enum class Text : std::uint16_t;

// The text in the language, UTF-8, never null. A text a catalogue lacks reads
// as its key between brackets, so it shows and a test fails: never silently
// as another language.
const char* Tr(Text key, Language language);

// A text in every language: one of the catalogues' keys.
class LocalText {
public:
    constexpr LocalText(Text key) : key_(key) {}  // NOLINT(google-explicit-constructor): tables list keys

    const char* pick(Language language) const { return Tr(key_, language); }

private:
    Text key_;
};

// What languages.txt says of a language.
struct LanguageInfo {
    std::string_view code;         // "it", "en", ...: --lang's value, the help page's section
    std::string_view name;         // in the language itself: "Italiano", "English", ...
    std::string_view toolkitFile;  // the toolkit's own translation ("qtbase_it"), empty for none
    std::string_view helpPage;     // the help page's file; its section is the code
    std::string_view manFolder;    // where its man pages lie under man/, empty for the default
};
const LanguageInfo& InfoOf(Language language);

// The language with this code ("de"), or nothing.
bool LanguageOfCode(std::string_view code, Language& language);

}  // namespace coilab

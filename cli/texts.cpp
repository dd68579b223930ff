#include "texts.h"

#include <vector>

namespace coilab::cli {

std::size_t DisplayWidth(std::string_view text)
{
    std::size_t width = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++width;
    return width;
}

std::string Message(const LocalText& pattern, Language language, std::initializer_list<std::string_view> values)
{
    std::vector<std::string> shown;
    shown.reserve(values.size());
    for (std::string_view v : values)
        shown.push_back(Echoed(v));
    const std::vector<std::string_view> views(shown.begin(), shown.end());
    return Fill(pattern.pick(language), views);
}

std::string LanguageCodes(std::string_view separator)
{
    std::string codes;
    for (Language language : kLanguages) {
        if (!codes.empty())
            codes += separator;
        codes += InfoOf(language).code;
    }
    return codes;
}

}  // namespace coilab::cli

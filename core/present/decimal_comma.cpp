// The decimal comma refused, and the words that say so in every face.
#include "decimal_comma.h"

#include "numbers/number_text.h"
#include "present/fill.h"
#include "text/texts.h"

namespace coilab {

namespace {

constexpr LocalText kDecimalComma{Text::form_decimal_comma};
constexpr LocalText kListComma{Text::form_list_comma};

bool InNumber(char c) { return IsDigit(c) || c == '.' || c == ','; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

bool HasComma(std::string_view text) { return text.find(',') != std::string_view::npos; }

std::string_view CommaBetweenDigits(std::string_view list)
{
    for (std::size_t i = 1; i + 1 < list.size(); ++i) {
        if (list[i] != ',' || !IsDigit(list[i - 1]) || !IsDigit(list[i + 1]))
            continue;
        std::size_t first = i;
        while (first > 0 && InNumber(list[first - 1]))
            --first;
        std::size_t last = i + 1;
        while (last < list.size() && InNumber(list[last]))
            ++last;
        // a comma at either end parts items: it is no part of the stretch
        while (list[first] == ',')
            ++first;
        while (list[last - 1] == ',')
            --last;
        return list.substr(first, last - first);
    }
    return {};
}

std::string DecimalCommaMessage(std::string_view typed, Language language)
{
    return Fill(kDecimalComma, language, {Echoed(Trimmed(typed))});
}

std::string ListCommaMessage(std::string_view stretch, Language language)
{
    return Fill(kListComma, language, {Echoed(stretch)});
}

}  // namespace coilab

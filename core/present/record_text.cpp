// Values as JSON and CSV text.
#include "record_text.h"

#include "numbers/strict_number.h"

namespace coilab::present {

std::string NumberText(double value, int decimals)
{
    return decimals < 0 ? ExactText(value) : RoundedText(value, decimals);
}

void JsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace coilab::present

#include "fill.h"

namespace coilab {

std::string Fill(const char* pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
            const auto index = static_cast<std::size_t>(p[1] - '1');
            if (index < args.size()) {
                out += args.begin()[index];
                ++p;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

}  // namespace coilab

#include "texts.h"

namespace coilab::cli {

std::size_t DisplayWidth(std::string_view text)
{
    std::size_t width = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++width;
    return width;
}

}  // namespace coilab::cli

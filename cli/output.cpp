#include "output.h"

#include "numbers.h"

namespace coilab::cli {

std::unique_ptr<Writer> MakeWriter(Format format, bool sweep, Language language, std::FILE* out)
{
    switch (format) {
    case Format::Json:
        return MakeJsonWriter(sweep, out);
    case Format::Csv:
        return MakeCsvWriter(out);
    case Format::Text:
        break;
    }
    return MakeTextWriter(language, out);
}

bool Put(std::FILE* out, const std::string& text)
{
    return text.empty() || std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

void PutWhenFull(std::FILE* out, std::string& text)
{
    if (text.size() >= std::size_t{1} << 16) {
        Put(out, text);
        text.clear();
    }
}

}  // namespace coilab::cli

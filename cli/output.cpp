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

std::string NumberText(double value, int decimals)
{
    return decimals < 0 ? ExactText(value) : RoundedText(value, decimals);
}

bool Put(std::FILE* out, const std::string& text)
{
    return text.empty() || std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

}  // namespace coilab::cli

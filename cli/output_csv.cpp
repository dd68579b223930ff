// CSV: a header line with the keys, then one line per row (for a table, one
// per coil, after the values of the ranges that made it). Null is empty.
#include "output.h"

namespace coilab::cli {

namespace {

void CsvCell(std::string& out, const std::string& text)
{
    if (text.find_first_of(",\"\n\r") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string CsvValue(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Null:
        return {};
    case Value::Kind::Number:
        return NumberText(v.number, v.decimals);
    case Value::Kind::Text:
        return v.text;
    case Value::Kind::Flag:
        return v.flag ? "true" : "false";
    case Value::Kind::Interval: {
        const std::string low = NumberText(v.number, v.decimals);
        const std::string high = NumberText(v.upper, v.decimals);
        return low.empty() || high.empty() ? std::string() : low + " " + high;
    }
    }
    return {};
}

void CsvLine(std::string& out, const Record& a, const Record& b, bool keys)
{
    bool first = true;
    for (const Record* record : {&a, &b})
        for (const Field& f : *record) {
            if (!first)
                out += ',';
            first = false;
            CsvCell(out, keys ? std::string(f.key) : CsvValue(f.value));
        }
    out += '\n';
}

class CsvWriter : public Writer {
public:
    explicit CsvWriter(std::FILE* out) : out_(out) {}

    void Row(const Result& result, const Record& swept) override
    {
        std::string text;
        if (result.hasTable) {
            if (!headed_) {
                Record header;
                for (const Field& f : result.tableKeys)
                    header.push_back({f.key, {}, Section::None});
                CsvLine(text, swept, header, true);
            }
            for (std::size_t i = 0; i < result.table.count; ++i) {
                CsvLine(text, swept, result.table.record(i), false);
                PutWhenFull(out_, text);
            }
        } else {
            if (!headed_)
                CsvLine(text, result.fields, {}, true);
            CsvLine(text, result.fields, {}, false);
        }
        headed_ = true;
        Put(out_, text);
    }

    void End() override {}

private:
    std::FILE* out_;
    bool headed_ = false;
};

}  // namespace

std::unique_ptr<Writer> MakeCsvWriter(std::FILE* out) { return std::make_unique<CsvWriter>(out); }

}  // namespace coilab::cli

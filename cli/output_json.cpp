// JSON: one object, {"summary": ..., "coils": [...]} for a table, and
// {"rows": [...]} around the objects of a sweep; two-space indents.
#include "output.h"

namespace coilab::cli {

namespace {

void JsonNumber(std::string& out, double value, int decimals)
{
    const std::string text = NumberText(value, decimals);
    out += text.empty() ? "null" : text;
}

void JsonValue(std::string& out, const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Null:
        out += "null";
        return;
    case Value::Kind::Number:
        JsonNumber(out, v.number, v.decimals);
        return;
    case Value::Kind::Text:
        JsonString(out, v.text);
        return;
    case Value::Kind::Flag:
        out += v.flag ? "true" : "false";
        return;
    case Value::Kind::Interval:
        out += '[';
        JsonNumber(out, v.number, v.decimals);
        out += ", ";
        JsonNumber(out, v.upper, v.decimals);
        out += ']';
        return;
    }
}

std::string Indent(int level) { return std::string(static_cast<std::size_t>(level) * 2, ' '); }

// The members of an object, without its braces.
void JsonMembers(std::string& out, const Record& record, int level, bool more)
{
    for (std::size_t i = 0; i < record.size(); ++i) {
        out += Indent(level);
        JsonString(out, record[i].key);
        out += ": ";
        JsonValue(out, record[i].value);
        out += i + 1 < record.size() || more ? ",\n" : "\n";
    }
}

void JsonObject(std::string& out, const Record& record, int level)
{
    out += "{\n";
    JsonMembers(out, record, level + 1, false);
    out += Indent(level) + "}";
}

void JsonResult(std::string& out, const Result& r, int level, std::FILE* file)
{
    out += "{\n";
    if (r.hasTable) {
        out += Indent(level + 1) + "\"summary\": ";
        JsonObject(out, r.fields, level + 1);
        out += ",\n" + Indent(level + 1) + "\"coils\": [";
        for (std::size_t i = 0; i < r.table.count; ++i) {
            out += i == 0 ? "\n" : ",\n";
            out += Indent(level + 2);
            JsonObject(out, r.table.record(i), level + 2);
            PutWhenFull(file, out);
        }
        out += r.table.count == 0 ? "]" : "\n" + Indent(level + 1) + "]";
        out += r.hasWarnings ? ",\n" : "\n";
    } else {
        JsonMembers(out, r.fields, level + 1, r.hasWarnings);
    }
    if (r.hasWarnings) {
        out += Indent(level + 1) + "\"warnings\": [";
        for (std::size_t i = 0; i < r.warnings.size(); ++i) {
            out += i == 0 ? "" : ", ";
            JsonString(out, r.warnings[i]);
        }
        out += "]\n";
    }
    out += Indent(level) + "}";
}

class JsonWriter : public Writer {
public:
    JsonWriter(bool sweep, std::FILE* out) : sweep_(sweep), out_(out) {}

    void Row(const Result& result, const Record&) override
    {
        std::string text;
        if (sweep_)
            text = rows_ == 0 ? "{\n  \"rows\": [\n    " : ",\n    ";
        JsonResult(text, result, sweep_ ? 2 : 0, out_);
        if (!sweep_)
            text += '\n';
        ++rows_;
        Put(out_, text);
    }

    void End() override
    {
        if (sweep_ && rows_ > 0)
            Put(out_, "\n  ]\n}\n");
    }

private:
    bool sweep_;
    std::FILE* out_;
    std::size_t rows_ = 0;
};

}  // namespace

std::unique_ptr<Writer> MakeJsonWriter(bool sweep, std::FILE* out) { return std::make_unique<JsonWriter>(sweep, out); }

}  // namespace coilab::cli

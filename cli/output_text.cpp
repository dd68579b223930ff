// Text: a line per figure, label, value and unit in columns, the values
// aligned on their decimal point, under the headings of their sections; the
// warnings after the figures; a table's rows in columns.
#include "output.h"
#include "texts.h"

#include <algorithm>

namespace coilab::cli {

namespace {

std::string Spaces(std::size_t n) { return std::string(n, ' '); }

struct Line {
    Section section;
    std::string label;
    std::string whole;     // the value up to its decimal point (all of a text)
    std::string fraction;  // from the decimal point on
    std::string unit;
};

std::string FigureText(double value, int decimals)
{
    const std::string text = NumberText(value, decimals);
    return text.empty() ? std::string(text::kDash) : text;
}

Line LineOf(const Field& f, Language language)
{
    const FigureLabel k = LabelOf(f.key);
    Line line{f.section, k.label.pick(language), {}, {}, k.unit};
    if (line.label.empty())
        line.label = std::string(f.key);
    const Value& v = f.value;
    switch (v.kind) {
    case Value::Kind::Null:
        line.whole = text::kDash;
        break;
    case Value::Kind::Number:
    case Value::Kind::Interval:
        line.whole = FigureText(v.number, v.decimals);
        if (v.kind == Value::Kind::Interval)
            line.whole += " \xE2\x80\x93 " + FigureText(v.upper, v.decimals);
        break;
    case Value::Kind::Text:
        line.whole = v.text;
        break;
    case Value::Kind::Flag:
        line.whole = (v.flag ? text::kYes : text::kNo).pick(language);
        break;
    }
    // aligned on the decimal point of the number that ends the value
    const std::size_t last = line.whole.rfind(' ');
    const std::size_t point = line.whole.find('.', last == std::string::npos ? 0 : last);
    const bool numeric = v.kind == Value::Kind::Number || v.kind == Value::Kind::Interval;
    if (numeric && point != std::string::npos) {
        line.fraction = line.whole.substr(point);
        line.whole.resize(point);
    }
    return line;
}

void TrimEnd(std::string& text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
}

void WriteRecord(std::string& out, const Record& record, Language language)
{
    std::vector<Line> lines;
    std::size_t label = 0;
    std::size_t whole = 0;
    std::size_t fraction = 0;
    bool sections = false;
    for (const Field& f : record) {
        lines.push_back(LineOf(f, language));
        label = std::max(label, DisplayWidth(lines.back().label));
        whole = std::max(whole, DisplayWidth(lines.back().whole));
        fraction = std::max(fraction, DisplayWidth(lines.back().fraction));
        sections = sections || f.section != Section::None;
    }
    Section current = Section::None;
    for (const Line& l : lines) {
        if (l.section != current && l.section != Section::None)
            out += std::string(HeadingOf(l.section, language)) + '\n';
        current = l.section;
        std::string text = (sections ? "  " : "") + l.label + Spaces(label - DisplayWidth(l.label) + 2) +
                           Spaces(whole - DisplayWidth(l.whole)) + l.whole + l.fraction;
        if (!l.unit.empty())
            text += Spaces(fraction - DisplayWidth(l.fraction) + 1) + l.unit;
        TrimEnd(text);
        out += text + '\n';
    }
}

// The rows are made twice, for the columns' widths and then for the lines, rather than held.
void WriteTable(std::string& out, const TextTable& table, const TableRows& rows, std::FILE* file)
{
    if (!table.caption.empty() && rows.count != 0)
        out += table.caption + "\n\n";
    if (rows.count == 0) {
        out += table.whenEmpty + '\n';
        return;
    }
    std::vector<std::size_t> widths;
    for (const std::string& h : table.headers)
        widths.push_back(DisplayWidth(h));
    for (std::size_t r = 0; r < rows.count; ++r) {
        const std::vector<std::string> row = rows.cells(r);
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
            const std::string pad = Spaces(widths[i] - DisplayWidth(cells[i]));
            text += i == 0 ? "" : "  ";
            text += table.leftAligned[i] ? cells[i] + pad : pad + cells[i];
        }
        TrimEnd(text);
        out += text + '\n';
    };
    line(table.headers);
    for (std::size_t r = 0; r < rows.count; ++r) {
        line(rows.cells(r));
        PutWhenFull(file, out);
    }
}

class TextWriter : public Writer {
public:
    TextWriter(Language language, std::FILE* out) : language_(language), out_(out) {}

    void Row(const Result& result, const Record&) override
    {
        std::string text = rows_ == 0 ? "" : "\n";
        WriteRecord(text, result.fields, language_);
        if (!result.prose.empty()) {
            text += '\n';
            for (const std::string& sentence : result.prose)
                text += sentence + '\n';
        }
        if (result.hasTable) {
            text += '\n';
            WriteTable(text, result.textTable, result.table, out_);
        }
        for (const std::string& w : result.warnings)
            text += text::kWarning.pick(language_) + w + '\n';
        ++rows_;
        Put(out_, text);
    }

    void End() override {}

private:
    Language language_;
    std::FILE* out_;
    std::size_t rows_ = 0;
};

}  // namespace

std::unique_ptr<Writer> MakeTextWriter(Language language, std::FILE* out)
{
    return std::make_unique<TextWriter>(language, out);
}

}  // namespace coilab::cli

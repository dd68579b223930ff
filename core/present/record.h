#pragma once
// A result as every face prints it: named values in order, the same for
// coilab-calc's every output format and the browser page. The keys (JSON keys
// and CSV header) carry their units; figure_labels.h gives each its label.

#include "figure_labels.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coilab::present {

// The headings a record's lines are grouped under.
using Section = FigureSection;

struct Value {
    enum class Kind { Null, Number, Text, Flag, Interval };
    Kind kind = Kind::Null;
    double number = 0;
    double upper = 0;   // an interval's high end
    int decimals = -1;  // rounded to these before printing; -1: exactly as given
    std::string text;
    bool flag = false;

    static Value Null() { return {}; }
    static Value Number(double v, int decimals = -1)
    {
        Value x;
        x.kind = Kind::Number;
        x.number = v;
        x.decimals = decimals;
        return x;
    }
    static Value Number(std::optional<double> v, int decimals)
    {
        return v ? Number(*v, decimals) : Null();
    }
    static Value Text(std::string t)
    {
        Value x;
        x.kind = Kind::Text;
        x.text = std::move(t);
        return x;
    }
    static Value Flag(bool f)
    {
        Value x;
        x.kind = Kind::Flag;
        x.flag = f;
        return x;
    }
    static Value Interval(double low, double high, int decimals)
    {
        Value x = Number(low, decimals);
        x.kind = Kind::Interval;
        x.upper = high;
        return x;
    }
};

struct Field {
    std::string_view key;  // one of the label table's keys (texts.cpp)
    Value value;
    Section section = Section::None;
};

using Record = std::vector<Field>;

// A table's rows, each made when it is printed, so that a long table is never
// held whole: as a record (JSON and CSV) or as the text table's cells, in
// words and rounded for the eye.
struct TableRows {
    std::size_t count = 0;
    std::function<Record(std::size_t)> record;
    std::function<std::vector<std::string>(std::size_t)> cells;
    // what a row's "Use" carries besides the coil, for the page: the coil
    // command's series and parallel capacitors (null: none); not printed
    std::function<Record(std::size_t)> use;
};

// A table's heads as the text output shows them.
struct TextTable {
    std::vector<std::string> headers;
    std::vector<bool> leftAligned;
    std::string whenEmpty;  // the sentence that stands for no rows
    std::string caption;    // a sentence above the rows (what their order means), or none
};

// One row of output: a record (for the design, its summary), a table when the
// job gives one (the design's coils), and the warnings about the inputs.
struct Result {
    Record fields;
    std::vector<std::string> prose;  // sentences the text output prints after the record
    bool hasTable = false;
    TableRows table;
    Record tableKeys;  // the table's keys with null values, for a header over no rows
    TextTable textTable;
    bool hasWarnings = false;
    std::vector<std::string> warnings;
    // the engine found no answer: its messages, for stderr
    std::vector<std::string> failures;
    // the failures leave an answer still worth printing (the coils that get closest)
    bool printedDespiteFailures = false;
};

}  // namespace coilab::present

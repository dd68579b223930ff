// CSV and JSON of the notebook's coils (the formats are in notebook_export.h).
#include "notebook_export.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace coilab::notebook {

namespace {

void JsonString(std::string& out, const std::string& text)
{
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void JsonValues(std::string& out, const std::vector<KeyText>& values)
{
    out += '{';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ", ";
        JsonString(out, values[i].key);
        out += ": ";
        JsonString(out, values[i].text);
    }
    out += '}';
}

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

void AddKeys(std::vector<std::string>& keys, const std::vector<KeyText>& values)
{
    for (const KeyText& v : values)
        if (std::find(keys.begin(), keys.end(), v.key) == keys.end())
            keys.push_back(v.key);
}

const std::string* TextOf(const std::vector<KeyText>& values, const std::string& key)
{
    for (const KeyText& v : values)
        if (v.key == key)
            return &v.text;
    return nullptr;
}

}  // namespace

std::string UtcTimeText(std::int64_t ms)
{
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds{ms}};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

std::string ExportJson(const std::vector<CoilEntry>& coils)
{
    std::string out = "{\"format\": \"coilab-notebook\", \"version\": " + std::to_string(JsonFormatVersion) +
                      ", \"coils\": [";
    for (std::size_t i = 0; i < coils.size(); ++i) {
        const CoilEntry& c = coils[i];
        out += i > 0 ? ",\n" : "\n";
        out += "{\"id\": " + std::to_string(c.id) + ", \"kind\": ";
        JsonString(out, c.kind);
        out += ", \"time\": ";
        JsonString(out, UtcTimeText(c.timeMs));
        out += ", \"name\": ";
        JsonString(out, c.name);
        out += ", \"note\": ";
        JsonString(out, c.note);
        out += c.star ? ", \"star\": true" : ", \"star\": false";
        out += ", \"inputs\": ";
        JsonValues(out, c.inputs);
        out += ", \"figures\": ";
        JsonValues(out, c.figures);
        out += '}';
    }
    out += coils.empty() ? "]}\n" : "\n]}\n";
    return out;
}

std::string ExportCsv(const std::vector<CoilEntry>& coils)
{
    std::vector<std::string> inputKeys;
    std::vector<std::string> figureKeys;
    for (const CoilEntry& c : coils) {
        AddKeys(inputKeys, c.inputs);
        AddKeys(figureKeys, c.figures);
    }
    std::string out = "id,time,kind,name,note,star";
    for (const std::string& key : inputKeys) {
        out += ',';
        CsvCell(out, "input." + key);
    }
    for (const std::string& key : figureKeys) {
        out += ',';
        CsvCell(out, "figure." + key);
    }
    out += '\n';
    for (const CoilEntry& c : coils) {
        out += std::to_string(c.id) + ',' + UtcTimeText(c.timeMs) + ',';
        CsvCell(out, c.kind);
        out += ',';
        CsvCell(out, c.name);
        out += ',';
        CsvCell(out, c.note);
        out += c.star ? ",1" : ",0";
        for (int role = 0; role < 2; ++role)
            for (const std::string& key : role == 0 ? inputKeys : figureKeys) {
                out += ',';
                if (const std::string* text = TextOf(role == 0 ? c.inputs : c.figures, key))
                    CsvCell(out, *text);
            }
        out += '\n';
    }
    return out;
}

}  // namespace coilab::notebook

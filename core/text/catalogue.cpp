#include "text/catalogue.h"

#include "text/catalogue_data.h"
#include "text/texts.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace coilab::text {

namespace {

bool IsKeyChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

ReadCatalogue ParseCatalogue(std::string_view file)
{
    ReadCatalogue read;
    std::unordered_set<std::string> seen;
    int number = 0;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        const std::string_view line = Trimmed(file.substr(0, end));
        file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        std::size_t k = 0;
        while (k < line.size() && IsKeyChar(line[k]))
            ++k;
        if (k == 0 || line.substr(k, 3) != " = ") {
            read.problems.push_back({CatalogueFault::NotKeyEqualsText, std::string(line.substr(0, k)), number});
            continue;
        }
        CatalogueLine entry{std::string(line.substr(0, k)), {}, number};
        const std::string_view raw = line.substr(k + 3);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                entry.text += raw[i];
                continue;
            }
            const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
            if (next == 'n' || next == 't' || next == '\\') {
                entry.text += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
            } else {
                read.problems.push_back({CatalogueFault::UnknownEscape, entry.key, number});
                entry.text += '\\';
            }
        }
        if (!seen.insert(entry.key).second) {
            read.problems.push_back({CatalogueFault::TwiceSameKey, entry.key, number});
            continue;
        }
        read.lines.push_back(std::move(entry));
    }
    return read;
}

std::string BlanksOf(std::string_view text)
{
    std::vector<std::string> blanks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            blanks.push_back(std::string(text.substr(i, 2)));
            ++i;
        } else {
            blanks.emplace_back("%");
        }
    }
    std::sort(blanks.begin(), blanks.end());
    std::string out;
    for (const std::string& b : blanks)
        out += b;
    return out;
}

std::vector<CatalogueProblem> CompareWithEnglish(std::string_view english, std::string_view other)
{
    const ReadCatalogue reference = ParseCatalogue(english);
    ReadCatalogue read = ParseCatalogue(other);
    std::vector<CatalogueProblem> problems = std::move(read.problems);
    std::unordered_map<std::string, const CatalogueLine*> mine;
    for (const CatalogueLine& l : read.lines)
        mine.emplace(l.key, &l);
    std::unordered_set<std::string> known;
    for (const CatalogueLine& l : reference.lines) {
        known.insert(l.key);
        const auto found = mine.find(l.key);
        if (found == mine.end())
            problems.push_back({CatalogueFault::MissingText, l.key, 0});
        else if (BlanksOf(found->second->text) != BlanksOf(l.text))
            problems.push_back({CatalogueFault::OtherBlanks, l.key, found->second->line});
    }
    for (const CatalogueLine& l : read.lines)
        if (!known.contains(l.key))
            problems.push_back({CatalogueFault::UnknownKey, l.key, l.line});
    return problems;
}

std::vector<std::string> ProgramCatalogueProblems()
{
    static constexpr const char* kFaultNames[] = {"not key = text", "unknown escape", "key twice", "missing text",
                                                  "key not in English", "blanks differ from English"};
    const char* english = kRegistry[static_cast<std::size_t>(Language::English)].catalogue;
    std::vector<std::string> out;
    for (const LanguageEntry& entry : kRegistry)
        for (const CatalogueProblem& p : CompareWithEnglish(english, entry.catalogue))
            out.push_back(std::string(entry.code) + ".cat:" + std::to_string(p.line) + ": " + p.key + ": " +
                          kFaultNames[static_cast<int>(p.fault)]);
    return out;
}

}  // namespace coilab::text

namespace coilab {

namespace {

struct Catalogues {
    std::array<std::vector<std::string>, kLanguageCount> texts;

    Catalogues()
    {
        std::unordered_map<std::string_view, std::size_t> index;
        for (std::size_t k = 0; k < kTextCount; ++k)
            index.emplace(text::kKeyNames[k], k);
        for (std::size_t language = 0; language < kLanguageCount; ++language) {
            std::vector<std::string>& mine = texts[language];
            mine.resize(kTextCount);
            std::vector<bool> given(kTextCount, false);
            for (text::CatalogueLine& line : text::ParseCatalogue(text::kRegistry[language].catalogue).lines) {
                const auto found = index.find(line.key);
                if (found == index.end())
                    continue;
                mine[found->second] = std::move(line.text);
                given[found->second] = true;
            }
            for (std::size_t k = 0; k < kTextCount; ++k)
                if (!given[k])
                    mine[k] = std::string("[") + text::kKeyNames[k] + "]";
        }
    }
};

const Catalogues& Loaded()
{
    static const Catalogues catalogues;
    return catalogues;
}

}  // namespace

const char* Tr(Text key, Language language)
{
    const auto k = static_cast<std::size_t>(key);
    auto l = static_cast<std::size_t>(language);
    if (l >= kLanguageCount)
        l = static_cast<std::size_t>(Language::English);
    if (k >= kTextCount)
        return "[?]";
    return Loaded().texts[l][k].c_str();
}

const LanguageInfo& InfoOf(Language language)
{
    static const std::array<LanguageInfo, kLanguageCount> infos = [] {
        std::array<LanguageInfo, kLanguageCount> all{};
        for (std::size_t i = 0; i < kLanguageCount; ++i) {
            const text::LanguageEntry& e = text::kRegistry[i];
            all[i] = {e.code, e.name, e.toolkitFile, e.helpPage, e.manFolder};
        }
        return all;
    }();
    auto l = static_cast<std::size_t>(language);
    return infos[l < kLanguageCount ? l : static_cast<std::size_t>(Language::English)];
}

bool LanguageOfCode(std::string_view code, Language& language)
{
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        if (code == text::kRegistry[i].code) {
            language = static_cast<Language>(i);
            return true;
        }
    return false;
}

}  // namespace coilab

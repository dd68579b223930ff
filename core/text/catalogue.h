#pragma once
// Reading a language's catalogue: "key = text" lines (see res/languages/en.cat),
// and what a catalogue lacks or says differently from English. The program's
// own catalogues are read once, at the first text asked for (Tr in language.h).

#include "language.h"

#include <string>
#include <string_view>
#include <vector>

namespace coilab::text {

struct CatalogueLine {
    std::string key;
    std::string text;  // \n, \t and \\ read as what they stand for
    int line = 0;      // in the file, from 1
};

enum class CatalogueFault {
    NotKeyEqualsText,  // a line neither a note, blank, nor "key = text"
    UnknownEscape,     // a backslash before anything but n, t or a backslash
    TwiceSameKey,
    MissingText,       // a key of English's with no text here
    UnknownKey,        // a key English does not have
    OtherBlanks,       // %1 ... %9 (or a lone %) not as English has them
};

struct CatalogueProblem {
    CatalogueFault fault;
    std::string key;
    int line = 0;
};

struct ReadCatalogue {
    std::vector<CatalogueLine> lines;
    std::vector<CatalogueProblem> problems;
};

ReadCatalogue ParseCatalogue(std::string_view file);

// What `other` lacks of English, has beyond it, or fills differently; its
// own reading faults too. Empty when the catalogue is complete.
std::vector<CatalogueProblem> CompareWithEnglish(std::string_view english, std::string_view other);

// The blanks a text is filled at: each "%1" ... "%9" and each other "%", sorted.
std::string BlanksOf(std::string_view text);

// Every problem of every language the program has, each with its code first.
std::vector<std::string> ProgramCatalogueProblems();

}  // namespace coilab::text

#pragma once
// The registry and the catalogues as written in res/languages, compiled in by
// cmake/catalogue.cmake (catalogue_data.cpp in the build folder).

#include "language.h"

namespace coilab::text {

struct LanguageEntry {
    const char* code;
    const char* name;
    const char* toolkitFile;
    const char* helpPage;
    const char* manFolder;
    const char* catalogue;  // the CODE.cat file's bytes
};

extern const LanguageEntry kRegistry[kLanguageCount];
extern const char* const kKeyNames[];  // in the order of Text

}  // namespace coilab::text

#pragma once
// Writing a file so that an existing one is replaced only by a complete copy:
// the bytes go to a new file in the same folder, which takes the old one's
// place only once everything is written and on disk.

#include "file_errors.h"

#include <string>

namespace coilab::report {

struct WriteResult {
    enum Stage {
        Written,
        CreateFailed,  // nothing was written; an existing file is untouched
        WriteFailed,   // writing failed; an existing file is untouched
    } stage = Written;
    FileError cause = FileError::Generic;
};

WriteResult WriteFileReplacing(const std::string& path, const std::string& bytes);

}  // namespace coilab::report

#include "file_errors.h"

#include "present/shown_text.h"
#include "text/texts.h"

namespace coilab::report {

namespace {

// before + path + after (appended, which also keeps GCC 12's -Wrestrict quiet);
// a path may hold any byte but a slash and NUL, a message only text
std::string Around(const char* before, const std::string& path, const char* after)
{
    std::string text(before);
    text.append(ShownText(path, std::string::npos)).append(after);
    return text;
}

}  // namespace

std::string FileErrorMessage(FileError cause, const std::string& path)
{
    switch (cause) {
    case FileError::NotFound:
        return Around("", path, " was not found.");
    case FileError::BadPath:
        return Around("", path, " contains an incorrect path.");
    case FileError::TooManyOpenFiles:
        return Around("Could not open ", path, " because there are too many open files.");
    case FileError::AccessDenied:
        return Around("Access to ", path, " was denied.");
    case FileError::InvalidHandle:
        return Around("An incorrect file handle was associated with ", path, ".");
    case FileError::RemoveCurrentDir:
        return Around("Could not remove ", path, " because it is the current directory.");
    case FileError::DirectoryFull:
        return Around("Could not create ", path, " because the directory is full.");
    case FileError::BadSeek:
        return Around("Seek failed on ", path, "");
    case FileError::HardwareIo:
        return Around("Encountered a hardware I/O error while accessing ", path, ".");
    case FileError::SharingViolation:
        return Around("Encountered a sharing violation while accessing ", path, ".");
    case FileError::LockingViolation:
        return Around("Encountered a locking violation while accessing ", path, ".");
    case FileError::DiskFull:
        return Around("Disk full while accessing ", path, ".");
    case FileError::EndOfFile:
        return Around("Attempted to access ", path, " past its end.");
    case FileError::Generic:
        break;
    }
    return Around("An unknown error occurred while accessing ", path, ".");
}

std::string FileErrorMessage(FileError cause, const std::string& path, Language language)
{
    static constexpr LocalText kHeldOpen{Text::report_held_open};
    static constexpr LocalText kHeldLocked{Text::report_held_locked};
    std::string text = FileErrorMessage(cause, path);
    if (cause == FileError::SharingViolation)
        text.append("\n\n").append(kHeldOpen.pick(language));
    else if (cause == FileError::LockingViolation)
        text.append("\n\n").append(kHeldLocked.pick(language));
    return text;
}

std::string NotAReportMessage(const std::string& path) { return Around("", path, " is not a report file."); }

}  // namespace coilab::report

#pragma once
// The two halves of a path: its folder and its file name. On Windows either
// slash separates, and a drive's root ("C:\") is a folder of its own.

#include <string>

namespace coilab::report {

#ifdef _WIN32
inline constexpr const char* kPathSeparators = "/\\";
#else
inline constexpr const char* kPathSeparators = "/";
#endif

// The folder that holds `path`: "." for a bare name, "/" for a file at the root.
inline std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of(kPathSeparators);
#ifdef _WIN32
    const bool drive = path.size() >= 2 && path[1] == ':';
    if (slash == std::string::npos)
        return drive ? path.substr(0, 2) : ".";  // "C:name" lies in the drive's current folder
    if (drive && slash == 2)
        return path.substr(0, 3);
#else
    if (slash == std::string::npos)
        return ".";
#endif
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

// The name after the last separator.
inline std::string FileNameOf(const std::string& path)
{
    std::size_t slash = path.find_last_of(kPathSeparators);
#ifdef _WIN32
    if (slash == std::string::npos && path.size() >= 2 && path[1] == ':')
        slash = 1;
#endif
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace coilab::report

#include "system_names.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace coilab::ui {

namespace {

namespace fs = std::filesystem;

fs::path FromBytes(const QByteArray& bytes)
{
#ifdef _WIN32
    return fs::path(QFile::decodeName(bytes).toStdWString());
#else
    return fs::path(bytes.toStdString());
#endif
}

std::string ToBytes(const fs::path& path)
{
#ifdef _WIN32
    return QFile::encodeName(QString::fromStdWString(path.wstring())).toStdString();
#else
    return path.string();
#endif
}

}  // namespace

std::string AbsoluteSystemPath(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(FromBytes(QByteArray::fromStdString(path)), error);
    return error ? path : ToBytes(absolute.lexically_normal());
}

std::optional<std::string> SystemPathOf(const QString& chosen)
{
    if (!chosen.contains(QChar::ReplacementCharacter))
        return QFile::encodeName(chosen).toStdString();
    const QStringList parts = chosen.split(QLatin1Char('/'));
    fs::path path = chosen.startsWith(QLatin1Char('/')) ? fs::path("/") : fs::path();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty())
            continue;
        if (!part.contains(QChar::ReplacementCharacter)) {
            path /= FromBytes(QFile::encodeName(part));
            continue;
        }
        std::optional<fs::path> found;
        int matches = 0;
        std::error_code error;
        for (fs::directory_iterator it(path.empty() ? fs::path(".") : path, error), end; !error && it != end;
             it.increment(error)) {
            const fs::path name = it->path().filename();
            if (QFile::decodeName(QByteArray::fromStdString(ToBytes(name))) == part) {
                found = name;
                ++matches;
            }
        }
        if (matches > 1)
            return std::nullopt;  // d\xff and d\uFFFD both: which one cannot be told
        if (!found) {
            if (i + 1 < parts.size())
                return std::nullopt;  // a folder that is not there
            found = FromBytes(QFile::encodeName(part));  // a new file's name, as typed
        }
        path /= *found;
    }
    return ToBytes(path);
}

}  // namespace coilab::ui

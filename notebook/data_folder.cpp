// The user's data folder, from the environment.
#include "data_folder.h"

#include <cstdlib>

namespace coilab::notebook {

namespace {

std::string Variable(const Environment& environment, const char* name)
{
    const char* value = environment(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string DataFolder(System system, const Environment& environment)
{
    if (system == System::Windows) {
        const std::string appData = Variable(environment, "APPDATA");
        return appData.empty() ? std::string() : appData + "\\Coilab";
    }
    const std::string xdg = Variable(environment, "XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/')
        return xdg + "/coilab";
    const std::string home = Variable(environment, "HOME");
    return home.empty() ? std::string() : home + "/.local/share/coilab";
}

std::string DataFolder()
{
#ifdef _WIN32
    constexpr System system = System::Windows;
#else
    constexpr System system = System::Linux;
#endif
    return DataFolder(system, [](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

std::string NotebookFile(const std::string& folder)
{
#ifdef _WIN32
    return folder + "\\notebook.sqlite";
#else
    return folder + "/notebook.sqlite";
#endif
}

}  // namespace coilab::notebook

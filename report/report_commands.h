#pragma once
// The File menu's Open, Save and Print commands.

#include "form/form.h"
#include "language.h"
#include "platform.h"

#include <functional>
#include <string>

namespace coilab::report {

// What the commands need of the main window.
struct ReportContext {
    Form& form;
    Platform& platform;
    Language language;                      // of the report's labels
    std::string& reportFileName;       // the current report file's name, without folder
    std::function<void(const std::string&)> setTitle;  // the main window's title
    std::function<void()> refreshGraph;
    std::string applicationName;       // the print job's name
};

// "%s - %s" of the fixed title and the report file's name.
std::string ReportWindowTitle(const std::string& reportFileName);

void OpenReportCommand(ReportContext& context);
// The same once the file is chosen: reads `path` into the Form and makes it the current report.
void OpenReportFile(ReportContext& context, const std::string& path);
void SaveReportCommand(ReportContext& context);
void PrintReportCommand(ReportContext& context);

// Writes the report of the Form to `path` and says so; true when it was written.
bool WriteReportFile(ReportContext& context, const std::string& path);

}  // namespace coilab::report

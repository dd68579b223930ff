#pragma once
// Prints lines of text on a printer the user chooses: 12-point "Courier New",
// half-inch margins, a new page when the next line would start below the
// bottom margin.

#include "platform.h"

#include <memory>
#include <string>

namespace coilab::report {

class CPrinter {
public:
    explicit CPrinter(Platform& platform) : platform_(platform) {}
    virtual ~CPrinter() = default;

    // Shows the print dialog; true when the user confirmed it.
    bool SelectPrinter();
    // Selects the font, starts the job and measures the page.
    void BeginDocument(const std::string& documentName);
    // Prints one line, starting a page when needed.
    void PrintLine(const std::string& text);
    // Ends the last page and the job.
    void EndDocument();
    std::string GetPrinterName() const { return PrinterName; }
    // True once the printer or its spooler refused anything.
    bool Failed() const { return failed_; }

    std::unique_ptr<PrinterDevice> PrinterDc;
    int TopMargin = 0;   // also the bottom margin
    int LeftMargin = 0;
    int PageHeight = 0;
    int NextLineY = 0;
    int LineHeight = 0;
    bool PageOpen = false;
    std::string PrinterName;

private:
    Platform& platform_;
    bool failed_ = false;
};

}  // namespace coilab::report

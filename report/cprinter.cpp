#include "cprinter.h"

namespace coilab::report {

bool CPrinter::SelectPrinter()
{
    PrinterDc = platform_.ChoosePrinter();
    if (!PrinterDc)
        return false;
    PrinterName = PrinterDc->DeviceName();
    return true;
}

void CPrinter::BeginDocument(const std::string& documentName)
{
    // 12 points: a sixth of an inch, rounded as MulDiv does
    const int dpiY = PrinterDc->PixelsPerInchY();
    PrinterDc->SelectFont("Courier New", (dpiY * 120 + 360) / 720);
    if (!PrinterDc->StartDoc(documentName))
        failed_ = true;  // the lines are still offered; the printer refuses them too
    const PrinterTextMetrics tm = PrinterDc->TextMetrics();
    LineHeight = tm.height + tm.internalLeading;
    TopMargin = dpiY / 2;
    LeftMargin = PrinterDc->PixelsPerInchX() / 2;
    PageHeight = PrinterDc->PageHeight();
    NextLineY = TopMargin;
    PageOpen = false;
}

void CPrinter::PrintLine(const std::string& text)
{
    if (!PageOpen) {
        if (!PrinterDc->StartPage()) {
            failed_ = true;
            return;
        }
        NextLineY = TopMargin;
        PageOpen = true;
    } else if (NextLineY > PageHeight - TopMargin) {
        if (!PrinterDc->EndPage() || !PrinterDc->StartPage()) {
            failed_ = true;
            return;
        }
        NextLineY = TopMargin;
    }
    PrinterDc->TextOut(LeftMargin, NextLineY, text);
    NextLineY += LineHeight;
}

void CPrinter::EndDocument()
{
    if (PageOpen && !PrinterDc->EndPage()) {
        failed_ = true;
        return;  // the job is not ended
    }
    if (!PrinterDc->EndDoc())
        failed_ = true;
}

}  // namespace coilab::report

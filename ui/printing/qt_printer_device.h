#pragma once
// A printer chosen in Qt's print dialog, as the report's printing uses it.

#include "printer_device.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace coilab::ui {

class QtPrinterDevice : public PrinterDevice {
public:
    explicit QtPrinterDevice(std::unique_ptr<QPrinter> printer);
    ~QtPrinterDevice() override;

    std::string DeviceName() const override;
    int PixelsPerInchX() const override;
    int PixelsPerInchY() const override;
    int PageHeight() const override;
    void SelectFont(const std::string& face, int characterHeight) override;
    PrinterTextMetrics TextMetrics() const override;
    bool StartDoc(const std::string& documentName) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont font_;
    bool pageStarted_ = false;  // the painter opens the first page itself
};

}  // namespace coilab::ui

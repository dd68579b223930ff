#include "qt_printer_device.h"

#include "qt_print_dialogs.h"

#include <QFontMetrics>

namespace coilab::ui {

QtPrinterDevice::QtPrinterDevice(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

QtPrinterDevice::~QtPrinterDevice()
{
    if (painter_.isActive())
        painter_.end();
}

std::string QtPrinterDevice::DeviceName() const
{
    return PrinterDestination(*printer_).toStdString();
}

int QtPrinterDevice::PixelsPerInchX() const { return printer_->logicalDpiX(); }

int QtPrinterDevice::PixelsPerInchY() const { return printer_->logicalDpiY(); }

int QtPrinterDevice::PageHeight() const { return printer_->height(); }

void QtPrinterDevice::SelectFont(const std::string& face, int characterHeight)
{
    font_ = QFont(QString::fromStdString(face));
    font_.setStyleHint(QFont::TypeWriter);
    font_.setPixelSize(std::max(1, characterHeight));
    if (painter_.isActive())
        painter_.setFont(font_);
}

PrinterTextMetrics QtPrinterDevice::TextMetrics() const
{
    const QFontMetrics fm(font_, printer_.get());
    const int height = fm.ascent() + fm.descent();
    return {height, std::max(0, height - font_.pixelSize())};
}

bool QtPrinterDevice::StartDoc(const std::string& documentName)
{
    printer_->setDocName(QString::fromStdString(documentName));
    if (!painter_.begin(printer_.get()))
        return false;
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
    return true;
}

bool QtPrinterDevice::StartPage()
{
    if (!painter_.isActive())
        return false;
    if (!pageStarted_) {
        pageStarted_ = true;
        return true;
    }
    return printer_->newPage();
}

bool QtPrinterDevice::EndPage() { return painter_.isActive(); }

bool QtPrinterDevice::EndDoc()
{
    if (!painter_.isActive())
        return false;
    return painter_.end() && printer_->printerState() != QPrinter::Error;
}

void QtPrinterDevice::TextOut(int x, int y, const std::string& text)
{
    if (text.empty())
        return;
    const QFontMetrics fm(font_, printer_.get());
    painter_.drawText(QPoint(x, y + fm.ascent()), QString::fromStdString(text));
}

}  // namespace coilab::ui

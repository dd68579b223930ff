#pragma once
// A printer chosen by the user, as the report's printing sees it: device
// units, a fixed-pitch font, a job of pages and text drawn at a point.

#include <string>

namespace coilab {

struct PrinterTextMetrics {
    int height = 0;           // ascent + descent of the selected font
    int internalLeading = 0;  // the part of the height above the characters' own height
};

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    virtual std::string DeviceName() const = 0;
    virtual int PixelsPerInchX() const = 0;
    virtual int PixelsPerInchY() const = 0;
    // Printable height of a page, in device units.
    virtual int PageHeight() const = 0;

    // Selects a font by face name and character height in device units.
    virtual void SelectFont(const std::string& face, int characterHeight) = 0;
    virtual PrinterTextMetrics TextMetrics() const = 0;

    // Each answers false when the printer or its spooler refuses.
    virtual bool StartDoc(const std::string& documentName) = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDoc() = 0;
    // Draws a line of text with its top-left corner at (x, y).
    virtual void TextOut(int x, int y, const std::string& text) = 0;
};

}  // namespace coilab

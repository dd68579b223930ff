#pragma once
// The graph outside its window: one routine draws it on any Qt paint device
// (the screen, an image, an SVG drawing, a PDF page, a printer), and the
// exports below use it. On paper (printing, PDF, and images saved light) it
// is dark on white, with a caption naming the coil and the capacitor.

#include "graph_draw.h"
#include "graph_state.h"
#include "language.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <string>

class QPainter;
class QPagedPaintDevice;

namespace coilab::graph {

// The plot inside `area`: the area less the margins on every side.
Rect PlotArea(const QRect& area, const Margins& margins);

// The graph in `area`, with these margins and fonts: the ground, then DrawGraph,
// its lines `lineWidth` device pixels wide (0: one).
void PaintGraph(QPainter& painter, const QRect& area, const Form& form, int mode, const Margins& margins,
                const GraphFonts& fonts, const GraphColours& colours = kScreenColours, int lineWidth = 0);

// The graph on paper in `area`: white, the caption of GraphCaption in the
// program's language in a band at the top, the graph below with margins and
// fonts for its size as measured on the painter's device.
void PaintPaperGraph(QPainter& painter, const QRect& area, const Form& form, int mode, Language language);

// The graph as its window shows it, `size` pixels; or its paper version.
QImage GraphImage(const Form& form, const GraphState& state, QSize size);
QImage PaperImage(const Form& form, int mode, QSize size, Language language);

// The same as an SVG drawing of `size`, titled `title`, as on the screen or on
// paper; false when the file cannot be written.
// The graph as an SVG document (UTF-8) through the program's own SVG surface.
std::string GraphSvg(const Form& form, const GraphState& state, int width, int height, const std::string& title,
                     bool paper, Language language);

bool SaveGraphSvg(const QString& path, const Form& form, const GraphState& state, QSize size, const QString& title,
                  bool paper = false, Language language = Language::Italian);

// On every page of a paged device (a PDF or a printer): the paper version for
// the page's size. False when the device cannot be painted on.
bool PaintGraphPage(QPagedPaintDevice& device, const Form& form, int mode, Language language);

// A4 landscape PDF titled `title`, on paper; false when the file cannot be written.
bool SaveGraphPdf(const QString& path, const Form& form, int mode, const QString& title, Language language);

}  // namespace coilab::graph

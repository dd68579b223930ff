#include "graph_window.h"

#include "app_texts.h"
#include "language.h"
#include "graph_caption.h"
#include "graph_draw.h"
#include "graph_export.h"
#include "qpainter_surface.h"
#include "resource.h"
#include "text/texts.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>

namespace coilab::graph {

CVista::CVista(const Form& form, GraphState& state, QSize initialSize, GraphWindowServices services)
    : QWidget(nullptr, Qt::Window), form_(form), state_(state), services_(std::move(services)), initialSize_(initialSize)
{
    setWindowTitle(QStringLiteral("Coilab - Grafico"));  // in both languages
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setMinimumSize(initialSize_);  // never smaller than it first opened
    resize(initialSize_);
    tipDelay_.setSingleShot(true);
    tipDelay_.setInterval(100);
    connect(&tipDelay_, &QTimer::timeout, this, &CVista::ShowTip);
}

int CVista::ViewCommand(int mode)
{
    switch (mode) {
    case kModeQFrequency:
        return res::ID_GRAPH_Q_FREQUENCY;
    case kModeFrequencyCapacitance:
        return res::ID_GRAPH_FREQUENCY_CAPACITANCE;
    default:
        return res::ID_GRAPH_Q_CAPACITANCE;
    }
}

QString CVista::ViewName(int mode, Language language) { return QString::fromUtf8(ViewNameText(mode, language)); }

void CVista::OpenGraphWindow()
{
    if (Exists()) {
        raise();
        activateWindow();
        return;
    }
    if (savedRect_.isEmpty()) {
        resize(initialSize_);
        move(0, 0);
        show();
    } else if (savedMaximized_) {
        setGeometry(savedRect_);  // the normal placement under the maximised one
        showMaximized();
    } else {
        setGeometry(savedRect_);
        show();
    }
    raise();
    activateWindow();
}

void CVista::CloseGraphWindow()
{
    tipDelay_.stop();
    QToolTip::hideText();
    hide();
}

void CVista::RestoreWindow()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void CVista::OnCancel()
{
    // normalGeometry is the last normal placement also while minimised or maximised
    savedRect_ = (isMinimized() || isMaximized()) ? normalGeometry() : geometry();
    savedMaximized_ = windowState() & Qt::WindowMaximized;
    CloseGraphWindow();
}

void CVista::RefitFonts()
{
    FitGraphFonts(form_, state_.margins,
                  [this](const std::string& text, int cellHeight) {
                      return QFontMetrics(GraphFont(cellHeight), this).horizontalAdvance(QString::fromStdString(text));
                  },
                  state_.fonts);
}

Rect CVista::PlotRect() const { return PlotArea(rect(), state_.margins); }

void CVista::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit windowStateChanged();
}

void CVista::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit windowStateChanged();
}

void CVista::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        emit windowStateChanged();
}

void CVista::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    state_.margins = GraphMargins(event->size().width(), event->size().height());
    RefitFonts();
    update();
}

void CVista::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintGraph(painter, rect(), form_, state_.GraphMode, state_.margins, state_.fonts);
}

void CVista::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const Rect plot = PlotRect();
    // moves in the left and bottom margins neither change nor feed the tip
    if (p.x() >= plot.left && p.y() <= plot.bottom) {
        tipPos_ = event->globalPosition().toPoint();
        UpdateGraphTip(p);
    }
    QWidget::mouseMoveEvent(event);
}

void CVista::leaveEvent(QEvent* event)
{
    // the tip belongs to moves that rest on this window
    tipDelay_.stop();
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}

void CVista::UpdateGraphTip(QPoint mouse)
{
    const Rect plot = PlotRect();
    tipText_ = QString::fromStdString(
        GraphTipText(form_, state_.GraphMode, {mouse.x(), mouse.y()}, state_.margins, plot.Width(), plot.Height()));
    if (QToolTip::isVisible() && !tipText_.isEmpty())
        ShowTip();  // a shown tip follows the mouse
    else
        tipDelay_.start();  // shown once the mouse rests
}

void CVista::ShowTip()
{
    if (tipText_.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(tipPos_ + QPoint(12, 16), tipText_, this);
}

void CVista::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        OnCancel();
        break;
    case Qt::Key_1:
        services_.command(ViewCommand(kModeQFrequency));
        break;
    case Qt::Key_2:
        services_.command(ViewCommand(kModeFrequencyCapacitance));
        break;
    case Qt::Key_3:
        services_.command(ViewCommand(kModeQCapacitance));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;  // Enter does nothing here
    default:
        QWidget::keyPressEvent(event);
    }
}

void CVista::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        OnCancel();
    event->accept();
}

void CVista::contextMenuEvent(QContextMenuEvent* event)
{
    static constexpr LocalText kSaveImage{Text::graph_save_image};
    static constexpr LocalText kPrintGraph{Text::graph_print};
    QMenu menu(this);
    for (int mode : {kModeQFrequency, kModeFrequencyCapacitance, kModeQCapacitance}) {
        QAction* view = menu.addAction(ViewName(mode, services_.language()));
        view->setCheckable(true);
        view->setChecked(state_.GraphMode == mode);
        connect(view, &QAction::triggered, this, [this, mode] { services_.command(ViewCommand(mode)); });
    }
    menu.addSeparator();
    const Language language = services_.language();
    connect(menu.addAction(QString::fromUtf8(kSaveImage.pick(language))), &QAction::triggered, this, &CVista::SaveImage);
    connect(menu.addAction(QString::fromUtf8(kPrintGraph.pick(language))), &QAction::triggered, this, &CVista::PrintGraph);
    menu.exec(event->globalPos());
}

void CVista::UpdateAccessibleName()
{
    // announced by its title, as every window; the view it shows and what its Q is are its description
    if (accessibleName() != windowTitle())
        setAccessibleName(windowTitle());
    const Language language = services_.language();
    const QString description = ViewName(state_.GraphMode, language) + QStringLiteral(". ") +
                                QString::fromUtf8(GraphQText(language));
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void CVista::SaveImage()
{
    // the screen's colours, or the light version for paper with its caption (the PDF always is)
    static constexpr LocalText kFilter{Text::graph_image_files};
    constexpr int kFirstLight = 3;  // the filters from here on are the light versions
    static constexpr LocalText kFailed{Text::graph_save_failed};
    if (!services_.platform)
        return;
    const Language language = services_.language();
    FileDialogOptions options;
    options.save = true;
    options.defaultExtension = "png";
    options.initialName = "Coilab.png";
    options.confirmOverwrite = true;
    options.filter = kFilter.pick(language);
    int filter = 0;
    options.chosenFilter = &filter;
    const std::optional<std::string> chosen = services_.platform->ChooseFile(options);
    if (!chosen)
        return;
    const QString path = QString::fromStdString(*chosen);
    const QString suffix = path.section('.', -1).toLower();
    const bool light = filter >= kFirstLight;
    bool saved = false;
    if (suffix == QLatin1String("svg"))
        saved = SaveGraphSvg(path, form_, state_, size(), windowTitle(), light, language);
    else if (suffix == QLatin1String("pdf"))
        saved = SaveGraphPdf(path, form_, state_.GraphMode, windowTitle(), language);
    else
        saved = (light ? PaperImage(form_, state_.GraphMode, size(), language) : GraphImage(form_, state_, size()))
                    .save(path, "PNG");
    if (!saved)
        services_.platform->ShowMessage(kFailed.pick(language) + *chosen, MessageIcon::Warning);
}

void CVista::PrintGraph()
{
    if (!services_.choosePrinter)
        return;
    const std::unique_ptr<GraphPrinter> printer = services_.choosePrinter();
    if (!printer)
        return;  // cancelled, or no printing
    printer->SetJobName(windowTitle());
    if (PaintGraphPage(printer->Page(), form_, state_.GraphMode, services_.language()) || !services_.platform)
        return;
    services_.platform->ShowMessage(kPrintingFailed.pick(services_.language()) + printer->Destination().toStdString(),
                                    MessageIcon::Warning);
}

}  // namespace coilab::graph

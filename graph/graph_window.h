#pragma once
// CVista: the resizable top-level window of the tuning graph. It keeps the
// margins and fonts in step with its size, paints the graph from the Form,
// reads values off the axes into a tooltip, and remembers where the user last
// closed it. The main dialog owns it for the whole run; closing only hides it.

#include "graph_state.h"
#include "language.h"
#include "platform.h"

#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace coilab::graph {

// A printer chosen for the graph: a page to paint it on, the job's name, and
// where the job goes (the printer's name, or the file printed to).
class GraphPrinter {
public:
    virtual ~GraphPrinter() = default;
    virtual QPagedPaintDevice& Page() = 0;
    virtual void SetJobName(const QString& name) = 0;
    virtual QString Destination() const = 0;
};

// What the graph window asks of the program around it.
struct GraphWindowServices {
    std::function<void(int)> command;   // runs a command of the main dialog (the views)
    std::function<Language()> language;      // of its menu and messages
    Platform* platform = nullptr;       // file chooser and messages, for saving the image
    std::function<std::unique_ptr<GraphPrinter>()> choosePrinter;  // the print dialog; nullptr when cancelled
};

class CVista : public QWidget {
    Q_OBJECT
public:
    // `initialSize` is the first size and the smallest.
    CVista(const Form& form, GraphState& state, QSize initialSize, GraphWindowServices services);

    bool Exists() const { return isVisible(); }
    bool IsMinimised() const { return isMinimized(); }
    // Opens at the saved placement (the top-left corner, first size, when none), or brings it to the front.
    void OpenGraphWindow();
    // Closes without saving the placement (the menu command).
    void CloseGraphWindow();
    // Back from minimised to its former size and place.
    void RestoreWindow();
    // Escape and the close box: remember the placement, then close.
    void OnCancel();

    // FitGraphFonts measured with this window's fonts.
    void RefitFonts();
    // The plot: the client area less the margins.
    Rect PlotRect() const;
    // The tooltip's current text.
    QString TipText() const { return tipText_; }
    // Feeds a mouse position (client coordinates), as a move over the window does.
    void UpdateGraphTip(QPoint mouse);

    QSize InitialSize() const { return initialSize_; }
    QRect SavedRect() const { return savedRect_; }
    bool SavedMaximized() const { return savedMaximized_; }

    static QString ViewName(int mode, Language language);
    // For screen readers: its title as its name, the view it shows (in the
    // program's language) as its description.
    void UpdateAccessibleName();

    // "Salva immagine..." / "Save image...": PNG (the window's pixels), SVG or PDF
    // (A4 landscape), by the chosen name's extension.
    void SaveImage();
    // "Stampa grafico..." / "Print graph...": the graph on a printed page.
    void PrintGraph();
    // The main dialog's command that shows a view.
    static int ViewCommand(int mode);

signals:
    // Opened, closed, minimised or restored, whoever did it.
    void windowStateChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowTip();

    const Form& form_;
    GraphState& state_;
    GraphWindowServices services_;
    QSize initialSize_;
    QRect savedRect_;          // empty until the user first closes the window
    bool savedMaximized_ = false;
    QString tipText_;
    QPoint tipPos_;            // global position of the last fed move
    QTimer tipDelay_;
};

}  // namespace coilab::graph

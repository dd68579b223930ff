// Renders the main dialog (and, once open, the other windows) to PNG files, for
// the README and for looking at the program without a display:
//   render_screens OUTPUT_DIR
#include "ui/main_dialog/about_dlg.h"
#include "ui/side_windows/analysis_window.h"
#include "ui/desktop/artwork.h"
#include "ui/main_dialog/coilab_dlg.h"
#include "ui/side_windows/design_window.h"
#include "graph/graph_export.h"
#include "graph/graph_window.h"
#include "resource.h"
#include "support/scripted_platform.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

using namespace coilab;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    test::ScriptedPlatform platform;
    ui::CCoilabDlg dialog(platform);
    dialog.show();
    dialog.FillDefaults();
    dialog.OnCommand(res::IDC_CALCULATE_INDUCTANCE);
    dialog.OnCommand(res::IDC_CALCULATE_LOWEST);
    dialog.OnCommand(res::IDC_CALCULATE_HIGHEST);
    if (!dialog.grab().save(out.filePath(QStringLiteral("main-dialog-it.png"))))
        return 1;
    dialog.OnCommand(res::ID_LANGUAGE_ENGLISH);
    if (!dialog.grab().save(out.filePath(QStringLiteral("main-dialog-en.png"))))
        return 1;
    dialog.OnCommand(res::ID_VIEW_GRAPH);  // the graph of the example coil, 300 and 10 pF
    graph::CVista& graph = dialog.GetGraphWindow();
    graph.resize(640, 480);
    QCoreApplication::processEvents();
    if (!graph.grab().save(out.filePath(QStringLiteral("graph.png"))))
        return 1;
    // the same on paper, as printed and in a PDF: a landscape page at 100 dpi
    if (!graph::PaperImage(dialog.GetForm(), dialog.Graph.GraphMode, QSize(1169, 827), dialog.Language)
             .save(out.filePath(QStringLiteral("graph-paper.png"))))
        return 1;
    dialog.OnCommand(res::ID_VIEW_ANALYSIS);  // the same coil and range, in English
    ui::CAnalysisWindow& analysis = dialog.GetAnalysisWindow();
    QCoreApplication::processEvents();
    if (!analysis.grab().save(out.filePath(QStringLiteral("analysis.png"))))
        return 1;
    ui::CDesignWindow& design = dialog.GetDesignWindow();  // the broadcast band it opens with, in English
    dialog.OnCommand(res::ID_VIEW_DESIGN);
    design.SearchNow();
    while (design.Searching())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    if (!design.grab().save(out.filePath(QStringLiteral("design.png"))))
        return 1;
    ui::CAboutDlg about(platform, &dialog);
    about.show();
    QCoreApplication::processEvents();
    if (!about.grab().save(out.filePath(QStringLiteral("about.png"))))
        return 1;
    for (int id : {res::IDR_MAINFRAME, res::IDI_EMBLEM, res::IDC_HAND})  // the artwork, enlarged
        if (!ui::ArtworkPixmap(id, 128).save(out.filePath(QStringLiteral("art-%1.png").arg(id))))
            return 1;
    return 0;
}

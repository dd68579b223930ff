#pragma once
// The main dialog: the hub of the program.
//
// How the pieces meet: the dialog is built from template 102 (res/) and owns
// the Form over its fields (DialogForm). Every button, menu item, up-down step
// and shortcut arrives at OnCommand, whose command table (command_table.cpp)
// runs the engine's operation on the Form; the engine reports back only through
// the Platform seam (message boxes, shell, clipboard). Entry fields' Changed
// notifications go to the engine's RouteFieldChange under its focus guard. The
// graph window and the report commands read the same Form and the shared state
// kept here: Language, GraphMode, ReportFileName and the graph's margins and fonts.

#include "design/coil_design.h"
#include "dialog_form.h"
#include "graph/graph_state.h"
#include "language.h"
#include "platform.h"
#include "report/report_commands.h"
#include "form/stale_results.h"

#include <QDialog>
#include <QFont>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QMenuBar;

namespace coilab::graph {
class CVista;
class GraphPrinter;
}

namespace coilab::ui {

class CAnalysisWindow;
class CDesignWindow;
class CHelpWindow;

class CCoilabDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCoilabDlg(Platform& platform, QWidget* parent = nullptr);
    ~CCoilabDlg() override;

    Form& GetForm() { return *form_; }
    DialogForm& GetDialogForm() { return *form_; }
    QWidget* GetControl(int id) const { return controls_.value(id); }
    QMenuBar* GetMenuBar() const { return menuBar_; }

    // The command table: runs the handler of a command identifier; false when
    // the identifier has none.
    bool OnCommand(int id);
    // The menu-state query of a command: its check mark, or nothing when it has no query.
    std::optional<bool> CommandChecked(int id) const;
    // Sets every menu item's check mark from the state; never disables an item.
    void UpdateMenuChecks();

    void FillDefaults();
    // Opens a report as File > Open does once the file is chosen: the same
    // messages, the same title. A relative path is taken from the current folder.
    void OpenReport(const std::string& path);
    // The menu bar, the labels, the notes, the names a screen reader hears, the
    // toolkit's dialogs and every open side window, in the language.
    void SwitchLanguage(coilab::Language language);
    void RelabelControls();
    // Repaints the dialog and, while the graph window is open, refits its fonts and repaints it.
    void RefreshGraph();
    QString GetHelpFilePath() const;
    graph::CVista& GetGraphWindow();  // made on first use
    CAnalysisWindow& GetAnalysisWindow();  // made on first use
    CDesignWindow& GetDesignWindow();      // made on first use
    CHelpWindow* GetHelpWindow() const { return helpWindow_.get(); }  // nothing until it was needed
    // The print dialog the graph window asks for its page (the toolkit's, unless set).
    void SetGraphPrinterChooser(std::function<std::unique_ptr<graph::GraphPrinter>()> choose) { graphPrinter_ = std::move(choose); }

    // shared state
    coilab::Language Language = coilab::Language::Italian;
    std::string ReportFileName;
    graph::GraphState Graph;  // GraphMode, the graph's margins and fonts

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnCalculateInductance();
    void OnCalculateTurns();
    void OnInductanceForFrequency();
    void OnCapacitanceLowest();
    void OnCapacitanceHighest();
    void OnTuningLowest();
    void OnTuningHighest();
    void OnAbout();
    void OnCalculator();
    void OnHelpCommand();
    void ShowOwnHelp();
    void OnLanguageItalian();
    void OnLanguageEnglish();
    void OnExit();
    void OnFileOpen();
    void OnFileSave();
    void OnFilePrint();
    report::ReportContext ReportContextNow();
    report::ReportContext OpeningContext();
    void OnGraphCommand();
    void OnGraphQFrequency() { OnGraphModeCommand(graph::kModeQFrequency); }
    void OnGraphFrequencyCapacitance() { OnGraphModeCommand(graph::kModeFrequencyCapacitance); }
    void OnGraphQCapacitance() { OnGraphModeCommand(graph::kModeQCapacitance); }
    void OnGraphModeCommand(int mode);
    bool IsItalianChecked() const { return Language == coilab::Language::Italian; }
    bool IsEnglishChecked() const { return Language == coilab::Language::English; }
    bool IsGraphOpen() const;
    bool IsQFrequencyView() const { return Graph.GraphMode == graph::kModeQFrequency; }
    bool IsFrequencyCapacitanceView() const { return Graph.GraphMode == graph::kModeFrequencyCapacitance; }
    bool IsQCapacitanceView() const { return Graph.GraphMode == graph::kModeQCapacitance; }

    void InstallMenu();
    void OnFieldChanged(FieldId id);
    void OnDisplayWritten(FieldId id);
    void UpdateGeometryWarning();
    void UpdateReadAsNote(FieldId id);
    // The notes on results computed for earlier inputs and on inputs probably not meant.
    void UpdateFieldNotes();
    void Computed(Calculation c);
    static int ButtonOf(Calculation c);
    void OnCopyResults();
    // Before the figures leave the window: while one on show is marked, asks
    // whether to recalculate first; false when the user cancels.
    bool FiguresReadyFor(FiguresUse use);
    // Every figure renewed from the coil and the capacitors on show, as the
    // buttons compute them: the inductance, then both tuning ends; and the
    // centre distance from the wire and the spacing.
    void RecalculateFigures();
    void OnAnalysisCommand();
    bool IsAnalysisOpen() const;
    void OnDesignCommand();
    bool IsDesignOpen() const;
    // A coil chosen in the design window: its figures into the fields, then the
    // inductance and both tuning ends computed, as the buttons would.
    void UseDesignedCoil(const CoilCandidate& coil, const DesignJob& job);

    struct Command;
    struct CheckQuery;
    static const Command kCommands[];
    static const CheckQuery kCheckQueries[];

    Platform& platform_;
    QHash<int, QWidget*> controls_;
    std::unique_ptr<DialogForm> form_;
    QMenuBar* menuBar_ = nullptr;
    QLabel* warningMark_ = nullptr;
    std::unique_ptr<graph::CVista> graphWindow_;  // made on first use
    std::unique_ptr<CAnalysisWindow> analysisWindow_;  // made on first use
    std::unique_ptr<CDesignWindow> designWindow_;      // made on first use
    std::unique_ptr<CHelpWindow> helpWindow_;          // made when no desktop program opens the help
    std::function<std::unique_ptr<graph::GraphPrinter>()> graphPrinter_;
    StaleResults stale_;
};

}  // namespace coilab::ui

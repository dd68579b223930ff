// The main dialog's command table: every command identifier with its handler,
// and the menu-state queries that give the check marks.
#include "coilab_dlg.h"

#include "about_dlg.h"
#include "ui/side_windows/analysis_window.h"
#include "ui/side_windows/design_window.h"
#include "ui/side_windows/help_window.h"
#include "graph/graph_window.h"
#include "form/inductance.h"
#include "menu_template.h"
#include "report/report_commands.h"
#include "report/report_text.h"
#include "ui/desktop/desktop_choices.h"
#include "ui/desktop/system_names.h"
#include "resource.h"
#include "form/tuning.h"
#include "form/turns.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace coilab::ui {

using namespace res;

struct CCoilabDlg::Command {
    int id;
    void (CCoilabDlg::*run)();
};

struct CCoilabDlg::CheckQuery {
    int id;
    bool (CCoilabDlg::*checked)() const;
};

const CCoilabDlg::Command CCoilabDlg::kCommands[] = {
    {IDC_CALCULATE_LOWEST, &CCoilabDlg::OnTuningLowest},
    {IDC_INDUCTANCE_FOR_FREQUENCY, &CCoilabDlg::OnInductanceForFrequency},
    {IDC_CAPACITANCE_LOWEST, &CCoilabDlg::OnCapacitanceLowest},
    {IDC_CALCULATE_INDUCTANCE, &CCoilabDlg::OnCalculateInductance},
    {IDC_CALCULATE_HIGHEST, &CCoilabDlg::OnTuningHighest},
    {IDC_CAPACITANCE_HIGHEST, &CCoilabDlg::OnCapacitanceHighest},
    {ID_APP_ABOUT, &CCoilabDlg::OnAbout},
    {ID_FILE_SAVE, &CCoilabDlg::OnFileSave},
    {ID_FILE_PRINT, &CCoilabDlg::OnFilePrint},
    {ID_GRAPH_FREQUENCY_CAPACITANCE, &CCoilabDlg::OnGraphFrequencyCapacitance},
    {ID_GRAPH_Q_FREQUENCY, &CCoilabDlg::OnGraphQFrequency},
    {ID_GRAPH_Q_CAPACITANCE, &CCoilabDlg::OnGraphQCapacitance},
    {ID_VIEW_GRAPH, &CCoilabDlg::OnGraphCommand},
    {ID_HELP_CONTENTS, &CCoilabDlg::OnHelpCommand},
    {IDC_CALCULATE_TURNS, &CCoilabDlg::OnCalculateTurns},
    {ID_VIEW_CALCULATOR, &CCoilabDlg::OnCalculator},
    {ID_LANGUAGE_ITALIAN, &CCoilabDlg::OnLanguageItalian},
    {ID_LANGUAGE_ENGLISH, &CCoilabDlg::OnLanguageEnglish},
    {ID_APP_EXIT, &CCoilabDlg::OnExit},
    {ID_FILE_OPEN, &CCoilabDlg::OnFileOpen},
    {ID_HELP, &CCoilabDlg::OnHelpCommand},
    {ID_EDIT_COPY, &CCoilabDlg::OnCopyResults},
    {ID_VIEW_ANALYSIS, &CCoilabDlg::OnAnalysisCommand},
    {ID_VIEW_DESIGN, &CCoilabDlg::OnDesignCommand},
};

const CCoilabDlg::CheckQuery CCoilabDlg::kCheckQueries[] = {
    {ID_GRAPH_FREQUENCY_CAPACITANCE, &CCoilabDlg::IsFrequencyCapacitanceView},
    {ID_GRAPH_Q_FREQUENCY, &CCoilabDlg::IsQFrequencyView},
    {ID_GRAPH_Q_CAPACITANCE, &CCoilabDlg::IsQCapacitanceView},
    {ID_VIEW_GRAPH, &CCoilabDlg::IsGraphOpen},
    {ID_LANGUAGE_ITALIAN, &CCoilabDlg::IsItalianChecked},
    {ID_LANGUAGE_ENGLISH, &CCoilabDlg::IsEnglishChecked},
    {ID_VIEW_ANALYSIS, &CCoilabDlg::IsAnalysisOpen},
    {ID_VIEW_DESIGN, &CCoilabDlg::IsDesignOpen},
};

bool CCoilabDlg::OnCommand(int id)
{
    for (const Command& c : kCommands) {
        if (c.id == id) {
            (this->*c.run)();
            UpdateMenuChecks();
            return true;
        }
    }
    // the languages after Italiano and English, one command each from languages.txt
    coilab::Language further = coilab::Language::Italian;
    if (id >= ID_LANGUAGE_FURTHER && LanguageOfCommand(id, further)) {
        SwitchLanguage(further);
        UpdateMenuChecks();
        return true;
    }
    return false;
}

std::optional<bool> CCoilabDlg::CommandChecked(int id) const
{
    for (const CheckQuery& q : kCheckQueries)
        if (q.id == id)
            return (this->*q.checked)();
    coilab::Language further = coilab::Language::Italian;
    if (id >= ID_LANGUAGE_FURTHER && LanguageOfCommand(id, further))
        return Language == further;  // checked when it is the language, like Italiano and English
    return std::nullopt;
}

void CCoilabDlg::OnCalculateInductance()
{
    CalculateInductance(*form_);
    Computed(Calculation::Inductance);
}

void CCoilabDlg::OnCalculateTurns()
{
    CalculateTurns(*form_, platform_);
    Computed(Calculation::Turns);  // the coil's figures for the turns found; the inductance stays the user's
}

void CCoilabDlg::OnInductanceForFrequency() { InductanceForFrequency(*form_); }

void CCoilabDlg::OnCapacitanceLowest()
{
    CapacitanceForFrequency(*form_, TuningGroup::Lowest);
    RefreshGraph();
}

void CCoilabDlg::OnCapacitanceHighest()
{
    CapacitanceForFrequency(*form_, TuningGroup::Highest);
    RefreshGraph();
}

void CCoilabDlg::OnTuningLowest()
{
    CalculateTuning(*form_, TuningGroup::Lowest);
    Computed(Calculation::LowestTuning);
    RefreshGraph();
}

void CCoilabDlg::OnTuningHighest()
{
    CalculateTuning(*form_, TuningGroup::Highest);
    Computed(Calculation::HighestTuning);
    RefreshGraph();
}

void CCoilabDlg::OnAbout()
{
    CAboutDlg about(platform_, this, Language);
    about.exec();
}

void CCoilabDlg::OnCalculator()
{
    // the desktop's calculator, the first installed of the common ones; a failure shows nothing
    platform_.StartFirstProgram(CalculatorPrograms());
}

void CCoilabDlg::OnHelpCommand()
{
    // The desktop's browser at the language's section; when no opener takes it
    // (none installed, or it fails), the program's own help window.
    const QString path = GetHelpFilePath();
    if (!QFileInfo::exists(path)) {
        ShowOwnHelp();
        return;
    }
    QUrl page = QUrl::fromLocalFile(path);
    page.setFragment(HelpSection(Language));
    platform_.OpenAddress(page.toString(QUrl::FullyEncoded).toStdString(), [dialog = QPointer<CCoilabDlg>(this)](bool opened) {
        if (!opened && dialog)
            dialog->ShowOwnHelp();
    });
}

void CCoilabDlg::ShowOwnHelp()
{
    if (!helpWindow_)
        helpWindow_ = std::make_unique<CHelpWindow>();
    helpWindow_->ShowPage(GetHelpFilePath(), Language);
}

void CCoilabDlg::OnLanguageItalian() { SwitchLanguage(coilab::Language::Italian); }

void CCoilabDlg::OnLanguageEnglish() { SwitchLanguage(coilab::Language::English); }

void CCoilabDlg::OnExit() { reject(); }

report::ReportContext CCoilabDlg::ReportContextNow()
{
    return {*form_,
            platform_,
            Language,
            ReportFileName,
            [this](const std::string& title) { setWindowTitle(QFile::decodeName(QByteArray::fromStdString(title))); },
            [this] { RefreshGraph(); },
            QCoreApplication::applicationName().toStdString()};
}

report::ReportContext CCoilabDlg::OpeningContext()
{
    report::ReportContext context = ReportContextNow();
    // the reader refreshes once it has emptied the fields and run the calculations on them
    context.refreshGraph = [this] {
        stale_.Reset();
        UpdateFieldNotes();
        RefreshGraph();
    };
    return context;
}

void CCoilabDlg::OnFileOpen()
{
    report::ReportContext context = OpeningContext();
    report::OpenReportCommand(context);
}

void CCoilabDlg::OpenReport(const std::string& path)
{
    report::ReportContext context = OpeningContext();
    // the name's bytes as the system gave them, whatever their encoding
    report::OpenReportFile(context, AbsoluteSystemPath(path));
}

void CCoilabDlg::OnFileSave()
{
    if (!FiguresReadyFor(FiguresUse::Save))
        return;
    report::ReportContext context = ReportContextNow();
    report::SaveReportCommand(context);
}

void CCoilabDlg::OnCopyResults()
{
    // the report, as plain text, for pasting into a mail or a notebook
    if (!FiguresReadyFor(FiguresUse::Copy))
        return;
    platform_.CopyText(report::MakeReport(*form_, Language, ReportFileName));
}

void CCoilabDlg::OnFilePrint()
{
    if (!FiguresReadyFor(FiguresUse::Print))
        return;
    report::ReportContext context = ReportContextNow();
    report::PrintReportCommand(context);
}

void CCoilabDlg::OnGraphCommand()
{
    graph::CVista& window = GetGraphWindow();
    if (!window.Exists())
        window.OpenGraphWindow();
    else if (window.IsMinimised())
        window.RestoreWindow();
    else
        window.CloseGraphWindow();
}

void CCoilabDlg::OnGraphModeCommand(int mode)
{
    Graph.GraphMode = static_cast<qint16>(mode);
    RefreshGraph();
}

bool CCoilabDlg::IsGraphOpen() const { return graphWindow_ && graphWindow_->Exists(); }

void CCoilabDlg::OnAnalysisCommand()
{
    CAnalysisWindow& window = GetAnalysisWindow();
    if (window.Exists())
        window.Close();
    else
        window.Open(this);
}

bool CCoilabDlg::IsAnalysisOpen() const { return analysisWindow_ && analysisWindow_->Exists(); }

void CCoilabDlg::OnDesignCommand()
{
    CDesignWindow& window = GetDesignWindow();
    if (window.Exists())
        window.Close();
    else
        window.Open(this);
}

bool CCoilabDlg::IsDesignOpen() const { return designWindow_ && designWindow_->Exists(); }

}  // namespace coilab::ui

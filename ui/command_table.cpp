// The main dialog's command table: every command identifier with its handler,
// and the menu-state queries that give the check marks.
#include "coilab_dlg.h"

#include "about_dlg.h"
#include "graph_window.h"
#include "inductance.h"
#include "menu_template.h"
#include "report_commands.h"
#include "tuning.h"
#include "turns.h"

#include <QCoreApplication>

namespace coilab::ui {

struct CCoilabDlg::Command {
    int id;
    void (CCoilabDlg::*run)();
};

struct CCoilabDlg::CheckQuery {
    int id;
    bool (CCoilabDlg::*checked)() const;
};

const CCoilabDlg::Command CCoilabDlg::kCommands[] = {
    {1005, &CCoilabDlg::OnTuningLowest},
    {1011, &CCoilabDlg::OnInductanceForFrequency},
    {1012, &CCoilabDlg::OnCapacitanceLowest},
    {1001, &CCoilabDlg::OnCalculateInductance},
    {1019, &CCoilabDlg::OnTuningHighest},
    {1018, &CCoilabDlg::OnCapacitanceHighest},
    {57664, &CCoilabDlg::OnAbout},
    {57604, &CCoilabDlg::OnFileSave},
    {57607, &CCoilabDlg::OnFilePrint},
    {32772, &CCoilabDlg::OnGraphMode2},
    {32771, &CCoilabDlg::OnGraphMode1},
    {32773, &CCoilabDlg::OnGraphMode3},
    {32774, &CCoilabDlg::OnGraphCommand},
    {32775, &CCoilabDlg::OnHelpCommand},
    {1023, &CCoilabDlg::OnCalculateTurns},
    {16, &CCoilabDlg::OnCalculator},
    {32776, &CCoilabDlg::OnLanguageItalian},
    {32777, &CCoilabDlg::OnLanguageEnglish},
    {57665, &CCoilabDlg::OnExit},
    {57601, &CCoilabDlg::OnFileOpen},
    {57670, &CCoilabDlg::OnHelpCommand},
};

const CCoilabDlg::CheckQuery CCoilabDlg::kCheckQueries[] = {
    {32772, &CCoilabDlg::IsMode2},
    {32771, &CCoilabDlg::IsMode1},
    {32773, &CCoilabDlg::IsMode3},
    {32774, &CCoilabDlg::IsGraphOpen},
    {32776, &CCoilabDlg::IsItalianChecked},
    {32777, &CCoilabDlg::IsEnglishChecked},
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
    return false;
}

std::optional<bool> CCoilabDlg::CommandChecked(int id) const
{
    for (const CheckQuery& q : kCheckQueries)
        if (q.id == id)
            return (this->*q.checked)();
    return std::nullopt;
}

void CCoilabDlg::OnCalculateInductance() { CalculateInductance(*form_); }

void CCoilabDlg::OnCalculateTurns() { CalculateTurns(*form_, platform_); }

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
    RefreshGraph();
}

void CCoilabDlg::OnTuningHighest()
{
    CalculateTuning(*form_, TuningGroup::Highest);
    RefreshGraph();
}

void CCoilabDlg::OnAbout()
{
    CAboutDlg about(platform_, this);
    about.exec();
}

void CCoilabDlg::OnCalculator()
{
    // the desktop's calculator, the first installed of the common ones; a failure shows nothing
    platform_.StartFirstProgram({"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"});
}

void CCoilabDlg::OnHelpCommand()
{
    // a failure shows nothing: the program stays usable
    platform_.OpenDocument(HelpFilePath().toStdString());
}

void CCoilabDlg::OnLanguageItalian() { SwitchLanguage(kItalianMenu, 0); }

void CCoilabDlg::OnLanguageEnglish() { SwitchLanguage(kEnglishMenu, 1); }

void CCoilabDlg::OnExit() { reject(); }

report::ReportContext CCoilabDlg::ReportContextNow()
{
    return {*form_,
            platform_,
            Language,
            ReportFileName,
            [this](const std::string& title) { setWindowTitle(QString::fromStdString(title)); },
            [this] { RefreshGraph(); },
            QCoreApplication::applicationName().toStdString()};
}

void CCoilabDlg::OnFileOpen()
{
    report::ReportContext context = ReportContextNow();
    report::OpenReportCommand(context);
}

void CCoilabDlg::OnFileSave()
{
    report::ReportContext context = ReportContextNow();
    report::SaveReportCommand(context);
}

void CCoilabDlg::OnFilePrint()
{
    report::ReportContext context = ReportContextNow();
    report::PrintReportCommand(context);
}

void CCoilabDlg::OnGraphCommand()
{
    graph::CVista& window = *graphWindow_;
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

bool CCoilabDlg::IsGraphOpen() const { return graphWindow_->Exists(); }

}  // namespace coilab::ui

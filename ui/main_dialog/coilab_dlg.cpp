#include "coilab_dlg.h"

#include "app_texts.h"
#include "text/texts.h"
#include "accessible_names.h"
#include "language.h"
#include "ui/side_windows/analysis_window.h"
#include "ui/desktop/artwork.h"
#include "colours.h"
#include "ui/widgets/dialog_controls.h"
#include "ui/side_windows/design_window.h"
#include "dialog_template.h"
#include "ui/widgets/entry_field.h"
#include "form/display_rules.h"
#include "form/field_changes.h"
#include "graph/graph_window.h"
#include "ui/side_windows/help_window.h"
#include "form/coil_and_tuning.h"
#include "form/inductance.h"
#include "label_table.h"
#include "menu_template.h"
#include "numbers/number_text.h"
#include "ui/desktop/qt_platform.h"
#include "ui/printing/qt_print_dialogs.h"
#include "ui/widgets/read_as_note.h"
#include "report/report_text.h"
#include "resource.h"
#include "form/spacing.h"
#include "ui/desktop/toolkit_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyle>

namespace coilab::ui {

CCoilabDlg::CCoilabDlg(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      platform_(platform)
{
    const DialogTemplate t = LoadDialogTemplate(res::IDD_COILAB_DIALOG);
    const DialogUnits units = PrepareTemplateWindow(this, t);

    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);  // the fixed layout keeps room for it in the window
    UseDesktopColours(menuBar_);  // a menu bar in the desktop's colours, as every window's
    menuBar_->setAutoFillBackground(true);
    InstallMenu();  // the template's menu bar, in the language at start
    const int menuHeight = menuBar_->sizeHint().height();

    controls_ = BuildControls(this, t, units, QPoint(0, menuHeight));
    const QSize client = units.ToPixels(t.size);
    menuBar_->setGeometry(0, 0, client.width(), menuHeight);
    setFixedSize(client.width(), client.height() + menuHeight);
    move(0, 0);  // the template places the window at the top-left corner

    form_ = std::make_unique<DialogForm>(controls_);
    form_->SetChangedHandler([this](FieldId id) { OnFieldChanged(id); });
    form_->SetDisplayWritten([this](FieldId id) { OnDisplayWritten(id); });

    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        if (auto* button = qobject_cast<QAbstractButton*>(it.value()))
            connect(button, &QAbstractButton::clicked, this, [this, id = it.key()] { OnCommand(id); });
        else if (auto* edit = qobject_cast<QLineEdit*>(it.value()))
            edit->setPalette(QApplication::palette());  // edit fields keep the system's colours
    }
    auto* upDown = static_cast<UpDownControl*>(controls_.value(res::IDC_SPACING_UPDOWN));
    connect(upDown, &UpDownControl::stepRequested, this, [this](int delta) { StepTurnSpacing(*form_, delta); });

    auto* ratio = static_cast<ResultField*>(controls_.value(static_cast<int>(FieldId::LengthRatio)));
    ratio->SetColourRule([this, ratio] {  // red, or the field's own text colour under any theme
        return IsLengthRatioRed(*form_) ? kWarningRed : ratio->palette().color(QPalette::WindowText);
    });
    warningMark_ = static_cast<QLabel*>(controls_.value(res::IDC_GEOMETRY_WARNING));
    warningMark_->hide();  // its picture is drawn when it first shows

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { OnCommand(res::ID_HELP); });
    // the desktop's usual keys, besides the menus
    for (auto [keys, command] : {std::pair{QKeySequence(QKeySequence::Open), res::ID_FILE_OPEN},
                                 {QKeySequence(QKeySequence::Save), res::ID_FILE_SAVE},
                                 {QKeySequence(QKeySequence::Print), res::ID_FILE_PRINT},
                                 {QKeySequence(Qt::CTRL | Qt::Key_Q), res::ID_APP_EXIT}}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, id = command] { OnCommand(id); });
    }
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        if (!menuBar_->actions().isEmpty())
            menuBar_->setActiveAction(menuBar_->actions().first());
    });

    // screen readers: labels, names, and the note of a field read only in part
    InstallAccessibleControls();
    ConnectLabels(controls_);
    NameControls(controls_, Language);
    for (const FieldInfo& f : kFields)
        if (auto* entry = qobject_cast<EntryField*>(controls_.value(static_cast<int>(f.id))))
            connect(entry, &QLineEdit::textChanged, this, [this, id = f.id] { UpdateReadAsNote(id); });
    UseToolkitLanguage(Language);


    setWindowTitle(QString::fromUtf8(kAppTitle));
    UpdateMenuChecks();
    form_->Edit(FieldId::Turns)->setFocus();
}

CCoilabDlg::~CCoilabDlg()
{
    // the other windows go with the dialog, without reporting back to it
    if (graphWindow_) {
        graphWindow_->disconnect(this);
        graphWindow_.reset();
    }
    if (analysisWindow_) {
        analysisWindow_->disconnect(this);
        analysisWindow_.reset();
    }
    if (designWindow_) {
        designWindow_->disconnect(this);
        designWindow_.reset();
    }
}

void CCoilabDlg::OnFieldChanged(FieldId id)
{
    RouteFieldChange(*form_, id);
    UpdateFieldNotes();
    if (analysisWindow_)
        analysisWindow_->ScheduleRefresh();
    if (id == FieldId::CoilDiameter)
        GetControl(static_cast<int>(FieldId::LengthRatio))->update();  // the colour rule reads it
}

void CCoilabDlg::OnDisplayWritten(FieldId id)
{
    UpdateFieldNotes();
    if (analysisWindow_)
        analysisWindow_->ScheduleRefresh();
    if (id == FieldId::CoilLength)
        GetControl(static_cast<int>(FieldId::LengthRatio))->update();
    if (id == FieldId::LengthRatio)
        UpdateGeometryWarning();
}

void CCoilabDlg::UpdateReadAsNote(FieldId id)
{
    if (auto* entry = qobject_cast<EntryField*>(GetControl(static_cast<int>(id))))
        entry->SetNote(NoteKind::ReadAs, ReadAsNote(id, form_->GetText(id), Language));
}

// The button that runs a calculation; the turns' figures go with the coil, so
// Calculate Inductance renews them.
int CCoilabDlg::ButtonOf(Calculation c)
{
    switch (c) {
    case Calculation::LowestTuning:
        return res::IDC_CALCULATE_LOWEST;
    case Calculation::HighestTuning:
        return res::IDC_CALCULATE_HIGHEST;
    case Calculation::Inductance:
    case Calculation::Turns:
        break;
    }
    return res::IDC_CALCULATE_INDUCTANCE;
}

void CCoilabDlg::Computed(Calculation c)
{
    stale_.Computed(*form_, c);
    UpdateFieldNotes();
}

void CCoilabDlg::UpdateFieldNotes()
{
    static constexpr LocalText kPrevious{Text::ui_note_previous_inputs};
    for (const FieldInfo& f : kFields) {
        QString stale;
        if (const std::optional<Calculation> c = stale_.StaleFor(*form_, f.id)) {
            // the figures of the turns found go with the coil: Calculate Inductance renews them
            stale = QString::fromUtf8(kPrevious.pick(Language)) + LabelText(ButtonOf(*c), Language);
        } else if (f.id == FieldId::CentreDistance) {
            stale = QString::fromStdString(StaleCentreDistanceNote(*form_, Language));
        }
        const QString input = QString::fromStdString(InputWarning(*form_, f.id, Language));
        QWidget* w = GetControl(static_cast<int>(f.id));
        if (auto* entry = qobject_cast<EntryField*>(w)) {
            entry->SetNote(NoteKind::Stale, stale);
            entry->SetNote(NoteKind::Input, input);
        } else if (auto* result = qobject_cast<ResultField*>(w)) {
            result->SetNote(NoteKind::Stale, stale);
        }
    }
}

bool CCoilabDlg::FiguresReadyFor(FiguresUse use)
{
    const std::optional<Question> question = QuestionBeforeUse(stale_, *form_, report::ReportFields(), use, Language);
    if (!question)
        return true;
    switch (static_cast<StaleAnswer>(platform_.Ask(*question))) {
    case StaleAnswer::Recalculate:
        RecalculateFigures();
        return true;
    case StaleAnswer::AsItIs:
        return true;
    case StaleAnswer::Cancel:
        break;
    }
    return false;
}

void CCoilabDlg::RecalculateFigures()
{
    for (Calculation c : kCoilAndTuning)
        OnCommand(ButtonOf(c));
    RenewCentreDistance(*form_);
}

void CCoilabDlg::UpdateGeometryWarning()
{
    // The warning speaks of the results on show: none while the ratio is empty.
    const QString text = form_->GetText(FieldId::LengthRatio).empty()
                             ? QString()
                             : QString::fromStdString(GeometryWarning(*form_, Language));
    if (!text.isEmpty() && warningMark_->pixmap().isNull())
        warningMark_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(warningMark_->size()));
    warningMark_->setToolTip(text);
    warningMark_->setAccessibleDescription(text);
    warningMark_->setVisible(!text.isEmpty());
}

void CCoilabDlg::UpdateMenuChecks()
{
    for (QAction* top : menuBar_->actions()) {
        QMenu* sub = top->menu();
        if (!sub)
            continue;
        for (QAction* item : sub->actions()) {
            if (item->isSeparator())
                continue;
            const std::optional<bool> checked = CommandChecked(item->data().toInt());
            item->setCheckable(checked.has_value());
            if (checked)
                item->setChecked(*checked);
        }
    }
}

void CCoilabDlg::FillDefaults()
{
    form_->SetText(FieldId::Turns, "100");
    form_->SetText(FieldId::WireDiameter, "0.5");
    form_->SetText(FieldId::CoilDiameter, "30");
    form_->SetText(FieldId::TurnSpacing, "0");
    form_->SetText(FieldId::CapacitanceMax, "300");
    form_->SetText(FieldId::CapacitanceMin, "10");
}

void CCoilabDlg::mousePressEvent(QMouseEvent* event)
{
    // A right press reaches the dialog from its background, labels, result
    // fields and group boxes; buttons pass theirs on, but take no part here.
    if (event->button() == Qt::RightButton &&
        !qobject_cast<QAbstractButton*>(childAt(event->position().toPoint())))
        FillDefaults();
    QDialog::mousePressEvent(event);
}

void CCoilabDlg::InstallMenu()
{
    LoadMenu(menuBar_, Language, [this](int id) { OnCommand(id); });
    // check marks are set when a drop-down is about to show, and after every command
    for (QAction* top : menuBar_->actions())
        if (QMenu* sub = top->menu())
            connect(sub, &QMenu::aboutToShow, this, &CCoilabDlg::UpdateMenuChecks);
}

void CCoilabDlg::SwitchLanguage(coilab::Language language)
{
    Language = language;
    InstallMenu();
    RelabelControls();
    UpdateGeometryWarning();
    UpdateFieldNotes();
    UpdateMenuChecks();
    NameControls(controls_, Language);
    for (const FieldInfo& f : kFields)
        UpdateReadAsNote(f.id);  // entry fields only: the others have no note
    UseToolkitLanguage(Language);
    if (analysisWindow_)
        analysisWindow_->Relabel();
    if (designWindow_)
        designWindow_->Relabel();
    if (helpWindow_)
        helpWindow_->Relabel(Language);
    if (graphWindow_)
        graphWindow_->UpdateAccessibleName();
}

graph::CVista& CCoilabDlg::GetGraphWindow()
{
    // made when first asked for: the start shows only the main window
    if (!graphWindow_) {
        const DialogTemplate graphTemplate = LoadDialogTemplate(res::IDD_GRAPH);
        graph::GraphWindowServices services;
        services.command = [this](int id) { OnCommand(id); };
        services.language = [this] { return Language; };
        services.platform = &platform_;
        services.choosePrinter = [this]() -> std::unique_ptr<graph::GraphPrinter> {
            return graphPrinter_ ? graphPrinter_() : ChooseGraphPrinter(this);
        };
        graphWindow_ = std::make_unique<graph::CVista>(
            *form_, Graph, DialogUnits::ForFont(TemplateFont(graphTemplate)).ToPixels(graphTemplate.size), services);
        graphWindow_->setWindowTitle(graphTemplate.caption);
        graphWindow_->UpdateAccessibleName();
        connect(graphWindow_.get(), &graph::CVista::windowStateChanged, this, &CCoilabDlg::UpdateMenuChecks);
    }
    return *graphWindow_;
}

CAnalysisWindow& CCoilabDlg::GetAnalysisWindow()
{
    // made when first asked for, like the graph window
    if (!analysisWindow_) {
        analysisWindow_ = std::make_unique<CAnalysisWindow>(*form_, [this] { return Language; });
        connect(analysisWindow_.get(), &CAnalysisWindow::windowStateChanged, this, &CCoilabDlg::UpdateMenuChecks);
    }
    return *analysisWindow_;
}

CDesignWindow& CCoilabDlg::GetDesignWindow()
{
    if (!designWindow_) {
        designWindow_ = std::make_unique<CDesignWindow>(platform_, [this] { return Language; });
        connect(designWindow_.get(), &CDesignWindow::windowStateChanged, this, &CCoilabDlg::UpdateMenuChecks);
        connect(designWindow_.get(), &CDesignWindow::coilChosen, this, &CCoilabDlg::UseDesignedCoil);
    }
    return *designWindow_;
}

void CCoilabDlg::UseDesignedCoil(const CoilCandidate& coil, const DesignJob& job)
{
    form_->SetText(FieldId::Turns, FormatInteger(coil.turns));
    form_->SetText(FieldId::CoilDiameter, FormatShortest(coil.former));
    form_->SetText(FieldId::WireDiameter, FormatShortest(coil.wire.diameter));
    form_->SetText(FieldId::TurnSpacing, FormatShortest(coil.spacing));
    if (job.kind == DesignJob::Kind::Band) {
        form_->SetText(FieldId::CapacitanceMax, FormatShortest(job.capacitanceMax));
        form_->SetText(FieldId::CapacitanceMin, FormatShortest(job.capacitanceMin));
        // the analysis shows the band the row was found with
        GetAnalysisWindow().SetStray(job.stray);
    }
    // and the bandspread's capacitors the row offers, or none
    const OfferedPadders padders = PaddersOffered(coil, job);
    GetAnalysisWindow().SetPadders(padders.series, padders.parallel);
    for (Calculation c : kCoilAndTuning)
        OnCommand(ButtonOf(c));
}

void CCoilabDlg::RelabelControls()
{
    for (const LabelRow& row : kLabelTable) {
        const QString text = QString::fromUtf8(row.text.pick(Language));
        QWidget* w = GetControl(row.control);
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(text);
        else
            w->setProperty("title", text);  // group boxes
    }
}

void CCoilabDlg::RefreshGraph()
{
    update();
    if (graphWindow_)
        graphWindow_->UpdateAccessibleName();
    if (graphWindow_ && graphWindow_->Exists()) {
        graphWindow_->RefitFonts();
        graphWindow_->update();
    }
}

QString CCoilabDlg::GetHelpFilePath() const
{
    // the language's page (coilab.html for Italian and English); installed:
    // <prefix>/share/coilab/; in the build tree: beside the program
    const QString page = HelpPageName(Language);
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString installed = bin.absoluteFilePath(QStringLiteral("../share/coilab/") + page);
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return bin.absoluteFilePath(page);
}

}  // namespace coilab::ui

#include "analysis_window.h"

#include "language.h"
#include "ui/widgets/entry_field.h"
#include "form/number_text.h"
#include "present/working_frequency_rows.h"
#include "ui/widgets/read_as_note.h"
#include "ui/widgets/value_display.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include <cmath>
#include <limits>

namespace coilab::ui {

namespace {

enum Section { kInductance, kFormerAndCircuit, kSelfResonance, kLowest, kHighest, kWorking, kSections };

constexpr LocalText kTitle{"Coilab - Analisi", "Coilab - Analysis"};
constexpr LocalText kHeadings[kSections] = {
    {"Induttanza", "Inductance"},
    {"Supporto e circuito", "Former and circuit"},
    {"Autorisonanza", "Self-resonance"},
    {"Frequenza minima", "Lowest frequency"},
    {"Frequenza massima", "Highest frequency"},
    kWorkingHeading,
};
constexpr LocalText kPermittivityLabel{"Permittivit\xC3\xA0 relativa del supporto",
                                       "Former's relative permittivity"};
constexpr LocalText kPermittivityHint{
    "1 = aria. Valori tipici: PTFE 2.1; polietilene 2.3; polistirene 2.6; PVC circa 3.\n"
    "Entra nella capacit\xC3\xA0 propria e nell'autorisonanza (Knight).",
    "1 = air. Typical values: PTFE 2.1, polyethylene 2.3, polystyrene 2.6, PVC about 3.\n"
    "It enters the self-capacitance and the self-resonance (Knight)."};
constexpr LocalText kPermittivityRange{"Letto come %1: la permittivit\xC3\xA0 relativa va da 1 (aria) in su",
                                       "Read as %1: the relative permittivity is 1 (air) or more"};
constexpr LocalText kStrayLabel{"Capacit\xC3\xA0 parassita  [pF]", "Stray capacitance  [pF]"};
constexpr LocalText kStrayHint{
    "In parallelo al condensatore variabile: cablaggio, compensatore, ingresso della valvola o del transistor.",
    "Across the tuning capacitor: wiring, trimmer, valve or transistor input."};
constexpr LocalText kWorkingRange{"Letto come %1: la frequenza di lavoro va sopra 0 kHz (vuoto: nessuna)",
                                   "Read as %1: the working frequency is above 0 kHz (empty: none)"};
constexpr LocalText kNotMeaningful{"non significativo (vicino all'autorisonanza)",
                                   "not meaningful (near the self-resonance)"};
constexpr LocalText kNearTuning{
    "L'autorisonanza \xC3\xA8 sotto tre volte la frequenza massima: qui la bobina non \xC3\xA8 pi\xC3\xB9 "
    "una semplice induttanza.",
    "The self-resonance is below three times the highest frequency: there the coil is no longer a plain inductor."};
constexpr LocalText kOutsideMedhurst{
    "Rapporto lunghezza/diametro fuori dalle misure di Medhurst (da 0,1 a 50): la capacit\xC3\xA0 propria \xC3\xA8 "
    "estrapolata.",
    "Length/diameter outside Medhurst's measurements (0.1 to 50): the self-capacitance is extrapolated."};
constexpr LocalText kThinWire{
    "%1: il filo \xC3\xA8 pi\xC3\xB9 sottile di tre profondit\xC3\xA0 di penetrazione, dove la tabella di "
    "prossimit\xC3\xA0 di Medhurst sovrastima la perdita: il Q vero \xC3\xA8 pi\xC3\xB9 alto.",
    "%1: the wire is thinner than three skin depths, where Medhurst's proximity table overstates the loss: the "
    "true Q is higher."};

const char* const kDash = "\xE2\x80\x94";

using Value = std::optional<double> (*)(const CoilAnalysis&);

}  // namespace

struct CAnalysisWindow::WorkingDisplay {
    const WorkingRow* row;
    QLabel* name = nullptr;
    ValueDisplay* shown = nullptr;
};

struct CAnalysisWindow::Row {
    int section;  // a Section
    LocalText label;
    int decimals;
    Value value;
    bool nearResonanceMeansNothing = false;  // "not meaningful" near the self-resonance
    QLabel* name = nullptr;
    ValueDisplay* shown = nullptr;
};

namespace {

const TuningEndAnalysis& EndOf(const CoilAnalysis& a, int s) { return s == kLowest ? a.lowest : a.highest; }

// One row at each end of the tuning range, `field` the figure of that end.
template <std::optional<double> TuningEndAnalysis::*field>
Value AtEnd(int section)
{
    if (section == kLowest)
        return [](const CoilAnalysis& a) { return a.lowest.*field; };
    return [](const CoilAnalysis& a) { return a.highest.*field; };
}

}  // namespace

CAnalysisWindow::CAnalysisWindow(const Form& form, std::function<Language()> language)
    : form_(form), language_(std::move(language))
{
    rows_ = {
        {kInductance, {"Wheeler (come nella finestra principale)  [\xC2\xB5H]", "Wheeler (as in the main window)  [\xC2\xB5H]"},
         3, [](const CoilAnalysis& a) { return a.wheeler; }},
        {kInductance, {"Foglio di corrente (Nagaoka)  [\xC2\xB5H]", "Current sheet (Nagaoka)  [\xC2\xB5H]"}, 3,
         [](const CoilAnalysis& a) { return a.currentSheet; }},
        {kInductance, {"Filo tondo (Rosa)  [\xC2\xB5H]", "Round wire (Rosa)  [\xC2\xB5H]"}, 3,
         [](const CoilAnalysis& a) { return a.roundWire; }},
        {kInductance, {"Errore di Wheeler  [%]", "Wheeler's error  [%]"}, 2,
         [](const CoilAnalysis& a) { return a.wheelerError; }},
        {kInductance, {"Fattore di prossimit\xC3\xA0 (Medhurst)", "Proximity factor (Medhurst)"}, 4,
         [](const CoilAnalysis& a) { return a.proximityFactor; }},
        {kSelfResonance, {"Capacit\xC3\xA0 propria (Knight)  [pF]", "Self-capacitance (Knight)  [pF]"}, 3,
         [](const CoilAnalysis& a) { return a.selfCapacitance; }},
        {kSelfResonance, {"Frequenza di autorisonanza (Knight)  [kHz]", "Self-resonant frequency (Knight)  [kHz]"}, 3,
         [](const CoilAnalysis& a) { return a.selfResonanceKhz; }},
    };
    for (Section end : {kLowest, kHighest}) {
        rows_.push_back({end, {"Frequenza come nella finestra principale  [kHz]", "Frequency as in the main window  [kHz]"},
                         3, AtEnd<&TuningEndAnalysis::classicKhz>(end)});
        rows_.push_back({end,
                         {"Si accorda a (con capacit\xC3\xA0 propria e parassita)  [kHz]",
                          "Tunes to (with self- and stray capacitance)  [kHz]"},
                         3, AtEnd<&TuningEndAnalysis::tunedKhz>(end)});
        rows_.push_back({end, {"Differenza  [%]", "Difference  [%]"}, 2, AtEnd<&TuningEndAnalysis::differencePercent>(end)});
        rows_.push_back({end, {"Profondit\xC3\xA0 di penetrazione  [mm]", "Skin depth  [mm]"}, 4,
                         AtEnd<&TuningEndAnalysis::skinDepthMm>(end)});
        rows_.push_back({end,
                         {"Resistenza in alternata (pelle e prossimit\xC3\xA0)  [Ohm]",
                          "AC resistance (skin and proximity)  [Ohm]"},
                         3, AtEnd<&TuningEndAnalysis::acResistance>(end)});
        rows_.push_back({end, {"Q realistico della bobina", "Realistic Q of the coil"}, 3,
                         AtEnd<&TuningEndAnalysis::realisticQ>(end), true});
        rows_.push_back({end, {"Induttanza ai morsetti  [\xC2\xB5H]", "Inductance at the terminals  [\xC2\xB5H]"}, 3,
                         AtEnd<&TuningEndAnalysis::effectiveInductance>(end), true});
        rows_.push_back({end, {"Q ai morsetti", "Q at the terminals"}, 3, AtEnd<&TuningEndAnalysis::effectiveQ>(end),
                         true});
        rows_.push_back({end, {"Q(RLF) come nella finestra principale", "Q(RLF) as in the main window"}, 3,
                         AtEnd<&TuningEndAnalysis::classicQ>(end)});
    }

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    int line = 0;
    for (int section = 0; section < kSections; ++section) {
        auto* heading = new QLabel(this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        if (section > 0)
            grid->setRowMinimumHeight(line++, 6);
        grid->addWidget(heading, line++, 0, 1, 2);
        headings_.push_back(heading);
        if (section == kFormerAndCircuit) {
            for (auto [label, field, initial] :
                 {std::tuple{&permittivityLabel_, &permittivity_, "1"}, {&strayLabel_, &stray_, "0"}}) {
                *label = new QLabel(this);
                *field = new EntryField(this);
                (*field)->setText(QString::fromLatin1(initial));
                (*field)->setAlignment(Qt::AlignRight);
                (*label)->setBuddy(*field);
                connect(*field, &QLineEdit::textChanged, this, [this] {
                    ReadSettings();
                    Refresh();
                });
                grid->addWidget(*label, line, 0);
                grid->addWidget(*field, line++, 1);
            }
        }
        if (section == kWorking) {
            workingLabel_ = new QLabel(this);
            working_ = new EntryField(this);
            working_->setAlignment(Qt::AlignRight);
            workingLabel_->setBuddy(working_);
            connect(working_, &QLineEdit::textChanged, this, [this] {
                ReadSettings();
                Refresh();
            });
            grid->addWidget(workingLabel_, line, 0);
            grid->addWidget(working_, line++, 1);
            for (const WorkingRow& row : WorkingFrequencyRows()) {
                WorkingDisplay shown{&row, new QLabel(this), new ValueDisplay(this)};
                shown.shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
                shown.shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                shown.name->setBuddy(shown.shown);
                grid->addWidget(shown.name, line, 0);
                grid->addWidget(shown.shown, line++, 1);
                workingRows_.push_back(shown);
            }
        }
        for (Row& row : rows_) {
            if (row.section != section)
                continue;
            row.name = new QLabel(this);
            row.shown = new ValueDisplay(this);
            row.shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
            row.shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row.name->setBuddy(row.shown);
            grid->addWidget(row.name, line, 0);
            grid->addWidget(row.shown, line++, 1);
        }
    }
    warning_ = new QLabel(this);
    warning_->setWordWrap(true);
    warning_->hide();
    grid->addWidget(warning_, line, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    Relabel();
}

CAnalysisWindow::~CAnalysisWindow() = default;

void CAnalysisWindow::Relabel()
{
    const Language language = language_();
    setWindowTitle(QString::fromUtf8(kTitle.pick(language)));
    for (int section = 0; section < kSections; ++section)
        headings_[section]->setText(QString::fromUtf8(kHeadings[section].pick(language)));
    for (Row& row : rows_) {
        const QString label = QString::fromUtf8(row.label.pick(language));
        row.name->setText(label);
        // the name of a value is its row's label, with its end of the tuning range where two rows share it
        QString name = label.simplified();
        if (row.section == kLowest || row.section == kHighest)
            name += QStringLiteral(" (%1)").arg(QString::fromUtf8(kHeadings[row.section].pick(language)));
        row.shown->setAccessibleName(name);
    }
    for (WorkingDisplay& w : workingRows_) {
        QString label = QString::fromUtf8(w.row->label.pick(language));
        if (*w.row->unit)
            label += QStringLiteral("  [%1]").arg(QString::fromUtf8(w.row->unit));
        w.name->setText(label);
        w.shown->setAccessibleName(
            QStringLiteral("%1 (%2)").arg(label.simplified(), QString::fromUtf8(kWorkingHeading.pick(language))));
    }
    workingLabel_->setText(QStringLiteral("%1  [kHz]").arg(QString::fromUtf8(kWorkingFrequencyLabel.pick(language))));
    working_->setAccessibleName(workingLabel_->text().simplified());
    workingLabel_->setToolTip(QString::fromUtf8(kWorkingFrequencyHint.pick(language)));
    working_->SetHint(QString::fromUtf8(kWorkingFrequencyHint.pick(language)));
    permittivityLabel_->setText(QString::fromUtf8(kPermittivityLabel.pick(language)));
    strayLabel_->setText(QString::fromUtf8(kStrayLabel.pick(language)));
    permittivity_->setAccessibleName(permittivityLabel_->text().simplified());
    stray_->setAccessibleName(strayLabel_->text().simplified());
    permittivityLabel_->setToolTip(QString::fromUtf8(kPermittivityHint.pick(language)));
    strayLabel_->setToolTip(QString::fromUtf8(kStrayHint.pick(language)));
    permittivity_->SetHint(QString::fromUtf8(kPermittivityHint.pick(language)));
    stray_->SetHint(QString::fromUtf8(kStrayHint.pick(language)));
    ReadSettings();
    Refresh();
}

void CAnalysisWindow::ReadSettings()
{
    const Language language = language_();
    const CheckedNumber permittivity = ReadCheckedNumber(permittivity_->text(), 1, kPermittivityRange, language);
    const CheckedNumber stray = ReadCheckedNumber(stray_->text(), 0, kStrayRange, language);
    permittivity_->SetNote(NoteKind::ReadAs, permittivity.note);
    stray_->SetNote(NoteKind::ReadAs, stray.note);
    const double none = std::numeric_limits<double>::quiet_NaN();  // the analysis computes nothing from it
    settings_.formerPermittivity = permittivity.usable ? permittivity.value : none;
    settings_.strayCapacitance = stray.usable ? stray.value : none;
    // empty: no working frequency, and nothing said
    settings_.workingFrequencyKhz.reset();
    if (working_->text().trimmed().isEmpty()) {
        working_->SetNote(NoteKind::ReadAs, QString());
        return;
    }
    const CheckedNumber working = ReadCheckedNumber(working_->text(), 0, kWorkingRange, language, Bound::Above);
    working_->SetNote(NoteKind::ReadAs, working.note);
    if (working.usable)
        settings_.workingFrequencyKhz = working.value;
}

AnalysisSettings CAnalysisWindow::Settings() const { return settings_; }

void CAnalysisWindow::SetStray(double picofarads) { stray_->setText(QString::fromStdString(FormatShortest(picofarads))); }

void CAnalysisWindow::Show(const Row& row, const CoilAnalysis& analysis)
{
    const std::optional<double> value = row.value(analysis);
    QString text;
    if (value)
        text = QString::fromStdString(FormatFixed(*value, row.decimals));
    else if (row.nearResonanceMeansNothing && EndOf(analysis, row.section).nearSelfResonance)
        text = QString::fromUtf8(kNotMeaningful.pick(language_()));
    else
        text = QString::fromUtf8(kDash);
    row.shown->SetValue(text);
}

void CAnalysisWindow::ShowWorking(const CoilAnalysis& analysis)
{
    const std::optional<WorkingFigures>& w = analysis.atWorkingFrequency;
    for (const WorkingDisplay& d : workingRows_) {
        QString text = QString::fromUtf8(kDash);
        if (w) {
            if (const std::optional<double> value = d.row->value(*w))
                text = QString::fromStdString(FormatFixed(*value, d.row->decimals));
            else if (d.row->atTerminals && w->tooCloseToResonance)
                text = QString::fromUtf8(kTooCloseShort.pick(language_()));
        }
        d.shown->SetValue(text);
    }
}

void CAnalysisWindow::Refresh()
{
    refreshPending_ = false;
    const CoilAnalysis analysis = AnalyseCoil(form_, settings_);
    for (const Row& row : rows_)
        Show(row, analysis);
    ShowWorking(analysis);
    const Language language = language_();
    QStringList warnings;
    if (analysis.resonanceNearTuning)
        warnings << QString::fromUtf8(kNearTuning.pick(language));
    if (analysis.selfCapacitance && analysis.outsideCapacitanceRange)
        warnings << QString::fromUtf8(kOutsideMedhurst.pick(language));
    for (Section end : {kLowest, kHighest})
        if (EndOf(analysis, end).acResistance && EndOf(analysis, end).skinUndeveloped)
            warnings << QString::fromUtf8(kThinWire.pick(language)).arg(QString::fromUtf8(kHeadings[end].pick(language)));
    if (const std::optional<WorkingFigures>& w = analysis.atWorkingFrequency) {
        if (w->skinUndeveloped)
            warnings << QString::fromUtf8(kThinWire.pick(language)).arg(QString::fromUtf8(kWorkingHeading.pick(language)));
        for (const std::string& note : {TooCloseNote(*w, language), FewTurnsNote(*w, language)})
            if (!note.empty())
                warnings << QString::fromStdString(note);
    }
    warning_->setText(warnings.join('\n'));
    warning_->setAccessibleName(warnings.join(' '));
    warning_->setVisible(!warnings.isEmpty());
}

void CAnalysisWindow::ScheduleRefresh()
{
    if (refreshPending_ || !Exists())
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (refreshPending_)
            Refresh();
    });
}

void CAnalysisWindow::Open(QWidget* mainWindow)
{
    if (!Exists()) {  // read and sized before it shows
        Refresh();
        adjustSize();
    }
    OpenBeside(mainWindow);
}

ValueDisplay* CAnalysisWindow::ValueNamed(const QString& accessibleName) const
{
    for (const Row& row : rows_)
        if (row.shown->accessibleName() == accessibleName)
            return row.shown;
    for (const WorkingDisplay& d : workingRows_)
        if (d.shown->accessibleName() == accessibleName)
            return d.shown;
    return nullptr;
}

QString CAnalysisWindow::WarningText() const { return warning_->isVisible() ? warning_->text() : QString(); }

}  // namespace coilab::ui

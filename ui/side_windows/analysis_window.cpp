#include "analysis_window.h"

#include "engine/coil_request.h"
#include "language.h"
#include "present/analysis_rows.h"
#include "ui/widgets/entry_field.h"
#include "numbers/number_text.h"
#include "present/working_frequency_rows.h"
#include "ui/widgets/read_as_note.h"
#include "ui/widgets/value_display.h"
#include "text/texts.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include <cmath>
#include <limits>

namespace coilab::ui {

namespace {

constexpr LocalText kTitle{Text::analysis_window_title};
constexpr LocalText kPermittivityHint{Text::analysis_window_permittivity_hint};
constexpr LocalText kPermittivityRange{Text::analysis_window_permittivity_range};
constexpr LocalText kStrayHint{Text::analysis_window_stray_hint};
constexpr LocalText kSeriesHint{Text::analysis_window_series_hint};
constexpr LocalText kParallelHint{Text::analysis_window_parallel_hint};
constexpr LocalText kSeriesRange{Text::analysis_window_series_range};
constexpr LocalText kParallelRange{Text::analysis_window_parallel_range};
constexpr LocalText kWorkingRange{Text::analysis_window_working_range};

// The window's sections, in order, under their headings.
constexpr FigureSection kSections[] = {FigureSection::Inductance, FigureSection::Circuit, FigureSection::SelfResonance,
                                       FigureSection::Lowest, FigureSection::Highest, FigureSection::Working};

}  // namespace

struct CAnalysisWindow::WorkingDisplay {
    const WorkingRow* row;
    QLabel* name = nullptr;
    ValueDisplay* shown = nullptr;
};

struct CAnalysisWindow::Row {
    std::string_view key;
    FigureSection section;
    QLabel* name = nullptr;
    ValueDisplay* shown = nullptr;
};

CAnalysisWindow::CAnalysisWindow(const Form& form, std::function<Language()> language)
    : form_(form), language_(std::move(language))
{
    for (const AnalysisRow& row : AnalysisRows(CoilAnalysis{}))
        rows_.push_back({row.key, row.section});

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    int line = 0;
    for (FigureSection section : kSections) {
        auto* heading = new QLabel(this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        if (section != kSections[0])
            grid->setRowMinimumHeight(line++, 6);
        grid->addWidget(heading, line++, 0, 1, 2);
        headings_.push_back(heading);
        if (section == FigureSection::Circuit) {
            for (auto [label, field, initial] :
                 {std::tuple{&permittivityLabel_, &permittivity_, "1"}, {&strayLabel_, &stray_, "0"},
                  {&seriesLabel_, &series_, ""}, {&parallelLabel_, &parallel_, ""}}) {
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
        if (section == FigureSection::Working) {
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
        if (section == FigureSection::SelfResonance) {
            resonanceNote_ = new QLabel(this);
            resonanceNote_->setWordWrap(true);
            resonanceNote_->hide();
            grid->addWidget(resonanceNote_, line++, 0, 1, 2);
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
    for (std::size_t i = 0; i < std::size(kSections); ++i)
        headings_[i]->setText(QString::fromUtf8(HeadingOf(kSections[i], language)));
    for (Row& row : rows_) {
        const QString label = QString::fromStdString(LabelWithUnit(LabelOf(row.key), language));
        row.name->setText(label);
        // the name of a value is its row's label, with its end of the tuning range where two rows share it
        QString name = label.simplified();
        if (row.section == FigureSection::Lowest || row.section == FigureSection::Highest)
            name += QStringLiteral(" (%1)").arg(QString::fromUtf8(HeadingOf(row.section, language)));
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
    permittivityLabel_->setText(QString::fromStdString(LabelWithUnit(LabelOf("former_permittivity"), language)));
    strayLabel_->setText(QString::fromStdString(LabelWithUnit(LabelOf("stray_pF"), language)));
    permittivity_->setAccessibleName(permittivityLabel_->text().simplified());
    stray_->setAccessibleName(strayLabel_->text().simplified());
    permittivityLabel_->setToolTip(QString::fromUtf8(kPermittivityHint.pick(language)));
    strayLabel_->setToolTip(QString::fromUtf8(kStrayHint.pick(language)));
    permittivity_->SetHint(QString::fromUtf8(kPermittivityHint.pick(language)));
    stray_->SetHint(QString::fromUtf8(kStrayHint.pick(language)));
    for (auto [label, field, key, hint] : {std::tuple{seriesLabel_, series_, "series_capacitor_pF", &kSeriesHint},
                                           {parallelLabel_, parallel_, "parallel_capacitor_pF", &kParallelHint}}) {
        label->setText(QString::fromStdString(LabelWithUnit(LabelOf(key), language)));
        field->setAccessibleName(label->text().simplified());
        label->setToolTip(QString::fromUtf8(hint->pick(language)));
        field->SetHint(QString::fromUtf8(hint->pick(language)));
    }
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
    // a bandspread's capacitors: empty is none, and nothing said
    for (auto [field, setting, range, bound] :
         {std::tuple{series_, &settings_.seriesCapacitance, &kSeriesRange, Bound::Above},
          {parallel_, &settings_.parallelCapacitance, &kParallelRange, Bound::AtLeast}}) {
        setting->reset();
        if (field->text().trimmed().isEmpty()) {
            field->SetNote(NoteKind::ReadAs, QString());
            continue;
        }
        const CheckedNumber read = ReadCheckedNumber(field->text(), 0, *range, language, bound);
        field->SetNote(NoteKind::ReadAs, read.note);
        *setting = read.usable ? read.value : none;
    }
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

void CAnalysisWindow::SetPadders(std::optional<double> series, std::optional<double> parallel)
{
    series_->setText(series ? QString::fromStdString(FormatShortest(*series)) : QString());
    parallel_->setText(parallel ? QString::fromStdString(FormatShortest(*parallel)) : QString());
}

void CAnalysisWindow::ShowWorking(const CoilAnalysis& analysis)
{
    const std::optional<WorkingFigures>& w = analysis.atWorkingFrequency;
    for (const WorkingDisplay& d : workingRows_) {
        QString text = QString::fromUtf8(kNoFigure);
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
    // the engine's coil with the main window's fields and this window's circuit, checked here in its own words
    const engine::CoilResult coil = engine::CoilResultOf(CoilOf(form_), settings_);
    const CoilAnalysis& analysis = coil.analysis;
    ShowWorking(analysis);
    const Language language = language_();
    const std::vector<AnalysisRow> figures = AnalysisRows(analysis);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i].shown->SetValue(QString::fromStdString(AnalysisValueText(figures[i], language)));
    const QString note = QString::fromStdString(SelfResonanceNote(analysis, language));
    resonanceNote_->setText(note);
    resonanceNote_->setAccessibleName(note);
    resonanceNote_->setVisible(!note.isEmpty());
    QStringList warnings;
    for (const std::string& w : AnalysisWarnings(analysis, language))
        warnings << QString::fromStdString(w);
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

QString CAnalysisWindow::ResonanceNoteText() const
{
    return resonanceNote_->isHidden() ? QString() : resonanceNote_->text();
}

}  // namespace coilab::ui

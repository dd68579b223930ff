#include "design_window.h"

#include "language.h"
#include "design_table.h"
#include "design/design_texts.h"
#include "present/fill.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/value_display.h"
#include "text/texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace coilab::ui {

namespace {

constexpr LocalText kDesignTitle{Text::design_window_title};
constexpr LocalText kJobBox{Text::design_window_job_box};
constexpr LocalText kBandJob{Text::design_window_band_job};
constexpr LocalText kInductanceJob{Text::design_window_inductance_job};
constexpr LocalText kStockBox{Text::design_window_stock_box};
constexpr LocalText kEnamel{Text::design_window_enamel};
constexpr LocalText kEnamelHint{Text::design_window_enamel_hint};
constexpr LocalText kEnamels[3] = {{Text::design_window_enamel_bare}, {Text::design_window_enamel_grade1}, {Text::design_window_enamel_grade2}};
constexpr LocalText kSeriesName{Text::design_window_series_name};
constexpr const char* kSeries[] = {"E12", "E24"};  // in PreferredSeries' order
constexpr LocalText kUse{Text::design_window_use};
constexpr LocalText kCopy{Text::design_window_copy};
constexpr LocalText kOutcomeName{Text::design_window_outcome_name};
constexpr LocalText kTableName{Text::design_window_table_name};
constexpr LocalText kProgressName{Text::design_window_progress_name};
// the outcome's lines on show before it scrolls
constexpr int kOutcomeLines = 7;
constexpr LocalText kCopiedSome{Text::design_window_copied_some};

}  // namespace

CDesignWindow::CDesignWindow(Platform& platform, std::function<Language()> language)
    : platform_(platform), language_(std::move(language)), pool_(std::make_unique<QThreadPool>()),
      generation_(std::make_shared<std::atomic<unsigned>>(0))
{
    pool_->setMaxThreadCount(1);
    auto* layout = new QVBoxLayout(this);
    BuildJobBox(layout);
    BuildStockBox(layout);
    BuildOutcome(layout);
    BuildTable(layout);
    BuildButtons(layout);
    BuildTimers();
    resize(1100, 720);
    Relabel();
}

EntryField* CDesignWindow::AddEntry(DesignEntry entry, QWidget* box)
{
    auto* label = new QLabel(box);
    auto* edit = new EntryField(box);
    edit->setText(InitialText(entry));
    label->setBuddy(edit);
    connect(edit, &QLineEdit::textChanged, this, &CDesignWindow::InputsChanged);
    labels_[Index(entry)] = label;
    edits_[Index(entry)] = edit;
    return edit;
}

// The band's fields under its choice on the left, the inductance's on the right.
void CDesignWindow::BuildJobBox(QVBoxLayout* layout)
{
    jobBox_ = new QGroupBox(this);
    auto* grid = new QGridLayout(jobBox_);
    bandJob_ = new QRadioButton(jobBox_);
    inductanceJob_ = new QRadioButton(jobBox_);
    bandJob_->setChecked(true);
    jobKind_ = new QButtonGroup(this);
    jobKind_->addButton(bandJob_);
    jobKind_->addButton(inductanceJob_);
    grid->addWidget(bandJob_, 0, 0, 1, 2);
    grid->addWidget(inductanceJob_, 0, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    int bandLine = 1;
    int inductanceLine = 1;
    for (int i = 0; i < kDesignEntries; ++i) {
        const auto entry = static_cast<DesignEntry>(i);
        const EntryPlace place = TextOf(entry).place;
        if (place == EntryPlace::Stock || entry == DesignEntry::MinimumTank)
            continue;  // the minimum across the coil goes under the band's other choices
        EntryField* edit = AddEntry(entry, jobBox_);
        int& line = place == EntryPlace::Band ? bandLine : inductanceLine;
        const int column = place == EntryPlace::Band ? 0 : 2;
        grid->addWidget(labels_[Index(entry)], line, column);
        grid->addWidget(edit, line++, column + 1);
    }
    // under the band: spread it over the dial, with the fixed capacitors' series
    spread_ = new QCheckBox(jobBox_);
    seriesLabel_ = new QLabel(jobBox_);
    series_ = new QComboBox(jobBox_);
    for (const char* name : kSeries)
        series_->addItem(QString::fromLatin1(name));
    series_->setCurrentIndex(static_cast<int>(DesignJob{}.preferred));
    seriesLabel_->setBuddy(series_);  // a screen reader on Linux names a list by its label
    grid->addWidget(spread_, bandLine++, 0, 1, 2);
    grid->addWidget(seriesLabel_, bandLine, 0);
    grid->addWidget(series_, bandLine++, 1);
    EntryField* minimumTank = AddEntry(DesignEntry::MinimumTank, jobBox_);
    grid->addWidget(labels_[Index(DesignEntry::MinimumTank)], bandLine, 0);
    grid->addWidget(minimumTank, bandLine++, 1);
    connect(spread_, &QCheckBox::clicked, this, [this] {
        spreadChosen_ = true;
        InputsChanged();
    });
    connect(series_, &QComboBox::currentIndexChanged, this, &CDesignWindow::InputsChanged);
    connect(jobKind_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            InputsChanged();
    });
    layout->addWidget(jobBox_);
}

// The stock two a line, the lists across, the enamel under the wires.
void CDesignWindow::BuildStockBox(QVBoxLayout* layout)
{
    stockBox_ = new QGroupBox(this);
    auto* grid = new QGridLayout(stockBox_);
    int cell = 0;
    for (int i = 0; i < kDesignEntries; ++i) {
        const auto entry = static_cast<DesignEntry>(i);
        const DesignEntryText& text = TextOf(entry);
        if (text.place != EntryPlace::Stock)
            continue;
        EntryField* edit = AddEntry(entry, stockBox_);
        if (text.wide && cell % 2 == 1)
            ++cell;
        grid->addWidget(labels_[Index(entry)], cell / 2, (cell % 2) * 2);
        grid->addWidget(edit, cell / 2, (cell % 2) * 2 + 1, 1, text.wide ? 3 : 1);
        cell += text.wide ? 2 : 1;
        if (entry == DesignEntry::Wires) {
            enamelLabel_ = new QLabel(stockBox_);
            enamel_ = new QComboBox(stockBox_);
            for (int e = 0; e < 3; ++e)
                enamel_->addItem(QString());
            enamel_->setCurrentIndex(static_cast<int>(DesignStock{}.enamel));
            enamelLabel_->setBuddy(enamel_);
            grid->addWidget(enamelLabel_, cell / 2, 0);
            grid->addWidget(enamel_, cell / 2, 1);
            cell += 2;
        }
    }
    connect(enamel_, &QComboBox::currentIndexChanged, this, &CDesignWindow::InputsChanged);
    layout->addWidget(stockBox_);
}

void CDesignWindow::BuildOutcome(QVBoxLayout* layout)
{
    // the sentences scroll past a few lines, so that the table and the buttons keep their room
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    outcome_ = new ValueDisplay(area);
    outcome_->setWordWrap(true);
    outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    outcome_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(outcome_);
    area->setMaximumHeight(outcome_->fontMetrics().lineSpacing() * kOutcomeLines + 2);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(area);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->hide();
    layout->addWidget(progress_);
}

void CDesignWindow::BuildTable(QVBoxLayout* layout)
{
    model_ = new DesignTableModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(DesignTableModel::kSortRole);
    table_ = new QTableView(this);
    table_->setModel(sorted_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSortIndicator(DesignTableModel::Column::kRank, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    table_->setMinimumHeight(200);
    connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { UseRow(index.row()); });
    auto* copyKeys = new QShortcut(QKeySequence::Copy, table_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copyKeys, &QShortcut::activated, this, &CDesignWindow::CopyTable);
    layout->addWidget(table_, 1);
}

void CDesignWindow::BuildButtons(QVBoxLayout* layout)
{
    auto* buttons = new QHBoxLayout;
    use_ = new QPushButton(this);
    copy_ = new QPushButton(this);
    connect(use_, &QPushButton::clicked, this, [this] {
        const QModelIndex current = table_->currentIndex();
        if (current.isValid())
            UseRow(current.row());
    });
    connect(copy_, &QPushButton::clicked, this, &CDesignWindow::CopyTable);
    buttons->addStretch(1);
    buttons->addWidget(use_);
    buttons->addWidget(copy_);
    layout->addLayout(buttons);
}

void CDesignWindow::BuildTimers()
{
    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(150);
    connect(pause_, &QTimer::timeout, this, &CDesignWindow::SearchNow);
    showProgress_ = new QTimer(this);
    showProgress_->setSingleShot(true);
    showProgress_->setInterval(200);
    connect(showProgress_, &QTimer::timeout, progress_, &QWidget::show);
}

CDesignWindow::~CDesignWindow()
{
    generation_->fetch_add(1);  // any search under way stops at its next pair
    pool_->waitForDone();
}

void CDesignWindow::Relabel()
{
    const Language language = language_();
    setWindowTitle(QString::fromUtf8(kDesignTitle.pick(language)));
    jobBox_->setTitle(QString::fromUtf8(kJobBox.pick(language)));
    stockBox_->setTitle(QString::fromUtf8(kStockBox.pick(language)));
    bandJob_->setText(QString::fromUtf8(kBandJob.pick(language)));
    inductanceJob_->setText(QString::fromUtf8(kInductanceJob.pick(language)));
    for (int i = 0; i < kDesignEntries; ++i) {
        const DesignEntryText& text = TextOf(static_cast<DesignEntry>(i));
        labels_[static_cast<std::size_t>(i)]->setText(QString::fromUtf8(text.label.pick(language)));
        edits_[static_cast<std::size_t>(i)]->setAccessibleName(labels_[static_cast<std::size_t>(i)]->text().simplified());
        edits_[static_cast<std::size_t>(i)]->SetHint(text.hint ? QString::fromUtf8(text.hint->pick(language)) : QString());
    }
    spread_->setText(QString::fromUtf8(design_text::kSpreadChoice.pick(language)));
    spread_->setAccessibleName(spread_->text());
    spread_->setToolTip(QString::fromUtf8(design_text::kSpreadHint.pick(language)));
    seriesLabel_->setText(QString::fromUtf8(kSeriesName.pick(language)));
    series_->setAccessibleName(seriesLabel_->text());
    series_->setToolTip(QString::fromUtf8(design_text::kSpreadHint.pick(language)));
    enamelLabel_->setText(QString::fromUtf8(kEnamel.pick(language)));
    enamel_->setAccessibleName(enamelLabel_->text());
    enamel_->setToolTip(QString::fromUtf8(kEnamelHint.pick(language)));
    for (int i = 0; i < 3; ++i)
        enamel_->setItemText(i, QString::fromUtf8(kEnamels[i].pick(language)));
    use_->setText(QString::fromUtf8(kUse.pick(language)));
    copy_->setText(QString::fromUtf8(kCopy.pick(language)));
    outcome_->setAccessibleName(QString::fromUtf8(kOutcomeName.pick(language)));
    table_->setAccessibleName(QString::fromUtf8(kTableName.pick(language)));
    progress_->setAccessibleName(QString::fromUtf8(kProgressName.pick(language)));
    model_->SetLanguage(language);
    ReadInputs();
    ShowOutcome();
}

std::optional<DesignJob> CDesignWindow::Job() const { return job_; }

std::optional<DesignStock> CDesignWindow::Stock() const { return stock_; }

void CDesignWindow::ReadInputs()
{
    const DesignJob::Kind kind = bandJob_->isChecked() ? DesignJob::Kind::Band : DesignJob::Kind::Inductance;
    PerEntry<QString> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = edits_[i]->text();
    const DesignReading r = ReadDesignInputs(texts, kind, static_cast<Enamel>(enamel_->currentIndex()), language_());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        edits_[i]->setEnabled(EntryApplies(static_cast<DesignEntry>(i), kind));
        edits_[i]->SetNote(NoteKind::ReadAs, r.readAs[i]);
        edits_[i]->SetNote(NoteKind::Input, r.input[i]);
    }
    // spreading is the band's; on by itself while the band uses little of the swing, until chosen
    const bool band = kind == DesignJob::Kind::Band;
    spread_->setEnabled(band);
    series_->setEnabled(band);
    seriesLabel_->setEnabled(band);
    job_ = r.job;
    if (job_) {
        if (!spreadChosen_ && band)
            spread_->setChecked(SpreadSuggested(*job_));
        job_->spread = band && spread_->isChecked();
        job_->preferred = static_cast<PreferredSeries>(series_->currentIndex());
    }
    stock_ = r.stock;
}

void CDesignWindow::InputsChanged()
{
    ReadInputs();
    pause_->start();
}

void CDesignWindow::SearchNow()
{
    pause_->stop();
    const unsigned generation = generation_->fetch_add(1) + 1;
    if (!job_ || !stock_) {
        searching_ = false;
        lastOutcome_.reset();
        showProgress_->stop();
        progress_->hide();
        model_->SetOutcome(DesignOutcome{}, job_.value_or(DesignJob{}));
        ShowOutcome();
        return;
    }
    searching_ = true;
    progress_->setValue(0);
    showProgress_->start();
    ShowOutcome();
    const DesignJob job = *job_;
    const DesignStock stock = *stock_;
    const std::shared_ptr<std::atomic<unsigned>> current = generation_;
    pool_->start([this, job, stock, generation, current] {
        int shown = -1;
        const DesignOutcome outcome = DesignCoils(job, stock, [&](double done) {
            const int percent = static_cast<int>(done * 100);
            if (percent != shown) {
                shown = percent;
                QMetaObject::invokeMethod(
                    progress_, [bar = progress_, percent] { bar->setValue(percent); }, Qt::QueuedConnection);
            }
            return current->load() == generation;  // a newer search stops this one
        });
        if (current->load() == generation)
            QMetaObject::invokeMethod(
                this, [this, outcome, job, generation] { Finished(outcome, job, generation); }, Qt::QueuedConnection);
    });
}

void CDesignWindow::Finished(const DesignOutcome& outcome, const DesignJob& job, unsigned generation)
{
    if (generation != generation_->load())
        return;  // a newer search is under way
    searching_ = false;
    showProgress_->stop();
    progress_->hide();
    lastOutcome_ = outcome;
    model_->SetOutcome(outcome, job);
    for (int column = 0; column < DesignTableModel::kColumns; ++column)
        table_->setColumnHidden(column, !model_->ColumnApplies(column));
    table_->horizontalHeader()->setSortIndicator(DesignTableModel::Column::kRank, Qt::AscendingOrder);
    table_->resizeColumnsToContents();
    if (sorted_->rowCount() > 0)
        table_->selectRow(0);
    ShowOutcome();
}

void CDesignWindow::ShowOutcome()
{
    outcome_->SetValue(OutcomeSentence(lastOutcome_, model_->Job(), job_ && stock_, searching_, language_()));
}

QString CDesignWindow::OutcomeText() const { return outcome_->text(); }

QString CDesignWindow::TableText() const
{
    std::vector<int> order;
    const int rows = std::min(sorted_->rowCount(), kMostCopiedRows);
    order.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        order.push_back(sorted_->mapToSource(sorted_->index(row, 0)).row());
    return TabSeparated(*model_, order);
}

void CDesignWindow::CopyTable()
{
    platform_.CopyText(TableText().toStdString());
    if (sorted_->rowCount() > kMostCopiedRows)  // beyond a spreadsheet's use, and the clipboard's
        platform_.ShowMessage(Fill(kCopiedSome, language_(),
                                   {std::to_string(kMostCopiedRows), std::to_string(sorted_->rowCount())}),
                              MessageIcon::Information);
}

void CDesignWindow::UseRow(int viewRow)
{
    if (viewRow < 0 || viewRow >= sorted_->rowCount())
        return;
    const int row = sorted_->mapToSource(sorted_->index(viewRow, 0)).row();
    emit coilChosen(model_->Candidate(row), model_->Job());
}

void CDesignWindow::SetProgressDelay(int milliseconds) { showProgress_->setInterval(milliseconds); }

void CDesignWindow::Open(QWidget* mainWindow)
{
    if (OpenBeside(mainWindow) && !lastOutcome_ && !searching_)
        SearchNow();
}

}  // namespace coilab::ui

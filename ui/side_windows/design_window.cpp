#include "design_window.h"

#include "language.h"
#include "design_table.h"
#include "ui/widgets/entry_field.h"
#include "form/number_text.h"
#include "ui/widgets/read_as_note.h"
#include "design/design_texts.h"
#include "design/stock_text.h"
#include "ui/widgets/value_display.h"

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
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <map>
#include <string>

namespace coilab::ui {

namespace {

constexpr LocalText kDesignTitle{"Coilab - Progetto", "Coilab - Design"};
constexpr LocalText kJobBox{"Il lavoro", "The job"};
constexpr LocalText kBandJob{"Una banda", "A band"};
constexpr LocalText kInductanceJob{"Un'induttanza", "An inductance"};
constexpr LocalText kStockBox{"Il materiale", "What you have"};
constexpr LocalText kEnamel{"Smalto", "Enamel"};
constexpr LocalText kEnamelHint{"Il passo pi\xC3\xB9 stretto \xC3\xA8 il diametro esterno del filo smaltato.",
                                "The closest pitch is the enamelled wire's overall diameter."};
constexpr LocalText kEnamels[3] = {{"nudo", "bare"}, {"grado 1", "grade 1"}, {"grado 2", "grade 2"}};
constexpr LocalText kUse{"Usa nella finestra principale", "Use in the main window"};
constexpr LocalText kCopy{"Copia la tabella", "Copy the table"};
constexpr LocalText kOutcomeName{"Esito", "Outcome"};
constexpr LocalText kTableName{"Bobine da avvolgere", "Coils to wind"};
constexpr LocalText kProgressName{"Avanzamento della ricerca", "Search progress"};

constexpr LocalText kFrequencyRange{"Letto come %1: la frequenza deve essere sopra 0",
                                    "Read as %1: the frequency must be above 0"};
constexpr LocalText kCapacitanceRange{"Letto come %1: la capacit\xC3\xA0 deve essere sopra 0",
                                      "Read as %1: the capacitance must be above 0"};
constexpr LocalText kInductanceRange{"Letto come %1: l'induttanza deve essere sopra 0",
                                     "Read as %1: the inductance must be above 0"};
constexpr LocalText kLengthRange{"Letto come %1: la lunghezza deve essere sopra 0",
                                 "Read as %1: the length must be above 0"};
constexpr LocalText kHighestNotAbove{"La frequenza massima deve superare la minima",
                                     "The highest frequency must be above the lowest"};
constexpr LocalText kCapacitorUpsideDown{"C min deve stare sotto C max", "Lo C must be below Hi C"};
constexpr LocalText kNotUnderstood{"Non capito: %1. Letto: %2", "Not understood: %1. Read: %2"};
constexpr LocalText kNothing{"niente", "nothing"};
constexpr LocalText kCommaRead{"Letto come %1: la virgola separa le voci, il separatore decimale \xC3\xA8 il punto",
                               "Read as %1: the comma parts the items; the decimal separator is the full stop"};
constexpr LocalText kNoFormer{"Scrivi almeno un diametro", "Type at least one diameter"};
constexpr LocalText kNoWire{"Scrivi almeno un filo", "Type at least one wire"};
constexpr LocalText kQuote{"\xC2\xAB%1\xC2\xBB", "\xE2\x80\x9C%1\xE2\x80\x9D"};

constexpr LocalText kFix{"Correggi i campi segnati: il loro suggerimento dice perch\xC3\xA9.",
                         "Correct the marked fields: their tooltips say why."};
constexpr LocalText kSearching{"Ricerca in corso\xE2\x80\xA6", "Searching\xE2\x80\xA6"};
constexpr LocalText kCoverable{
    "La banda %1\xE2\x80\x93%2 kHz chiede un rapporto di frequenze di %3; il condensatore con %4 pF di capacit\xC3\xA0 "
    "parassita ne copre %5: si pu\xC3\xB2 fare, fino a %6 pF in parallelo in tutto, capacit\xC3\xA0 propria della "
    "bobina compresa.",
    "The band %1\xE2\x80\x93%2 kHz needs a frequency ratio of %3; the capacitor with %4 pF of stray covers %5: it can "
    "be done, with up to %6 pF in parallel in all, the coil's own capacitance included."};
constexpr LocalText kNotCoverable{
    "La banda %1\xE2\x80\x93%2 kHz chiede un rapporto di frequenze di %3, ma il condensatore con %4 pF di "
    "capacit\xC3\xA0 parassita ne copre solo %5: non si pu\xC3\xB2 coprire. Raggiunta la frequenza minima, la massima "
    "si ferma a %6 kHz: si perde l'estremo alto.",
    "The band %1\xE2\x80\x93%2 kHz needs a frequency ratio of %3, but the capacitor with %4 pF of stray covers only "
    "%5: it cannot be covered. With the lowest frequency reached, the top stops at %6 kHz: the top end is lost."};
constexpr LocalText kLargestStray{
    "Servirebbero al massimo %1 pF in parallelo in tutto, capacit\xC3\xA0 propria della bobina compresa.",
    "It would take at most %1 pF in parallel in all, the coil's own capacitance included."};
constexpr LocalText kNoStrayAtAll{"Nemmeno senza alcuna capacit\xC3\xA0 parassita: il condensatore da solo copre %1.",
                                  "Not even with no stray at all: the capacitor alone covers %1."};
constexpr LocalText kOwnCapacitanceSpoils{
    "Ma con la capacit\xC3\xA0 propria di queste bobine (circa %1 pF) in pi\xC3\xB9 della parassita nessuna copre la "
    "banda: tutto ci\xC3\xB2 che sta in parallelo deve restare sotto %2 pF.",
    "But with these coils' own capacitance (about %1 pF) on top of the stray none covers the band: everything in "
    "parallel must stay below %2 pF."};
constexpr LocalText kClosest{"Ecco le bobine che ci vanno pi\xC3\xB9 vicino.", "These are the coils that get closest."};
constexpr LocalText kWindow{
    "Induttanza che copre la banda: da %1 a %2 \xC2\xB5H con la sola capacit\xC3\xA0 parassita; da %3 a %4 \xC2\xB5H "
    "con anche la capacit\xC3\xA0 propria tipica di queste bobine (%5 pF).",
    "Inductance that covers the band: %1 to %2 \xC2\xB5H with the stray alone; %3 to %4 \xC2\xB5H with these coils' "
    "typical own capacitance (%5 pF) too."};
constexpr LocalText kWindowAlone{"Induttanza che coprirebbe la banda: da %1 a %2 \xC2\xB5H con la sola capacit\xC3\xA0 "
                                 "parassita.",
                                 "Inductance that would cover the band: %1 to %2 \xC2\xB5H with the stray alone."};
constexpr LocalText kInductanceJobText{"%1 \xC2\xB5H a %2 kHz.", "%1 \xC2\xB5H at %2 kHz."};
constexpr LocalText kMarginRange{"Letto come %1: il margine va da 0 a meno di 50 %",
                                 "Read as %1: the margin is 0 to under 50 %"};
constexpr LocalText kSeriesName{"Serie dei valori dei condensatori fissi", "Fixed capacitors' series of values"};
constexpr LocalText kCeiling{"Il Q di riferimento di Medhurst per una bobina ben proporzionata su ogni supporto (50\xC2\xB7" "D\xC2\xB7\xE2\x88\x9A" "f a %1 kHz, D il diametro medio): %2.",
                             "Medhurst's reference Q for a well-proportioned coil on each former (50\xC2\xB7" "D\xC2\xB7\xE2\x88\x9A" "f at %1 kHz, D the mean diameter): %2."};
constexpr LocalText kCount{"%1 bobine, la migliore per prima.", "%1 coils, the best first."};
constexpr LocalText kNone{"Nessuna bobina del materiale indicato va bene entro la lunghezza data.",
                          "No coil of the stock given will do within the length given."};

}  // namespace

// One entry field of the window: its label, its hint and its first text.
struct DesignEntry {
    const char* name;
    LocalText label;
    LocalText hint;
    const char* initial;
    bool band;        // belongs to the band job
    bool inductance;  // belongs to the inductance job
    bool stock;       // in the stock's box
};

namespace {

constexpr DesignEntry kEntries[] = {
    {"lowest", {"Frequenza minima  [kHz]", "Lowest frequency  [kHz]"}, {"", ""}, "530", true, false, false},
    {"highest", {"Frequenza massima  [kHz]", "Highest frequency  [kHz]"}, {"", ""}, "1700", true, false, false},
    {"cmax", {"C max  [pF]", "Hi C  [pF]"}, {"La capacit\xC3\xA0 pi\xC3\xB9 alta del condensatore variabile.",
                                             "The tuning capacitor's highest capacitance."}, "365", true, false, false},
    {"cmin", {"C min  [pF]", "Lo C  [pF]"}, {"La capacit\xC3\xA0 pi\xC3\xB9 bassa del condensatore variabile.",
                                             "The tuning capacitor's lowest capacitance."}, "12", true, false, false},
    {"stray",
     {"Capacit\xC3\xA0 parassita  [pF]", "Stray capacitance  [pF]"},
     {"In parallelo al condensatore variabile, oltre alla capacit\xC3\xA0 propria della bobina: cablaggio (1\xE2\x80\x93"
      "2 pF per cm su un telaio), compensatore (fino a circa 20 pF), ingresso della valvola o del transistor. Nei "
      "ricevitori per onde medie di solito da 7 a 25 pF.",
      "Across the tuning capacitor, besides the coil's own capacitance: wiring (1\xE2\x80\x93" "2 pF per cm on a "
      "chassis), trimmer (up to about 20 pF), the valve or transistor input. Broadcast receivers usually have 7 to "
      "25 pF."},
     "10", true, false, false},
    {"margin", design_text::kMarginLabel, design_text::kMarginHint, "2", true, false, false},
    {"inductance", {"Induttanza  [\xC2\xB5H]", "Inductance  [\xC2\xB5H]"}, {"", ""}, "", false, true, false},
    {"frequency", {"Frequenza di lavoro  [kHz]", "Operating frequency  [kHz]"}, {"", ""}, "", false, true, false},
    {"formers",
     {"Diametri dei supporti  [mm]", "Former diameters  [mm]"},
     {"Uno o pi\xC3\xB9 diametri, per esempio 32, 40, 50.", "One or more diameters, for instance 32, 40, 50."},
     "40, 50", false, false, true},
    {"wires",
     {"Fili", "Wires"},
     {"Diametri in mm, numeri AWG o SWG, o intervalli: per esempio AWG 22-30, SWG 24, 0.5, 0.2-0.5 (la serie "
      "metrica R20).",
      "Diameters in mm, AWG or SWG numbers, or ranges: for instance AWG 22-30, SWG 24, 0.5, 0.2-0.5 (the metric R20 "
      "series)."},
     "AWG 24-30", false, false, true},
    {"longest", {"Avvolgimento pi\xC3\xB9 lungo  [mm]", "Longest winding  [mm]"}, {"", ""}, "100", false, false, true},
    {"wire",
     {"Filo pi\xC3\xB9 lungo  [m]", "Longest wire  [m]"},
     {"Facoltativo: vuoto, nessun limite.", "Optional: empty, no limit."},
     "", false, false, true},
};

}  // namespace

struct CDesignWindow::Fields {
    struct Field {
        const DesignEntry* entry;
        QLabel* label;
        EntryField* edit;
    };
    std::map<std::string, Field> byName;
    std::vector<Field> inOrder;

    EntryField* Edit(const char* name) const
    {
        const auto it = byName.find(name);
        return it == byName.end() ? nullptr : it->second.edit;
    }
};

CDesignWindow::CDesignWindow(Platform& platform, std::function<Language()> language)
    : platform_(platform), language_(std::move(language)), fields_(std::make_unique<Fields>()),
      pool_(std::make_unique<QThreadPool>()), generation_(std::make_shared<std::atomic<unsigned>>(0))
{
    pool_->setMaxThreadCount(1);
    auto* layout = new QVBoxLayout(this);

    jobBox_ = new QGroupBox(this);
    auto* jobGrid = new QGridLayout(jobBox_);
    bandJob_ = new QRadioButton(jobBox_);
    inductanceJob_ = new QRadioButton(jobBox_);
    bandJob_->setChecked(true);
    jobKind_ = new QButtonGroup(this);
    jobKind_->addButton(bandJob_);
    jobKind_->addButton(inductanceJob_);
    jobGrid->addWidget(bandJob_, 0, 0, 1, 2);
    jobGrid->addWidget(inductanceJob_, 0, 2, 1, 2);
    jobGrid->setColumnStretch(1, 1);
    jobGrid->setColumnStretch(3, 1);

    stockBox_ = new QGroupBox(this);
    auto* stockGrid = new QGridLayout(stockBox_);

    // the band's fields under its choice on the left, the inductance's on the right; the stock two a line
    int bandLine = 1;
    int inductanceLine = 1;
    int stockCell = 0;
    for (const DesignEntry& entry : kEntries) {
        QGroupBox* box = entry.stock ? stockBox_ : jobBox_;
        auto* label = new QLabel(box);
        auto* edit = new EntryField(box);
        edit->setText(QString::fromUtf8(entry.initial));
        label->setBuddy(edit);
        if (entry.band) {
            jobGrid->addWidget(label, bandLine, 0);
            jobGrid->addWidget(edit, bandLine++, 1);
        } else if (entry.inductance) {
            jobGrid->addWidget(label, inductanceLine, 2);
            jobGrid->addWidget(edit, inductanceLine++, 3);
        } else {
            const bool wide = std::string(entry.name) == "formers" || std::string(entry.name) == "wires";
            if (wide && stockCell % 2 == 1)
                ++stockCell;
            stockGrid->addWidget(label, stockCell / 2, (stockCell % 2) * 2);
            stockGrid->addWidget(edit, stockCell / 2, (stockCell % 2) * 2 + 1, 1, wide ? 3 : 1);
            stockCell += wide ? 2 : 1;
            if (std::string(entry.name) == "wires") {  // the enamel under the wires
                enamelLabel_ = new QLabel(box);
                enamel_ = new QComboBox(box);
                for (int i = 0; i < 3; ++i)
                    enamel_->addItem(QString());
                enamel_->setCurrentIndex(1);
                enamelLabel_->setBuddy(enamel_);
                stockGrid->addWidget(enamelLabel_, stockCell / 2, 0);
                stockGrid->addWidget(enamel_, stockCell / 2, 1);
                stockCell += 2;
            }
        }
        connect(edit, &QLineEdit::textChanged, this, &CDesignWindow::InputsChanged);
        const Fields::Field field{&entry, label, edit};
        fields_->byName.emplace(entry.name, field);
        fields_->inOrder.push_back(field);
    }
    // beside the band: spread it over the dial, with the fixed capacitors' series
    spread_ = new QCheckBox(jobBox_);
    series_ = new QComboBox(jobBox_);
    series_->addItem(QStringLiteral("E12"));
    series_->addItem(QStringLiteral("E24"));
    jobGrid->addWidget(spread_, bandLine, 0);
    jobGrid->addWidget(series_, bandLine++, 1);
    connect(spread_, &QCheckBox::clicked, this, [this] {
        spreadChosen_ = true;
        InputsChanged();
    });
    connect(series_, &QComboBox::currentIndexChanged, this, &CDesignWindow::InputsChanged);
    connect(jobKind_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            InputsChanged();
    });
    connect(enamel_, &QComboBox::currentIndexChanged, this, &CDesignWindow::InputsChanged);
    layout->addWidget(jobBox_);
    layout->addWidget(stockBox_);

    outcome_ = new ValueDisplay(this);
    outcome_->setWordWrap(true);
    outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(outcome_);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->hide();
    layout->addWidget(progress_);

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
    table_->setMinimumHeight(260);
    connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { UseRow(index.row()); });
    auto* copyKeys = new QShortcut(QKeySequence::Copy, table_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copyKeys, &QShortcut::activated, this, &CDesignWindow::CopyTable);
    layout->addWidget(table_, 1);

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

    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(150);
    connect(pause_, &QTimer::timeout, this, &CDesignWindow::SearchNow);
    showProgress_ = new QTimer(this);
    showProgress_->setSingleShot(true);
    showProgress_->setInterval(200);
    connect(showProgress_, &QTimer::timeout, progress_, &QWidget::show);

    resize(1100, 720);
    Relabel();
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
    for (const Fields::Field& f : fields_->inOrder) {
        f.label->setText(QString::fromUtf8(f.entry->label.pick(language)));
        f.edit->setAccessibleName(f.label->text().simplified());
        f.edit->SetHint(QString::fromUtf8(f.entry->hint.pick(language)));
    }
    spread_->setText(QString::fromUtf8(design_text::kSpreadChoice.pick(language)));
    spread_->setAccessibleName(spread_->text());
    spread_->setToolTip(QString::fromUtf8(design_text::kSpreadHint.pick(language)));
    series_->setAccessibleName(QString::fromUtf8(kSeriesName.pick(language)));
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

EntryField* CDesignWindow::Field(const char* name) const { return fields_->Edit(name); }

std::optional<DesignJob> CDesignWindow::Job() const { return job_; }

std::optional<DesignStock> CDesignWindow::Stock() const { return stock_; }

void CDesignWindow::ReadInputs()
{
    const Language language = language_();
    const bool band = bandJob_->isChecked();
    bool jobOk = true;
    bool stockOk = true;
    // a number of one field, its note set; false when it cannot be used
    const auto number = [&](const char* name, double minimum, Bound bound, const LocalText& range, bool active,
                            double& into) {
        EntryField* edit = Field(name);
        edit->setEnabled(active);
        if (!active) {
            edit->SetNote(NoteKind::ReadAs, QString());
            edit->SetNote(NoteKind::Input, QString());
            return true;
        }
        const CheckedNumber n = ReadCheckedNumber(edit->text(), minimum, range, language, bound);
        edit->SetNote(NoteKind::ReadAs, n.note);
        edit->SetNote(NoteKind::Input, QString());
        into = n.value;
        return n.usable;
    };
    DesignJob job;
    job.kind = band ? DesignJob::Kind::Band : DesignJob::Kind::Inductance;
    jobOk &= number("lowest", 0, Bound::Above, kFrequencyRange, band, job.lowestKhz);
    jobOk &= number("highest", 0, Bound::Above, kFrequencyRange, band, job.highestKhz);
    jobOk &= number("cmax", 0, Bound::Above, kCapacitanceRange, band, job.capacitanceMax);
    jobOk &= number("cmin", 0, Bound::Above, kCapacitanceRange, band, job.capacitanceMin);
    jobOk &= number("stray", 0, Bound::AtLeast, kStrayRange, band, job.stray);
    jobOk &= number("inductance", 0, Bound::Above, kInductanceRange, !band, job.inductance);
    jobOk &= number("frequency", 0, Bound::Above, kFrequencyRange, !band, job.frequencyKhz);
    if (band && jobOk && job.highestKhz <= job.lowestKhz) {
        Field("highest")->SetNote(NoteKind::Input, QString::fromUtf8(kHighestNotAbove.pick(language)));
        jobOk = false;
    }
    if (band && jobOk && job.capacitanceMin >= job.capacitanceMax) {
        Field("cmin")->SetNote(NoteKind::Input, QString::fromUtf8(kCapacitorUpsideDown.pick(language)));
        jobOk = false;
    }
    double marginPercent = 2;
    const bool marginOk = number("margin", 0, Bound::AtLeast, kMarginRange, band, marginPercent);
    if (band && marginOk && !(marginPercent < 50)) {
        Field("margin")->SetNote(NoteKind::ReadAs, QString::fromUtf8(kMarginRange.pick(language))
                                                       .arg(QString::fromStdString(FormatShortest(marginPercent))));
        jobOk = false;
    }
    jobOk &= marginOk;
    job.margin = marginPercent / 100;
    // on by default when the band uses under a quarter of the capacitor's swing, until chosen
    spread_->setEnabled(band);
    series_->setEnabled(band);
    if (!spreadChosen_ && band && jobOk)
        spread_->setChecked(DialShare(job.lowestKhz, job.highestKhz, job.capacitanceMin, job.capacitanceMax, job.stray)
                                .value_or(1) < kSpreadBelowShare);
    job.spread = band && spread_->isChecked();
    job.preferred = series_->currentIndex() == 1 ? PreferredSeries::E24 : PreferredSeries::E12;

    DesignStock stock;
    stock.enamel = static_cast<Enamel>(enamel_->currentIndex());
    const auto quoted = [&](const std::vector<std::string>& parts) {
        QStringList q;
        for (const std::string& p : parts)
            q << QString::fromUtf8(kQuote.pick(language)).arg(QString::fromStdString(p));
        return q.join(QStringLiteral(", "));
    };
    const FormerList formers = ReadFormerList(Field("formers")->text().toStdString());
    QStringList formerTexts;
    for (double d : formers.diameters)
        formerTexts << QString::fromStdString(FormatShortest(d));
    QString formerNote;
    if (!formers.notUnderstood.empty())
        formerNote = QString::fromUtf8(kNotUnderstood.pick(language))
                         .arg(quoted(formers.notUnderstood),
                              formerTexts.isEmpty() ? QString::fromUtf8(kNothing.pick(language))
                                                    : formerTexts.join(QStringLiteral(", ")) + QStringLiteral(" mm"));
    else if (formers.diameters.empty())
        formerNote = QString::fromUtf8(kNoFormer.pick(language));
    else if (formers.commaBetweenDigits)  // "32,5": never a silent guess either way
        formerNote = QString::fromUtf8(kCommaRead.pick(language)).arg(formerTexts.join(QStringLiteral(", ")) + QStringLiteral(" mm"));
    Field("formers")->SetNote(NoteKind::ReadAs, formerNote);
    stock.formers = formers.diameters;
    stockOk &= !stock.formers.empty();

    const WireList wires = ReadWireList(Field("wires")->text().toStdString());
    QStringList wireTexts;
    for (const WireSize& w : wires.wires)
        wireTexts << QString::fromStdString(w.Label());
    QString wireNote;
    if (!wires.notUnderstood.empty())
        wireNote = QString::fromUtf8(kNotUnderstood.pick(language))
                       .arg(quoted(wires.notUnderstood), wireTexts.isEmpty() ? QString::fromUtf8(kNothing.pick(language))
                                                                             : wireTexts.join(QStringLiteral(", ")));
    else if (wires.wires.empty())
        wireNote = QString::fromUtf8(kNoWire.pick(language));
    else if (wires.commaBetweenDigits)
        wireNote = QString::fromUtf8(kCommaRead.pick(language)).arg(wireTexts.join(QStringLiteral(", ")));
    Field("wires")->SetNote(NoteKind::ReadAs, wireNote);
    stock.wires = wires.wires;
    stockOk &= !stock.wires.empty();

    stockOk &= number("longest", 0, Bound::Above, kLengthRange, true, stock.longestWinding);
    if (Field("wire")->text().trimmed().isEmpty()) {  // no limit: here empty is not 0
        Field("wire")->SetNote(NoteKind::ReadAs, QString());
        Field("wire")->SetNote(NoteKind::Input, QString());
    } else {
        double longestWire = 0;
        stockOk &= number("wire", 0, Bound::Above, kLengthRange, true, longestWire);
        stock.longestWire = longestWire;
    }

    job_ = jobOk ? std::optional<DesignJob>(job) : std::nullopt;
    stock_ = stockOk ? std::optional<DesignStock>(stock) : std::nullopt;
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
        haveOutcome_ = false;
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
    haveOutcome_ = true;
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
    const Language language = language_();
    const auto pick = [language](const LocalText& b) { return QString::fromUtf8(b.pick(language)); };
    if (!job_ || !stock_) {
        outcome_->SetValue(pick(kFix));
        return;
    }
    if (searching_ || !haveOutcome_) {
        outcome_->SetValue(pick(kSearching));
        return;
    }
    const DesignOutcome& o = lastOutcome_;
    const DesignJob& job = model_->Job();
    QStringList text;
    QStringList ceilings;
    std::map<double, double> byFormer;
    for (const CoilCandidate& c : o.candidates)
        byFormer.emplace(c.former, c.ceilingQ);
    for (const auto& [former, ceiling] : byFormer)
        ceilings << QStringLiteral("%1 mm: %2").arg(QString::fromStdString(FormatShortest(former)), FixedText(ceiling, 0));
    if (job.kind == DesignJob::Kind::Band) {
        const QString band = pick(o.coverable ? kCoverable : kNotCoverable)
                                 .arg(QString::fromStdString(FormatShortest(job.lowestKhz)),
                                      QString::fromStdString(FormatShortest(job.highestKhz)), FixedText(o.neededRatio, 3),
                                      QString::fromStdString(FormatShortest(job.stray)), FixedText(o.capacitorRatio, 3),
                                      o.coverable ? FixedText(o.largestParallel, 1) : FixedText(o.topReachedKhz, 1));
        text << band;
        if (!o.coverable) {
            if (o.largestParallel >= 0)
                text << pick(kLargestStray).arg(FixedText(o.largestParallel, 1));
            else
                text << pick(kNoStrayAtAll)
                            .arg(FixedText(CoverageRatio(job.capacitanceMax, job.capacitanceMin, 0).value_or(0), 3));
        }
        if (o.coverable && o.window && o.coilWindow && o.coilWindow->Covers())
            text << pick(kWindow).arg(FixedText(o.window->lowest, 1), FixedText(o.window->highest, 1),
                                      FixedText(o.coilWindow->lowest, 1), FixedText(o.coilWindow->highest, 1),
                                      FixedText(o.typicalSelfCapacitance, 1));
        else if (o.coverable && o.window)
            text << pick(kWindowAlone).arg(FixedText(o.window->lowest, 1), FixedText(o.window->highest, 1));
        if (o.coilsFallShort)
            text << pick(kOwnCapacitanceSpoils).arg(FixedText(o.typicalSelfCapacitance, 1), FixedText(o.largestParallel, 1));
        if ((!o.coverable || o.coilsFallShort) && !o.candidates.empty())
            text << pick(kClosest);
    } else {
        text << pick(kInductanceJobText)
                    .arg(QString::fromStdString(FormatShortest(job.inductance)),
                         QString::fromStdString(FormatShortest(job.frequencyKhz)));
    }
    if (o.candidates.empty()) {
        text << pick(kNone);
    } else {
        if ((o.coverable && !o.coilsFallShort) || job.kind == DesignJob::Kind::Inductance)
            text << pick(kCount).arg(o.candidates.size());
        text << pick(kCeiling).arg(FixedText(o.centreKhz, 1), ceilings.join(QStringLiteral("; ")));
        if (!o.candidates.empty())
            text << QString::fromStdString(design_text::RankingNote(job, o, language));
    }
    outcome_->SetValue(text.join(' '));
}

QString CDesignWindow::OutcomeText() const { return outcome_->text(); }

QString CDesignWindow::TableText() const
{
    std::vector<int> order;
    for (int row = 0; row < sorted_->rowCount(); ++row)
        order.push_back(sorted_->mapToSource(sorted_->index(row, 0)).row());
    return TabSeparated(*model_, order);
}

void CDesignWindow::CopyTable() { platform_.CopyText(TableText().toStdString()); }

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
    if (OpenBeside(mainWindow) && !haveOutcome_ && !searching_)
        SearchNow();
}

}  // namespace coilab::ui

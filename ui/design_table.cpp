#include "design_table.h"

#include "bilingual.h"
#include "design_texts.h"
#include "number_text.h"
#include "value_display.h"

#include <QStringList>

#include <cmath>
#include <iterator>

namespace coilab::ui {

namespace {

static_assert(std::size(design_text::kColumns) == DesignTableModel::kColumns, "a head for every column");

// What each column holds, in its header's tooltip.
constexpr Bilingual kHeaderTips[DesignTableModel::kColumns] = {
    {"L'ordine della ricerca: le bobine migliori per prime", "The search's order: the best coils first"},
    {"Diametro del supporto, il diametro nucleo della finestra principale", "The former's diameter, the main window's coil diameter"},
    {"Il filo come scritto, con il suo diametro nudo", "The wire as given, with its bare diameter"},
    {"Spire intere", "Whole turns"},
    {"Distanza fra due spire; accostate: il diametro esterno dello smalto", "Gap between turns; close wound: the enamel's overall diameter"},
    {"Lunghezza dell'avvolgimento", "The winding's length"},
    {"Lunghezza dell'avvolgimento sul diametro medio", "The winding's length over its mean diameter"},
    {"Induttanza del filo tondo (Rosa)", "Round-wire inductance (Rosa)"},
    {"La banda che il circuito accorda davvero, con la capacit\xC3\xA0 propria della bobina e quella parassita",
     "The band the circuit really tunes, with the coil's own capacitance and the stray"},
    {"Q realistico alla frequenza minima della banda", "Realistic Q at the band's lowest frequency"},
    {"Q realistico al centro geometrico della banda, o alla frequenza data: l'ordine della tabella",
     "Realistic Q at the band's geometric centre, or at the frequency given: the table's order"},
    {"Q realistico alla frequenza massima della banda", "Realistic Q at the band's highest frequency"},
    {"Il Q migliore che questo supporto consente, 50\xC2\xB7" "D[cm]\xC2\xB7\xE2\x88\x9A" "f[MHz] (Medhurst 1947)",
     "The best Q this former allows, 50\xC2\xB7" "D[cm]\xC2\xB7\xE2\x88\x9A" "f[MHz] (Medhurst 1947)"},
    {"Frequenza di autorisonanza (Knight)", "Self-resonant frequency (Knight)"},
    {"Autorisonanza divisa per la frequenza pi\xC3\xB9 alta del lavoro", "Self-resonance over the job's highest frequency"},
    {"Lunghezza del filo, come nella finestra principale", "The wire's length, as in the main window"},
    {"Ci\xC3\xB2 che manca o va saputo", "What falls short or is worth knowing"},
};

}  // namespace

void DesignTableModel::SetOutcome(const DesignOutcome& outcome, const DesignJob& job)
{
    beginResetModel();
    rows_ = outcome.candidates;
    job_ = job;
    endResetModel();
}

void DesignTableModel::SetLanguage(int language)
{
    language_ = language;
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

bool DesignTableModel::ColumnApplies(int column) const
{
    if (job_.kind == DesignJob::Kind::Band)
        return true;
    return column != kBand && column != kQLowest && column != kQHighest;
}

int DesignTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DesignTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QString DesignTableModel::Notes(const CoilCandidate& c) const
{
    QStringList notes;
    const bool band = job_.kind == DesignJob::Kind::Band;
    if (c.turnsNeeded) {
        if (band)
            notes << QString::fromUtf8(design_text::kNeedsForBand.pick(language_)).arg(FixedText(*c.turnsNeeded, 1));
        else
            notes << QString::fromUtf8(design_text::kNeedsForInductance.pick(language_))
                         .arg(FixedText(*c.turnsNeeded, 1), FixedText(job_.inductance, 3));
    } else if (!band && !c.meetsJob) {
        notes << QString::fromUtf8(design_text::kOffInductance.pick(language_)).arg(FixedText((c.inductance / job_.inductance - 1) * 100, 1));
    }
    if (band && !c.meetsJob && !c.turnsNeeded && c.tunedHighestKhz)
        notes << QString::fromUtf8(design_text::kTopLost.pick(language_)).arg(FixedText(*c.tunedHighestKhz, 1));
    if (c.skinUndeveloped)
        notes << QString::fromUtf8(design_text::kThinWire.pick(language_));
    return notes.join(QStringLiteral("; "));
}

QString DesignTableModel::Text(const CoilCandidate& c, int column) const
{
    switch (column) {
    case kFormer:
        return QString::fromStdString(FormatShortest(c.former));
    case kWire:
        return QString::fromStdString(c.wire.Label());
    case kTurns:
        return QString::number(c.turns);
    case kSpacing:
        return c.closeWound ? QStringLiteral("%1 (%2)").arg(FixedText(c.spacing, 3), QString::fromUtf8(design_text::kCloseWound.pick(language_)))
                            : FixedText(c.spacing, 3);
    case kLength:
        return FixedText(c.length, 1);
    case kRatio:
        return FixedText(c.lengthOverDiameter, 2);
    case kInductance:
        return FixedText(c.inductance, 3);
    case kBand:
        return c.tunedLowestKhz && c.tunedHighestKhz
                   ? QStringLiteral("%1 \u2013 %2").arg(FixedText(*c.tunedLowestKhz, 1), FixedText(*c.tunedHighestKhz, 1))
                   : QString();
    case kQLowest:
        return c.qLowest ? FixedText(*c.qLowest, 0) : QString();
    case kQCentre:
        return FixedText(c.qCentre, 0);
    case kQHighest:
        return c.qHighest ? FixedText(*c.qHighest, 0) : QString();
    case kCeiling:
        return FixedText(c.ceilingQ, 0);
    case kSelfResonance:
        return FixedText(c.selfResonanceKhz, 0);
    case kMargin:
        return QStringLiteral("%1\u00D7").arg(FixedText(c.resonanceMargin, 1));
    case kWireLength:
        return FixedText(c.wireLength, 2);
    case kNotes:
        return Notes(c);
    default:
        return {};
    }
}

double DesignTableModel::SortValue(const CoilCandidate& c, int row, int column) const
{
    switch (column) {
    case kRank:
        return row;
    case kFormer:
        return c.former;
    case kWire:
        return c.wire.diameter;
    case kTurns:
        return c.turns;
    case kSpacing:
        return c.spacing;
    case kLength:
        return c.length;
    case kRatio:
        return c.lengthOverDiameter;
    case kInductance:
        return c.inductance;
    case kBand:
        return c.tunedHighestKhz.value_or(0);  // how high it reaches
    case kQLowest:
        return c.qLowest.value_or(0);
    case kQCentre:
        return c.qCentre;
    case kQHighest:
        return c.qHighest.value_or(0);
    case kCeiling:
        return c.ceilingQ;
    case kSelfResonance:
        return c.selfResonanceKhz;
    case kMargin:
        return c.resonanceMargin;
    case kWireLength:
        return c.wireLength;
    default:
        return 0;
    }
}

QVariant DesignTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CoilCandidate& c = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return column == kRank ? QString::number(index.row() + 1) : Text(c, column);
    case Qt::ToolTipRole:
        return column == kNotes ? Text(c, column) : QVariant();
    case Qt::TextAlignmentRole:
        return column == kWire || column == kNotes || column == kSpacing ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                                          : int(Qt::AlignRight | Qt::AlignVCenter);
    case kSortRole:
        if (column == kWire || column == kNotes)
            return column == kWire ? QVariant(c.wire.diameter) : QVariant(Text(c, column));
        return SortValue(c, index.row(), column);
    default:
        return {};
    }
}

QVariant DesignTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole)
        return QString::fromUtf8(kHeaderTips[section].pick(language_));
    if (role != Qt::DisplayRole)
        return {};
    if (section == kQCentre && job_.kind == DesignJob::Kind::Inductance)
        return QString::fromUtf8(design_text::kQAtFrequency.pick(language_));
    return QString::fromUtf8(design_text::kColumns[section].pick(language_));
}

QString TabSeparated(const DesignTableModel& model, const std::vector<int>& order)
{
    QStringList lines;
    QStringList header;
    for (int column = 0; column < DesignTableModel::kColumns; ++column)
        if (model.ColumnApplies(column))
            header << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    lines << header.join('\t');
    for (int row : order) {
        QStringList cells;
        for (int column = 0; column < DesignTableModel::kColumns; ++column)
            if (model.ColumnApplies(column))
                cells << model.data(model.index(row, column), Qt::DisplayRole).toString();
        lines << cells.join('\t');
    }
    return lines.join('\n') + '\n';
}

}  // namespace coilab::ui

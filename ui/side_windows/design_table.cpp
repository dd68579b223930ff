#include "design_table.h"

#include "language.h"
#include "design/design_texts.h"
#include "numbers/number_text.h"
#include "text/texts.h"

#include <QStringList>

#include <cmath>

namespace coilab::ui {

namespace {

// What each column holds, in its header's tooltip.
constexpr LocalText kHeaderTips[DesignTableModel::kColumns] = {
    {Text::design_window_tip_rank},
    {Text::design_window_tip_former},
    {Text::design_window_tip_wire},
    {Text::design_window_tip_turns},
    {Text::design_window_tip_spacing},
    {Text::design_window_tip_length},
    {Text::design_window_tip_shape},
    {Text::design_window_tip_inductance},
    {Text::design_window_tip_band},
    {Text::design_window_tip_q_low},
    {Text::design_window_tip_q_centre},
    {Text::design_window_tip_q_high},
    {Text::design_window_tip_q_medhurst},
    {Text::design_window_tip_self_resonance},
    {Text::design_window_tip_resonance_ratio},
    {Text::design_window_tip_wire_length},
    {Text::design_window_tip_notes},
    {Text::design_window_tip_winding},
    {Text::design_window_tip_bandspread},
};

}  // namespace

void DesignTableModel::SetOutcome(const DesignOutcome& outcome, const DesignJob& job)
{
    beginResetModel();
    rows_ = outcome.candidates;
    job_ = job;
    endResetModel();
}

void DesignTableModel::SetLanguage(Language language)
{
    language_ = language;
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

bool DesignTableModel::ColumnApplies(int column) const { return design_text::ColumnShown(column, job_); }

int DesignTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DesignTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

double DesignTableModel::SortValue(const CoilCandidate& c, int row, int column) const
{
    switch (column) {
    case Column::kRank:
        return row;
    case Column::kFormer:
        return c.former;
    case Column::kWire:
        return c.wire.diameter;
    case Column::kTurns:
        return c.turns;
    case Column::kSpacing:
        return c.spacing;
    case Column::kLength:
        return c.length;
    case Column::kRatio:
        return c.lengthOverDiameter;
    case Column::kInductance:
        return c.inductance;
    case Column::kBand:
        return c.tunedHighestKhz.value_or(0);  // how high it reaches
    case Column::kQLowest:
        return c.qLowest.value_or(0);
    case Column::kQCentre:
        return c.qCentre;
    case Column::kQHighest:
        return c.qHighest.value_or(0);
    case Column::kCeiling:
        return c.ceilingQ;
    case Column::kSelfResonance:
        return c.selfResonanceKhz;
    case Column::kMargin:
        return c.resonanceMargin;
    case Column::kWireLength:
        return c.wireLength;
    case Column::kWinding:
        return c.closeWound ? 0 : c.pitch;
    case Column::kSpread:
        return c.spread ? c.spread->series : 0;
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
        return QString::fromStdString(design_text::Cell(c, index.row() + 1, column, job_, language_));
    case Qt::ToolTipRole:
        return column == Column::kNotes ? QString::fromStdString(design_text::Cell(c, 0, column, job_, language_))
                                        : QVariant();
    case Qt::TextAlignmentRole:
        return column == Column::kWire || column == Column::kNotes || column == Column::kSpacing ||
                       column == Column::kWinding || column == Column::kSpread
                   ? int(Qt::AlignLeft | Qt::AlignVCenter)
                   : int(Qt::AlignRight | Qt::AlignVCenter);
    case kSortRole:
        if (column == Column::kWire || column == Column::kNotes)
            return column == Column::kWire ? QVariant(c.wire.diameter)
                                           : QVariant(QString::fromStdString(design_text::Cell(c, 0, column, job_, language_)));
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
    return QString::fromUtf8(design_text::ColumnHead(section, job_.kind, language_));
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

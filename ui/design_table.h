#pragma once
// The design window's table: one row per coil the search found, in the
// program's language, each column sortable by its number (the display text
// for the eye, the value for sorting), and the whole as tab-separated text.

#include "coil_design.h"

#include <QAbstractTableModel>

namespace coilab::ui {

class DesignTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        kRank,
        kFormer,
        kWire,
        kTurns,
        kSpacing,
        kLength,
        kRatio,
        kInductance,
        kBand,
        kQLowest,
        kQCentre,
        kQHighest,
        kCeiling,
        kSelfResonance,
        kMargin,
        kWireLength,
        kNotes,
        kColumns
    };
    // The value a column sorts by.
    static constexpr int kSortRole = Qt::UserRole;

    explicit DesignTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetOutcome(const DesignOutcome& outcome, const DesignJob& job);
    void SetLanguage(int language);
    const CoilCandidate& Candidate(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const DesignJob& Job() const { return job_; }
    // Columns that mean nothing for the job (the band's, for an inductance).
    bool ColumnApplies(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Text(const CoilCandidate& c, int column) const;
    double SortValue(const CoilCandidate& c, int row, int column) const;
    QString Notes(const CoilCandidate& c) const;

    std::vector<CoilCandidate> rows_;
    DesignJob job_;
    int language_ = 0;
};

// The rows of `model` as the view `order` lists them (model rows), with a header
// line, the applicable columns apart by tabs: for pasting into a spreadsheet.
QString TabSeparated(const DesignTableModel& model, const std::vector<int>& order);

}  // namespace coilab::ui

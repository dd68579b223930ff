#pragma once
// The design window's table: one row per coil the search found, in the
// program's language, each column sortable by its number (the display text
// for the eye, the value for sorting), and the whole as tab-separated text.

#include "design/coil_design.h"
#include "design/design_texts.h"
#include "language.h"

#include <QAbstractTableModel>

namespace coilab::ui {

class DesignTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Column = design_text::Column;
    static constexpr int kColumns = design_text::kColumns;
    // The value a column sorts by.
    static constexpr int kSortRole = Qt::UserRole;

    explicit DesignTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetOutcome(const DesignOutcome& outcome, const DesignJob& job);
    void SetLanguage(Language language);
    const CoilCandidate& Candidate(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const DesignJob& Job() const { return job_; }
    // Columns that mean nothing for the job (the band's, for an inductance).
    bool ColumnApplies(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    double SortValue(const CoilCandidate& c, int row, int column) const;

    std::vector<CoilCandidate> rows_;
    DesignJob job_;
    Language language_ = Language::Italian;
};

// The rows of `model` as the view `order` lists them (model rows), with a header
// line, the applicable columns apart by tabs: for pasting into a spreadsheet.
QString TabSeparated(const DesignTableModel& model, const std::vector<int>& order);

}  // namespace coilab::ui

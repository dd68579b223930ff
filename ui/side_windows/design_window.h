#pragma once
// The design window: the builder states the job (a band with the tuning
// capacitor and the strays, or an inductance at a frequency) and what they
// have (formers, wires, room), and reads whether it can be done, the
// inductance that does it and the coils worth winding, best Q first. The
// search runs away from the window at every change, so typing never waits;
// a long one shows its progress. Enter or a double-click on a row hands the
// coil to the main window. Escape closes it; what was typed stays for the
// session.

#include "design/coil_design.h"
#include "design/design_checks.h"
#include "design_inputs.h"
#include "language.h"
#include "platform.h"

#include "side_window.h"

#include <atomic>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QTableView;
class QThreadPool;
class QTimer;
class QVBoxLayout;

namespace coilab::ui {

class DesignTableModel;
class EntryField;
class ValueDisplay;

class CDesignWindow : public SideWindow {
    Q_OBJECT
public:
    // `language` tells the program's language (0 Italian); the clipboard goes through `platform`.
    CDesignWindow(Platform& platform, std::function<Language()> language);
    ~CDesignWindow() override;

    // Shows it beside `mainWindow`, or brings it to the front.
    void Open(QWidget* mainWindow);
    void Relabel();

    // The job and stock as read from the fields now (nothing when a field says why not).
    std::optional<DesignJob> Job() const;
    std::optional<DesignStock> Stock() const;

    // For tests and screen readers: the fields, the outcome's text, the table.
    EntryField* Field(DesignEntry entry) const { return edits_[Index(entry)]; }
    QRadioButton* InductanceJob() const { return inductanceJob_; }
    QComboBox* EnamelChoice() const { return enamel_; }
    QCheckBox* SpreadChoice() const { return spread_; }
    QComboBox* SeriesChoice() const { return series_; }
    QString OutcomeText() const;
    QTableView* Table() const { return table_; }
    const DesignTableModel& Model() const { return *model_; }
    QProgressBar* Progress() const { return progress_; }
    // True while a search is under way.
    bool Searching() const { return searching_; }
    // Starts a search now rather than after the pause for typing.
    void SearchNow();
    // The table's rows, in the order on show, tab-separated with a header; at most
    // `kMostCopiedRows` of them (the best first as on show).
    QString TableText() const;
    static constexpr int kMostCopiedRows = 10000;
    // Hands the row on show at `viewRow` to the main window.
    void UseRow(int viewRow);
    // How long a search runs before its progress shows, ms.
    void SetProgressDelay(int milliseconds);

signals:
    // A coil chosen for the main window, with the job it was found for.
    void coilChosen(const coilab::CoilCandidate& coil, const coilab::DesignJob& job);

private:
    // the window's parts, built in this order
    void BuildJobBox(QVBoxLayout* layout);
    void BuildStockBox(QVBoxLayout* layout);
    void BuildOutcome(QVBoxLayout* layout);
    void BuildTable(QVBoxLayout* layout);
    void BuildButtons(QVBoxLayout* layout);
    void BuildTimers();
    // One entry's label and field, kept under its key.
    EntryField* AddEntry(DesignEntry entry, QWidget* box);

    void InputsChanged();
    void ReadInputs();
    void Finished(const DesignOutcome& outcome, const DesignJob& job, unsigned generation);
    void ShowOutcome();
    void CopyTable();

    Platform& platform_;
    std::function<Language()> language_;
    PerEntry<QLabel*> labels_{};
    PerEntry<EntryField*> edits_{};
    QGroupBox* jobBox_ = nullptr;
    QGroupBox* stockBox_ = nullptr;
    QRadioButton* bandJob_ = nullptr;
    QRadioButton* inductanceJob_ = nullptr;
    QButtonGroup* jobKind_ = nullptr;
    QLabel* enamelLabel_ = nullptr;
    QComboBox* enamel_ = nullptr;
    QCheckBox* spread_ = nullptr;
    QLabel* seriesLabel_ = nullptr;
    QComboBox* series_ = nullptr;
    bool spreadChosen_ = false;  // the user set it: it no longer follows the band's share of the dial
    ValueDisplay* outcome_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTableView* table_ = nullptr;
    DesignTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QPushButton* use_ = nullptr;
    QPushButton* copy_ = nullptr;
    QTimer* pause_ = nullptr;          // a pause in typing starts the search
    QTimer* showProgress_ = nullptr;   // a search that takes a while shows its progress
    std::unique_ptr<QThreadPool> pool_;
    std::shared_ptr<std::atomic<unsigned>> generation_;  // the newest search; older ones stop
    bool searching_ = false;
    std::optional<DesignJob> job_;
    std::optional<DesignStock> stock_;
    std::optional<DesignOutcome> lastOutcome_;
};

}  // namespace coilab::ui

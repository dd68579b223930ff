#pragma once
// A figure shown as text: a label that screen readers hear as its name (the
// row's label, with its unit) and its text (the value itself, empty when no
// value is shown). The main dialog's result fields and the analysis and
// design windows' figures are such displays.

#include "numbers/number_text.h"

#include <QLabel>

namespace coilab::ui {

class ValueDisplay : public QLabel {
    Q_OBJECT
public:
    explicit ValueDisplay(QWidget* parent = nullptr);

    // Shows `text` and tells screen readers that the value changed.
    void SetValue(const QString& text);
};

// A figure in fixed notation with the given decimals, the full stop its separator.
inline QString FixedText(double value, int decimals) { return QString::fromStdString(FormatFixed(value, decimals)); }

}  // namespace coilab::ui

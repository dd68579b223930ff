#pragma once
// The Form over the main dialog's controls: entry fields are line edits,
// display fields are result labels.

#include "form/form.h"

#include <QHash>

class QLabel;
class QLineEdit;
class QWidget;

namespace coilab::ui {

class DialogForm : public Form {
public:
    // `controls` maps control identifiers to the dialog's widgets.
    explicit DialogForm(const QHash<int, QWidget*>& controls);

    std::string GetText(FieldId id) const override;
    void SetText(FieldId id, const std::string& text) override;
    bool HasFocus(FieldId id) const override;

    QLineEdit* Edit(FieldId id) const { return edits_.value(static_cast<int>(id)); }

    // Called after every write of a display field (the dialog repaints and rebuilds what depends on it).
    void SetDisplayWritten(std::function<void(FieldId)> hook) { displayWritten_ = std::move(hook); }

private:
    QHash<int, QLineEdit*> edits_;
    QHash<int, QLabel*> displays_;
    std::function<void(FieldId)> displayWritten_;
};

}  // namespace coilab::ui

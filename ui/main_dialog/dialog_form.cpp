#include "dialog_form.h"

#include "ui/widgets/value_display.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace coilab::ui {

DialogForm::DialogForm(const QHash<int, QWidget*>& controls)
{
    for (const FieldInfo& f : kFields) {
        const int id = static_cast<int>(f.id);
        QWidget* w = controls.value(id);
        if (f.kind == FieldKind::Entry) {
            auto* edit = qobject_cast<QLineEdit*>(w);
            Q_ASSERT(edit);
            edits_.insert(id, edit);
            // typing, pasting, undo: every change the user makes
            QObject::connect(edit, &QLineEdit::textEdited, edit, [this, fid = f.id] { NotifyChanged(fid); });
        } else {
            auto* label = qobject_cast<QLabel*>(w);
            Q_ASSERT(label);
            displays_.insert(id, label);
        }
    }
}

std::string DialogForm::GetText(FieldId id) const
{
    const int key = static_cast<int>(id);
    if (QLineEdit* edit = edits_.value(key))
        return edit->text().toStdString();
    return displays_.value(key)->text().toStdString();
}

void DialogForm::SetText(FieldId id, const std::string& text)
{
    const int key = static_cast<int>(id);
    const QString value = QString::fromStdString(text);
    if (QLineEdit* edit = edits_.value(key)) {
        // setText does not report a program write, and reports nothing for an
        // unchanged text: the Form delivers Changed itself, every time
        edit->setText(value);
        NotifyChanged(id);
        return;
    }
    QLabel* display = displays_.value(key);
    if (auto* figure = qobject_cast<ValueDisplay*>(display))
        figure->SetValue(value);  // screen readers hear the new value
    else
        display->setText(value);
    if (displayWritten_)
        displayWritten_(id);
}

bool DialogForm::HasFocus(FieldId id) const
{
    QLineEdit* edit = edits_.value(static_cast<int>(id));
    return edit && QApplication::focusWidget() == edit;
}

}  // namespace coilab::ui

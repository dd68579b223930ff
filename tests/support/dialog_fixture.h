#pragma once
// A main dialog on the offscreen platform, shown and active, with a scripted
// desktop behind it.

#include "ui/main_dialog/coilab_dlg.h"
#include "resource.h"
#include "scripted_platform.h"

#include <QLineEdit>
#include <QtTest/QtTest>

#include <memory>

namespace coilab::test {

// A field's control identifier.
constexpr int Id(FieldId id) { return static_cast<int>(id); }

struct DialogFixture {
    DialogFixture()
    {
        dialog = std::make_unique<ui::CCoilabDlg>(platform);
        dialog->show();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("the dialog did not become active");
    }

    QWidget* Control(int id) const { return dialog->GetControl(id); }
    QLineEdit* Edit(FieldId id) const { return dialog->GetDialogForm().Edit(id); }
    QString Text(FieldId id) const { return QString::fromStdString(dialog->GetForm().GetText(id)); }

    // Focuses the field and types into it, key by key.
    void Type(FieldId id, const QString& text)
    {
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    ScriptedPlatform platform;
    std::unique_ptr<ui::CCoilabDlg> dialog;
};

}  // namespace coilab::test

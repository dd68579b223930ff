#pragma once
// What every Form must do, whatever holds its texts. Runs against the
// in-memory Form and against the Form over the main dialog's controls.

#include "form/fields.h"
#include "form/form.h"

#include <QtTest/QtTest>

#include <vector>

namespace coilab::test {

// How a contract run reaches the Form's keyboard side.
class FormHarness {
public:
    virtual ~FormHarness() = default;
    virtual Form& form() = 0;
    virtual void Focus(FieldId id) = 0;        // give an entry field the focus
    virtual void FocusElsewhere() = 0;         // the focus on no field
    virtual void Type(const std::string& text) = 0;  // keystrokes into the focused field
};

inline void CheckFormContract(FormHarness& h)
{
    Form& form = h.form();
    std::vector<FieldId> changed;
    form.SetChangedHandler([&](FieldId id) { changed.push_back(id); });

    for (const FieldInfo& f : kFields) {
        QCOMPARE(QString::fromStdString(form.GetText(f.id)), QString());
    }

    for (const FieldInfo& f : kFields) {
        changed.clear();
        form.SetText(f.id, "12.5");
        QCOMPARE(QString::fromStdString(form.GetText(f.id)), QStringLiteral("12.5"));
        if (f.kind == FieldKind::Entry) {
            // delivered once, before SetText returns, also for an unchanged text
            QCOMPARE(changed.size(), std::size_t{1});
            QCOMPARE(changed.front(), f.id);
            form.SetText(f.id, "12.5");
            QCOMPARE(changed.size(), std::size_t{2});
        } else {
            QVERIFY2(changed.empty(), f.name.data());
            QVERIFY2(!form.HasFocus(f.id), f.name.data());
        }
        form.Clear(f.id);
        QCOMPARE(QString::fromStdString(form.GetText(f.id)), QString());
    }

    // the notification runs nested inside the write: the new text is already there
    QString seen;
    form.SetChangedHandler([&](FieldId id) { seen = QString::fromStdString(form.GetText(id)); });
    form.SetText(FieldId::FrequencyMin, "766.587");
    QCOMPARE(seen, QStringLiteral("766.587"));

    // focus and typing
    h.Focus(FieldId::TurnSpacing);
    QVERIFY(form.HasFocus(FieldId::TurnSpacing));
    QVERIFY(!form.HasFocus(FieldId::WireDiameter));
    form.Clear(FieldId::TurnSpacing);
    std::vector<QString> typed;
    form.SetChangedHandler([&](FieldId id) {
        QCOMPARE(id, FieldId::TurnSpacing);
        typed.push_back(QString::fromStdString(form.GetText(id)));
    });
    h.Type("1.2");
    QCOMPARE(typed, (std::vector<QString>{"1", "1.", "1.2"}));
    h.FocusElsewhere();
    QVERIFY(!form.HasFocus(FieldId::TurnSpacing));
    form.SetChangedHandler({});

    // numbers
    form.WriteNumber(FieldId::Inductance, 12.34567);
    QCOMPARE(QString::fromStdString(form.GetText(FieldId::Inductance)), QStringLiteral("12.346"));
    QCOMPARE(form.ReadNumber(FieldId::Inductance), 12.346);
    form.WriteInteger(FieldId::Turns, -42);
    QCOMPARE(QString::fromStdString(form.GetText(FieldId::Turns)), QStringLiteral("-42"));
    QCOMPARE(form.ReadInteger(FieldId::Turns), -42);
    form.SetText(FieldId::Inductance, "\xC2\xB5H 5");  // non-ASCII text comes back as it went in
    QCOMPARE(QString::fromStdString(form.GetText(FieldId::Inductance)), QString::fromUtf8("\xC2\xB5H 5"));
    form.Clear(FieldId::Inductance);
    form.Clear(FieldId::Turns);
}

}  // namespace coilab::test

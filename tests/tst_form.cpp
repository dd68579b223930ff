// The in-memory Form keeps the Form's contract.
#include "form/memory_form.h"
#include "support/form_contract.h"

#include <QtTest/QtTest>

using namespace coilab;

namespace {

class MemoryHarness : public test::FormHarness {
public:
    Form& form() override { return memory; }
    void Focus(FieldId id) override { QVERIFY(memory.Focus(id)); }
    void FocusElsewhere() override { memory.FocusNothing(); }
    void Type(const std::string& text) override { memory.TypeText(text); }
    MemoryForm memory;
};

}  // namespace

class FormTest : public QObject {
    Q_OBJECT
private slots:
    void contract()
    {
        MemoryHarness h;
        test::CheckFormContract(h);
    }

    void catalogue()
    {
        for (const FieldInfo& f : kFields)
            QCOMPARE(FindField(static_cast<int>(f.id)), &f);
        QVERIFY(FindField(1001) == nullptr);  // a button, not a field
    }

    void displayFieldsRefuseFocus()
    {
        MemoryForm form;
        QVERIFY(!form.Focus(FieldId::WireResistance));
        QVERIFY(!form.HasFocus(FieldId::WireResistance));
        QVERIFY(form.Focus(FieldId::Turns));
        QVERIFY(form.HasFocus(FieldId::Turns));
    }
};

QTEST_GUILESS_MAIN(FormTest)
#include "tst_form.moc"

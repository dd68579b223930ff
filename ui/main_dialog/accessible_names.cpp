#include "accessible_names.h"

#include "language.h"
#include "text/texts.h"
#include "ui/widgets/dialog_controls.h"
#include "form/fields.h"
#include "ui/widgets/hyperlink.h"
#include "resource.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>

namespace coilab::ui {

using namespace res;

namespace {

struct LabelledField {
    FieldId field;
    int label;
    int group;  // the tuning group whose title tells the field from its twin; 0 in the coil group
};

constexpr LabelledField kLabelledFields[] = {
    {FieldId::Turns, IDC_LABEL_TURNS, 0},
    {FieldId::CoilDiameter, IDC_LABEL_COIL_DIAMETER, 0},
    {FieldId::WireDiameter, IDC_LABEL_WIRE_DIAMETER, 0},
    {FieldId::TurnSpacing, IDC_LABEL_TURN_SPACING, 0},
    {FieldId::Inductance, IDC_LABEL_INDUCTANCE, 0},
    {FieldId::WireResistance, IDC_LABEL_WIRE_RESISTANCE, 0},
    {FieldId::LengthRatio, IDC_LABEL_LENGTH_RATIO, 0},
    {FieldId::WireSection, IDC_LABEL_WIRE_SECTION, 0},
    {FieldId::CentreDistance, IDC_LABEL_CENTRE_DISTANCE, 0},
    {FieldId::CoilLength, IDC_LABEL_COIL_LENGTH, 0},
    {FieldId::WireLength, IDC_LABEL_WIRE_LENGTH, 0},
    {FieldId::CapacitanceMax, IDC_LABEL_CAPACITANCE_MAX, IDC_GROUP_LOWEST},
    {FieldId::FrequencyMin, IDC_LABEL_FREQUENCY_MIN, IDC_GROUP_LOWEST},
    {FieldId::WavelengthMin, IDC_LABEL_WAVELENGTH_MIN, IDC_GROUP_LOWEST},
    {FieldId::QrlfMin, IDC_LABEL_QRLF_MIN, IDC_GROUP_LOWEST},
    {FieldId::QrlcMin, IDC_LABEL_QRLC_MIN, IDC_GROUP_LOWEST},
    {FieldId::CapacitanceMin, IDC_LABEL_CAPACITANCE_MIN, IDC_GROUP_HIGHEST},
    {FieldId::FrequencyMax, IDC_LABEL_FREQUENCY_MAX, IDC_GROUP_HIGHEST},
    {FieldId::WavelengthMax, IDC_LABEL_WAVELENGTH_MAX, IDC_GROUP_HIGHEST},
    {FieldId::QrlfMax, IDC_LABEL_QRLF_MAX, IDC_GROUP_HIGHEST},
    {FieldId::QrlcMax, IDC_LABEL_QRLC_MAX, IDC_GROUP_HIGHEST},
};

struct NamedControl {
    int control;
    LocalText name;
};

// The controls whose visible text does not say what they do. A button's name
// begins with what it shows, so that speech input finds it by what is seen.
constexpr NamedControl kNamedControls[] = {
    {IDC_CALCULATE_TURNS, Text::a11y_calculate_turns},
    {IDC_INDUCTANCE_FOR_FREQUENCY, Text::a11y_inductance_for_frequency},
    {IDC_CAPACITANCE_LOWEST, Text::a11y_capacitance_lowest},
    {IDC_CAPACITANCE_HIGHEST, Text::a11y_capacitance_highest},
    {IDC_SPACING_UPDOWN, Text::a11y_spacing_updown},
    {IDC_GEOMETRY_WARNING, Text::a11y_geometry_warning},
};

QString TextOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().simplified();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title().simplified();
    return {};
}

// A display of a figure: heard as a read-only text field named by its row's
// label, whose text is the figure shown (and its value the same text), as a
// read-only line edit is heard.
class AccessibleDisplay : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDisplay(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Shown();
        return QAccessibleWidget::text(t);
    }

    // the text interface: the figure, with nothing selected and no cursor to move
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = Shown();
        if (startOffset < 0 || endOffset < startOffset || startOffset > shown.size())
            return {};
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    QString Shown() const { return static_cast<QLabel*>(widget())->text(); }
};

// The up-down control: a spin box whose actions step the spacing.
class AccessibleUpDown : public QAccessibleWidget {
public:
    explicit AccessibleUpDown(QWidget* w) : QAccessibleWidget(w, QAccessible::SpinBox) {}
    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    }
    void doAction(const QString& action) override
    {
        auto* upDown = static_cast<UpDownControl*>(widget());
        if (action == QAccessibleActionInterface::increaseAction())
            upDown->Step(-1);  // the up arrow
        else if (action == QAccessibleActionInterface::decreaseAction())
            upDown->Step(1);
    }
};

// The About box's link: a link that can be pressed.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(QWidget* w) : QAccessibleWidget(w, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == QAccessibleActionInterface::pressAction())
            static_cast<CHyperLink*>(widget())->Follow();
    }
};

QAccessibleInterface* ProgramControls(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("coilab::ui::ValueDisplay"))  // and the result fields, made from it
        return new AccessibleDisplay(w);
    if (className == QLatin1String("coilab::ui::UpDownControl"))
        return new AccessibleUpDown(w);
    if (className == QLatin1String("coilab::ui::CHyperLink"))
        return new AccessibleLink(w);
    // the program's own top-level windows: announced as windows, by their titles
    if (w->isWindow() && (className == QLatin1String("coilab::graph::CVista") ||
                          className == QLatin1String("coilab::ui::CAnalysisWindow") ||
                          className == QLatin1String("coilab::ui::CDesignWindow") ||
                          className == QLatin1String("coilab::ui::CHelpWindow")))
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

}  // namespace

void ConnectLabels(const QHash<int, QWidget*>& controls)
{
    for (const LabelledField& f : kLabelledFields)
        if (auto* label = qobject_cast<QLabel*>(controls.value(f.label)))
            label->setBuddy(controls.value(static_cast<int>(f.field)));
}

void NameControls(const QHash<int, QWidget*>& controls, Language language)
{
    for (const LabelledField& f : kLabelledFields) {
        QWidget* field = controls.value(static_cast<int>(f.field));
        QString name = TextOf(controls.value(f.label));
        if (f.group)
            name += QStringLiteral(" (%1)").arg(TextOf(controls.value(f.group)));
        field->setAccessibleName(name);
    }
    for (const NamedControl& c : kNamedControls)
        if (QWidget* w = controls.value(c.control))
            w->setAccessibleName(QString::fromUtf8(c.name.pick(language)));
    // what the Q(RLF) figures leave out, in their tooltip and description
    static constexpr LocalText kQrlfHint{Text::a11y_qrlf_hint};
    for (FieldId id : {FieldId::QrlfMin, FieldId::QrlfMax})
        if (auto* result = qobject_cast<ResultField*>(controls.value(static_cast<int>(id))))
            result->SetHint(QString::fromUtf8(kQrlfHint.pick(language)));
}

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(ProgramControls);
        return true;
    }();
    (void)installed;
}

}  // namespace coilab::ui

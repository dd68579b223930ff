#pragma once
// Forms written and read as short texts such as "Turns=100; WireDiameter=0.5",
// so that test tables stay readable.

#include "form/fields.h"
#include "form/memory_form.h"

#include <QtTest/QtTest>

#include <string>
#include <vector>

namespace coilab::test {

inline FieldId FieldNamed(const QString& name)
{
    for (const FieldInfo& f : kFields)
        if (name == QLatin1String(f.name.data(), qsizetype(f.name.size())))
            return f.id;
    qFatal("no field named %s", qPrintable(name));
    return FieldId::Turns;
}

inline void Fill(Form& form, const QString& assignments)
{
    for (const QString& part : assignments.split(';', Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf('=');
        form.SetText(FieldNamed(part.left(eq).trimmed()), part.mid(eq + 1).trimmed().toStdString());
    }
}

// The texts of the named fields, in the same "Name=text; ..." form.
inline QString Texts(const Form& form, const QString& names)
{
    QStringList out;
    for (const QString& name : names.split(';', Qt::SkipEmptyParts))
        out << name.trimmed() + '=' + QString::fromStdString(form.GetText(FieldNamed(name.trimmed())));
    return out.join(QStringLiteral("; "));
}

inline QString NameOf(FieldId id)
{
    const FieldInfo* f = FindField(static_cast<int>(id));
    return QString::fromLatin1(f->name.data(), qsizetype(f->name.size()));
}

// The texts of the fields that `expected` ("Name=text; ...") names, to compare with it.
inline QString TextsLike(const Form& form, const QString& expected)
{
    QStringList names;
    for (const QString& part : expected.split(';', Qt::SkipEmptyParts))
        names << part.section('=', 0, 0);
    return Texts(form, names.join(';'));
}

// A MemoryForm that logs every write, to check the order of writes.
class RecordingForm : public MemoryForm {
public:
    void SetText(FieldId id, const std::string& text) override
    {
        writes << NameOf(id) + '=' + QString::fromStdString(text);
        MemoryForm::SetText(id, text);
    }
    QStringList writes;
};

}  // namespace coilab::test

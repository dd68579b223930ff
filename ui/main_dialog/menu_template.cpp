#include "menu_template.h"

#include "resource.h"
#include "text/catalogue_data.h"
#include "text/texts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>

namespace coilab::ui {

int LanguageCommand(Language language)
{
    const int place = static_cast<int>(language);
    if (place < 2)  // the two languages the program was born with keep their commands
        return res::ID_LANGUAGE_ITALIAN + place;
    return res::ID_LANGUAGE_FURTHER + place - 2;
}

bool LanguageOfCommand(int command, Language& language)
{
    for (Language l : kLanguages) {
        if (LanguageCommand(l) == command) {
            language = l;
            return true;
        }
    }
    return false;
}

namespace {

QString Words(const QJsonObject& item, Language language)
{
    const QString key = item.value(QLatin1String("key")).toString();
    for (unsigned i = 0; i < kTextCount; ++i)
        if (key == QLatin1String(text::kKeyNames[i]))
            return QString::fromUtf8(Tr(static_cast<Text>(i), language));
    qFatal("the menu's key %s is in no catalogue", qPrintable(key));
}

}  // namespace

void LoadMenu(QMenuBar* bar, Language language, const std::function<void(int)>& command)
{
    QFile file(QStringLiteral(":/res/menu.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the menu is missing");
    const QJsonObject menu = QJsonDocument::fromJson(file.readAll()).object();
    // The old drop-downs go once the command that replaced them has returned:
    // it may be running from one of their items.
    for (QAction* top : bar->actions())
        if (QMenu* old = top->menu())
            old->deleteLater();
    bar->clear();
    auto addItem = [bar, &command](QMenu* sub, const QString& text, int commandId) {
        QAction* action = sub->addAction(text);
        action->setData(commandId);
        QObject::connect(action, &QAction::triggered, bar, [command, commandId] { command(commandId); });
        return action;
    };
    for (const auto& dv : menu.value("menus").toArray()) {
        const QJsonObject drop = dv.toObject();
        QMenu* sub = bar->addMenu(Words(drop, language));
        for (const auto& iv : drop.value("items").toArray()) {
            const QJsonObject item = iv.toObject();
            if (item.value("separator").toBool()) {
                sub->addSeparator();
                continue;
            }
            // a language's item says its own name, whatever the menu's language
            const auto addLanguage = [&](Language l) {
                const std::string_view name = InfoOf(l).name;
                addItem(sub, QString::fromUtf8(name.data(), qsizetype(name.size())), LanguageCommand(l));
            };
            if (item.contains(QLatin1String("language"))) {  // Italiano and English, with their own commands
                Language named = Language::English;
                if (!LanguageOfCode(item.value("language").toString().toStdString(), named) ||
                    LanguageCommand(named) != item.value("id").toInt())
                    qFatal("the menu's language %s is not languages.txt's", qPrintable(item.value("language").toString()));
                addLanguage(named);
                continue;
            }
            if (item.value("further_languages").toBool()) {  // the others of languages.txt, in its order, from the item's command on
                for (Language l : kLanguages)
                    if (LanguageCommand(l) >= item.value("id").toInt())
                        addLanguage(l);
                continue;
            }
            QAction* action = addItem(sub, Words(item, language), item.value("id").toInt());
            if (item.contains(QLatin1String("shortcut")))  // the program's own items beyond the original menus
                action->setShortcut(QKeySequence(item.value("shortcut").toString(), QKeySequence::PortableText));
        }
    }
}

QAction* FindMenuItem(QMenuBar* bar, int command)
{
    for (QAction* top : bar->actions())
        if (QMenu* sub = top->menu())
            for (QAction* a : sub->actions())
                if (!a->isSeparator() && a->data().toInt() == command)
                    return a;
    return nullptr;
}

}  // namespace coilab::ui

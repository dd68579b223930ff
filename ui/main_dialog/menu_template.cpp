#include "menu_template.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>

namespace coilab::ui {

void LoadMenu(QMenuBar* bar, int id, const std::function<void(int)>& command)
{
    QFile file(QStringLiteral(":/res/menu_%1.json").arg(id));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("menu %d is missing", id);
    const QJsonObject menu = QJsonDocument::fromJson(file.readAll()).object();
    // The old drop-downs go once the command that replaced them has returned:
    // it may be running from one of their items.
    for (QAction* top : bar->actions())
        if (QMenu* old = top->menu())
            old->deleteLater();
    bar->clear();
    for (const auto& dv : menu.value("menus").toArray()) {
        const QJsonObject drop = dv.toObject();
        QMenu* sub = bar->addMenu(drop.value("text").toString());
        for (const auto& iv : drop.value("items").toArray()) {
            const QJsonObject item = iv.toObject();
            if (item.value("separator").toBool()) {
                sub->addSeparator();
                continue;
            }
            QAction* action = sub->addAction(item.value("text").toString());
            const int commandId = item.value("id").toInt();
            action->setData(commandId);
            if (item.contains(QLatin1String("shortcut")))  // the program's own items beyond the original menus
                action->setShortcut(QKeySequence(item.value("shortcut").toString(), QKeySequence::PortableText));
            QObject::connect(action, &QAction::triggered, bar, [command, commandId] { command(commandId); });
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

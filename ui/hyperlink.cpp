#include "hyperlink.h"

#include "artwork.h"
#include "colours.h"

#include <QMouseEvent>

namespace coilab::ui {

CHyperLink::CHyperLink(Platform& platform, QWidget* parent) : QLabel(parent), platform_(platform)
{
    setCursor(HandCursor());
    setTextFormat(Qt::PlainText);
}

CHyperLink* CHyperLink::SubclassDlgItem(Platform& platform, QLabel* control)
{
    auto* link = new CHyperLink(platform, control->parentWidget());
    link->setObjectName(control->objectName());
    link->setGeometry(control->geometry());
    link->setAlignment(control->alignment());
    link->setText(control->text());
    QFont font = control->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, kLinkBlue);
    link->setPalette(palette);
    delete control;
    return link;
}

void CHyperLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // acts on the press; the user is told nothing either way
    const std::string target = text().toStdString();
    if (!platform_.OpenDocument(target))
        platform_.CopyText(target);
    event->accept();
}

}  // namespace coilab::ui

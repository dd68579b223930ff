#include "hyperlink.h"

#include "ui/desktop/artwork.h"
#include "ui/main_dialog/colours.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace coilab::ui {

CHyperLink::CHyperLink(Platform& platform, QWidget* parent) : QLabel(parent), platform_(platform)
{
    setCursor(HandCursor());
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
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
    Follow();  // acts on the press
    event->accept();
}

void CHyperLink::Follow()
{
    // the user is told nothing either way
    const std::string target = text().toStdString();
    Platform& platform = platform_;  // the box may be gone when the desktop answers
    platform.OpenAddress(target, [&platform, target](bool opened) {
        if (!opened)
            platform.CopyText(target);
    });
}

void CHyperLink::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Follow();
        event->accept();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void CHyperLink::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);  // the keyboard's place, as a dotted frame
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace coilab::ui

#include "dialog_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace coilab::ui {

ResultField::ResultField(QWidget* parent) : ValueDisplay(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setIndent(2);
}

void ResultField::SetNote(NoteKind kind, const QString& note)
{
    if (!notes_.Set(kind, note))
        return;
    notes_.ApplyTo(this);
    update();
}

void ResultField::SetHint(const QString& hint)
{
    notes_.SetHint(hint);
    notes_.ApplyTo(this);
}

void ResultField::paintEvent(QPaintEvent* event)
{
    if (!colour_) {
        QLabel::paintEvent(event);
    } else {
        // Same frame and text as the label, the text in the rule's colour; the
        // palette is not touched, so painting does not ask for another paint.
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(colour_());
        painter.setFont(font());
        painter.drawText(contentsRect().adjusted(indent(), 0, 0, 0), int(alignment()), text());
    }
    QPainter painter(this);
    notes_.PaintFrame(painter, rect());
}

TemplateLabel::TemplateLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
}

QFont TemplateLabel::FittedFont() const
{
    QFont f = font();
    const int room = contentsRect().width();
    qreal size = f.pointSizeF();
    while (size > 5.0 && QFontMetrics(f).horizontalAdvance(text()) > room) {
        size -= 0.25;
        f.setPointSizeF(size);
    }
    return f;
}

void TemplateLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(FittedFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()), text());
}

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent)
{
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(kRepeatInterval);
        if (pressed_ != 0)
            Step(pressed_);
    });
}

void UpDownControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    const QRect up(0, 0, width(), half);
    const QRect down(0, half, width(), height() - half);
    for (int arrow : {-1, 1}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = arrow < 0 ? up : down;
        button.state |= pressed_ == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
        QStyleOption glyph;
        glyph.initFrom(this);
        glyph.rect = button.rect.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(arrow < 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &glyph,
                               &painter, this);
    }
}

void UpDownControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();  // the control takes its own clicks
        return;
    }
    pressed_ = event->position().y() < height() / 2.0 ? -1 : 1;
    update();
    Step(pressed_);
    repeat_.start(kRepeatDelay);
}

void UpDownControl::mouseReleaseEvent(QMouseEvent*)
{
    repeat_.stop();
    pressed_ = 0;
    update();
}

void UpDownControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        Step(-1);
    else if (event->key() == Qt::Key_Down)
        Step(1);
    else
        QWidget::keyPressEvent(event);
}

}  // namespace coilab::ui

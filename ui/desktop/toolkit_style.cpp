#include "toolkit_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace coilab::ui {

namespace {

// The picture Fusion draws a group box's frame with, read by the toolkit's
// own PNG reader: Fusion reads it without naming its format, and the reader
// then loads every image plugin there is (SVG, JPEG, GIF...) to ask each one,
// at the dialog's first paint, for a picture the program has already.
const QPixmap& FusionGroupBoxFrame()
{
    static const QPixmap frame = [] {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }();
    return frame;
}

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1String("fusion") &&
            !FusionGroupBoxFrame().isNull()) {
            // Fusion's frame, as Fusion places it: below the title, when there is one
            constexpr int kTopMargin = 3;
            const auto* box = qobject_cast<const QGroupBox*>(widget);
            const int top =
                box && !box->isCheckable() && box->title().isEmpty()
                    ? kTopMargin
                    : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kTopMargin;
            qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                              FusionGroupBoxFrame());
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

}  // namespace

void UseProgramStyle() { QApplication::setStyle(new ProgramStyle); }

}  // namespace coilab::ui

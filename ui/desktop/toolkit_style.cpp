#include "toolkit_style.h"

#include <QApplication>
#include <QProxyStyle>

namespace coilab::ui {

namespace {

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void UseProgramStyle() { QApplication::setStyle(new ProgramStyle); }

}  // namespace coilab::ui

#include "about_dlg.h"

#include "accessible_names.h"
#include "language.h"
#include "text/texts.h"
#include "coilab_version.h"
#include "dialog_template.h"
#include "ui/widgets/hyperlink.h"
#include "resource.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace coilab::ui {

QString CAboutDlg::ProductLine()
{
    return QStringLiteral("Coilab %1 - %2").arg(QStringLiteral(COILAB_VERSION), QStringLiteral(COILAB_YEAR));
}

CAboutDlg::CAboutDlg(Platform& platform, QWidget* owner, Language language)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    InstallAccessibleControls();
    DialogTemplate t = LoadDialogTemplate(res::IDD_ABOUTBOX);
    for (ControlTemplate& c : t.controls) {
        c.text.replace(QLatin1String("@PRODUCT@"), ProductLine());
        c.text.replace(QLatin1String("@ADDRESS@"), QString::fromUtf8(kAuthorPageAddress));
    }
    const DialogUnits units = PrepareTemplateWindow(this, t);

    // no caption: the box's own raised edge frames it
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    const QSize size = units.ToPixels(t.size);
    frame->setGeometry(0, 0, size.width(), size.height());
    setFixedSize(size);

    const QHash<int, QWidget*> controls = BuildControls(this, t, units, QPoint(0, 0));
    auto* ok = static_cast<QPushButton*>(controls.value(res::IDOK));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    link_ = CHyperLink::SubclassDlgItem(platform, static_cast<QLabel*>(controls.value(res::IDC_AUTHOR_LINK)));
    static constexpr LocalText kIcon{Text::about_icon};
    static constexpr LocalText kEmblem{Text::about_emblem};
    if (auto* icon = findChild<QLabel*>(QStringLiteral("icon_%1").arg(res::IDR_MAINFRAME)))
        icon->setAccessibleName(QString::fromUtf8(kIcon.pick(language)));
    if (auto* emblem = findChild<QLabel*>(QStringLiteral("icon_%1").arg(res::IDI_EMBLEM)))
        emblem->setAccessibleName(QString::fromUtf8(kEmblem.pick(language)));
    ok->setFocus();
}

}  // namespace coilab::ui

#include "help_window.h"

#include "language.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace coilab::ui {

namespace {

constexpr LocalText kHelpTitle{"Coilab - Aiuto", "Coilab - Help"};
constexpr LocalText kPageName{"Pagina di aiuto", "Help page"};
const char* const kBuiltIn = ":/res/coilab.html";

// The page's colours for a light ground, and what takes their place under a
// dark theme (the same as the page's own rules for a dark scheme in a browser).
struct ColourSwap {
    const char* light;
    const char* dark;
};
constexpr ColourSwap kDarkColours[] = {{"#000080", "#9cc4ff"}, {"#eef", "#2c3440"}, {"#8aa", "#567"}};
const char* const kDarkText = "<style>body{color:#e6e6e6} a{color:#8ab4f8}</style>";

}  // namespace

QString HelpSection(Language language) { return language == Language::Italian ? QStringLiteral("it") : QStringLiteral("en"); }

CHelpWindow::CHelpWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    layout->addWidget(browser_);
    resize(760, 640);
}

void CHelpWindow::ShowPage(const QString& path, Language language)
{
    QFile file(path);
    origin_ = path;
    if (!file.open(QIODevice::ReadOnly)) {
        file.setFileName(QString::fromLatin1(kBuiltIn));
        origin_ = QStringLiteral("qrc") + QString::fromLatin1(kBuiltIn);
        file.open(QIODevice::ReadOnly);
    }
    QString page = QString::fromUtf8(file.readAll());
    // The toolkit's style sheets know no media features and would apply the
    // page's dark-theme rules under any theme: the theme decides here.
    static const QRegularExpression mediaRules(QStringLiteral("@media[^{]*\\{(?:[^{}]*\\{[^{}]*\\})*[^{}]*\\}"));
    page.remove(mediaRules);
    if (browser_->palette().color(QPalette::Base).lightness() < 128) {
        for (const ColourSwap& swap : kDarkColours)
            page.replace(QString::fromLatin1(swap.light), QString::fromLatin1(swap.dark));
        page.replace(QStringLiteral("</head>"), QString::fromLatin1(kDarkText) + QStringLiteral("</head>"));
    }
    browser_->setHtml(page);
    Relabel(language);
    show();
    raise();
    activateWindow();
    browser_->scrollToAnchor(HelpSection(language));
}

void CHelpWindow::Relabel(Language language)
{
    setWindowTitle(QString::fromUtf8(kHelpTitle.pick(language)));
    browser_->setAccessibleName(QString::fromUtf8(kPageName.pick(language)));
}

}  // namespace coilab::ui

#include "help_window.h"

#include "language.h"
#include "text/texts.h"

#include <QFile>
#include <QEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace coilab::ui {

namespace {

constexpr LocalText kHelpTitle{Text::window_help_title};
constexpr LocalText kPageName{Text::window_help_page};
const char* const kBuiltIn = ":/res/";  // then the page's name

// The page's colours for a light ground, and what takes their place under a
// dark theme (the same as the page's own rules for a dark scheme in a browser).
struct ColourSwap {
    const char* light;
    const char* dark;
};
constexpr ColourSwap kDarkColours[] = {{"#000080", "#9cc4ff"}, {"#eef", "#2c3440"}, {"#8aa", "#567"}};
const char* const kDarkText = "<style>body{color:#e6e6e6} a{color:#8ab4f8}</style>";

}  // namespace

QString HelpPageName(Language language)
{
    const std::string_view page = InfoOf(language).helpPage;
    return QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size()));
}

QString HelpSection(Language language)
{
    const std::string_view code = InfoOf(language).code;
    return QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
}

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
        file.setFileName(QString::fromLatin1(kBuiltIn) + HelpPageName(language));
        origin_ = QStringLiteral("qrc") + file.fileName();
        file.open(QIODevice::ReadOnly);
    }
    page_ = QString::fromUtf8(file.readAll());
    Render();
    Relabel(language);
    show();
    raise();
    activateWindow();
    browser_->scrollToAnchor(HelpSection(language));
}

void CHelpWindow::Render()
{
    QString page = page_;
    // The toolkit's style sheets know no media features and would apply the
    // page's dark-theme rules under any theme: the theme decides here.
    static const QRegularExpression mediaRules(QStringLiteral("@media[^{]*\\{(?:[^{}]*\\{[^{}]*\\})*[^{}]*\\}"));
    page.remove(mediaRules);
    dark_ = palette().color(QPalette::Base).lightness() < 128;
    if (dark_) {
        for (const ColourSwap& swap : kDarkColours)
            page.replace(QString::fromLatin1(swap.light), QString::fromLatin1(swap.dark));
        page.replace(QStringLiteral("</head>"), QString::fromLatin1(kDarkText) + QStringLiteral("</head>"));
    }
    const int scrolled = browser_->verticalScrollBar()->value();
    browser_->setHtml(page);
    browser_->verticalScrollBar()->setValue(scrolled);
}

void CHelpWindow::changeEvent(QEvent* event)
{
    SideWindow::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) &&
        !page_.isEmpty() && (palette().color(QPalette::Base).lightness() < 128) != dark_)
        Render();
}

void CHelpWindow::Relabel(Language language)
{
    setWindowTitle(QString::fromUtf8(kHelpTitle.pick(language)));
    browser_->setAccessibleName(QString::fromUtf8(kPageName.pick(language)));
}

}  // namespace coilab::ui

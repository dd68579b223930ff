#pragma once
// The help page in a window of the program's own, for when no desktop program
// opens it: the page beside the program (or, when that is missing, the copy
// built into it), at the section of the program's language, readable under a
// light or a dark theme. Escape closes it.

#include "language.h"
#include "side_window.h"

#include <QString>

class QTextBrowser;

namespace coilab::ui {

class CHelpWindow : public SideWindow {
    Q_OBJECT
public:
    CHelpWindow();

    // Shows the page at the section of `language`, from `path`
    // when that file can be read, else from the program's own copy.
    void ShowPage(const QString& path, Language language);
    void Relabel(Language language);
    QTextBrowser* Browser() const { return browser_; }
    // Where the shown page came from: the file's path, or the built-in copy's address.
    QString Origin() const { return origin_; }

protected:
    // A theme changed while the page is open: its colours follow.
    void changeEvent(QEvent* event) override;

private:
    // The page's text with the colours of the theme now in force.
    void Render();

    QTextBrowser* browser_ = nullptr;
    QString origin_;
    QString page_;  // as read, before the theme's colours
    bool dark_ = false;
};

// The help page of a language (its file, as languages.txt names it) and its
// section there: the language's code.
QString HelpPageName(Language language);
QString HelpSection(Language language);

}  // namespace coilab::ui

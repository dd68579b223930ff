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

private:
    QTextBrowser* browser_ = nullptr;
    QString origin_;
};

// The section of the help page for a language: "it" or "en".
QString HelpSection(Language language);

}  // namespace coilab::ui

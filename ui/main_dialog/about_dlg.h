#pragma once
// The About box: product, version and year, the maker, two icons and the link
// to the author's page. The same texts in both languages.

#include "language.h"
#include "platform.h"

#include <QDialog>

namespace coilab::ui {

class CHyperLink;

// The author's web page, which the About box shows and opens.
inline constexpr const char* kAuthorPageAddress = "https://coilab.example.org/";

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // `language` names the pictures for screen readers; the texts are the same in both.
    CAboutDlg(Platform& platform, QWidget* owner, Language language = Language::Italian);
    CHyperLink* Link() const { return link_; }
    static QString ProductLine();

private:
    CHyperLink* link_ = nullptr;
};

}  // namespace coilab::ui

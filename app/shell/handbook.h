// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace ordano {

/// Where a page of the handbook is: in the language the windows are shown in where the
/// program ships it, else in English. @p page is a page's name without its ending ("index", "chords").
QUrl handbookPage(const QString& page);

/// The handbook in a window of its own: HTML pages shipped with the program, followed by
/// their links, with Back, Contents and Close. Keeps its place and size between runs.
class HandbookWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HandbookWindow(QWidget* parent = nullptr);

    /// Shows @p page ("melody"), the contents where it does not exist.
    void showPage(const QString& page);
    QUrl shownPage() const;
    /// Room for a page of some lines at the window's font.
    QSize sizeHint() const override;

    QTextBrowser* m_browser;
    QPushButton* m_backButton;
    QPushButton* m_contentsButton;
    QPushButton* m_closeButton;

protected:
    void hideEvent(QHideEvent* event) override;
};

} // namespace ordano

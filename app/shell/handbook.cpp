// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/handbook.h"

#include "common/mirror.h"
#include "common/mnemonics.h"
#include "common/windowplace.h"
#include "shell/translations.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ordano {

namespace {

// Finds handbook pages among the program's resources and shows them in a browser window. A page
// name goes through handbookPage, which picks the language and the fallback, to showPage, which
// loads the result; links inside a page are followed by the browser itself. The window's place is
// restored at the end of the constructor and kept again on hiding, both under the object name,
// which must therefore be set first.
QString resourceFor(const QString& language, const QString& page)
{
    return QStringLiteral(":/help/%1/%2.html").arg(language, page);
}

} // namespace

// Goes through the languages first and the names second, so a translated contents page wins over
// the English page asked for. With "de" shown and "chords" asked, it tries de/chords, de/index,
// en/chords, en/index. QFile wants the ":/" form of the path, the browser the "qrc:/" form.
QUrl handbookPage(const QString& page)
{
    // In the language the windows speak, else in English.
    QStringList languages;
    if (!shownLanguage().isEmpty())
        languages << shownLanguage();
    languages << QStringLiteral("en");
    for (const QString& language : languages)
        for (const QString& name : {page, QStringLiteral("index")})
            if (QFile::exists(resourceFor(language, name)))
                return QUrl(QStringLiteral("qrc") + resourceFor(language, name));
    // An invalid URL, which showPage() checks for.
    return {};
}

HandbookWindow::HandbookWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("handbook"));
    setWindowTitle(tr("Ordano Handbook"));
    // Closing deletes the window, so it must be created with new and not used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("pages"));
    m_browser->setOpenExternalLinks(true); // none are shipped; a reader's own would open
    m_backButton = new QPushButton(tr("Back"), this);
    m_backButton->setObjectName(QStringLiteral("back"));
    // There is no history yet; backwardAvailable, connected below, switches the button from then
    // on.
    m_backButton->setEnabled(false);
    m_contentsButton = new QPushButton(tr("Contents"), this);
    m_contentsButton->setObjectName(QStringLiteral("contents"));
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("close"));
    // Comes after the buttons have their translated texts, from which the letters are to be
    // chosen.
    assignMnemonics({{m_backButton}, {m_contentsButton}, {m_closeButton}});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_contentsButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_browser, 1);
    column->addLayout(buttons);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_backButton, &QPushButton::setEnabled);
    connect(m_backButton, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_contentsButton, &QPushButton::clicked, this,
            [this] { showPage(QStringLiteral("index")); });
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    onEscape(this, [this] { close(); });
    // The pages read as they are written; the window's own arrangement mirrors.
    m_browser->setLayoutDirection(Qt::LeftToRight);
    mirrorForRightToLeft(this, width());
    placeWindow(this, objectName());
}

// At a line spacing of 20 pixels this is 720 by 640.
QSize HandbookWindow::sizeHint() const
{
    const int line = fontMetrics().lineSpacing();
    return {line * 36, line * 32};
}

void HandbookWindow::showPage(const QString& page)
{
    const QUrl url = handbookPage(page);
    // With no page found, the one on show stays.
    if (url.isValid())
        m_browser->setSource(url);
}

QUrl HandbookWindow::shownPage() const
{
    return m_browser->source();
}

void HandbookWindow::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, as when minimising; only a hide from within
    // the program, closing included, keeps the place.
    if (!event->spontaneous())
        keepWindowPlace(this, objectName());
    QWidget::hideEvent(event);
}

} // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/splash.h"

#include "common/mirror.h"

#include "common/version.h"

#include "common/fonts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSvgWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ordano {

SplashFrame::SplashFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::Box);
}

void SplashFrame::mousePressEvent(QMouseEvent* event)
{
    // Labels and the picture pass their clicks on to the frame: tell them apart.
    m_pressedOnFrame = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
    // Accepted even when it doesn't count, so the press isn't passed on to the splash behind the
    // frame.
    event->accept();
}

void SplashFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // Both ends of the click must be on bare frame. A release after dragging outside still arrives
    // here, and childAt() finds no child there either, so rect() is what rejects it.
    const bool click = m_pressedOnFrame && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint()) &&
                       !childAt(event->position().toPoint());
    m_pressedOnFrame = false;
    event->accept();
    if (click)
        emit clicked();
}

namespace {

QLabel* splashLabel(QWidget* parent, const char* name, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    return label;
}

} // namespace

Splash::Splash() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    setAccessibleName(QStringLiteral("Ordano %1").arg(shownVersion()));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    m_frame = new SplashFrame(this);

    m_picture = new QSvgWidget(QStringLiteral(":/pictures/splash.svg"), m_frame);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAccessibleName(tr("Ordano"));
    // The picture's own proportions, about ten lines of text high.
    m_picture->setFixedSize(QSize(1905, 1935) * (fontMetrics().lineSpacing() * 10) / 1935);

    const QString tempus = QStringLiteral("Tempus Sans ITC");
    m_productName =
        splashLabel(m_frame, "Label1", QStringLiteral("Ordano"), designFont(tempus, 36, true));
    m_version = splashLabel(m_frame, "Label5", shownVersion(), designFont(tempus, 24, true));
    m_company =
        splashLabel(m_frame, "Label2", QStringLiteral("Tonveld"), designFont(tempus, 15.75));
    m_authors =
        splashLabel(m_frame, "Label3", tr("by the Ordano developers"), designFont(tempus, 12));
    m_contact = splashLabel(m_frame, "Label6", QStringLiteral("ordano@tonveld.example"),
                            designFont(QStringLiteral("Times New Roman"), 12));
    m_hint = splashLabel(m_frame, "Label4", tr("Hit a button !"), designFont(tempus, 9.75, true));
    QPalette blue = m_hint->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_hint->setPalette(blue);

    // The picture on the left; the name with its version, the makers and the hint beside it.
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_frame);
    auto* grid = new QGridLayout(m_frame);
    grid->addWidget(m_picture, 0, 0, 5, 1, Qt::AlignVCenter);
    grid->addWidget(m_productName, 0, 1);
    grid->addWidget(m_version, 0, 2, Qt::AlignBottom);
    grid->addWidget(m_company, 1, 1, 1, 2);
    grid->addWidget(m_authors, 2, 1, 1, 2);
    grid->addWidget(m_contact, 3, 1, 1, 2);
    grid->addWidget(m_hint, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);
    // A splash has the size of what it shows.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_frame, &SplashFrame::clicked, this, &Splash::dismissed);
    mirrorForRightToLeft(this, width());
}

void Splash::keyPressEvent(QKeyEvent* event)
{
    // Any key that gives a character (Escape, Enter and Backspace give one too);
    // Shift, Control and the arrows alone give none.
    if (!event->text().isEmpty()) {
        event->accept();
        emit dismissed();
        // The base class would ignore the event again, undoing the accept().
        return;
    }
    QWidget::keyPressEvent(event);
}

void Splash::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_painted) {
        // Set at the first paint, so later repaints queue nothing. With this as the timer's
        // context, the signal is dropped if the splash is deleted first.
        m_painted = true;
        // After the drawing has reached the screen, not inside it.
        QTimer::singleShot(0, this, &Splash::painted);
    }
}

} // namespace ordano

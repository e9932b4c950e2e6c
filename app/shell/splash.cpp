/*
 * Builds the borderless start-up window and turns a character key or a left click on the bare
 * frame into dismissed(). The frame judges the clicks and its clicked() is connected straight to
 * dismissed(), while keys are handled by the window itself. Neither path closes the window: the
 * receiver of the signal has to do that. The first paint also queues painted(), which comes once
 * per window.
 */
#include "shell/splash.h"

#include "common/mirror.h"

#include "common/version.h"

#include "common/fonts.h"
#include "common/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSvgWidget>
#include <QTimer>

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

QLabel* splashLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                    const QRect& twips)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setGeometry(twipsRect(twips));
    return label;
}

} // namespace

Splash::Splash() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    setAccessibleName(QStringLiteral("Ordano %1").arg(shownVersion()));
    // Closing deletes the window, so it must be made with new, and a pointer kept to it has to be
    // a QPointer, as the shell's is.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    const int margin = 120;
    // The margin counts on both sides: 5760 + 2 * 120 = 6000 twips wide and 3450 + 240 = 3690
    // high, with the frame starting at 120, 120.
    setFixedSize(twipsSize(5760 + 2 * margin, 3450 + 2 * margin));

    m_frame = new SplashFrame(this);
    m_frame->setGeometry(twipsRect(margin, margin, 5760, 3450));

    m_picture = new QSvgWidget(QStringLiteral(":/pictures/splash.svg"), m_frame);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAccessibleName(tr("Ordano"));
    m_picture->setGeometry(twipsRect(120, 480, 1905, 1935));

    const QString tempus = QStringLiteral("Tempus Sans ITC");
    m_productName = splashLabel(m_frame, "Label1", QStringLiteral("Ordano"),
                                designFont(tempus, 36, true), {2160, 240, 2775, 855});
    m_version = splashLabel(m_frame, "Label5", shownVersion(), designFont(tempus, 24, true),
                            {4920, 480, 735, 615});
    m_company = splashLabel(m_frame, "Label2", QStringLiteral("Tonveld"), designFont(tempus, 15.75),
                            {2160, 1200, 3375, 435});
    m_authors = splashLabel(m_frame, "Label3", tr("by the Ordano developers"),
                            designFont(tempus, 12), {2160, 1800, 3495, 375});
    m_contact =
        splashLabel(m_frame, "Label6", QStringLiteral("ordano@tonveld.example"),
                    designFont(QStringLiteral("Times New Roman"), 12), {2160, 2280, 3495, 375});
    m_hint = splashLabel(m_frame, "Label4", tr("Hit a button !"), designFont(tempus, 9.75, true),
                         {2160, 2880, 2415, 315});
    QPalette blue = m_hint->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_hint->setPalette(blue);

    connect(m_frame, &SplashFrame::clicked, this, &Splash::dismissed);
    // width() is already the final width here, because setFixedSize() ran above.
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

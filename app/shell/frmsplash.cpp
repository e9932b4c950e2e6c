/*
 * Shows a frameless splash window and turns a click on its bare frame, or a key that yields text,
 * into one signal, dismissed. SplashFrame recognises the click from a press and a release and
 * emits clicked, which frmSplash forwards; keys reach frmSplash directly. The window doesn't close
 * itself: what follows is up to whoever is connected to dismissed.
 */
#include "shell/frmsplash.h"

#include "shell/fonts.h"
#include "shell/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSvgWidget>

namespace ordano {

SplashFrame::SplashFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::Box);
}

// Starts a possible click. childAt finds the child under the pointer, so a press over a label or
// the picture leaves the flag false.
void SplashFrame::mousePressEvent(QMouseEvent* event)
{
    // Labels and the picture pass their clicks on to the frame: tell them apart.
    m_pressedOnFrame = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
    // Accepting keeps the press from travelling on to the parent window.
    event->accept();
}

void SplashFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // The frame holds the mouse from press to release, so the release can arrive from outside it;
    // dragging off the frame or onto a child cancels the click.
    const bool click = m_pressedOnFrame && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint()) &&
                       !childAt(event->position().toPoint());
    // Cleared before the signal goes out, so no member is touched after a slot that may close the
    // window.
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

frmSplash::frmSplash() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    // The window deletes itself on closing, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // Lets the window take the keyboard focus, which keyPressEvent depends on.
    setFocusPolicy(Qt::StrongFocus);
    const int margin = 120;
    setFixedSize(twipsSize(5760 + 2 * margin, 3450 + 2 * margin));

    Frame1 = new SplashFrame(this);
    Frame1->setGeometry(twipsRect(margin, margin, 5760, 3450));

    Image1 = new QSvgWidget(QStringLiteral(":/pictures/splash.svg"), Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("Ordano"));
    Image1->setGeometry(twipsRect(120, 480, 1905, 1935));

    const QString tempus = QStringLiteral("Tempus Sans ITC");
    Label1 = splashLabel(Frame1, "Label1", QStringLiteral("Ordano"), designFont(tempus, 36, true),
                         {2160, 240, 2775, 855});
    Label5 = splashLabel(Frame1, "Label5", QStringLiteral("1.0"), designFont(tempus, 24, true),
                         {4920, 480, 735, 615});
    Label2 = splashLabel(Frame1, "Label2", QStringLiteral("Tonveld"), designFont(tempus, 15.75),
                         {2160, 1200, 3375, 435});
    Label3 = splashLabel(Frame1, "Label3", tr("by the Ordano developers"), designFont(tempus, 12),
                         {2160, 1800, 3495, 375});
    Label6 =
        splashLabel(Frame1, "Label6", QStringLiteral("ordano@tonveld.example"),
                    designFont(QStringLiteral("Times New Roman"), 12), {2160, 2280, 3495, 375});
    Label4 = splashLabel(Frame1, "Label4", QStringLiteral("Hit a button !"),
                         designFont(tempus, 9.75, true), {2160, 2880, 2415, 315});
    // A widget's palette is changed through a copy that is set back; only the text colour differs.
    QPalette blue = Label4->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label4->setPalette(blue);

    // Joins signal to signal, so a click and a key look the same to the receiver.
    connect(Frame1, &SplashFrame::clicked, this, &frmSplash::dismissed);
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Any key that gives a character (Escape, Enter and Backspace give one too);
    // Shift, Control and the arrows alone give none.
    if (!event->text().isEmpty()) {
        event->accept();
        emit dismissed();
        return;
    }
    // The base class ignores keys it has no use for, which leaves them to other handlers.
    QWidget::keyPressEvent(event);
}

} // namespace ordano

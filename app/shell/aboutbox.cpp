/*
 * Builds a small fixed-size dialog showing a picture, the program name with its version, credits
 * and a contact line inside one boxed frame. The constructor does all the work: it sizes the
 * window, adds the frame, then fills it, with a local helper that makes, names and places each
 * label. Positions are written in twips and converted just before they reach Qt; those of the
 * picture and labels count from the frame's corner, not the dialog's.
 */
#include "shell/aboutbox.h"

#include "common/mirror.h"

#include "common/version.h"

#include "common/fonts.h"
#include "common/twips.h"

#include <QFrame>
#include <QLabel>
#include <QSvgWidget>

namespace ordano {

namespace {

QLabel* aboutLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twipsRect(twips));
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("formabout"));
    setWindowTitle(tr("About!"));
    // Closing deletes the object, so it has to be created with new and not touched once it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    const int margin = 120;
    // The margin counts on both sides: 5520 + 240 = 5760 twips wide and 3090 + 240 = 3330 high.
    setFixedSize(twipsSize(5520 + 2 * margin, 3090 + 2 * margin));

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setGeometry(twipsRect(margin, margin, 5520, 3090));

    m_picture = new QSvgWidget(QStringLiteral(":/pictures/splash.svg"), m_frame);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAccessibleName(tr("Ordano"));
    m_picture->setGeometry(twipsRect(120, 240, 1425, 1575));

    const QString tempus = QStringLiteral("Tempus Sans ITC");
    m_title = aboutLabel(m_frame, "Label1", QStringLiteral("Ordano %1").arg(shownVersion()),
                         {1800, 240, 3495, 495});
    m_title->setFont(designFont(tempus, 15.75, true));
    m_company = aboutLabel(m_frame, "Label2", QStringLiteral("Tonveld"), {1800, 840, 3495, 435});
    m_company->setFont(designFont(tempus, 14.25));
    m_authors =
        aboutLabel(m_frame, "Label3", tr("by the Ordano developers"), {1800, 1380, 3495, 375});
    m_authors->setFont(designFont(tempus, 12));
    m_contact = aboutLabel(m_frame, "Label6", QStringLiteral("ordano@tonveld.example"),
                           {1800, 1860, 3495, 375});
    m_contact->setFont(designFont(QStringLiteral("Times New Roman"), 12));
    m_thanksCaption = aboutLabel(m_frame, "Label7", tr("Thanks to: "), {120, 2520, 975, 255});
    m_thanks = aboutLabel(m_frame, "Label5", QStringLiteral("QORT MIDI Synthesiser Control"),
                          {1140, 2520, 3615, 255});
    // Comes last, when the width is fixed and every child has its geometry.
    mirrorForRightToLeft(this, width());
}

} // namespace ordano

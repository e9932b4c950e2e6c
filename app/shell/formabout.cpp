/*
 * Lays out a fixed-size about dialog in its constructor: a boxed frame, a picture at its left,
 * four lines of text beside the picture and a line of thanks below. A local helper creates each
 * label and sets its object name and place, and the constructor then gives some of them their own
 * font. The frame is the parent of the picture and the labels, so their coordinates start at its
 * corner.
 */
#include "shell/formabout.h"

#include "shell/fonts.h"
#include "shell/twips.h"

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

formabout::formabout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("formabout"));
    setWindowTitle(QStringLiteral("About!"));
    // The dialog frees itself when closed; it must live on the heap and have no other owner.
    setAttribute(Qt::WA_DeleteOnClose);
    const int margin = 120;
    setFixedSize(twipsSize(5520 + 2 * margin, 3090 + 2 * margin));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(twipsRect(margin, margin, 5520, 3090));

    Image1 = new QSvgWidget(QStringLiteral(":/pictures/splash.svg"), Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("Ordano"));
    // Ends at 120 + 1425 = 1545 twips, which leaves 255 before the texts that start at 1800.
    Image1->setGeometry(twipsRect(120, 240, 1425, 1575));

    const QString tempus = QStringLiteral("Tempus Sans ITC");
    Label1 = aboutLabel(Frame1, "Label1", QStringLiteral("Ordano 1.0"), {1800, 240, 3495, 495});
    Label1->setFont(designFont(tempus, 15.75, true));
    Label2 = aboutLabel(Frame1, "Label2", QStringLiteral("Tonveld"), {1800, 840, 3495, 435});
    Label2->setFont(designFont(tempus, 14.25));
    Label3 = aboutLabel(Frame1, "Label3", tr("by the Ordano developers"), {1800, 1380, 3495, 375});
    Label3->setFont(designFont(tempus, 12));
    Label6 = aboutLabel(Frame1, "Label6", QStringLiteral("ordano@tonveld.example"),
                        {1800, 1860, 3495, 375});
    Label6->setFont(designFont(QStringLiteral("Times New Roman"), 12));
    // Shares a line with Label5: it ends at 120 + 975 = 1095, and Label5 starts at 1140.
    Label7 = aboutLabel(Frame1, "Label7", QStringLiteral("Thanks to: "), {120, 2520, 975, 255});
    Label5 = aboutLabel(Frame1, "Label5", QStringLiteral("QORT MIDI Synthesiser Control"),
                        {1140, 2520, 3615, 255});
}

} // namespace ordano

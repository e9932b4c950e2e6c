// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/aboutbox.h"

#include "common/mirror.h"

#include "common/version.h"

#include "common/fonts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace ordano {

namespace {

// Builds a dialog of fixed content: a picture, names and version, thanks and licence in one framed
// grid. The constructor does all the work: it makes the widgets, sets their fonts, lays them out
// and mirrors the finished arrangement last. aboutLabel gives the labels their object names, by
// which they can be found or styled, and makes them children of the frame, so that Qt deletes them
// with the box.
QLabel* aboutLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("formabout"));
    setWindowTitle(tr("About!"));
    // Closing deletes the box, so it must be created with new, and a plain pointer to it dangles
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameShape(QFrame::Box);

    m_picture = new QSvgWidget(QStringLiteral(":/pictures/splash.svg"), m_frame);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAccessibleName(tr("Ordano"));
    // The picture's own proportions, about seven lines of text high.
    m_picture->setFixedSize(QSize(1425, 1575) * (fontMetrics().lineSpacing() * 7) / 1575);

    const QString tempus = QStringLiteral("Tempus Sans ITC");
    m_title = aboutLabel(m_frame, "Label1", QStringLiteral("Ordano %1").arg(shownVersion()));
    m_title->setFont(designFont(tempus, 15.75, true));
    m_company = aboutLabel(m_frame, "Label2", QStringLiteral("Tonveld"));
    m_company->setFont(designFont(tempus, 14.25));
    m_authors = aboutLabel(m_frame, "Label3", tr("by the Ordano developers"));
    m_authors->setFont(designFont(tempus, 12));
    m_contact = aboutLabel(m_frame, "Label6", QStringLiteral("ordano@tonveld.example"));
    m_contact->setFont(designFont(QStringLiteral("Times New Roman"), 12));
    m_thanksCaption = aboutLabel(m_frame, "Label7", tr("Thanks to: "));
    m_thanks = aboutLabel(m_frame, "Label5", QStringLiteral("QORT MIDI Synthesiser Control"));

    // The picture on the left, the names beside it, the thanks across the foot.
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_frame);
    auto* grid = new QGridLayout(m_frame);
    // Spans rows 0 to 3, so that the four labels stack beside the picture instead of the first row
    // growing to its full height.
    grid->addWidget(m_picture, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(m_company, 1, 1);
    grid->addWidget(m_authors, 2, 1);
    grid->addWidget(m_contact, 3, 1);
    // Made without a parent: addLayout() below hands it to the grid, which then owns it.
    auto* thanks = new QHBoxLayout;
    thanks->addWidget(m_thanksCaption);
    thanks->addWidget(m_thanks, 1);
    grid->addLayout(thanks, 4, 0, 1, 2);
    m_licence = aboutLabel(m_frame, "licence",
                           tr("Free software: you may copy, change and pass it on under the "
                              "GNU General Public License, version 3 or later."));
    // Must be on before the height is asked for below: unwrapped, the text would measure as a
    // single line.
    m_licence->setWordWrap(true);
    // Some forty letters wide, and as high as its lines need at that width, so that the
    // box grows to hold it whole at any font.
    m_licence->setMinimumWidth(m_licence->fontMetrics().averageCharWidth() * 40);
    // With an average letter 8 pixels wide the minimum width is 320, and this is the height of the
    // text wrapped at 320.
    m_licence->setMinimumHeight(m_licence->heightForWidth(m_licence->minimumWidth()));
    grid->addWidget(m_licence, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Stays last, when the children and layouts are all in place.
    mirrorForRightToLeft(this, width());
}

} // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QSvgWidget;

namespace ordano {

/// The about box: no buttons, closed with the title-bar close box.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);

    QFrame* m_frame;
    QSvgWidget* m_picture;
    QLabel* m_title;
    QLabel* m_company;
    QLabel* m_authors;
    QLabel* m_thanks;
    QLabel* m_licence; // the licence it is given under
    QLabel* m_contact;
    QLabel* m_thanksCaption;
};

} // namespace ordano

#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QSvgWidget;

namespace ordano {

/// The about box: no buttons, closed with the title-bar close box.
class formabout : public QDialog {
    Q_OBJECT
public:
    explicit formabout(QWidget* parent);

    QFrame* Frame1;
    QSvgWidget* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
};

} // namespace ordano

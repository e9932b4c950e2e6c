// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QWidget>

class QLabel;
class QSvgWidget;

namespace ordano {

/// The frame of the splash: only a click on the frame itself (not on its texts or its
/// picture) counts.
class SplashFrame : public QFrame {
    Q_OBJECT
public:
    explicit SplashFrame(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressedOnFrame = false;
};

/// The start-up window: waits for a character key or a click on its frame.
class Splash : public QWidget {
    Q_OBJECT
public:
    Splash();

    SplashFrame* m_frame;
    QSvgWidget* m_picture;
    QLabel* m_productName;
    QLabel* m_company;
    QLabel* m_authors;
    QLabel* m_hint;
    QLabel* m_version;
    QLabel* m_contact;

signals:
    /// The user asked to go on: the shell closes the splash and shows the melody window.
    void dismissed();
    /// Drawn for the first time: what follows no longer delays what the user sees.
    void painted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    /// Nothing of it shows the focus: taking it (just after its first paint) would otherwise
    /// paint it all again while the key that dismisses it may be waiting.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    bool m_painted = false;
};

} // namespace ordano

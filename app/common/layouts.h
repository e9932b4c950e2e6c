// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>
#include <QScrollArea>

#include <initializer_list>
#include <utility>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace ordano {

/// Lays its widgets out in one row of equal cells, as wide as the widest one needs and
/// stretched to fill the row; where the row is too narrow for all of them, they go on in
/// a second line (and more), cells still aligned. Right to left, the row runs from the right.
/// Its least height is that of the lines it last needed: it does not ask its window for a
/// height for each width, which would make a scroll area around it (the window's, on a
/// small screen) give every list its whole height rather than let the lists scroll.
class FlowRow final : public QLayout {
public:
    explicit FlowRow(QWidget* parent = nullptr);
    ~FlowRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    QSize cell() const;
    int spacingBetween() const;
    /// How many cells stand in one line of @p width.
    int perLine(int width) const;
    void arrange(const QRect& rect) const;
    int linesFor(int width) const;

    QList<QLayoutItem*> m_items;
    int m_lines = 1; // as many as the width last given needed
};

/// A list of check boxes (or anything long) that scrolls where the window is too short for
/// it: it asks for all the room its content needs, and takes as little as a few lines.
class ListScroll final : public QScrollArea {
    Q_OBJECT
public:
    /// @p lines: the fewest lines of text it shows.
    ListScroll(QWidget* content, QWidget* parent, int lines = 4);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// The least height it takes (below that, it scrolls); the default is a few lines.
    void setLeastHeight(int height);

private:
    int m_leastHeight;
};

/// An option button named @p objectName, added at the end of @p frame's layout.
QRadioButton* addOption(QGroupBox* frame, const char* objectName, const QString& caption);

/// A row of @p caption and the control it names, the control taking the room left.
QBoxLayout* captionedRow(QLabel* caption, QWidget* field);

/// A combo box named @p boxName holding @p items, and its caption @p text named
/// @p captionName (returned in @p caption), which names the box for screen readers too.
QComboBox* captionedCombo(QWidget* parent, QLabel*& caption, const QString& text,
                          const char* captionName, const char* boxName,
                          const QStringList& items = {});

/// Rows of captions and the controls they name, the controls taking the room left.
QGridLayout* captionedRows(std::initializer_list<std::pair<QLabel*, QWidget*>> rows);

/// Sets the Tab order of the focusable controls below @p root as its layouts place them:
/// the order of each box layout, a grid row by row, a frame's controls before the next
/// frame's. Right to left the layouts mirror, and the order reads from the right with them.
void setLayoutTabOrder(QWidget* root);

} // namespace ordano

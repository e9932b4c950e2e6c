// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/layouts.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <tuple>

namespace ordano {

FlowRow::FlowRow(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

// QLayout leaves the items to its subclass, so they are deleted here. Deleting an item does not
// delete the widget it stands for; that belongs to its parent.
FlowRow::~FlowRow()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowRow::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* FlowRow::takeAt(int index)
{
    // Null past the end is part of the QLayout contract: loops that take items until none is left,
    // such as the destructor's, end on it. The caller owns what it is given.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    invalidate();
    return m_items.takeAt(index);
}

// One distance for both directions, between cells and between lines: the spacing set on the layout
// or, when that is negative, the style's horizontal one.
int FlowRow::spacingBetween() const
{
    if (spacing() >= 0)
        return spacing();
    const QWidget* parent = parentWidget();
    return (parent ? parent->style() : QApplication::style())
        ->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, parent);
}

// The size shared by all cells: the greatest width and the greatest height, which may come from
// different items. Items of hidden widgets are empty and do not count, so hiding the widest one
// can narrow every cell.
QSize FlowRow::cell() const
{
    QSize size(0, 0);
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint().expandedTo(item->minimumSize()));
    return size;
}

int FlowRow::perLine(int width) const
{
    const int cellWidth = cell().width();
    const int between = spacingBetween();
    if (cellWidth <= 0)
        return 1;
    // n cells need n widths and n - 1 gaps, so one gap is added to the width before dividing. With
    // cells of 80, a gap of 6 and a width of 340: 346 / 86 gives 4, and 4 * 80 + 3 * 6 = 338 fits.
    // Never less than 1, since callers divide by it.
    return std::max(1, (width + between) / (cellWidth + between));
}

void FlowRow::arrange(const QRect& rect) const
{
    const QRect inside = rect.marginsRemoved(contentsMargins());
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            shown.append(item);
    if (shown.isEmpty())
        return;
    const int between = spacingBetween();
    // No more columns than there are cells, so a few cells stretch over the whole row. Three of
    // them in 340 with a gap of 6 get (340 - 12) / 3 = 109 each.
    const int each = std::min(perLine(inside.width()), static_cast<int>(shown.size()));
    const int height = cell().height();
    // The cells share the row's width; every line has the same cells.
    const int width = std::max(1, (inside.width() - (each - 1) * between) / each);
    const QWidget* parent = parentWidget();
    const Qt::LayoutDirection direction =
        parent ? parent->layoutDirection() : QApplication::layoutDirection();
    for (int i = 0; i < shown.size(); ++i) {
        const QRect logical(inside.left() + (i % each) * (width + between),
                            inside.top() + (i / each) * (height + between), width, height);
        shown[i]->setGeometry(QStyle::visualRect(direction, inside, logical));
    }
}

int FlowRow::linesFor(int width) const
{
    int shown = 0;
    for (const QLayoutItem* item : m_items)
        shown += item->isEmpty() ? 0 : 1;
    const QMargins m = contentsMargins();
    const int each = perLine(width - m.left() - m.right());
    // Rounded up: 10 cells at 4 to a line make (10 + 3) / 4 = 3 lines. An empty row still counts
    // as one line.
    return std::max(1, (shown + each - 1) / each);
}

QSize FlowRow::minimumSize() const
{
    const QMargins m = contentsMargins();
    const QSize c = cell();
    // One cell wide, so the window may be narrowed to a single column, but as high as the lines
    // counted at the last setGeometry().
    return QSize(c.width(), m_lines * c.height() + (m_lines - 1) * spacingBetween()) +
           QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowRow::sizeHint() const
{
    // All in one line.
    int shown = 0;
    for (const QLayoutItem* item : m_items)
        shown += item->isEmpty() ? 0 : 1;
    const QMargins m = contentsMargins();
    const QSize c = cell();
    return QSize(shown * c.width() + std::max(0, shown - 1) * spacingBetween() + m.left() +
                     m.right(),
                 c.height() + m.top() + m.bottom());
}

void FlowRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect);
    const int lines = linesFor(rect.width());
    // Only a changed count asks for a new layout pass; asking each time would start another pass
    // after every one. The count is stored first, so minimumSize() already answers with it when
    // the parent asks.
    if (lines != m_lines) {
        m_lines = lines;
        // The window makes room for the lines once this layout pass is over.
        QMetaObject::invokeMethod(
            this,
            [this] {
                invalidate();
                if (QWidget* parent = parentWidget())
                    parent->updateGeometry();
            },
            Qt::QueuedConnection);
    }
}

// Each line counts as twice the font's line spacing: 4 lines at a spacing of 16 give a least
// height of 128. The area takes ownership of the content.
ListScroll::ListScroll(QWidget* content, QWidget* parent, int lines)
    : QScrollArea(parent), m_leastHeight(lines * content->fontMetrics().lineSpacing() * 2)
{
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus, and the area scrolls to the one that has it.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Its background is the frame's it stands in.
    viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which switches the content's background filling on.
    content->setAutoFillBackground(false);
}

void ListScroll::setLeastHeight(int height)
{
    m_leastHeight = height;
    updateGeometry();
}

QSize ListScroll::sizeHint() const
{
    // All of the content, where the screen has the room: QScrollArea's own hint stops at
    // 24 lines.
    const int frame = 2 * frameWidth();
    const QSize content =
        widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : QSize(0, 0);
    return content + QSize(frame, frame);
}

QSize ListScroll::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    const QSize content = widget() ? widget()->minimumSizeHint() : QSize(0, 0);
    // As wide as the content, with room for the scroll bar it then shows.
    const int bar = verticalScrollBar()->sizeHint().width();
    // Content lower than the least height asks only for its own: with no frame, 60 high content
    // needs 60, and 400 high content needs m_leastHeight.
    return QSize(content.width() + bar + frame,
                 std::min(sizeHint().height(), m_leastHeight + frame));
}

// The frame must already have its layout. The frame owns the button.
QRadioButton* addOption(QGroupBox* frame, const char* objectName, const QString& caption)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString::fromLatin1(objectName));
    frame->layout()->addWidget(option);
    return option;
}

// The row has no parent yet, so the caller must put it into a layout. The buddy lets the caption's
// shortcut move the focus to the field.
QBoxLayout* captionedRow(QLabel* caption, QWidget* field)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(field, 1);
    caption->setBuddy(field);
    return row;
}

// Both widgets belong to the parent but are not placed; the caller lays them out, for instance
// with captionedRows(), which sets no buddies itself.
QComboBox* captionedCombo(QWidget* parent, QLabel*& caption, const QString& text,
                          const char* captionName, const char* boxName, const QStringList& items)
{
    caption = new QLabel(text, parent);
    caption->setObjectName(QString::fromLatin1(captionName));
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(boxName));
    box->addItems(items);
    box->setAccessibleName(text);
    caption->setBuddy(box);
    return box;
}

QGridLayout* captionedRows(std::initializer_list<std::pair<QLabel*, QWidget*>> rows)
{
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [caption, field] : rows) {
        grid->addWidget(caption, row, 0);
        // The row advances here, after the caption has taken its column in the same row.
        grid->addWidget(field, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    return grid;
}

namespace {

bool takesFocus(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->isWindow();
}

void collectLayout(QLayout* layout, QList<QWidget*>& order);

void collectWidget(QWidget* w, QList<QWidget*>& order)
{
    // A widget already listed keeps its first place. Windows have a Tab chain of their own.
    if (w->isWindow() || order.contains(w))
        return;
    // Asked before the focus test, so that the content's controls become the stops and the area
    // itself does not.
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
        if (area->widget())
            collectWidget(area->widget(), order);
        return;
    }
    // A control that holds its own parts (a combo box's line edit) is one stop.
    if (takesFocus(w)) {
        order.append(w);
        return;
    }
    if (w->layout()) {
        collectLayout(w->layout(), order);
        return;
    }
    // Placed by the widget itself (the piano's keys): in the order they were made.
    for (QObject* o : w->children())
        if (auto* child = qobject_cast<QWidget*>(o))
            collectWidget(child, order);
}

void collectLayout(QLayout* layout, QList<QWidget*>& order)
{
    QList<int> indexes;
    for (int i = 0; i < layout->count(); ++i)
        indexes.append(i);
    // A grid reads row by row, whatever order its items were added in.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        auto place = [grid](int i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            return std::tuple(row, column);
        };
        std::stable_sort(indexes.begin(), indexes.end(),
                         [&place](int a, int b) { return place(a) < place(b); });
    }
    for (int i : indexes) {
        // Spacers have neither a widget nor a layout and are passed over.
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget())
            collectWidget(w, order);
        else if (QLayout* inner = item->layout())
            collectLayout(inner, order);
    }
}

} // namespace

// Call it once the layouts are filled, since it lists only what they hold at that moment. Hidden
// and disabled controls are listed too, so they have their place when they are shown later.
void setLayoutTabOrder(QWidget* root)
{
    QList<QWidget*> order;
    if (root->layout())
        collectLayout(root->layout(), order);
    // Links neighbours in pairs: for a, b, c first a to b, then b to c. Each link builds on the
    // one before, so the pairs must go from front to back.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace ordano

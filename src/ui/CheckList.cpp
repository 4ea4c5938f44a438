#include "ui/CheckList.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

CheckList::CheckList(QWidget *parent) : QListWidget(parent)
{
    setSortingEnabled(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CheckList::setLines(const QStringList &lines)
{
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    clear();
    addItems(lines);
    setUpdatesEnabled(updates);
}

void CheckList::addLine(const QString &line) { addItem(line); }

QString CheckList::line(int index) const
{
    const QListWidgetItem *i = item(index);
    return i ? i->text() : QString();
}

bool CheckList::isTicked(int index) const
{
    const QListWidgetItem *i = item(index);
    return i && i->checkState() == Qt::Checked;
}

void CheckList::setTicked(int index, bool ticked)
{
    if (QListWidgetItem *i = item(index))
        i->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void CheckList::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QListWidget::rowsInserted(parent, start, end);
    // Every line shows a check box, which only this class ticks: the view's own toggling of a
    // user-checkable item would tick it a second time.
    for (int row = start; row <= end; ++row) {
        QListWidgetItem *i = item(row);
        if (!i)
            continue;
        if (i->flags() & Qt::ItemIsUserCheckable)
            i->setFlags(i->flags() & ~Qt::ItemIsUserCheckable);
        if (!i->data(Qt::CheckStateRole).isValid())
            i->setCheckState(Qt::Unchecked);
    }
}

void CheckList::toggleByUser(int index)
{
    if (!item(index))
        return;
    setCurrentRow(index);
    setTicked(index, !isTicked(index));
    emit click();
}

void CheckList::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    m_pressedRow = event->button() == Qt::LeftButton && at.isValid() ? at.row() : -1;
}

void CheckList::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    const int pressed = m_pressedRow;
    m_pressedRow = -1;
    if (event->button() == Qt::LeftButton && at.isValid() && at.row() == pressed && isEnabled())
        toggleByUser(pressed);
}

void CheckList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && currentRow() >= 0) {
        toggleByUser(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace ui

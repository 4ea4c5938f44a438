/*
 * Builds the shared frame of the pick lists. The constructor makes a frameless modal dialog, and a
 * subclass adds its list and message frame. Enter (through the event filter) or a double-click
 * then calls the subclass's pick().
 */
#include "shell/PickListDialog.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace shell {

PickListDialog::PickListDialog(AppState &app, const QString &name, const QString &styleSheet, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_app(app)
{
    setObjectName(name);
    setModal(true);
    setStyleSheet(styleSheet);
}

QTableWidget *PickListDialog::addList(const QString &name)
{
    // Each call makes a new list and m_list keeps only the latest, so eventFilter answers Enter
    // for that one only.
    m_list = new QTableWidget(this);
    m_list->setObjectName(name);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(24);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // The dialog sees the list's keys first, so Enter reaches pick() instead of the list.
    m_list->installEventFilter(this);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { pick(); });
    return m_list;
}

QGroupBox *PickListDialog::addMessage(const QString &text, const QString &frameStyle)
{
    auto *frame = new QGroupBox(QStringLiteral("Important Message"), this);
    frame->setObjectName(QStringLiteral("fraMessage"));
    frame->setStyleSheet(frameStyle);
    auto *note = new QLabel(text, frame);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #800000; font-weight: normal;"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(note);
    return frame;
}

void PickListDialog::showEvent(QShowEvent *event)
{
    // The dialog is centred on every show, not just the first; with no screen, the position is
    // left as it is.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool PickListDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pick();
            // Returning true consumes the key, so the list and the dialog never handle that Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shell

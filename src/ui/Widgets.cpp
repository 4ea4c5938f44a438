/*
 * Builds the captions, read-only boxes and buttons the windows share, each made as a child of the
 * given parent and placed from twips through place(), and holds the wait pointer for a scope.
 */
#include "ui/Widgets.h"

#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

QFont arial(double points, bool bold) { return font(QStringLiteral("Arial"), points, bold); }

void setBold(QWidget *widget, bool bold)
{
    QFont f = widget->font();
    f.setBold(bold);
    widget->setFont(f);
}

QLabel *caption(const QString &text, QWidget *parent, CaptionLook look)
{
    auto *l = new QLabel(text, parent);
    if (look == CaptionLook::Bold)
        setBold(l);
    else if (look == CaptionLook::Red)
        l->setStyleSheet(QStringLiteral("color: #ff0000;"));
    return l;
}

QLabel *caption(const QString &text, QWidget *parent, int left, int top, int width, int height)
{
    auto *l = new QLabel(text, parent);
    place(l, left, top, width, height);
    return l;
}

QLineEdit *lockedBox(const QString &name, QWidget *parent, int left, int top, int width, int height)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    place(b, left, top, width, height);
    return b;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent, int left, int top, int width,
                    int height)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // A button taking the focus does not become the dialog's default, so Enter keeps going to the
    // dialog's own default.
    b->setAutoDefault(false);
    place(b, left, top, width, height);
    return b;
}

// Qt stacks override cursors, so each WaitCursor removes only the one it set, and nested ones
// unwind in order.
WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

} // namespace ui

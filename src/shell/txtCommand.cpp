/*
 * Builds the tile from a styled QFrame with a centred QLabel over it, and both are stretched to
 * the widget's rect on each resize. The caption is the label's text. m_buttonName is copied into
 * it at construction, by setButtonName and on each show, so a name read by ReadProperties appears
 * at the next show.
 */
#include "shell/txtCommand.h"

#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>

namespace shell {

txtCommand::txtCommand(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("txtCommand"));
    shCommand = new QFrame(this);
    shCommand->setObjectName(QStringLiteral("shCommand"));
    shCommand->setStyleSheet(QStringLiteral("QFrame#shCommand { background: %1; border: 1px solid white; }")
                                 .arg(ui::vbColor(0x00BC7200).name()));
    lblCommand = new QLabel(this);
    lblCommand->setObjectName(QStringLiteral("lblCommand"));
    lblCommand->setAlignment(Qt::AlignCenter);
    lblCommand->setFont(ui::font(QStringLiteral("Verdana"), 9.75, true));
    lblCommand->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblCommand->setText(m_buttonName);
    resize(ui::twips(WidthTwips), ui::twips(HeightTwips));
}

void txtCommand::setButtonName(const QString &name)
{
    m_buttonName = name;
    lblCommand->setText(name);
}

QString txtCommand::caption() const { return lblCommand->text(); }

void txtCommand::ReadProperties(const QVariantMap &bag)
{
    // The label gets the name held before the bag is read; a value read from the bag reaches the
    // label only through showEvent or setButtonName.
    lblCommand->setText(m_buttonName);
    const auto it = bag.constFind(QStringLiteral("ButtonName"));
    if (it != bag.constEnd())
        m_buttonName = it->toString();
}

void txtCommand::WriteProperties(QVariantMap &bag) const { bag.insert(QStringLiteral("ButtonName"), m_buttonName); }

void txtCommand::showEvent(QShowEvent *event)
{
    lblCommand->setText(m_buttonName);
    QWidget::showEvent(event);
}

void txtCommand::resizeEvent(QResizeEvent *event)
{
    shCommand->setGeometry(rect());
    lblCommand->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace shell

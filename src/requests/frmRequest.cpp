#include "requests/frmRequest.h"

#include "chart/frame/frmFinal.h"
#include "chart/requests/RequestHooks.h"
#include "shell/AppState.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace requests {

frmRequest::frmRequest(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmRequest"));
    setFont(ui::arial(8.25));
    setFixedSize(ui::twips(11520), ui::twips(4530));

    auto *gridFrame = new QFrame(this);
    gridFrame->setFrameShape(QFrame::Box);
    ui::place(gridFrame, 60, 0, 11400, 3720);
    mshflexEntry = new ui::FlexGrid(gridFrame);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    ui::place(mshflexEntry, 45, 60, 11295, 3600);
    // The headings name columns 0 to 7; columns 8 to 13 have none.
    mshflexEntry->setFormatString(QStringLiteral(" |<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' ')) +
                                  QStringLiteral("|<QTY|<AMOUNT|<SECTION|STAT|<REMARKS"));
    mshflexEntry->setCols(14);
    mshflexEntry->setRows(2);
    const int w13 = (11295 + 6) / 13;
    const int widths[] = {1, w13, 4001, w13, 1, w13 + 200, w13, w13 + 2650, 0, 0, 0, 0, 0};
    for (int c = 0; c < 13; ++c)
        mshflexEntry->setColWidth(c, widths[c]);

    auto *messageFrame = new QGroupBox(QStringLiteral("Message"), this);
    ui::place(messageFrame, 60, 3720, 7800, 735);
    lblMessage = new QLabel(messageFrame);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setFrameShape(QFrame::Box);
    lblMessage->setFont(ui::arial(9.75));
    ui::place(lblMessage, 60, 240, 7680, 420);

    const char *captions[] = {"&Accept", "&Exit"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)] = ui::button(QStringLiteral("cmdOption(%1)").arg(i), QString::fromLatin1(captions[i]), this,
                                          8040 + i * 1740, 3900, 1620, 435);
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this, &QDialog::accept);
    }

    txtDept = new QLineEdit(this);
    txtDept->setObjectName(QStringLiteral("txtDept"));
    txtDept->setReadOnly(true);
    txtDept->hide();
}

void frmRequest::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_activeDepartment = Department;
}

void frmRequest::Show(shell::AppState &app, chart::frmFinal &chart, const chart::RequestEntryOpening &opening)
{
    frmRequest window(&chart);
    window.setWindowTitle(opening.caption);
    window.txtDept->setText(opening.department);
    window.Department = opening.department;
    app.ui().exec(window);
}

} // namespace requests

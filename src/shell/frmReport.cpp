/*
 * Asks for a FROM and a TO report date and hands the chosen range back both in m_dates and in
 * AppState's ReportDateFrom and ReportDateTo. The AppState fields are cleared on construction and
 * again on every button click, so they hold a range only after a View that passed every check.
 * Both pickers stop at the server date. The window sizes itself to its content or its caption,
 * whichever is wider, and refits whenever a caller retitles it.
 */
#include "shell/frmReport.h"

#include "shell/AppState.h"
#include "ui/DateBox.h"
#include "ui/Formats.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace shell {

frmReport::frmReport(AppState &app, QWidget *parent)
    : QDialog(parent), m_app(app), m_from(new QDateEdit(this)), m_to(new QDateEdit(this))
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("ENTER Report Date"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    m_lblFrom = new QLabel(QStringLiteral("FROM"), this);
    m_lblFrom->setObjectName(QStringLiteral("lblFrom"));
    m_lblTo = new QLabel(QStringLiteral("TO"), this);
    m_lblTo->setObjectName(QStringLiteral("lblTo"));
    m_from->setObjectName(QStringLiteral("dtpFrom"));
    m_to->setObjectName(QStringLiteral("dtpTo"));
    for (QDateEdit *d : {m_from, m_to}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setMinimumWidth(160);
    }
    grid->addWidget(m_lblFrom, 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(m_lblTo, 1, 0);
    grid->addWidget(m_to, 1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const char *captions[] = {"&View", "&Close"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        b->setAutoDefault(false);
        b->setDefault(i == 0);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        buttons->addWidget(b);
    }
    grid->setRowMinimumHeight(2, 8);
    grid->addLayout(buttons, 3, 0, 1, 2);

    // Load: no range chosen yet; both pickers at the server date, which they cannot pass.
    m_app.ReportDateFrom.clear();
    m_app.ReportDateTo.clear();
    // The server date already held in AppState is used when it is valid; otherwise it is fetched
    // with GetServerDate.
    const QDate today = (m_app.ServerDate.isValid() ? m_app.ServerDate : m_app.GetServerDate()).date();
    setMaxDate(today);
    m_from->setDate(today);
    m_to->setDate(today);

    fitCaption();
}

int frmReport::captionWidth(const QString &caption)
{
    // The title bar's bold text, with room for the window's icon and the frame's ends.
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + 96;
}

void frmReport::fitCaption()
{
    // The width is the larger of the layout's wish and the caption's width, so a long title is not
    // cut off; the height follows the layout only.
    setFixedSize(std::max(sizeHint().width(), captionWidth(windowTitle())), sizeHint().height());
    // The window is centred on the primary screen; with no screen it stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmReport::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        fitCaption(); // every caller gives its own caption
}

void frmReport::setMaxDate(const QDate &date)
{
    m_from->setMaximumDate(date);
    m_to->setMaximumDate(date);
}

void frmReport::cmdOption_Click(int index)
{
    // Clearing first means that Close, a refused date and a reversed range all leave no range
    // behind.
    m_dates.reset();
    m_app.ReportDateFrom.clear();
    m_app.ReportDateTo.clear();
    if (index == View) {
        // A date typed that a box cannot take is refused by the box's caption, never replaced
        // by another date.
        if (ui::refuseTypedDate(m_app.ui(), {{m_from, m_lblFrom->text()}, {m_to, m_lblTo->text()}},
                                QStringLiteral("Notification"), QStringLiteral("report date")))
            return;
        // Equal dates pass and give a one-day range. Only FROM after TO is refused: the message
        // names both dates with their labels, and the focus goes back to FROM with its text
        // selected.
        if (m_from->date() > m_to->date()) {
            m_app.ui().message(QStringLiteral("Invalid dates! %1 %2 is later than %3 %4.")
                                   .arg(m_lblFrom->text(), ui::fmt::date(m_from->date()), m_lblTo->text(),
                                        ui::fmt::date(m_to->date())),
                               ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Notification"));
            ui::focusAllSelected(m_from);
            return;
        }
        // Both dates are stored as text, in the form ui::fmt::date gives.
        m_dates = ReportDates{ui::fmt::date(m_from->date()), ui::fmt::date(m_to->date())};
        m_app.ReportDateFrom = m_dates->from;
        m_app.ReportDateTo = m_dates->to;
        accept();
        return;
    }
    // Any index other than View closes the window as a cancel.
    reject();
}

} // namespace shell

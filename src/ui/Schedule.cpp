/*
 * Keeps rooms, the day layout and appointments as plain state that each setter changes and then
 * repaints. Every box position comes from appointmentRect, which painting and clicking both use,
 * so what is clicked is what is drawn. Rows are slots of m_increment minutes from m_dayStart, and
 * columns follow the order rooms were added. Choosing an appointment, by click or
 * setCurrentAppointment, emits appointmentEvent with a handled flag.
 */
#include "ui/Schedule.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

Schedule::Schedule(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void Schedule::clearRooms()
{
    m_rooms.clear();
    update();
}
void Schedule::addRoom(const QString &name)
{
    m_rooms << name;
    update();
}
void Schedule::setDayStartTime(const QTime &time)
{
    // Invalid times and non-positive lengths or increments are ignored but still repaint; a
    // positive increment keeps slotCount and appointmentRect from dividing by zero.
    if (time.isValid())
        m_dayStart = time;
    update();
}
void Schedule::setDayLength(int minutes)
{
    if (minutes > 0)
        m_dayLength = minutes;
    update();
}
void Schedule::setTimeIncrement(int minutes)
{
    if (minutes > 0)
        m_increment = minutes;
    update();
}
void Schedule::clearAppointments()
{
    m_appointments.clear();
    // The current index points into m_appointments, so it is reset with it.
    m_current = -1;
    update();
}
void Schedule::addAppointment(const QString &text, const QDate &day, const QString &roomName,
                              const QDateTime &startTime, int length, const QString &description,
                              const QString &category)
{
    // Nothing is checked here: an appointment whose room is unknown or whose start is outside the
    // day is kept but gets an empty rect and is not drawn.
    m_appointments.push_back({text, day, roomName, startTime, length, description, category});
    update();
}

Appointment Schedule::currentAppointment() const
{
    if (m_current < 0 || m_current >= int(m_appointments.size()))
        return {};
    return m_appointments[size_t(m_current)];
}

void Schedule::setCurrentAppointment(int index)
{
    // The index is stored unchecked; currentAppointment guards the range. The flag starts false
    // and is not read after emit.
    m_current = index;
    bool handled = false;
    emit appointmentEvent(&handled);
    update();
}

// Rounds up so a partial last slot gets a row: 600 minutes at 25 a slot gives (600 + 24) / 25 = 24
// rows.
int Schedule::slotCount() const { return (m_dayLength + m_increment - 1) / m_increment; }

QSize Schedule::sizeHint() const
{
    return {kTimeColumn + columnWidth * int(std::max<qsizetype>(1, m_rooms.size())), kHeader + rowHeight * slotCount()};
}

QRect Schedule::appointmentRect(int index) const
{
    const Appointment &a = m_appointments[size_t(index)];
    const int room = int(m_rooms.indexOf(a.roomName));
    if (room < 0)
        return {};
    // Only the time of day of startTime places the box, not its date or day: 9:30 with a day start
    // of 7:00 gives 150 minutes.
    const int fromStart = m_dayStart.secsTo(a.startTime.time()) / 60;
    if (fromStart < 0 || fromStart >= m_dayLength)
        return {};
    // With 30-minute rows of 24 pixels, 150 minutes gives top 24 + 150 * 24 / 30 = 144.
    const int top = kHeader + fromStart * rowHeight / m_increment;
    // At least one row tall, with a length of 0 or less taken as 1: 45 minutes gives 36 pixels, 10
    // minutes gives max(24, 8) = 24.
    const int height = std::max(rowHeight, std::max(1, a.length) * rowHeight / m_increment);
    return {kTimeColumn + room * columnWidth + 2, top + 1, columnWidth - 4, height - 2};
}

void Schedule::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QColor grid(0xC8, 0xC8, 0xC8);
    // Header: the rooms.
    p.fillRect(QRect(0, 0, width(), kHeader), QColor(0xE4, 0xE4, 0xE4));
    for (int r = 0; r < m_rooms.size(); ++r) {
        const QRect cell(kTimeColumn + r * columnWidth, 0, columnWidth, kHeader);
        p.setPen(Qt::black);
        p.drawText(cell, Qt::AlignCenter, m_rooms.at(r));
        p.setPen(grid);
        p.drawLine(cell.topLeft(), QPoint(cell.left(), height()));
    }
    // Time rows.
    for (int s = 0; s < slotCount(); ++s) {
        const int y = kHeader + s * rowHeight;
        p.setPen(grid);
        p.drawLine(kTimeColumn, y, width(), y);
        // Labels rows a whole number of hours after the day start, or every row when rows are an
        // hour or longer: with 30-minute rows, slots 0, 2, 4 and on.
        if ((s * m_increment) % 60 == 0 || m_increment >= 60) {
            p.setPen(Qt::black);
            p.drawText(QRect(2, y, kTimeColumn - 6, rowHeight), Qt::AlignRight | Qt::AlignTop,
                       m_dayStart.addSecs(s * m_increment * 60).toString(QStringLiteral("h:mm AP")));
        }
    }
    p.setPen(grid);
    p.drawLine(kTimeColumn, 0, kTimeColumn, height());
    // Appointments.
    for (int i = 0; i < int(m_appointments.size()); ++i) {
        const QRect box = appointmentRect(i);
        if (box.isEmpty())
            continue;
        const Appointment &a = m_appointments[size_t(i)];
        const bool confirmed = a.category.compare(QLatin1String("Confirmed"), Qt::CaseInsensitive) == 0;
        p.setPen(QColor(0x40, 0x40, 0x80));
        // The current appointment's fill overrides its category colour; Confirmed is matched
        // ignoring case.
        p.setBrush(i == m_current ? QColor(0xFF, 0xE0, 0x90) : confirmed ? QColor(0xD0, 0xE4, 0xFF) : QColor(0xE8, 0xFF, 0xD8));
        p.drawRect(box);
        p.setPen(Qt::black);
        p.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   a.startTime.time().toString(QStringLiteral("h:mm AP")) + QStringLiteral("  ") + a.description);
    }
}

void Schedule::mousePressEvent(QMouseEvent *event)
{
    for (int i = 0; i < int(m_appointments.size()); ++i) {
        // Boxes are tested in index order, so where boxes overlap the lowest index is chosen,
        // while the highest is painted on top.
        if (appointmentRect(i).contains(event->position().toPoint())) {
            setCurrentAppointment(i);
            return;
        }
    }
    // A click outside every box leaves the current appointment as it was.
    QWidget::mousePressEvent(event);
}

} // namespace ui

#pragma once
// A day schedule by room: rooms as columns, the day's time slots as rows, appointments drawn as
// boxes. Read-only for the user; clicking an appointment makes it the current one and raises
// appointmentEvent.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace ui {

struct Appointment {
    QString text;        // first text, kept as given
    QDate day;
    QString roomName;
    QDateTime startTime;
    int length = 0;      // minutes
    QString description; // details text
    QString category;
};

class Schedule : public QWidget {
    Q_OBJECT
public:
    explicit Schedule(QWidget *parent = nullptr);

    // Rooms.
    void clearRooms();
    void addRoom(const QString &name);
    QStringList rooms() const { return m_rooms; }

    // Day layout: first time shown, length and row step in minutes.
    void setDayStartTime(const QTime &time);
    QTime dayStartTime() const { return m_dayStart; }
    void setDayLength(int minutes);
    int dayLength() const { return m_dayLength; }
    void setTimeIncrement(int minutes);
    int timeIncrement() const { return m_increment; }

    // Appointments.
    void clearAppointments();
    void addAppointment(const QString &text, const QDate &day, const QString &roomName, const QDateTime &startTime,
                        int length, const QString &description, const QString &category);
    const std::vector<Appointment> &appointments() const { return m_appointments; }

    // The current appointment (the last one clicked); an empty one when none.
    Appointment currentAppointment() const;
    void setCurrentAppointment(int index);
    // Default handling of the appointment event: nothing to edit here, the event is accepted.
    void defaultAppointmentEvent(bool &handled) { handled = true; }

    int columnWidth = 150;
    int rowHeight = 24;

    // Where an appointment is drawn; empty when its room or time is outside the day.
    QRect appointmentRect(int index) const;

signals:
    void appointmentEvent(bool *handled);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    QSize sizeHint() const override;

private:
    int slotCount() const;
    static constexpr int kTimeColumn = 70;
    static constexpr int kHeader = 24;

    QStringList m_rooms;
    QTime m_dayStart{7, 0};
    int m_dayLength = 600;
    int m_increment = 30;
    std::vector<Appointment> m_appointments;
    int m_current = -1;
};

} // namespace ui

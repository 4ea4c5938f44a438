#include "ui/ActionGuard.h"

#include "db/Database.h"

#include <exception>

namespace ui {

FailureNotice committedFailure(const QString &saved)
{
    FailureNotice notice;
    notice.text = [saved](const QString &reason) { return saved + QStringLiteral("\r\n\r\n") + reason; };
    return notice;
}

bool guardAction(Ui &ui, const FailureNotice &notice, const std::function<void()> &action)
{
    QString description;
    try {
        action();
        return true;
    } catch (const db::DbError &e) {
        description = e.text();
    } catch (const std::exception &e) {
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        description = QStringLiteral("Unexpected error.");
    }
    // The action's stack is unwound here: its transactions are rolled back and its reads closed,
    // so the database is free while the message is up.
    try {
        if (notice.cleanUp)
            notice.cleanUp();
    } catch (...) {
        // The message below is what matters.
    }
    ui.message(notice.text ? notice.text(description) : Ui::failureText(description, notice.yourDepartment),
               Buttons::OK, notice.icon, notice.title);
    return false;
}

} // namespace ui

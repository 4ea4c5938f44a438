/*
 * Builds the read-only Patient Information dialog from the values the caller passes in. Only the
 * room is looked up, from the admission the patient search currently holds, so for an admission
 * row it matches the row only when the search was last loaded with that admission.
 */
#include "registration/frmInfo.h"

#include "components/Calvento/clsPatientSearch.h"
#include "shell/AppState.h"
#include "ui/Formats.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace registration {

frmInfo::frmInfo(shell::AppState &app, const QString &hospNum, const QString &idNum, const QString &name,
                 const QString &admissionDate, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Patient Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Each value is a named label that can be selected with the mouse, so it can be copied but not
    // edited.
    const auto value = [this](const char *objectName, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(objectName));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    lblName = value("lblName", name);
    lblName->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt;"));
    lblHospNum = value("lblHospNum", hospNum);
    lblIDNum = value("lblIDNum", idNum);
    // The date is re-formatted when it parses; text that does not parse is shown exactly as given.
    const QDateTime admitted = ui::fmt::parseDateTime(admissionDate);
    lblAdmDate = value("lblAdmDate", admitted.isValid() ? ui::fmt::dateTime(admitted) : admissionDate);
    QString room = QStringLiteral("ER/OPD");
    if (!idNum.trimmed().endsWith(QLatin1Char('B')))
        room = app.PatientSearch ? app.PatientSearch->Admission().Room.RoomID : QString();
    lblRoom = value("lblRoom", room);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Hospital Number"), lblHospNum);
    form->addRow(QStringLiteral("Admission Number"), lblIDNum);
    form->addRow(QStringLiteral("Admission Date "), lblAdmDate);
    form->addRow(QStringLiteral("Room Number"), lblRoom);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblName);
    layout->addLayout(form);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // The size is fixed to the layout's hint, widened to at least 360 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

} // namespace registration

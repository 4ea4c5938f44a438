#pragma once
// In-house component Ebrotta.Labresultviewer: shows the laboratory results of one request, or
// of one charge slip, of the admission it is given, as the report "LabResultViewer.rpt" in a
// modal viewer; printed at once when asked.

#include "components/Component.h"

#include <QString>
#include <QVariantList>

#include <stdexcept>
#include <vector>

namespace db { class Database; }

namespace Ebrotta {

// A failure of the viewer: its description is what the caller shows.
class ViewerError : public std::runtime_error {
public:
    explicit ViewerError(const QString &description) : std::runtime_error(description.toStdString()) {}
};

// What the viewer looks for: the results of the request when one is given, else those of the
// charge slip; always only the admission's own.
struct LabResultQuery {
    QString idNum, requestNum, chargeSlip;
};

// The results found, oldest first: request number, release time, examination code and name,
// section, result, normal value, charge slip. Raises ViewerError when neither a request nor a
// charge slip is given, or when the admission is not given.
std::vector<QVariantList> LabResultsToView(db::Database &db, const LabResultQuery &query);

class Labresultviewer : public components::Component {
public:
    static constexpr const char *ProgId = "Ebrotta.Labresultviewer";
    static constexpr const char *ReportFile = "LabResultViewer.rpt";
    explicit Labresultviewer(components::ComponentEnv &env) : m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // The members its callers set, one by one, before Show_Results.
    QString CSnumber;        // charge slip reference
    QString REQUESTNUM;      // laboratory request number; empty: the whole charge slip
    bool AutoPrint = false;  // print the results at once (when there is a printer), then show them
    qint16 ViewMode = 0;     // 0: the results as released (the only mode there is)
    db::Database *sqlconnection = nullptr;
    QString HospitalNumber;
    QString IDNumber;
    QString RoomNumber;
    QString Patientname;
    QString Age;
    QString Sex;
    QString Status;          // "": every result
    QString UserID;          // who viewed, printed at the foot of the heading
    QString StationID;       // the asking station

    // Finds the results (LabResultsToView), prints them when AutoPrint is set (into the PDF
    // folder when one is set, the viewer saying where the file went; with no printer not at
    // all, the viewer saying so), then shows them in the modal viewer through the Ui service.
    // Raises ViewerError when there is no connection, nothing to look for, no result found, or
    // the report cannot be printed.
    void Show_Results();

protected:
    components::ComponentEnv &m_env;
};

} // namespace Ebrotta

/*
 * Holds the application's shared state and reads hospital-wide settings from the database. db()
 * hands out the current user's connection and throws DbError when there is no user, so each query
 * here needs CurrentUser set first. LoadHospitalSettings resets several flags and the oxygen
 * computation type, then reads the hospital info row, the nursing settings and the parameters,
 * each guarded on its own. Custom name and address parameters that are not blank override the
 * hospital's. GetServerDate reads the server clock and keeps it in ServerDate.
 */
#include "shell/AppState.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Brisune/clsConfinement.h"
#include "components/Brisune/clsConfinementResults.h"
#include "components/Brisune/clsRequest.h"
#include "components/Brisune/clsResults.h"
#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Ebrotta/Labresultviewer.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "components/Istrevan/ICDCodeSearch.h"
#include "components/Jorvessa/KeyPress.h"
#include "db/Database.h"

namespace shell {

namespace {

// A column that is missing or NULL leaves the value as it was.
template <class T, class Convert>
void readColumn(const db::RowSet &rs, const char *column, T &target, Convert convert)
{
    const QString name = QString::fromLatin1(column);
    if (!rs.has(name))
        return;
    const QVariant v = rs.value(name);
    if (v.isNull())
        return;
    target = convert(v);
}

// Numeric text is true when non-zero, as in "1" or " 2.5 "; other text is true only as "true" in
// any case, so "yes" or empty text gives false.
bool toBool(const QVariant &v)
{
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (ok)
        return d != 0;
    const QString t = v.toString().trimmed().toLower();
    return t == QLatin1String("true");
}

QString toText(const QVariant &v) { return v.toString(); }
// A non-numeric value gives 0, and a larger value is narrowed to 16 bits by the cast.
qint16 toInt16(const QVariant &v) { return static_cast<qint16>(v.toInt()); }

} // namespace

AppState::AppState(ui::Ui &ui, db::Settings settings) : m_ui(ui), m_env{ui, std::move(settings)} {}

AppState::~AppState() = default;

db::Database &AppState::db()
{
    // Without a current user there is no connection, so callers get a DbError instead of a null.
    if (!CurrentUser)
        throw db::DbError(QStringLiteral("The database connection is not open."));
    return CurrentUser->sqlconnection();
}

QDateTime AppState::GetServerDate()
{
    // Text not in this exact format, milliseconds included, gives an invalid date and a DbError,
    // and ServerDate keeps its last value.
    db::RowSet rs = db().query(QStringLiteral("select GETDATE() AS Tdate"));
    rs.next();
    QDateTime d = QDateTime::fromString(rs.text(QStringLiteral("Tdate")), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!d.isValid())
        throw db::DbError(QStringLiteral("The server date could not be read."));
    ServerDate = d;
    return ServerDate;
}

void AppState::readHospitalInfo()
{
    // Only the first row is read, and with no row every field keeps its value. Fields that
    // LoadHospitalSettings does not reset, such as HospitalName or the direct-charging flags, keep
    // earlier values when their column is missing or NULL.
    db::RowSet rs = db().query(QStringLiteral("SELECT * FROM PATIENT_DATA..TBHOSPITALINFO LIMIT 1"));
    if (!rs.next())
        return;
    readColumn(rs, "Company", HospitalName, toText);
    readColumn(rs, "Address1", HospitalAddress, toText);
    readColumn(rs, "Bygeneric", ListDrugsByGeneric, toBool);
    readColumn(rs, "MTSServerName", MTSServerName, toText);
    readColumn(rs, "IsNursePrint", IsNursePrint, toBool);
    readColumn(rs, "PhoneNum", HospitalPhone, toText);
    readColumn(rs, "clientname", ClientName, toText);
    readColumn(rs, "IsLBDirectCharging", IsLBDirectCharging, toBool);
    readColumn(rs, "IsXRDirectCharging", IsXRDirectCharging, toBool);
    readColumn(rs, "IsUSDirectCharging", IsUSDirectCharging, toBool);
    readColumn(rs, "IsCTDirectCharging", IsCTDirectCharging, toBool);
    readColumn(rs, "IsHSDirectCharging", IsHSDirectCharging, toBool);
    readColumn(rs, "IsShowAmount", IsShowAmount, toBool);
    readColumn(rs, "IsPrintChargeSlip", IsPrintChargeSlip, toBool);
    readColumn(rs, "IsAllowSupervisorCodeForCancellationOfCharges", IsAllowSupervisorCodeForCancellationOfCharges, toBool);
    readColumn(rs, "IsAllowClinicalAssessmentWithoutValidation", IsAllowClinicalAssessmentWithoutValidation, toBool);
    readColumn(rs, "IsAllowEntryOfReasonForCancellation", IsAllowEntryOfReasonForCancellation, toBool);
    readColumn(rs, "PSIOxygenComputationType", PSIOxygenComputationType, toInt16);
    readColumn(rs, "isstat", IsStat, toBool);
    readColumn(rs, "AllowZeroOnHand", AllowZeroOnHand, toBool);
    readColumn(rs, "IsCompanyPrice", IsCompanyPrice, toBool);
    readColumn(rs, "HighAlert", HighAlert, toBool);
    readColumn(rs, "IsAllowOPDShowLabSpecimen", IsAllowOPDShowLabSpecimen, toBool);
}

void AppState::readNursingSettings()
{
    // Only the first row of the nursing settings is used.
    db::RowSet rs = db().query(QStringLiteral("Select * from STATION..tbNursing_Settings"));
    if (!rs.next())
        return;
    readColumn(rs, "ShowPrecautions", ShowPrecautions, toBool);
    readColumn(rs, "ValidateUnusedMedClearance", ValidateUnusedMedClearance, toBool);
    readColumn(rs, "NoRequestingAfterFinalNotice", NoRequestingAfterFinalNotice, toBool);
}

void AppState::LoadHospitalSettings()
{
    // These resets make each listed flag false, and the type 0, whenever its read step fails or
    // its column is missing.
    IsShowAmount = false;
    IsNursePrint = false;
    IsAllowSupervisorCodeForCancellationOfCharges = false;
    IsAllowClinicalAssessmentWithoutValidation = false;
    IsAllowEntryOfReasonForCancellation = false;
    PSIOxygenComputationType = 0;
    IsStat = false;
    AllowZeroOnHand = false;
    ShowPrecautions = false;
    IsCompanyPrice = false;
    ValidateUnusedMedClearance = false;
    NoRequestingAfterFinalNotice = false;
    HighAlert = false;
    IsAllowOPDShowLabSpecimen = false;

    // Each step on its own: a failing one is skipped and the next runs.
    try { readHospitalInfo(); } catch (const db::DbError &) {}
    try { readNursingSettings(); } catch (const db::DbError &) {}
    // A missing user makes db() throw DbError here, which is caught like the others.
    try { Parameters.LoadParameters(db()); } catch (const db::DbError &) {}
    // The custom values override only when they are not blank after trimming, and the untrimmed
    // text is stored.
    if (!Parameters.CustomHospitalName().trimmed().isEmpty())
        HospitalName = Parameters.CustomHospitalName();
    if (!Parameters.CustomHospitalAddress().trimmed().isEmpty())
        HospitalAddress = Parameters.CustomHospitalAddress();
}

} // namespace shell

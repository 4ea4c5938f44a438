// Station procedures shared by several windows: revoking a pending request, and the clinical
// assessment list with the lines' remarks.
#include "db/Database.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;

class TestStationProcedures : public QObject {
    Q_OBJECT
private slots:
    // Only a pending request is revoked; one processed or revoked meanwhile keeps its status and
    // who handled it, and its log-book row is not touched.
    void revokesOnlyAPendingRequest_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("revoked");
        QTest::addColumn<QString>("statusAfter");
        QTest::newRow("pending") << QString() << 1 << "R";
        QTest::newRow("processed") << "X" << 0 << "X";
        QTest::newRow("revoked") << "R" << 0 << "R";
    }
    void revokesOnlyAPendingRequest()
    {
        QFETCH(QString, status);
        QFETCH(int, revoked);
        QFETCH(QString, statusAfter);
        Fixture f;
        db::Database &d = f.db();
        d.execute("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, RecordStatus, "
                  "RevokeBy) VALUES ('T-1', 'ID-1', 'KV', 'X1', ?, 'EARLIER')",
                  {status.isNull() ? QVariant() : QVariant(status)});
        d.execute("INSERT INTO STATION..tbNurseLogBook (RequestNum, IDNum, ItemID, RecordStatus) VALUES "
                  "('T-1', 'ID-1', 'X1', ?)",
                  {status.isNull() ? QVariant() : QVariant(status)});
        db::RowSet rs = d.call("STATION..sp_Nurse_Revoke_Request", {" T-1 ", "NURSE01", "WRONG PATIENT"});
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toInt(), revoked);
        rs = db::RowSet();
        QCOMPARE(d.scalar("SELECT RecordStatus FROM STATION..tbNurseCommunicationFile WHERE RequestNum = 'T-1'")
                     .toString(),
                 statusAfter);
        QCOMPARE(d.scalar("SELECT RevokeBy FROM STATION..tbNurseCommunicationFile WHERE RequestNum = 'T-1'").toString(),
                 revoked ? QStringLiteral("NURSE01") : QStringLiteral("EARLIER"));
        QCOMPARE(d.scalar("SELECT IFNULL(RecordStatus, '') FROM STATION..tbNurseLogBook WHERE RequestNum = 'T-1'")
                     .toString(),
                 revoked ? QStringLiteral("R") : status);
        // The reason goes with the revoke; the log book's own reason of procedure stays.
        QCOMPARE(d.scalar("SELECT IFNULL(RevokeReason, '') FROM STATION..tbNurseCommunicationFile WHERE RequestNum = 'T-1'")
                     .toString(),
                 revoked ? QStringLiteral("WRONG PATIENT") : QString(""));
        QCOMPARE(d.scalar("SELECT IFNULL(Reason, '') FROM STATION..tbNurseLogBook WHERE RequestNum = 'T-1'").toString(),
                 QString(""));
        if (revoked)
            QVERIFY(!d.scalar("SELECT RevokeDate FROM STATION..tbNurseCommunicationFile WHERE RequestNum = 'T-1'")
                         .toString()
                         .isEmpty());
    }

    // The clinical list is the cash list with each line's remarks as a twelfth field, for the
    // admission only, whether the department is passed or not.
    void clinicalListCarriesTheRemarks()
    {
        Fixture f;
        db::Database &d = f.db();
        for (const auto &[id, remarks] : {std::pair{"ID-7", "FASTING"}, {"ID-7", ""}, {"ID-8", "OTHER"}})
            d.call("STATION..sp_KV_AssessmentEntry", {"H-7", id, "DOE, JOHN", "12/14/2026 10:00:00 AM", "X1", "1",
                                                     "KV000077", "100", "NURSE01", "XR", "", "", remarks, ""});
        for (const db::Params &args : {db::Params{"ID-7"}, db::Params{"ID-7", "KV"}}) {
            db::RowSet cash = d.call("STATION..sp_KV_AssessmentStatus", {"ID-7"});
            db::RowSet clinical = d.call("STATION..sp_Nurse_Clinical_AssessmentStatus", args);
            QCOMPARE(clinical.columns().size(), cash.columns().size() + 1);
            QStringList remarks;
            while (clinical.next()) {
                QVERIFY(cash.next());
                for (int c = 0; c < cash.columns().size(); ++c)
                    QCOMPARE(clinical.value(c), cash.value(c));
                remarks << clinical.value(11).toString();
            }
            QVERIFY(!cash.next());
            QCOMPARE(remarks, (QStringList{"FASTING", ""}));
        }
    }
};

QTEST_GUILESS_MAIN(TestStationProcedures)
#include "tst_station_procedures.moc"

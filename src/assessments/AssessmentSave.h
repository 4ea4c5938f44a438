#pragma once
// The cash assessment's save without widgets: the assessment number drawn from the station's
// counter, every complete row posted under it with its oxygen reading, and the stock items of
// the packages still on the assessment, all in one transaction on the program's connection. A
// failure anywhere rolls the whole save back, the counter included.

#include "charging/PackageItems.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <utility>
#include <vector>

namespace shell { class AppState; }

namespace assessments {

// One data row of the entry grid, its cells as they stand.
struct AssessmentLine {
    QString department, itemCode, quantity, amount;           // columns 1, 2, 4, 6
    QString oxygenFlag, startReading, endReading, tankNumber; // columns 11 to 14
    bool complete = false;
    QString remarks, specimen; // a clinical line's columns 16 and 15
};

// What one save posts: the window's own patient, the approval, the requesting doctor, the
// server time of the save, the grid's rows in their order and the package items to post.
struct AssessmentEntry {
    QString hospNum, idNum, patient;
    QString userId;     // the approving user
    QString employeeId; // the logged-in employee, who posts the package items
    QString doctorCode, doctorName;
    QDateTime serverDate;
    std::vector<AssessmentLine> lines;
    charging::PackageItemRows packageItems;
    // A clinical assessment: each line also carries its remarks and laboratory specimen.
    bool withRemarks = false;
};

// True when some row is complete: a save without one is refused as a blank grid.
bool HasCompleteLine(const std::vector<AssessmentLine> &lines);

// True when some row's department (trimmed) is "OR": the save then asks for the requesting
// doctor.
bool HasOperatingRoomLine(const std::vector<AssessmentLine> &lines);

// The assessment number of a counter value: "KV57".
QString AssessmentNumber(qint64 value);

// Draws the next assessment number from STATION..tbKVChargeSlip (AssessNum holds the next one
// to give out; the draw advances it). Runs in the caller's transaction. Raises
// db::CounterMissing when the counter has no row.
QString DrawAssessmentNumber(shell::AppState &app);

// Posts the complete rows under a new number, their oxygen readings and the items of the
// packages among them (each package's items once), all or nothing, and returns the number; ""
// when no row is complete (nothing drawn or written). Raises db::CounterMissing when the
// counter has no row and db::DbError when a write fails; either way nothing remains.
QString SaveAssessment(shell::AppState &app, const AssessmentEntry &entry);

// The remarks summary of a clinical slip: "FOR " + department + ": " + remarks for each line,
// in order, joined by ", " (a line without remarks still gives its "FOR XR: ").
QString RemarksSummary(const std::vector<std::pair<QString, QString>> &departmentRemarks);
// The summary of the complete lines of a save.
QString RemarksSummary(const std::vector<AssessmentLine> &lines);

// The header of an assessment slip: the patient as the window shows it.
struct SlipHeader {
    QString patient, hospNum, age, sex, room, idNum, attendingDoctor;
    QString membership, company, admissionType; // of the window's own patient
};

// The 17 values of the assessment slip, in the report's order: number, patient, hospital
// number, "age / sex", membership, company, room, admission number, the time twice, attending
// doctor, admission type, approving user's name, "(ID) name", the name again, the copy mark, and
// the remarks summary ("" on a cash slip).
QVariantList AssessmentSlipValues(const SlipHeader &header, const QString &number,
                                  const QString &when, const QString &userId, const QString &userName,
                                  const QString &copyMark, const QString &remarks = QString());

// What a save says when its assessment is committed but its slip could not be printed.
QString AssessmentSavedSlipNotPrintedText();

// Fills the print buffer of the assessment number (STATION..sp_KV_PrintAssessment).
void FillAssessmentPrint(shell::AppState &app, const QString &number);

// Drops the print lines of an assessment once its slip has been shown.
void DeleteAssessmentPrint(shell::AppState &app, const QString &number);

} // namespace assessments

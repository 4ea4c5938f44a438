#pragma once
// Pharmacy transcription notes without widgets: the account number the window shows, the save
// (every complete row one note of the entry, all under one "AS" number drawn inside the save's
// transaction), the admission's notes with their status, and the revoke of a pending note.

#include "chart/frame/ChartHandOver.h"
#include "pharmacy/PharmacyRequests.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace shell { class AppState; }

namespace pharmacy {

// The account number of the patient's latest admission or visit; empty when the hospital
// number has no patient.
QString TranscriptionAccount(shell::AppState &app, const QString &hospNum);

// The save of one entry, in one transaction: the server time read once, the transcription number
// "AS" + the counter AssessmentNum (raised by one) drawn before the first complete row, and one
// STATION..sp_Nurse_SaveTranscriptionNote per complete row (grid order) with the attending
// doctor of the patient's own admission, the logged-in user and `room`. Returns the number; empty
// when no row is complete (nothing written, no number drawn). A missing counter row, or any
// failure, rolls everything back and rises to the caller.
QString WriteTranscriptionNotes(shell::AppState &app, const chart::ChartPatient &patient, const QString &room,
                                const std::vector<RequestRow> &rows);

// The admission's notes as the status list shows them, one row each: note number, patient name,
// code, description, transcription number, amount, status.
std::vector<QVariantList> TranscriptionStatus(shell::AppState &app, const QString &idNum);

// Why a note of that status cannot be revoked ("REVOKED" exactly, or a status beginning "OR":
// processed by the pharmacy); empty when it can.
QString RevokeRefusal(const QString &status);

// Revokes the pending notes of that code under that transcription number of the admission, in
// the approving user's name. Notes the pharmacy processed or another station revoked since the
// list was read stay as they are: the refusal of their status now is returned ("" when revoked).
QString RevokeTranscriptionNotes(shell::AppState &app, const QString &idNum, const QString &code,
                              const QString &number, const QString &approvedBy);

} // namespace pharmacy

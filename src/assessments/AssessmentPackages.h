#pragma once
// The stock items of the packages on a cash assessment, without widgets: which of the hidden
// grid's rows a save posts, and their posting under the assessment's number at no amount, with
// the logged-in employee (not the approving user). The rows are those of the package-items rules
// (charging/PackageItems.h). A failing write raises db::DbError; nothing of the posting stays.

#include "charging/PackageItems.h"
#include "db/Database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace assessments {

// What every posted row carries besides its item: the header boxes as they stand, the save's
// server time, the assessment number (a reversal's reference) and the posting user.
struct PackagePosting {
    QString hospNum, idNum, patient;
    QDateTime when;
    QString number;
    QString userId;
};

// The rows whose package (column 7, trimmed) is one of `packages` (trimmed): the packages still
// on the assessment, each row once. Blank rows are never kept.
using charging::RowsOfPackages;

// Posts every row that holds an item (Station..sp_KV_AssessmentEntry_PackageItems: item, the
// package's quantity, "0.00", the item's department, the package) in one transaction; returns
// how many were posted.
int Save_PackageItems(db::Database &d, const PackagePosting &posting, const charging::PackageItemRows &rows);

// The reversal: the same posting with each quantity negated, under the reference in
// `posting.number`.
int Cancel_PackageItems(db::Database &d, const PackagePosting &posting, const charging::PackageItemRows &rows);

} // namespace assessments

#pragma once
// Several copies of the running test program working on one database file at the same moment.

#include <QString>
#include <QStringList>

namespace testing_support {

// Starts `count` copies of this test program with `args` followed by the path of a start file,
// creates the start file once all have started, so they begin together, and waits for each to
// end. "" when every copy ended normally with exit code 0, otherwise what went wrong.
QString runTogether(const QStringList &args, int count, const QString &startFile);

// In a copy: waits until the start file exists.
void waitForStart(const QString &startFile);

} // namespace testing_support

#pragma once
// What a sign-in dialog (user validation, supervisor sign-in) gives back to its caller when a
// user signed in: the approving user, who is written as the acting user of the approved write.

#include <QString>

namespace shell {

struct Approval {
    QString userId;   // the employee ID as typed, trimmed
    QString userName; // "LAST, FIRST MIDDLE"
    QString remarks;  // the reason of an approved cancellation; "Allowed " from the supervisor sign-in
};

} // namespace shell

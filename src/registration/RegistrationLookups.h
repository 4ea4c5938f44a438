#pragma once
// The registration dialog's code look-ups that the code search component does not cover:
// address by zip code, religion, company/HMO and nationality. Each answers true with the
// record when the code exists or the user picks one from the list of close matches; false
// when nothing matches or the list is closed without a pick.

#include <QString>

namespace shell { class AppState; }

namespace registration {

struct AddressRecord { QString ResultCode, Town, Province; };
struct ReligionRecord { QString ResultCode, Religion; };
struct CompanyRecord { QString AccountNumber, CompanyName; };
struct NationalityRecord { QString ResultCode, Nationality; };

bool SearchAddress(shell::AppState &app, const QString &key, AddressRecord &out);
bool SearchReligion(shell::AppState &app, const QString &key, ReligionRecord &out);
bool SearchCompany(shell::AppState &app, const QString &key, CompanyRecord &out);
bool SearchNationality(shell::AppState &app, const QString &key, NationalityRecord &out);

} // namespace registration

#include "registration/RegistrationLookups.h"

#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/Ui.h"

#include <vector>

namespace registration {

namespace {

// One code table: its table, code column and the columns shown after the code.
struct Table {
    QString caption, table, code;
    QStringList fields, headers;
};

// The exact code answers at once; otherwise the codes starting with the key or rows holding
// it (all rows for a blank key) are offered in the pick list. Fills `row` with the fields.
bool search(shell::AppState &app, const Table &t, const QString &rawKey, QStringList &row)
{
    db::Database &d = app.db();
    const QString key = rawKey.trimmed();
    const QString cols = t.code + QStringLiteral(", ") + t.fields.join(QStringLiteral(", "));
    auto read = [&t](const db::RowSet &rs) {
        QStringList r{rs.text(t.code)};
        for (const QString &f : t.fields)
            r << rs.text(f);
        return r;
    };
    if (!key.isEmpty()) {
        db::RowSet exact = d.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(cols, t.table, t.code), {key});
        if (exact.next()) {
            row = read(exact);
            return true;
        }
    }
    QString match;
    for (const QString &f : t.fields)
        match += QStringLiteral(" OR instr(upper(IFNULL(%1, '')), ?) > 0").arg(f);
    db::Params params{key.toUpper(), key.toUpper()};
    for (int i = 0; i < t.fields.size(); ++i)
        params << key.toUpper();
    db::RowSet rs = d.query(QStringLiteral("SELECT %1 FROM %2 WHERE ? = '' OR instr(upper(%3), ?) = 1%4 ORDER BY %5")
                                .arg(cols, t.table, t.code, match, t.fields.first()),
                            params);
    std::vector<QStringList> records;
    std::vector<Dernival::frmCodeSearchList::Row> rows;
    while (rs.next()) {
        records.push_back(read(rs));
        rows.push_back({records.back().first(), records.back().mid(1)});
    }
    if (rows.empty())
        return false;
    Dernival::frmCodeSearchList list(t.caption, t.headers, std::move(rows), QString());
    app.ui().exec(list);
    if (list.picked() < 0)
        return false;
    row = records[size_t(list.picked())];
    return true;
}

} // namespace

bool SearchAddress(shell::AppState &app, const QString &key, AddressRecord &out)
{
    QStringList r;
    if (!search(app, {QStringLiteral("Search Address"), QStringLiteral("BUILD_FILE..tbCoAddress"),
                      QStringLiteral("ZipCode"), {QStringLiteral("Town"), QStringLiteral("Province")},
                      {QStringLiteral("Zip Code"), QStringLiteral("Town"), QStringLiteral("Province")}},
                key, r))
        return false;
    out = {r[0], r[1], r[2]};
    return true;
}

bool SearchReligion(shell::AppState &app, const QString &key, ReligionRecord &out)
{
    QStringList r;
    if (!search(app, {QStringLiteral("Search Religion"), QStringLiteral("BUILD_FILE..tbCoReligion"),
                      QStringLiteral("ReligionID"), {QStringLiteral("Religion")},
                      {QStringLiteral("Code"), QStringLiteral("Religion")}},
                key, r))
        return false;
    out = {r[0], r[1]};
    return true;
}

bool SearchCompany(shell::AppState &app, const QString &key, CompanyRecord &out)
{
    QStringList r;
    if (!search(app, {QStringLiteral("Search Company"), QStringLiteral("BUILD_FILE..tbCoCompany"),
                      QStringLiteral("AccountNum"), {QStringLiteral("Company")},
                      {QStringLiteral("Account #"), QStringLiteral("Company / HMO")}},
                key, r))
        return false;
    out = {r[0], r[1]};
    return true;
}

bool SearchNationality(shell::AppState &app, const QString &key, NationalityRecord &out)
{
    QStringList r;
    if (!search(app, {QStringLiteral("Search Nationality"), QStringLiteral("BUILD_FILE..tbCoNationality"),
                      QStringLiteral("NationalityID"), {QStringLiteral("Nationality")},
                      {QStringLiteral("Code"), QStringLiteral("Nationality")}},
                key, r))
        return false;
    out = {r[0], r[1]};
    return true;
}

} // namespace registration

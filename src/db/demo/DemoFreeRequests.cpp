// Demo data of the free request entry window: a laboratory examination of up to 4 a request,
// magnetic resonance and women's centre examinations priced for every rate letter A to H. The
// laboratory profile (L003), the x-ray and ultrasound examinations and the patients of the rate
// letters A to F are the look-ups' (DemoLookups.cpp, DemoRequests.cpp, DemoData.cpp).
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoFreeRequests(Database &d)
{
    d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, Description, LabSectionID, Stat, "
                             "Isprocedure, Openquantity, MaxQty, Status, Common, RateA, RateB, RateC, RateD, RateE, "
                             "RateF) VALUES (?, ?, ?, '', 1, 1, 4, 'A', 'N', ?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("L020"), QStringLiteral("SERIAL CARDIAC ENZYMES"), QStringLiteral("CHE"), 100, 120, 140,
               160, 180, 200});
    struct Item { const char *section, *code, *name; double rate[8]; };
    const Item items[] = {
        {"MI", "MI01", "MRI BRAIN PLAIN", {9000, 9200, 9400, 9600, 9800, 10000, 10500, 11000}},
        {"MI", "MI02", "CARDIAC MRI WITH CONTRAST", {24000, 24500, 25000, 25500, 26000, 26500, 27000, 28000}},
        {"WC", "WC01", "MAMMOGRAPHY, BILATERAL", {2200, 2300, 2400, 2500, 2600, 2700, 2800, 3000}},
        {"WC", "WC02", "PAP SMEAR", {450, 470, 490, 510, 530, 550, 570, 600}},
    };
    for (const Item &i : items)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, "
                                 "Status, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) "
                                 "VALUES (?, ?, ?, 'A', ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(i.section), QString::fromLatin1(i.code), QString::fromLatin1(i.name), i.rate[0],
                   i.rate[1], i.rate[2], i.rate[3], i.rate[4], i.rate[5], i.rate[6], i.rate[7]});
}

} // namespace db

/*
 * Data-driven tests of the text formats in fmt. Each *_data slot builds named rows of an input and
 * the texts or values expected, and the slot of the same name fetches each row and compares it
 * with what fmt returns. The rows cover US-style date and time display, grouped two-decimal
 * amounts, plain numbers, reading a leading number or an amount back from text, parsing several
 * date-time forms, and round trips between formatting and parsing. The time-zone test changes the
 * process's TZ variable and puts it back before its checks, so the tests after it see the same
 * environment.
 */
#include "ui/Formats.h"

#include <QTest>

using namespace ui;

class TestFormats : public QObject {
    Q_OBJECT
private slots:
    // The display uses a 12-hour clock with zero-padded fields. For example, 17:00:01 becomes 17 −
    // 12 = 5, shown as "05:00:01 PM". Hour 0 shows as 12 AM and hour 12 as 12 PM.
    void dateTime_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");
        const QDate d(2026, 12, 14);
        QTest::newRow("afternoon") << QDateTime(d, QTime(17, 0, 1)) << "12/14/2026 05:00:01 PM";
        QTest::newRow("morning") << QDateTime(d, QTime(9, 5, 7)) << "12/14/2026 09:05:07 AM";
        QTest::newRow("noon") << QDateTime(d, QTime(12, 0, 0)) << "12/14/2026 12:00:00 PM";
        QTest::newRow("midnight") << QDateTime(d, QTime(0, 0, 0)) << "12/14/2026 12:00:00 AM";
        QTest::newRow("one past midnight") << QDateTime(d, QTime(0, 1, 0)) << "12/14/2026 12:01:00 AM";
        QTest::newRow("single-digit month and day") << QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59))
                                                    << "01/02/2026 11:59:59 PM";
        // A year below 1000 is padded to four digits (805 shows as "0805"), while a five-digit
        // year is printed whole.
        QTest::newRow("year with leading zeros") << QDateTime(QDate(805, 3, 4), QTime(13, 7, 9))
                                                 << "03/04/0805 01:07:09 PM";
        QTest::newRow("five-digit year") << QDateTime(QDate(10000, 3, 4), QTime(13, 7, 9))
                                         << "03/04/10000 01:07:09 PM";
        // An invalid QDateTime gives empty text.
        QTest::newRow("invalid") << QDateTime() << "";
    }
    void dateTime()
    {
        QFETCH(QDateTime, value);
        QFETCH(QString, text);
        QCOMPARE(fmt::dateTime(value), text);
    }

    // Each row gives one day in three forms: month/day/year, year/month/day, and a long form with
    // the weekday and month names in which the day is not zero-padded ("January 2").
    void dates_data()
    {
        QTest::addColumn<QDate>("value");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("ymd");
        QTest::addColumn<QString>("longDate");
        QTest::newRow("december") << QDate(2026, 12, 14) << "12/14/2026" << "2026/12/14" << "Monday, December 14, 2026";
        QTest::newRow("padded") << QDate(2027, 1, 2) << "01/02/2027" << "2027/01/02" << "Saturday, January 2, 2027";
        QTest::newRow("leap day") << QDate(2028, 2, 29) << "02/29/2028" << "2028/02/29" << "Tuesday, February 29, 2028";
        QTest::newRow("invalid") << QDate() << "" << "" << "";
    }
    void dates()
    {
        QFETCH(QDate, value);
        QFETCH(QString, date);
        QFETCH(QString, ymd);
        QFETCH(QString, longDate);
        QCOMPARE(fmt::date(value), date);
        // The QDateTime overload must show the same day as the plain date; the 23:00 time must not
        // move it.
        QCOMPARE(fmt::date(QDateTime(value, QTime(23, 0))), date);
        QCOMPARE(fmt::dateYmd(value), ymd);
        QCOMPARE(fmt::longDate(value), longDate);
    }

    // amount groups thousands with commas and fixed2 does not. Both show two decimals and round
    // halves away from zero, on the decimal that was typed.
    void amount_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("fixed2");
        QTest::newRow("zero") << 0.0 << "0.00" << "0.00";
        QTest::newRow("thousands") << 1234.5 << "1,234.50" << "1234.50";
        QTest::newRow("millions") << 1234567.891 << "1,234,567.89" << "1234567.89";
        QTest::newRow("exact million") << 1000000.0 << "1,000,000.00" << "1000000.00";
        QTest::newRow("negative") << -12.0 << "-12.00" << "-12.00";
        QTest::newRow("negative thousands") << -1234.5 << "-1,234.50" << "-1234.50";
        // A negative value that rounds to zero prints without a minus sign.
        QTest::newRow("negative rounding to zero") << -0.004 << "0.00" << "0.00";
        QTest::newRow("half up") << 0.125 << "0.13" << "0.13";
        // Stored as 1.00499999...: shown as the decimal it was typed as.
        QTest::newRow("binary just below half") << 1.005 << "1.01" << "1.01";
        QTest::newRow("2.675") << 2.675 << "2.68" << "2.68";
        QTest::newRow("negative half away from zero") << -2.675 << "-2.68" << "-2.68";
        // Rounding can carry across every digit: 999.995 rounds to 1000.00, which then gains a
        // group separator ("1,000.00").
        QTest::newRow("carry into thousands") << 999.995 << "1,000.00" << "1000.00";
        QTest::newRow("below a cent") << 0.001 << "0.00" << "0.00";
        // 0.1 + 0.2 is stored just above 0.3, and it still prints as 0.30.
        QTest::newRow("sum of tenths") << (0.1 + 0.2) << "0.30" << "0.30";
        QTest::newRow("the largest amount") << 9999999999999.99 << "9,999,999,999,999.99" << "9999999999999.99";
        // Totals: their centavos lie beyond the 15th digit.
        QTest::newRow("two amounts of 6,000,000,000,000 and one more")
            << (6000000000000.0 + 6000000000000.0 + 1234567.89) << "12,000,001,234,567.89" << "12000001234567.89";
        // Doubling the largest amount gives 19999999999999.98, which has 16 significant digits.
        // Rounded to 15 digits it would print as 20,000,000,000,000.00, so the row checks that the
        // cents survive.
        QTest::newRow("twice the largest amount") << (9999999999999.99 + 9999999999999.99) << "19,999,999,999,999.98"
                                                  << "19999999999999.98";
        QTest::newRow("negative total") << -22000013580311.69 << "-22,000,013,580,311.69" << "-22000013580311.69";
    }
    // The amount, and the centavos it prints, printed again.
    void amount()
    {
        QFETCH(double, value);
        QFETCH(QString, amount);
        QFETCH(QString, fixed2);
        QCOMPARE(fmt::amount(value), amount);
        QCOMPARE(fmt::fixed2(value), fixed2);
        // The value goes through fmt::cents and then back through amountOfCents, and it must print
        // exactly what amount printed directly, including the totals beyond 15 digits.
        QCOMPARE(fmt::amountOfCents(fmt::cents(value)), amount);
    }

    // plain prints the shortest decimal, with no grouping and no trailing zeros. -0.0 prints "0",
    // and 200 * 1.1, which is stored just above 220, prints "220".
    void plain_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 301.0 << "301";
        QTest::newRow("decimal") << 2.5 << "2.5";
        QTest::newRow("negative") << -20.0 << "-20";
        QTest::newRow("no grouping") << 1234567.0 << "1234567";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("product of a mark-up") << 200 * 1.1 << "220";
        QTest::newRow("sum of tenths") << (0.1 + 0.2) << "0.3";
    }
    void plain()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(fmt::plain(value), text);
    }

    // val reads the number at the start of the text. It skips blanks, tabs and line feeds even
    // between digits, stops at the first character that cannot continue the number, and gives 0
    // when no digits are read.
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("leading blanks, trailing letters") << " 12abc" << 12.0;
        // The comma stops reading, so "1,234" gives 1.
        QTest::newRow("thousands separator stops") << "1,234" << 1.0;
        QTest::newRow("negative decimal") << "-3.5x" << -3.5;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("blank inside digits") << "1 2" << 12.0;
        QTest::newRow("tab and line feed skipped") << "\t1\n2" << 12.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("sign alone") << "-" << 0.0;
        // A second sign is not a digit, so "--5" reads as no number at all.
        QTest::newRow("two signs") << "--5" << 0.0;
        QTest::newRow("exponent") << "1E3" << 1000.0;
        // An exponent marker with no digits after it is ignored, leaving 2.
        QTest::newRow("exponent without digits") << "2e" << 2.0;
        QTest::newRow("amount text") << "1234.50" << 1234.5;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(fmt::val(text), value);
    }

    // amountValue accepts the grouped text that amount prints. Text that is not a number reads as
    // 0.
    void amountValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("grouped") << "1,234.50" << 1234.5;
        QTest::newRow("millions") << "1,234,567.89" << 1234567.89;
        QTest::newRow("negative") << "-1,000.00" << -1000.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("text") << "N/A" << 0.0;
    }
    void amountValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(fmt::amountValue(text), value);
    }

    // Each value has at most two decimals, so printing it as an amount and reading it back must
    // give the same value.
    void amountRoundTrip()
    {
        for (double v : {0.0, 0.01, 12.5, 1234.56, -987654.32, 12345678.9})
            QCOMPARE(fmt::amountValue(fmt::amount(v)), v);
    }

    // Accepted forms are the 12-hour display form (with or without seconds), 24-hour time, the
    // database form with optional milliseconds, ISO with 'T', year-first with slashes, and a date
    // alone, which reads as midnight. Surrounding blanks are trimmed.
    void parseDateTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("value");
        const QDate d(2026, 12, 14);
        QTest::newRow("client form") << "12/14/2026 05:00:01 PM" << QDateTime(d, QTime(17, 0, 1));
        QTest::newRow("client noon") << "12/14/2026 12:00:00 PM" << QDateTime(d, QTime(12, 0));
        QTest::newRow("client midnight") << "12/14/2026 12:00:00 AM" << QDateTime(d, QTime(0, 0));
        QTest::newRow("short month and hour") << "1/2/2027 5:04:03 AM" << QDateTime(QDate(2027, 1, 2), QTime(5, 4, 3));
        QTest::newRow("no seconds") << "12/14/2026 05:30 PM" << QDateTime(d, QTime(17, 30));
        QTest::newRow("24-hour") << "12/14/2026 17:00:00" << QDateTime(d, QTime(17, 0));
        QTest::newRow("database with milliseconds") << "2026-12-14 10:00:00.123" << QDateTime(d, QTime(10, 0, 0, 123));
        QTest::newRow("database") << "2026-12-14 10:00:00" << QDateTime(d, QTime(10, 0));
        QTest::newRow("ISO T") << "2026-12-14T10:00:00" << QDateTime(d, QTime(10, 0));
        // A fraction of a second is read as a decimal: ".5" is 500 ms and ".123" is 123 ms.
        QTest::newRow("ISO T with fraction") << "2026-12-14T10:00:00.5" << QDateTime(d, QTime(10, 0, 0, 500));
        QTest::newRow("year first with slashes and time") << "2026/12/14 08:15:00" << QDateTime(d, QTime(8, 15));
        QTest::newRow("date only") << "12/14/2026" << QDateTime(d, QTime(0, 0));
        QTest::newRow("date only, short") << "1/2/2027" << QDateTime(QDate(2027, 1, 2), QTime(0, 0));
        QTest::newRow("database date") << "2026-12-14" << QDateTime(d, QTime(0, 0));
        QTest::newRow("year first with slashes") << "2026/12/14" << QDateTime(d, QTime(0, 0));
        QTest::newRow("surrounding blanks") << "  12/14/2026  " << QDateTime(d, QTime(0, 0));
        QTest::newRow("empty") << "" << QDateTime();
        // The blank mask of an empty date box counts as no date.
        QTest::newRow("empty date mask") << "  /  /    " << QDateTime();
        QTest::newRow("month 13") << "13/14/2026" << QDateTime();
        // An impossible day gives an invalid result; it is not rolled over into March.
        QTest::newRow("February 30") << "02/30/2026" << QDateTime();
        QTest::newRow("words") << "tomorrow" << QDateTime();
    }
    void parseDateTime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, value);
        const QDateTime got = fmt::parseDateTime(text);
        // For rows expecting no date, only the validity is checked.
        QCOMPARE(got.isValid(), value.isValid());
        if (value.isValid())
            QCOMPARE(got, value);
    }

    // 0:30:15 shows as "12:30:15 AM". Parsing that text must give back 0:30, not 12:30.
    void dateTimeRoundTrip()
    {
        const QDateTime v(QDate(2026, 12, 14), QTime(0, 30, 15));
        QCOMPARE(fmt::parseDateTime(fmt::dateTime(v)), v);
    }

    // dateTimeText re-shows stored text in the display form. A date alone gains "12:00:00 AM", and
    // text that is not a date comes back unchanged.
    void dateTimeText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("database") << "2026-12-14 17:00:01" << "12/14/2026 05:00:01 PM";
        QTest::newRow("date only") << "2026-12-14" << "12/14/2026 12:00:00 AM";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("not a date stays as it is") << "N/A" << "N/A";
    }
    void dateTimeText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(fmt::dateTimeText(stored), shown);
    }

    // An unset TZ names the system's zone file, and local times convert as before; a TZ the
    // user set, even empty (UTC), is kept.
    void settleLocalTimeZone_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("settled");
        QTest::newRow("unset") << false << QByteArray() << QByteArray(":/etc/localtime");
        QTest::newRow("a zone") << true << QByteArray("America/New_York") << QByteArray("America/New_York");
        QTest::newRow("empty, UTC") << true << QByteArray("") << QByteArray("");
    }
    void settleLocalTimeZone()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, settled);
        // Both whether TZ is set and its value are saved, since an empty TZ is not the same as an
        // unset one.
        const bool wasSet = qEnvironmentVariableIsSet("TZ");
        const QByteArray was = qgetenv("TZ");
        if (set)
            qputenv("TZ", value);
        else
            qunsetenv("TZ");
        // Noon offsets in January and in July are taken before the change, so a difference in
        // daylight saving would also show up when they are compared afterwards.
        const QList<QDate> days{QDate(2026, 1, 15), QDate(2026, 7, 15)};
        QList<int> offsets;
        for (const QDate &d : days)
            offsets << QDateTime(d, QTime(12, 0)).offsetFromUtc();

        ui::fmt::settleLocalTimeZone();

        const bool nowSet = qEnvironmentVariableIsSet("TZ");
        const QByteArray now = qgetenv("TZ");
        QList<int> after;
        for (const QDate &d : days)
            after << QDateTime(d, QTime(12, 0)).offsetFromUtc();
        // TZ is restored before any check, because a failing QVERIFY or QCOMPARE returns from the
        // slot and would otherwise leave the changed zone for later tests.
        if (wasSet)
            qputenv("TZ", was);
        else
            qunsetenv("TZ");
        QVERIFY(nowSet);
        QCOMPARE(now, settled);
        // Whatever TZ now holds, local times must convert with the same offsets as before.
        QCOMPARE(after, offsets);
    }
};

QTEST_MAIN(TestFormats)
#include "tst_formats.moc"

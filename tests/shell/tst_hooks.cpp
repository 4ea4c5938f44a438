// The hooks through which windows open the windows of other subsystems.

#include "shell/Hooks.h"

#include <QString>
#include <QTest>

#include <stdexcept>

namespace {

// Each key's template argument gives the signature that set and call use under its name: kRecord
// returns nothing, and kPick returns a bool and may write the QString it is given.
constexpr shell::Hook<void(QStringList &, const QString &)> kRecord{"Record"};
constexpr shell::Hook<bool(QString &)> kPick{"Pick"};
// A key of another call under a name already in use: a programming error.
constexpr shell::Hook<void()> kRecordWithoutArguments{"Record"};

} // namespace

class TestHooks : public QObject {
    Q_OBJECT
private slots:
    // The test shows that an unset hook does nothing. The call leaves its arguments alone, the
    // bool hook answers false, and isSet stays false.
    void unsetHookDoesNothing()
    {
        shell::HookRegistry hooks;
        QStringList calls;
        QString picked = QStringLiteral("untouched");
        hooks.call(kRecord, calls, QStringLiteral("x"));
        QVERIFY(calls.isEmpty());
        QVERIFY(!hooks.call(kPick, picked)); // the default answer
        QCOMPARE(picked, QStringLiteral("untouched"));
        QVERIFY(!hooks.isSet(kPick));
    }

    // The lambda writes through the reference it receives, so the caller's QString changes, and
    // its true comes back from call.
    void setHookGetsTheArgumentsAndAnswers()
    {
        shell::HookRegistry hooks;
        hooks.set(kPick, [](QString &idNum) {
            idNum = QStringLiteral("2026-001204");
            return true;
        });
        QString picked;
        QVERIFY(hooks.call(kPick, picked));
        QCOMPARE(picked, QStringLiteral("2026-001204"));
    }

    // Setting the same key twice keeps only the second function. Setting an empty function unsets
    // the key, so the call with "b" adds nothing and calls ends as just "second a".
    void settingAgainReplacesAndEmptyUnsets()
    {
        shell::HookRegistry hooks;
        QStringList calls;
        hooks.set(kRecord, [](QStringList &c, const QString &s) { c << "first " + s; });
        hooks.set(kRecord, [](QStringList &c, const QString &s) { c << "second " + s; });
        hooks.call(kRecord, calls, QStringLiteral("a"));
        hooks.set(kRecord, {});
        hooks.call(kRecord, calls, QStringLiteral("b"));
        QCOMPARE(calls, QStringList{"second a"});
        QVERIFY(!hooks.isSet(kRecord));
    }

    // A hook that sets itself anew while it runs finishes its own run.
    void hookMaySetItselfWhileRunning()
    {
        shell::HookRegistry hooks;
        QStringList calls;
        // The running hook replaces itself before it appends, yet its own "old 1" still lands. The
        // second call reaches the new function, which gives "old 1" and then "new 2".
        hooks.set(kRecord, [&hooks](QStringList &c, const QString &s) {
            hooks.set(kRecord, [](QStringList &c2, const QString &s2) { c2 << "new " + s2; });
            c << "old " + s;
        });
        hooks.call(kRecord, calls, QStringLiteral("1"));
        hooks.call(kRecord, calls, QStringLiteral("2"));
        QCOMPARE(calls, (QStringList{"old 1", "new 2"}));
    }

    // kRecordWithoutArguments shares the name "Record" with another signature, so calling it while
    // kRecord is set must throw std::logic_error.
    void oneNameWithTwoCallsIsRefused()
    {
        shell::HookRegistry hooks;
        hooks.set(kRecord, [](QStringList &, const QString &) {});
        QVERIFY_THROWS_EXCEPTION(std::logic_error, hooks.call(kRecordWithoutArguments));
    }
};

QTEST_MAIN(TestHooks)
#include "tst_hooks.moc"

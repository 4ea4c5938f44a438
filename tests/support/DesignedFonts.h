#pragma once
// A layout test measures texts in the fonts the windows are designed for. On a machine that
// lacks one, the test says which and how to get it, instead of failing on the widths of
// whatever stood in for it.

#include <QString>
#include <QTest>

namespace testing_support {

// Sets the program's font as the program does, and gives a line for each designed family the
// machine has none of the families of, with the Debian package to install; empty when every
// one is there.
QString missingDesignedFonts();

} // namespace testing_support

// For initTestCase of a test that measures texts: fails there, naming what is missing.
#define REQUIRE_DESIGNED_FONTS()                                                                       \
    do {                                                                                               \
        const QString missingFonts = testing_support::missingDesignedFonts();                          \
        QVERIFY2(missingFonts.isEmpty(), qPrintable(missingFonts));                                    \
    } while (false)

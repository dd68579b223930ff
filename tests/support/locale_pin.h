#pragma once
// Tests that must hold under any locale pin one: COILAB_TEST_LOCALE names it
// (ctest runs such tests under both "C" and "it_IT.UTF-8"). The test fails
// when the locale cannot be set, so a missing locale cannot pass silently.

#include <QtTest/QtTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace coilab::test {

inline void PinLocaleFromEnvironment()
{
    const char* wanted = std::getenv("COILAB_TEST_LOCALE");
    if (!wanted)
        return;
    QVERIFY2(std::setlocale(LC_ALL, wanted) != nullptr, qPrintable(QStringLiteral("cannot set locale %1").arg(wanted)));
    if (std::strncmp(wanted, "it_IT", 5) == 0) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
        QCOMPARE(QByteArray(buffer), QByteArray("0,5"));  // the C library really uses a decimal comma
    }
}

}  // namespace coilab::test

#pragma once

#include "TestWait.h"

#include <QtTest>

// Waits that fail where they wait, within their time-out.
//
// Qt 6.4's QTRY_*_WITH_TIMEOUT keeps waiting up to three times its time-out before it fails
// (to report how much longer the condition took), so a suite whose wait fails could be
// killed by CTest's time-out first, with no FAIL line and no location. These wait at most
// `timeoutMs` of wall time, turning the event loop, and then check as QVERIFY and QCOMPARE
// do. Each suite keeps its longest wait well below its CTest time-out.

#define OV_TRY_VERIFY(expr, timeoutMs)                                                        \
    do {                                                                                      \
        if (!QTest::qWaitFor([&]() -> bool { return bool(expr); }, timeoutMs))                \
            QVERIFY2(expr, qPrintable(QStringLiteral("still false after %1 ms").arg(timeoutMs))); \
    } while (false)

#define OV_TRY_VERIFY2(expr, message, timeoutMs)                                              \
    do {                                                                                      \
        if (!QTest::qWaitFor([&]() -> bool { return bool(expr); }, timeoutMs))                \
            QVERIFY2(expr, message);                                                          \
    } while (false)

#define OV_TRY_COMPARE(actual, expected, timeoutMs)                                           \
    do {                                                                                      \
        (void)QTest::qWaitFor([&]() -> bool { return (actual) == (expected); }, timeoutMs);   \
        QCOMPARE(actual, expected);                                                           \
    } while (false)

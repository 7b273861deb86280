#pragma once

#include <QString>
#include <QtTest>

#include <functional>

class QProcess;

// Waits that fail on what stopped moving, never on a fixed total a loaded machine can pass.
//
// A real program (ffmpeg, ffprobe, deep-filter, the vocal worker and its engine) takes many
// times as long on a machine loaded by other work as alone. So a wait's time-out counts idle
// time: the wait goes on while the test's child processes (and theirs) still work, their
// processor time rising or a watched process printing, and fails once nothing moved for the
// time-out. A wait on a program that hangs, a stand-in that sleeps, or the test's own signals
// thus fails after its time-out as before. A ceiling shortly before the suite's CTest time-out
// (OV_TEST_TIMEOUT, which ov_add_test sets) ends even a wait whose children never stop, so
// a failing suite reports where it waited instead of being killed; a wait is never cut short
// of its own time-out by it.
//
// Qt 6.4's QTRY_*_WITH_TIMEOUT keeps waiting up to three times its time-out before it fails,
// so it is not used: these check as QVERIFY and QCOMPARE do once they stop waiting.

namespace ov::test {

// The processor time, in clock ticks, that the children of this process and all of theirs
// have used: the living ones' and that of the ended ones already reaped.
qint64 childrenProcessorTicks();

// Milliseconds left before the suite nears its CTest time-out; -1 when it runs without one.
qint64 suiteTimeLeftMs();

// Turns the event loop until `done` holds and returns true; false once `done` stayed false
// and nothing moved for `idleMs`, or at the ceiling. On failure `why` says for how long it
// waited and how long nothing moved; without `why`, a warning says it.
bool waitWhileMoving(const std::function<bool()>& done, int idleMs, QString* why = nullptr);

// Blocks until `process` ends (true when it ended), on the same terms; its output counts as
// moving. On failure the process is left as it is, for the caller to kill, and `why` (or a
// warning) names the program and says how long nothing moved.
bool finishes(QProcess& process, int idleMs = 30000, QString* why = nullptr);

} // namespace ov::test

#define OV_TRY_VERIFY(expr, timeoutMs)                                                        \
    do {                                                                                      \
        QString ovWhy_;                                                                       \
        if (!ov::test::waitWhileMoving([&]() -> bool { return bool(expr); }, timeoutMs, &ovWhy_)) \
            QVERIFY2(expr, qPrintable(ovWhy_));                                               \
    } while (false)

#define OV_TRY_VERIFY2(expr, message, timeoutMs)                                              \
    do {                                                                                      \
        QString ovWhy_;                                                                       \
        if (!ov::test::waitWhileMoving([&]() -> bool { return bool(expr); }, timeoutMs, &ovWhy_)) \
            QVERIFY2(expr, qPrintable(QString(message) + QStringLiteral(" (") + ovWhy_ + QLatin1Char(')'))); \
    } while (false)

// A comparison that failed after its wait is preceded by a warning that says how it waited.
#define OV_TRY_COMPARE(actual, expected, timeoutMs)                                           \
    do {                                                                                      \
        (void)ov::test::waitWhileMoving([&]() -> bool { return (actual) == (expected); }, timeoutMs); \
        QCOMPARE(actual, expected);                                                           \
    } while (false)

/*
 * Counts Qt's "Destroyed while process" warnings through a message handler that passes messages on
 * to the handler installed before it; install() resets the count and takes over, and uninstall()
 * puts the earlier handler back.
 */
#include "ProcessWarnings.h"

#include <QString>
#include <QtGlobal>

namespace ov::test {

namespace {

int destroyedWhileRunningCount = 0;
QtMessageHandler previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("Destroyed while process")))
        ++destroyedWhileRunningCount;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void ProcessWarnings::install()
{
    destroyedWhileRunningCount = 0;
    // The handler being replaced is kept, both for countingHandler to forward to and for
    // uninstall() to restore.
    previousHandler = qInstallMessageHandler(countingHandler);
}

void ProcessWarnings::uninstall()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

int ProcessWarnings::destroyedWhileRunning()
{
    return destroyedWhileRunningCount;
}

} // namespace ov::test

/*
 * Builds a command that reruns the current executable with its original arguments from the
 * executable's folder, and starts it detached.
 */
#include "RestartCommand.h"

#include <QFileInfo>
#include <QProcess>

namespace ov {

RestartCommand RestartCommand::forApplication(const QString& applicationFilePath,
                                              const QStringList& applicationArguments)
{
    RestartCommand command;
    command.program = applicationFilePath;
    // mid(1) drops the program name at index 0. For ["/opt/tool/app", "--safe"] the arguments
    // become ["--safe"] and the folder is /opt/tool.
    command.arguments = applicationArguments.mid(1);
    command.workingDirectory = QFileInfo(applicationFilePath).absolutePath();
    return command;
}

bool RestartCommand::startDetached() const
{
    return QProcess::startDetached(program, arguments, workingDirectory);
}

} // namespace ov

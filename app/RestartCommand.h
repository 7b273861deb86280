#pragma once

#include <QString>
#include <QStringList>

namespace ov {

// How the program starts a new instance of itself after a language change: its own
// executable, with the arguments it was given, from the executable's folder.
struct RestartCommand
{
    QString program;
    QStringList arguments;
    QString workingDirectory;

    // `applicationArguments` as QCoreApplication::arguments() gives them, program first.
    static RestartCommand forApplication(const QString& applicationFilePath,
                                         const QStringList& applicationArguments);
    // Starts the command detached; true when the new process is running.
    bool startDetached() const;
};

} // namespace ov

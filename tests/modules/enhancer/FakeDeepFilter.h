#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace ov::test {

// Puts a program where the enhancer looks for deep-filter (<test folder>/tools/deep-filter):
// our own stand-in, or a shell script that misbehaves on demand. Each suite runs from a
// folder of its own.
class FakeDeepFilter
{
public:
    enum Mode {
        Copies,         // writes the working copy unchanged under its name into --output-dir
        SlowCopies,     // the same after 0.8 s
        Hangs,          // sleeps until killed
        FailsWithText,  // "model could not be loaded" on stderr, exit 1
        WritesNothing,  // exit 0 without output
    };

    static QString path()
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tools/deep-filter"));
    }

    // The file where each run of a script notes its process id and then its arguments, one
    // per line. A run writes it whole under a name of its own and renames it over the last
    // run's, so a reader sees one run's log or another's, never a part of one.
    static QString argumentLog()
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("deep-filter-arguments.txt"));
    }

    // What the last run that noted itself was given; a zero pid before any did.
    struct Run
    {
        qint64 pid = 0;
        QStringList arguments;
    };
    static Run lastRun()
    {
        QFile file(argumentLog());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        Run run;
        if (!lines.isEmpty())
            run.pid = lines.takeFirst().toLongLong();
        run.arguments = lines;
        return run;
    }

    // Copies, after running `command` (shell), so a test can change the world while
    // deep-filter works: remove the source or the output folder, say.
    static bool installRunning(const QString& command)
    {
        return installScript(command + QStringLiteral("\ncp \"$in\" \"$out/$(basename \"$in\")\"\n"), true);
    }

    static bool install(Mode mode, bool executable = true)
    {
        QString body;
        switch (mode) {
        case Copies:
            body = QStringLiteral("cp \"$in\" \"$out/$(basename \"$in\")\"\n");
            break;
        case SlowCopies:
            body = QStringLiteral("sleep 0.8\ncp \"$in\" \"$out/$(basename \"$in\")\"\n");
            break;
        case Hangs:
            body = QStringLiteral("exec sleep 30\n");
            break;
        case FailsWithText:
            body = QStringLiteral("echo 'model could not be loaded' >&2\nexit 1\n");
            break;
        case WritesNothing:
            body = QStringLiteral("exit 0\n");
            break;
        }
        return installScript(body, executable);
    }

    // Our own deep-filter, as the build places it beside the program.
    static bool installStandIn()
    {
        remove();
        QDir().mkpath(QFileInfo(path()).absolutePath());
        return QFile::copy(QStringLiteral(DEEP_FILTER_PROGRAM), path());
    }

    static void remove() { QFile::remove(path()); }

private:
    static bool installScript(const QString& body, bool executable)
    {
        const QString script = QStringLiteral(
            "#!/bin/sh\n"
            "{ echo $$; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '%1.$$'\n"
            "mv -f '%1.$$' '%1'\n"
            "out=''; in=''\n"
            "while [ $# -gt 0 ]; do\n"
            "  case \"$1\" in\n"
            "    --output-dir) out=\"$2\"; shift 2;;\n"
            "    --atten-lim-db|--pf-beta) shift 2;;\n"
            "    --*) shift;;\n"
            "    *) in=\"$1\"; shift;;\n"
            "  esac\n"
            "done\n").arg(argumentLog()) + body;
        return write(script.toUtf8(), executable);
    }

    static bool write(const QByteArray& content, bool executable)
    {
        remove();
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(content);
        file.close();
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executable)
            permissions |= QFileDevice::ExeOwner;
        return file.setPermissions(permissions);
    }
};

} // namespace ov::test

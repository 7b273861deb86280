#pragma once

#include "TestMedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace ov::test {

// An ffprobe beside the test (the locator looks in <test folder>/tools first) that answers
// for files with the same bytes as `known` what the real ffprobe answered for the first of
// them with the same options, and hands every other file to the real ffprobe. A suite that
// copies one small recording through its steps thus starts the real ffprobe (about half a
// second of processor time on a loaded machine) once instead of for every copy, while a
// file that differs (damaged, empty, a real encoder's output) is still read for real.
// Removed when the object goes.
class FakeProbe
{
public:
    static QString path() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tools/ffprobe")); }

    explicit FakeProbe(const QString& known)
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile::remove(path());
        const QString script =
            QStringLiteral("#!/bin/sh\n"
                           "last=''; options=''; i=0\n"
                           "for a in \"$@\"; do\n"
                           "  i=$((i + 1)); last=\"$a\"\n"
                           "  if [ $i -lt $# ]; then options=\"$options $a\"; fi\n"
                           "done\n"
                           "if ! cmp -s \"$last\" '%1'; then exec '%2' \"$@\"; fi\n"
                           "answer='%3/'$(printf '%s' \"$options\" | md5sum | cut -c1-32)\n"
                           "if [ ! -f \"$answer\" ]; then\n"
                           "  '%2' \"$@\" > \"$answer.$$\" || { status=$?; rm -f \"$answer.$$\"; exit $status; }\n"
                           "  mv \"$answer.$$\" \"$answer\"\n"
                           "fi\n"
                           "exec cat \"$answer\"\n")
                .arg(known, TestMedia::ffprobeProgram(), m_answers.path());
        QFile file(path());
        installed = m_answers.isValid() && file.open(QIODevice::WriteOnly) && file.write(script.toUtf8()) > 0;
        file.close();
        installed = installed
            && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~FakeProbe() { QFile::remove(path()); }
    FakeProbe(const FakeProbe&) = delete;
    FakeProbe& operator=(const FakeProbe&) = delete;

    bool installed = false;

private:
    QTemporaryDir m_answers;
};

} // namespace ov::test

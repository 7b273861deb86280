#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

namespace ov::test {

// What /proc says about processes, for tests that check no child outlives its program.
namespace ProcessTree {

// The state letter and parent of a process from /proc/<pid>/stat; false when it is gone.
inline bool readStat(qint64 pid, char* state, qint64* parent)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readAll();
    // The command name sits in parentheses and may hold blanks: read after the last one.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 2)
        return false;
    *state = fields.at(0).isEmpty() ? '?' : fields.at(0).at(0);
    *parent = fields.at(1).toLongLong();
    return true;
}

// Running (not a zombie waiting to be reaped).
inline bool isAlive(qint64 pid)
{
    char state = '?';
    qint64 parent = 0;
    return readStat(pid, &state, &parent) && state != 'Z' && state != 'X';
}

// Live direct children of `pid`.
inline QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 candidate = entry.toLongLong(&number);
        char state = '?';
        qint64 parent = 0;
        if (number && readStat(candidate, &state, &parent) && parent == pid && state != 'Z')
            children.append(candidate);
    }
    return children;
}

} // namespace ProcessTree
} // namespace ov::test

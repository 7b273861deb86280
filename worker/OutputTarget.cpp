#include "OutputTarget.h"

#include "WorkerCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ovworker {

QString OutputTarget::temporaryName(const QString& baseName, const QString& token,
                                   const QString& suffix)
{
    // The hidden sibling is longer than the final name: a final name near the limit must not
    // give a temporary one past it, so the base name is shortened (by whole characters)
    // until the name fits. Prefix, token and extension stay, so the sibling can still be
    // recognised by its shape.
    QString base = baseName;
    QString name = QStringLiteral(".%1.partial-%2%3").arg(base, token, suffix);
    while (QFile::encodeName(name).size() > WorkerCommands::kLongestFileNameBytes
           && !base.isEmpty()) {
        const bool pair = base.size() >= 2 && base.back().isLowSurrogate()
                          && base.at(base.size() - 2).isHighSurrogate();
        base.chop(pair ? 2 : 1);
        name = QStringLiteral(".%1.partial-%2%3").arg(base, token, suffix);
    }
    return name;
}

bool OutputTarget::isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

OutputTarget::OutputTarget(const QString& finalPath)
    : m_finalPath(finalPath)
    , m_writePath(finalPath)
    , m_existedBefore(isTaken(finalPath))
{
    const QFileInfo info(finalPath);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir folder = info.dir();
    do {
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        m_writePath = folder.filePath(temporaryName(info.completeBaseName(), token, suffix));
    } while (isTaken(m_writePath));
}

bool OutputTarget::commit()
{
    if (m_writePath == m_finalPath)
        return true;
    const QByteArray from = QFile::encodeName(m_writePath);
    const QByteArray to = QFile::encodeName(m_finalPath);
    bool moved = false;
    if (m_existedBefore) {
        moved = std::rename(from.constData(), to.constData()) == 0;
    } else {
        // A name that was free must not take the place of a file that appeared meanwhile.
        moved = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
        if (!moved && errno == EINVAL) {
            moved = ::link(from.constData(), to.constData()) == 0;
            if (moved)
                ::unlink(from.constData());
        }
    }
    if (moved) {
        m_writePath = m_finalPath;
        return true;
    }
    QFile::remove(m_writePath);
    return false;
}

void OutputTarget::discard()
{
    // Before commit the job wrote only under the temporary name.
    if (!m_writePath.isEmpty() && m_writePath != m_finalPath)
        QFile::remove(m_writePath);
}

} // namespace ovworker

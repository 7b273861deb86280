#include "OutputTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

namespace ovworker {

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
    if (!m_existedBefore)
        return;
    const QFileInfo info(finalPath);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir folder = info.dir();
    do {
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        m_writePath = folder.filePath(QStringLiteral(".%1.partial-%2%3")
                                          .arg(info.completeBaseName(), token, suffix));
    } while (isTaken(m_writePath));
}

bool OutputTarget::commit()
{
    if (m_writePath == m_finalPath)
        return true;
    if (std::rename(QFile::encodeName(m_writePath).constData(),
                    QFile::encodeName(m_finalPath).constData())
        == 0) {
        m_writePath = m_finalPath;
        return true;
    }
    QFile::remove(m_writePath);
    return false;
}

void OutputTarget::discard()
{
    if (m_writePath.isEmpty())
        return;
    if (m_writePath != m_finalPath || !m_existedBefore)
        QFile::remove(m_writePath);
}

} // namespace ovworker

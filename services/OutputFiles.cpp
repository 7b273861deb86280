#include "OutputFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace ov {

namespace {

// The longest file name (in bytes) that Linux file systems take.
constexpr qsizetype kLongestFileNameBytes = 255;

} // namespace

namespace OutputFiles {

namespace {

bool statPath(const QString& path, struct stat* result)
{
    return ::stat(QFile::encodeName(path).constData(), result) == 0;
}

// Where a path that may not exist yet would be: its folder's canonical form plus its name.
QString resolvedSpelling(const QString& path)
{
    const QFileInfo info(absoluteClean(path));
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return info.absoluteFilePath();
    return pathIn(folder, info.fileName());
}

} // namespace

QString absoluteClean(const QString& path)
{
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString pathIn(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool prepareFolder(const QString& typed, QString* folder, QString* error)
{
    const QString trimmed = typed.trimmed();
    const auto refuse = [&] {
        if (error)
            *error = QObject::tr("Unable to create output folder: %1").arg(trimmed);
        return false;
    };
    if (trimmed.isEmpty() || !QDir::isAbsolutePath(trimmed))
        return refuse();
    const QString clean = QDir::cleanPath(trimmed);
    if (!QDir().mkpath(clean) || !QFileInfo(clean).isDir())
        return refuse();
    if (folder)
        *folder = clean;
    return true;
}

bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isSameFile(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    struct stat a {};
    struct stat b {};
    const bool firstExists = statPath(first, &a);
    const bool secondExists = statPath(second, &b);
    if (firstExists && secondExists)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    return resolvedSpelling(first) == resolvedSpelling(second);
}

bool landsOnAny(const QString& output, const QStringList& inputs)
{
    for (const QString& input : inputs) {
        if (isSameFile(output, input))
            return true;
    }
    return false;
}

QStringList temporarySiblings(const QString& finalPath)
{
    const QFileInfo info(finalPath);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    static const QRegularExpression shape(QStringLiteral("^\\.(.+)\\.partial-[0-9a-f]{8}(\\..*)?$"));
    QStringList found;
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = shape.match(name);
        // Compared by hand: a song's name may hold wildcard characters ("[Live]").
        if (match.hasMatch() && match.captured(2) == suffix && base.startsWith(match.captured(1)))
            found.append(folder.filePath(name));
    }
    return found;
}

} // namespace OutputFiles

OutputTarget::OutputTarget(const QString& finalPath)
    : m_finalPath(finalPath)
    , m_writePath(finalPath)
    , m_existedBefore(OutputFiles::isTaken(finalPath))
{
    const QFileInfo info(finalPath);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir folder = info.dir();
    do {
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        QString base = info.completeBaseName();
        QString name;
        // A name that fits the folder must not become one that does not.
        do {
            name = QStringLiteral(".%1.partial-%2%3").arg(base, token, suffix);
            // Whole characters only: half of a surrogate pair is not a file name.
            base.chop(base.size() > 1 && base.back().isLowSurrogate() ? 2 : 1);
        } while (QFile::encodeName(name).size() > kLongestFileNameBytes && !base.isEmpty());
        m_writePath = folder.filePath(name);
    } while (OutputFiles::isTaken(m_writePath));
}

bool OutputTarget::commit(QString* error)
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
            // A file system without that kind of rename: a hard link fails the same way.
            moved = ::link(from.constData(), to.constData()) == 0;
            if (moved)
                ::unlink(from.constData());
        }
    }
    if (moved) {
        m_writePath = m_finalPath;
        return true;
    }
    if (error) {
        *error = errno == EEXIST
            ? QObject::tr("Another file took the name %1 while the job ran.").arg(m_finalPath)
            : QObject::tr("Unable to replace %1.").arg(m_finalPath);
    }
    QFile::remove(m_writePath);
    return false;
}

void OutputTarget::discard()
{
    // Before commit the run wrote only under the temporary name; after it, the file is the
    // user's.
    if (!m_writePath.isEmpty() && m_writePath != m_finalPath)
        QFile::remove(m_writePath);
}

} // namespace ov

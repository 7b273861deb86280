#include "OutputFiles.h"

#include "RunOwner.h"

#include <QCoreApplication>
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

FileIdentity identityOf(const QString& path)
{
    FileIdentity identity;
    struct stat status {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return identity;
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    return identity;
}

bool parseHiddenName(const QString& fileName, HiddenName* name)
{
    static const QRegularExpression shape(QStringLiteral(
        "^\\.(.*)\\.(partial|kept)-([0-9]{1,18})-[0-9a-f]{8}(\\.[^.]*)?$"));
    const QRegularExpressionMatch match = shape.match(fileName);
    if (!match.hasMatch())
        return false;
    if (name) {
        name->base = match.captured(1);
        name->kind = match.captured(2);
        name->owner = match.captured(3).toLongLong();
        name->suffix = match.captured(4);
        // Shortening stops as soon as the name fits, at most one character (4 bytes) short.
        name->maybeShortened = QFile::encodeName(fileName).size() > kLongestFileNameBytes - 4;
    }
    return true;
}

QString hiddenSibling(const QString& finalPath, const QString& kind)
{
    const QFileInfo info(finalPath);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString owner = QString::number(QCoreApplication::applicationPid());
    const QDir folder = info.dir();
    QString path;
    do {
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        QString base = info.completeBaseName();
        QString name;
        // A name that fits the folder must not become one that does not.
        do {
            name = QStringLiteral(".%1.%2-%3-%4%5").arg(base, kind, owner, token, suffix);
            // Whole characters only: half of a surrogate pair is not a file name.
            base.chop(base.size() > 1 && base.back().isLowSurrogate() ? 2 : 1);
        } while (QFile::encodeName(name).size() > kLongestFileNameBytes && !base.isEmpty());
        path = folder.filePath(name);
    } while (isTaken(path));
    return path;
}

bool moveNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    // A file system without that kind of rename: a hard link fails the same way.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

QStringList temporarySiblings(const QString& finalPath)
{
    const QFileInfo info(finalPath);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QStringList found;
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        HiddenName hidden;
        // Compared by hand: a song's name may hold wildcard characters ("[Live]").
        if (parseHiddenName(name, &hidden) && hidden.kind == QLatin1String("partial")
            && hidden.suffix == suffix
            && (hidden.base == base || (hidden.maybeShortened && base.startsWith(hidden.base)))) {
            found.append(folder.filePath(name));
        }
    }
    return found;
}

void removeLeftovers(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        HiddenName hidden;
        if (!parseHiddenName(name, &hidden))
            continue;
        const QString path = dir.filePath(name);
        if (!RunOwner::isLeftover(path, hidden.owner))
            continue;
        if (hidden.kind == QLatin1String("partial")) {
            ::unlink(QFile::encodeName(path).constData());
            continue;
        }
        // Which name a shortened kept file belongs to cannot be told.
        if (hidden.maybeShortened)
            continue;
        putBack(path, dir.filePath(hidden.base + hidden.suffix));
    }
}

void putBack(const QString& keptPath, const QString& finalPath)
{
    if (!identityOf(finalPath).exists && moveNoReplace(keptPath, finalPath))
        return;
    if (identityOf(finalPath).exists)
        ::unlink(QFile::encodeName(keptPath).constData());
}

} // namespace OutputFiles

OutputTarget::OutputTarget(const QString& finalPath)
    : m_finalPath(finalPath)
    , m_writePath(OutputFiles::hiddenSibling(finalPath, QStringLiteral("partial")))
    , m_existedBefore(OutputFiles::isTaken(finalPath))
{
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
        moved = OutputFiles::moveNoReplace(m_writePath, m_finalPath);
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

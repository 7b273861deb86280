/*
 * Keeps the user's settings in one QSettings object and caches nothing, so every getter returns
 * what is stored or else its default. The output-root, overwrite and parallel setters first
 * compare with the current value and return without writing or signalling when it is unchanged;
 * otherwise they store, emit their own signal, then changed(). The open-folder setter skips that
 * comparison, and the last-format setter emits nothing.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QStandardPaths>

namespace ov {

namespace {

// The keys are "general/..." on disk. The INI format behind the native settings on Linux
// stores a group of that name as [%General] and reads it back as "General", so only this
// spelling finds a value that an earlier run saved; the file is the same either way.
const QString kOutputRootKey = QStringLiteral("General/outputRoot");
const QString kOpenFolderKey = QStringLiteral("General/openFolder");
const QString kOverwriteKey = QStringLiteral("General/overwrite");
const QString kMaxParallelKey = QStringLiteral("performance/maxParallel");
const QString kFormatsPrefix = QStringLiteral("formats/");

constexpr int kMinimumParallel = 1;
constexpr int kMaximumParallel = 6;
constexpr int kDefaultParallel = 3;

// Applied on every read as well as every write, so a value edited by hand in the file still comes
// back in range: a stored 10 reads as 6, and a stored 0 or a non-number (toInt gives 0) reads as
// 1.
int clampParallel(int value)
{
    return qBound(kMinimumParallel, value, kMaximumParallel);
}

QString fallbackOutputRoot()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(base).filePath(QStringLiteral("Orvelle"));
}

} // namespace

SettingsStore::SettingsStore(QObject* parent)
    : QObject(parent)
    , m_settings(QStringLiteral("Orvelle"), QStringLiteral("Orvelle"))
{
}

QString SettingsStore::defaultOutputRoot() const
{
    return m_settings.value(kOutputRootKey, fallbackOutputRoot()).toString();
}

void SettingsStore::setDefaultOutputRoot(const QString& path)
{
    const QString cleaned = QDir::cleanPath(path);
    // Both sides are cleaned, so "/x/out/" over a stored "/x/out" writes and signals nothing; a
    // path equal to the computed default is never stored either.
    if (cleaned == QDir::cleanPath(defaultOutputRoot()))
        return;
    m_settings.setValue(kOutputRootKey, cleaned);
    emit defaultOutputRootChanged(cleaned);
    emit changed();
}

QString SettingsStore::outputFolderFor(const QString& name) const
{
    return QDir(defaultOutputRoot()).filePath(name);
}

bool SettingsStore::openFolderAfterFinish() const
{
    return m_settings.value(kOpenFolderKey, true).toBool();
}

void SettingsStore::setOpenFolderAfterFinish(bool value)
{
    m_settings.setValue(kOpenFolderKey, value);
    emit changed();
}

bool SettingsStore::overwriteExisting() const
{
    return m_settings.value(kOverwriteKey, false).toBool();
}

void SettingsStore::setOverwriteExisting(bool value)
{
    if (value == overwriteExisting())
        return;
    m_settings.setValue(kOverwriteKey, value);
    emit overwriteExistingChanged(value);
    emit changed();
}

int SettingsStore::maximumParallelTasks() const
{
    return clampParallel(m_settings.value(kMaxParallelKey, kDefaultParallel).toInt());
}

void SettingsStore::setMaximumParallelTasks(int value)
{
    const int clamped = clampParallel(value);
    // Compares the clamped value, so asking for 9 while 6 is stored is no change.
    if (clamped == maximumParallelTasks())
        return;
    m_settings.setValue(kMaxParallelKey, clamped);
    emit maximumParallelTasksChanged(clamped);
    emit changed();
}

QString SettingsStore::lastFormat(const QString& toolId, const QString& fallback) const
{
    return m_settings.value(kFormatsPrefix + toolId, fallback).toString();
}

void SettingsStore::setLastFormat(const QString& toolId, const QString& format)
{
    m_settings.setValue(kFormatsPrefix + toolId, format);
}

} // namespace ov

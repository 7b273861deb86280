#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

namespace ov {

// The application's persistent user settings (organisation and application "Orvelle",
// native format, user scope). Nothing is cached: getters read QSettings, setters write it
// at once, and every signal is emitted after the new value is stored.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    explicit SettingsStore(QObject* parent = nullptr);

    // "general/outputRoot"; default Music (else Documents) joined with "Orvelle", computed on
    // every read and never written back.
    QString defaultOutputRoot() const;
    // Stores the cleaned path unless it equals the cleaned current root.
    void setDefaultOutputRoot(const QString& path);
    QString outputFolderFor(const QString& name) const;

    // "general/openFolder", default true. The setter always writes and emits changed().
    bool openFolderAfterFinish() const;
    void setOpenFolderAfterFinish(bool value);

    // "general/overwrite", default false.
    bool overwriteExisting() const;
    void setOverwriteExisting(bool value);

    // "performance/maxParallel", default 3, always within 1..6.
    int maximumParallelTasks() const;
    void setMaximumParallelTasks(int value);

    // "formats/" + tool id.
    QString lastFormat(const QString& toolId, const QString& fallback) const;
    void setLastFormat(const QString& toolId, const QString& format);

signals:
    void changed();
    void defaultOutputRootChanged(const QString& path);
    void overwriteExistingChanged(bool value);
    void maximumParallelTasksChanged(int);

private:
    QSettings m_settings;
};

} // namespace ov

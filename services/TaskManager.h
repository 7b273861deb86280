#pragma once

#include "TaskSnapshot.h"
#include "TaskStatus.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace ov {

// One record per job a tool started; every change is broadcast. Tasks are kept for the
// application's life and never persisted.
class TaskManager : public QObject
{
    Q_OBJECT

public:
    explicit TaskManager(QObject* parent = nullptr);

    // A new Queued task with progress 0 and a UUID id without braces; emits taskChanged.
    QString create(const QString& toolId, const QString& title, const QString& source);
    // Progress is clamped to 0..1 (NaN gives 0); the message is always replaced, the output
    // path only by a non-empty one. An unknown id changes nothing and emits nothing.
    void update(const QString& id, ov::TaskStatus status, double progress,
                const QString& message, const QString& outputPath);
    QList<ov::TaskSnapshot> snapshots() const;

signals:
    // After every create and every update of a known task, with the stored record.
    void taskChanged(const ov::TaskSnapshot& snapshot);

private:
    QHash<QString, TaskSnapshot> m_tasks;
};

} // namespace ov

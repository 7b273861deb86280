/*
 * Holds task records in a hash keyed by a fresh UUID; create and update change the stored record,
 * then emit a copy. snapshots() returns them in the hash's own order, not creation order.
 */
#include "TaskManager.h"

#include <QDateTime>
#include <QUuid>

#include <cmath>

namespace ov {

namespace {

double clampProgress(double progress)
{
    // NaN is tested first because every comparison with it is false, so it would otherwise pass
    // through; 1.5 becomes 1 and -0.2 becomes 0.
    if (std::isnan(progress) || progress < 0.0)
        return 0.0;
    if (progress > 1.0)
        return 1.0;
    return progress;
}

} // namespace

TaskManager::TaskManager(QObject* parent)
    : QObject(parent)
{
}

QString TaskManager::create(const QString& toolId, const QString& title, const QString& source)
{
    TaskSnapshot snapshot;
    snapshot.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    snapshot.toolId = toolId;
    snapshot.title = title;
    snapshot.source = source;
    snapshot.status = TaskStatus::Queued;
    snapshot.progress = 0.0;
    snapshot.createdAt = QDateTime::currentDateTime();
    m_tasks.insert(snapshot.id, snapshot);
    emit taskChanged(snapshot);
    return snapshot.id;
}

void TaskManager::update(const QString& id, TaskStatus status, double progress,
                         const QString& message, const QString& outputPath)
{
    const auto it = m_tasks.find(id);
    if (it == m_tasks.end())
        return;
    it->status = status;
    it->progress = clampProgress(progress);
    it->message = message;
    if (!outputPath.isEmpty())
        it->outputPath = outputPath;
    // The signal carries a local copy, so a slot that adds tasks cannot disturb the record it was
    // given.
    const TaskSnapshot snapshot = *it;
    emit taskChanged(snapshot);
}

QList<TaskSnapshot> TaskManager::snapshots() const
{
    return m_tasks.values();
}

} // namespace ov

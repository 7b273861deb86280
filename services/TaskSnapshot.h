#pragma once

#include "TaskStatus.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace ov {

// One entry of the task list: a job or batch that a tool started.
struct TaskSnapshot
{
    QString id;
    QString toolId;
    QString title;
    QString source; // empty for a batch
    QString outputPath;
    TaskStatus status = TaskStatus::Queued;
    double progress = 0.0;
    QString message;
    QDateTime createdAt;
};

} // namespace ov

Q_DECLARE_METATYPE(ov::TaskSnapshot)

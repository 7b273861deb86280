#pragma once

#include "MediaInfo.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

namespace ov {

class FfmpegLocator;

// Runs ffprobe on files and answers with media records. At most 4 ffprobe children run at
// once; further requests wait and start first in, first out. Every request is answered by
// exactly one of the two signals, always later, from the event loop.
class FfprobeService : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QString id;
        QString path; // as given to probe()
        QByteArray standardOutput;
        QByteArray standardError;
    };

    // The locator is not owned and must outlive the service.
    explicit FfprobeService(FfmpegLocator* locator, QObject* parent = nullptr);
    // Stops running children without answering their requests.
    ~FfprobeService() override;

    // Returns the request id (a UUID without braces) at once.
    QString probe(const QString& path);

    // Builds the record from ffprobe's JSON report; uses no state of the service.
    MediaInfo parse(const QString& path, const QByteArray& json, QString* error) const;

signals:
    // Only for records whose `valid` is true.
    void probeFinished(const QString& requestId, const ov::MediaInfo& info);
    void probeFailed(const QString& requestId, const QString& path, const QString& message);

private:
    static constexpr int MaximumActiveRequests = 4;

    void startPendingRequests();
    void startRequest(const Request& request);
    void onProcessErrorOccurred(QProcess* process, QProcess::ProcessError error);
    void onProcessFinished(QProcess* process, int exitCode, QProcess::ExitStatus exitStatus);
    // Answers with probeFailed from the event loop, never from inside the caller, then
    // starts pending requests.
    void failLater(const Request& request, const QString& message);

    FfmpegLocator* m_locator = nullptr;
    QHash<QProcess*, Request> m_activeRequests;
    QList<Request> m_pendingRequests; // oldest first
};

} // namespace ov

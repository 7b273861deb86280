#pragma once

#include "AudioStreamInfo.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

namespace ov {

// What ffprobe found in one file.
struct MediaInfo
{
    QString path;
    QString fileName;
    QString formatName;
    qint64 durationMs = 0;
    qint64 sizeBytes = 0;
    qint64 bitRate = 0; // container bit rate in bit/s
    QMap<QString, QString> tags; // lower-case keys; container tags win over stream tags
    int width = 0;
    int height = 0;
    QList<AudioStreamInfo> audioStreams;
    bool drmProtected = false;
    bool valid = false; // the file exists and has at least one audio stream
    QString errorMessage;
};

} // namespace ov

Q_DECLARE_METATYPE(ov::MediaInfo)

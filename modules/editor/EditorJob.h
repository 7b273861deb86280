#pragma once

#include "EditorOptions.h"
#include "MediaInfo.h"

#include <QString>

namespace ov {

// One render: the source, what to render and how, and the file ffmpeg writes.
struct EditorJob
{
    MediaInfo media;
    EditorOptions options;
    QString outputPath;
};

} // namespace ov

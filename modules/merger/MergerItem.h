#pragma once

#include "MediaInfo.h"

#include <QString>

namespace ov {

// One file of the merge list.
struct MergerItem
{
    // Absolute path as the file was added; the item's key.
    QString path;
    // Not valid, with no duration and no tags, until the probe has answered.
    MediaInfo info;
};

} // namespace ov

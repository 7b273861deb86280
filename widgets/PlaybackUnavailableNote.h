#pragma once

#include <QLabel>

namespace ov {

class MediaPlayerService;

// A line in a page's player area that says why nothing plays there
// (MediaPlayerService::unavailableMessage(): GStreamer could not start, or not in time). It is
// hidden while the player can play or may still; the page's other work goes on either way.
class PlaybackUnavailableNote : public QLabel
{
    Q_OBJECT

public:
    // Follows `player`, which is not owned and may be null: then only setMessage() shows.
    explicit PlaybackUnavailableNote(MediaPlayerService* player, QWidget* parent = nullptr);

    // Shows `message`; an empty one hides the note.
    void setMessage(const QString& message);
};

} // namespace ov

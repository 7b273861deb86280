#include "PlaybackUnavailableNote.h"

#include "MediaPlayerService.h"

namespace ov {

PlaybackUnavailableNote::PlaybackUnavailableNote(MediaPlayerService* player, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("PlaybackUnavailableNote"));
    setWordWrap(true);
    setStyleSheet(QStringLiteral("color:#B45309;font-size:13px;"));
    hide();
    if (!player)
        return;
    connect(player, &MediaPlayerService::unavailableMessageChanged, this,
            &PlaybackUnavailableNote::setMessage);
    setMessage(player->unavailableMessage());
}

void PlaybackUnavailableNote::setMessage(const QString& message)
{
    setText(message);
    // A note not yet placed on its page shows with the page: shown alone, it would be a window.
    if (!parentWidget() && !message.isEmpty())
        setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    else
        setVisible(!message.isEmpty());
}

} // namespace ov

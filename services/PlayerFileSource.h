#pragma once

#include <QByteArray>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace ov {

// A regular file the player opened, as the backend reads it: through the player's own
// GStreamer source element ("orvelleplayerfilesrc"), which finds it by its URI. Nothing of it
// is read before markReadable() (see MediaPlayerService::setBackendSource()). The descriptor
// closes when the last holder lets go: the service, or an element still reading it.
struct PlayerFile
{
    std::mutex mutex;
    std::condition_variable changed;
    int fd = -1;
    quint64 size = 0;
    bool readable = false; // under mutex
    QByteArray uri;

    PlayerFile() = default;
    PlayerFile(const PlayerFile&) = delete;
    PlayerFile& operator=(const PlayerFile&) = delete;
    ~PlayerFile();

    // Takes `fd` over; null when it cannot be looked at.
    static std::shared_ptr<PlayerFile> take(int fd);
    // The file known by `uri` while someone holds it; null otherwise.
    static std::shared_ptr<PlayerFile> find(const char* uri);
    // Lets the element's reads through.
    void markReadable();
};

// Registers the source element for the URIs of PlayerFile, once per process (it starts
// GStreamer when nothing has yet). PlayerBackendStart does so off the window's thread.
void registerPlayerFileSource();

} // namespace ov

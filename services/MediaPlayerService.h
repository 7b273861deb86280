#pragma once

#include <QAudioOutput>
#include <QList>
#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace ov {

struct PlayerFile;

// The one preview player every page shares. Loading a file here replaces whatever another
// page had loaded; loading the same path again costs nothing and does not rewind.
//
// Qt 6.4's GStreamer backend deadlocks the GUI thread when it is handed a new source, a
// state change or a seek while its previous source is still opening (a streaming thread
// that announces the new stream waits for a lock the GUI thread holds). So the backend is
// given nothing while a source opens: a load waits until the previous source has opened,
// been found unreadable, or a bounded wait has passed, and a newer load replaces the
// waiting one. Play, pause, stop, seeks and the video routing asked for meanwhile wait too
// and reach the source they were meant for, in order. currentPath() answers at once.
//
// Only a regular file goes to the backend, opened here and read through a source element of
// ours (PlayerFileSource.h). Anything the service could not open itself is refused with
// errorOccurred() and never handed to the backend, which would open it on the GUI thread and
// wait as long as that takes: a pipe, a device or a folder (opening a pipe for reading waits
// for a writer, for good), a missing or unreadable file, and a file under another program's
// lease that is not let go within a bounded wait. Finding out what a path is and opening it
// happen on a thread of their own, because both can wait without end on a hung network mount:
// the window stays usable, a newer load replaces one that waits, and one that has not opened
// within a bounded time is given up with errorOccurred().
//
// The backend itself is made once GStreamer is ready, which is made so off the window's
// thread (PlayerBackendStart.h): on a first start that takes a second and more. The service
// is there at once all the same, and what is asked of it meanwhile (loads, play, seeks, the
// video output, the volume) waits for the backend as it would wait for a source that opens.
// Where GStreamer could not start, or has not within its limit, nothing waits any more: plays
// and seeks are dropped with errorOccurred(unavailableMessage()), pauses and stops have nothing
// to do, and pages show unavailableMessage(). A start that finishes late makes the backend
// then: the last load opens, and what was dropped stays dropped (a play a minute late would
// startle more than help).
class MediaPlayerService : public QObject
{
    Q_OBJECT

public:
    explicit MediaPlayerService(QObject* parent = nullptr);
    ~MediaPlayerService() override;

    void load(const QString& path);
    // The path last given to load(), empty before the first; pages compare it exactly.
    QString currentPath() const;
    // Opens anew a file of currentPath() that was refused (in use, missing) before it plays.
    void play();
    void pause();
    void stop();
    // Pauses a playing player and starts a paused or stopped one, judged by the last
    // play, pause or stop asked for when one still waits.
    void toggle();
    bool isPlaying() const;
    // A stopped video is paused by a seek, so that it shows its picture there; a video sought
    // to its end or beyond lands a millisecond before the end, on its last frame.
    void seek(qint64 ms);
    // Clamped to 0..1; not a number gives 0.
    void setVolume(float volume);
    void setVideoEnabled(bool enabled);
    // Not owned. Attached at once only while video is enabled.
    void setVideoOutput(QObject* output);
    // Of the source currentPath() names: 0 while that source still waits for the backend.
    qint64 position() const;
    qint64 duration() const;
    // Whether the backend is there; until it is, the player plays nothing and what is asked
    // of it waits.
    bool isReady() const;
    // Why the player cannot play, in a sentence for the page ("Playback is not available: ..."),
    // while GStreamer could not start or has not started in time; empty otherwise.
    QString unavailableMessage() const;

signals:
    void positionChanged(qint64 positionMs);
    // The backend may report 0 first and the real duration later.
    void durationChanged(qint64 durationMs);
    // Emitted on every playback state change, also from paused to stopped.
    void playingChanged(bool playing);
    void errorOccurred(const QString& message);
    // The current source is loaded and its real duration known (GStreamer reports a
    // duration of 0 first, so a first durationChanged() is no sign of that).
    void mediaLoaded();
    // True once the source currentPath() names has opened and can be sought in; false while
    // it waits or opens (seeks asked for meanwhile wait with it).
    void seekableChanged(bool seekable);
    // Emitted once, when the backend is there (isReady()).
    void ready();
    // unavailableMessage() changed; empty again where GStreamer became ready late.
    void unavailableMessageChanged(const QString& message);

private:
    enum class CallKind { Play, Pause, Stop, Seek };
    struct Opened;
    struct PendingOpen;
    struct WaitingCall
    {
        CallKind kind;
        qint64 positionMs = 0;
    };

    void createBackend();
    void onStartStateChanged();
    // Whether the backend holds the source last loaded (and its signals speak of it).
    bool backendHoldsWanted() const;
    void request(WaitingCall call);
    void apply(const WaitingCall& call);
    // Hands the backend what waits, in order, as far as it can take it now.
    void handOver();
    // Takes the backend's file away before another is given (see the .cpp).
    void releaseBackendSource();
    // Finds out, off this thread, what wantedPath is, and opens it where it is a regular
    // file; onOpened() goes on with it.
    void startOpening();
    // On the opening thread.
    static void openPlayable(const QString& path, Opened* opened, PendingOpen& pending);
    void onOpened(quint64 serial, const std::shared_ptr<Opened>& opened);
    // Gives up the open that waits (it may never come back) and tells why.
    void onOpeningTooLong();
    // Gives the backend `file`, the one opened for backendPath, or nothing: with `refusal`
    // told where backendPath could not be opened.
    void setBackendSource(std::shared_ptr<PlayerFile> file, const QString& refusal = QString());
    // Runs one call into the backend and notes whether its source is opening afterwards.
    void callBackend(const std::function<void()>& call);
    void updateOpening();
    void updateSeekable();
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    QObject* wantedVideoOutput() const;

    std::unique_ptr<QMediaPlayer> player; // null until GStreamer is ready
    QString unavailable; // unavailableMessage()
    std::unique_ptr<QAudioOutput> audioOutput;
    float volume = 0.75f;
    QString wantedPath;    // the path last given to load()
    QString backendPath;   // the path the backend was last given
    std::shared_ptr<PlayerFile> sourceFile; // what the backend reads backendPath through
    QList<WaitingCall> waitingCalls; // for wantedPath, held while a source opens
    bool videoRoutingWaiting = false;
    bool releasing = false;         // the backend's file was taken away; the next waits a turn
    std::shared_ptr<PendingOpen> pendingOpen; // the open that runs off this thread, if any
    bool refused = false;           // backendPath could not be opened; the backend holds nothing
    quint64 openSerial = 0;
    QTimer openLimit;               // an open that hangs (a hung mount) is given up
    bool opening = false;           // the backend's source is opening: hand it nothing
    bool insideBackendCall = false; // statuses reported during a call are about the old source
    bool newSourceLoading = false;  // the current source began loading and is not loaded yet
    bool awaitingSeekability = false; // loaded; whether it can be sought is told next
    bool reportedSeekable = false;
    QTimer openingLimit;            // a source that never opens holds nothing up for good
    bool videoEnabled = true;
    // Guarded: the widget belongs to a page, which may go before the service.
    QPointer<QObject> videoOutput;
};

} // namespace ov

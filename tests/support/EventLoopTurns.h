#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace ov::test {

// Watches the event loop turn (a zero-interval timer fires once per turn) while a count of
// things done (items refused, say) rises: how much it rose within one turn at most, and the
// longest gap between two turns from the turn of its first rise to that of its last (a fall
// starts over). A batch that handles its items in one synchronous chain shows them all within
// one turn, and holds the window for the whole chain.
class EventLoopTurns
{
public:
    explicit EventLoopTurns(std::function<int()> done)
        : m_done(std::move(done))
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { onTurn(); });
        m_clock.start();
        m_timer.start();
    }

    // The most that the count rose from one turn to the next.
    int mostPerTurn() const { return m_mostPerTurn; }
    // The longest gap between two turns from the first rise to the last, in milliseconds:
    // the wait for the first (a batch's start) and what follows the last (its end) are not
    // gaps between two items.
    qint64 longestGapMs() const { return m_longestGapMs; }

private:
    void onTurn()
    {
        const qint64 now = m_clock.elapsed();
        const int done = m_done();
        // A fall is a new start (the items queued again): the wait for it is no gap either.
        if (done < m_last) {
            m_pendingGapMs = 0;
        } else if (m_last > 0) {
            m_pendingGapMs = std::max(m_pendingGapMs, now - m_lastTurnMs);
            if (done > m_last) {
                m_longestGapMs = std::max(m_longestGapMs, m_pendingGapMs);
                m_pendingGapMs = 0;
            }
        }
        m_mostPerTurn = std::max(m_mostPerTurn, done - m_last);
        m_last = done;
        m_lastTurnMs = now;
    }

    std::function<int()> m_done;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_last = 0;
    qint64 m_lastTurnMs = 0;
    qint64 m_pendingGapMs = 0; // since the last rise
    int m_mostPerTurn = 0;
    qint64 m_longestGapMs = 0;
};

} // namespace ov::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/player.h"

#include <algorithm>
#include <utility>

namespace ordano {

namespace {

class TimerClock final : public PlaybackClock {
public:
    bool passAtOnce(int) override { return false; }
};

PlaybackClock* g_clock = nullptr;

} // namespace

PlaybackClock& currentClock()
{
    static TimerClock real;
    return g_clock ? *g_clock : real;
}

void setClock(PlaybackClock* clock)
{
    g_clock = clock;
}

Player::Player(QObject* parent) : QObject(parent)
{
    for (QTimer* t : {&m_stepTimer, &m_ringTimer}) {
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_stepTimer, &QTimer::timeout, this, &Player::onStepTimer);
    connect(&m_ringTimer, &QTimer::timeout, this, &Player::onRingTimer);
}

Player::~Player() = default;

void Player::play(Playback playback)
{
    if (m_playing)
        finishPlayback();
    releaseRingingNow();
    m_current = std::move(playback);
    m_next = 0;
    m_playing = true;
    m_lastStepCount = 0;
    m_lastStepHadTime = false;
    m_stepDue = Clock::now();
    ++m_generation;
    advance();
}

void Player::advance()
{
    const unsigned generation = m_generation;
    while (m_playing && generation == m_generation) {
        if (m_next >= m_current.steps.size()) {
            finishPlayback();
            return;
        }
        PlayStep& step = m_current.steps[m_next++];
        if (m_current.oneAtATime && m_lastStepHadTime) {
            // The notes before had their time: let go as this one sounds (first, so that the
            // same note struck again is not cut off by its own note-off).
            const auto from = m_sounding.end() - static_cast<std::ptrdiff_t>(m_lastStepCount);
            std::for_each(from, m_sounding.end(), &Player::release);
            m_sounding.erase(from, m_sounding.end());
            m_lastStepCount = 0;
        }
        if (m_current.sink)
            for (int note : step.notes) {
                const int channel = m_current.sink->noteOn(note);
                m_sounding.push_back({m_current.sink, note, channel, {}});
                ++m_lastStepCount;
            }
        if (step.then) {
            const std::function<void()> then = std::exchange(step.then, nullptr);
            then();
            if (!m_playing || generation != m_generation)
                return; // it ended the playback
        }
        m_lastStepHadTime = false;
        int ms = step.waitMs;
        if (ms < 0)
            ms = step.waitAfter && m_current.gap ? m_current.gap() : 0;
        if (ms <= 0)
            continue;
        m_lastStepHadTime = true;
        if (currentClock().passAtOnce(ms))
            continue; // what ran meanwhile may have ended it: the loop looks
        // Counted from the last step's due time; a wait already past (the program was held
        // up) is caught up at once rather than moving the rest later.
        const Clock::time_point now = Clock::now();
        m_stepDue = std::max(m_stepDue, now - std::chrono::milliseconds(50)) +
                    std::chrono::milliseconds(ms);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_stepDue - now).count();
        m_stepTimer.start(static_cast<int>(std::max<long long>(left, 0)));
        return;
    }
}

void Player::onStepTimer()
{
    if (!m_playing)
        return;
    // A timer may fire a fraction of a millisecond early: the wait lasts until the steady
    // clock has passed its end.
    const auto left = m_stepDue - Clock::now();
    if (left > Clock::duration::zero()) {
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        m_stepTimer.start(static_cast<int>(std::max<long long>(ms, 1)));
        return;
    }
    advance();
}

void Player::runRemainingThens()
{
    // Taken out one at a time: a then may settle the playback itself; one that started
    // another playback ends the loop, which must not run the new one's.
    const unsigned generation = m_generation;
    for (std::size_t i = m_next; i < m_current.steps.size() && generation == m_generation; ++i)
        if (const std::function<void()> then = std::exchange(m_current.steps[i].then, nullptr))
            then();
}

void Player::settle()
{
    if (m_playing)
        runRemainingThens();
}

void Player::finishPlayback(bool announce)
{
    if (!m_playing)
        return;
    const unsigned generation = m_generation;
    runRemainingThens();
    if (generation != m_generation)
        return; // a then began another playback, which ended this one already
    m_playing = false;
    m_stepTimer.stop();
    ++m_generation;
    ringOut(std::exchange(m_sounding, {}));
    m_lastStepCount = 0;
    m_current = {};
    if (announce)
        emit finished();
}

void Player::cancel()
{
    m_ringing.clear();
    m_ringTimer.stop();
    if (!m_playing)
        return;
    m_sounding.clear(); // the caller silences them all
    finishPlayback();
}

void Player::letGo()
{
    if (m_playing) {
        std::for_each(m_sounding.begin(), m_sounding.end(), &Player::release);
        m_sounding.clear();
        m_lastStepCount = 0;
    }
    releaseRingingNow();
}

void Player::forget(const NoteSink* sink, bool settleFirst)
{
    const auto of = [sink](const Held& h) { return h.sink == sink; };
    if (m_playing && m_current.sink == sink) {
        if (!settleFirst)
            for (PlayStep& step : m_current.steps)
                step.then = nullptr;
        m_sounding.clear();
        // Not announced while the window is being destroyed: nothing may reach it then.
        finishPlayback(settleFirst);
    }
    std::erase_if(m_sounding, of);
    std::erase_if(m_ringing, of);
}

void Player::strike(NoteSink* sink, int note)
{
    if (!sink)
        return;
    // The same note ringing is let go first, so that this one sounds from its start.
    const auto same = [sink, note](const Held& h) { return h.sink == sink && h.note == note; };
    for (const Held& h : m_ringing)
        if (same(h))
            release(h);
    std::erase_if(m_ringing, same);
    // The student's note is theirs now: the question no longer lets it go.
    std::erase_if(m_sounding, same);
    m_lastStepCount = std::min(m_lastStepCount, m_sounding.size());
    const int channel = sink->noteOn(note);
    ringOut({{sink, note, channel, {}}});
}

void Player::release(const Held& held)
{
    held.sink->noteOff(held.note, held.channel);
}

void Player::releaseRingingNow()
{
    m_ringTimer.stop();
    std::vector<Held> ringing = std::exchange(m_ringing, {});
    std::for_each(ringing.begin(), ringing.end(), &Player::release);
}

void Player::ringOut(std::vector<Held> notes)
{
    const Clock::time_point at = Clock::now() + std::chrono::milliseconds(m_ringMs);
    for (Held& h : notes) {
        h.letGoAt = at;
        m_ringing.push_back(h);
    }
    armRing();
}

void Player::armRing()
{
    if (m_ringing.empty() || !currentClock().ringsOut()) {
        m_ringTimer.stop();
        return;
    }
    const auto first =
        std::min_element(m_ringing.begin(), m_ringing.end(),
                         [](const Held& a, const Held& b) { return a.letGoAt < b.letGoAt; });
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(first->letGoAt - Clock::now());
    m_ringTimer.start(static_cast<int>(std::max<long long>(left.count(), 0)));
}

void Player::onRingTimer()
{
    const Clock::time_point now = Clock::now();
    const auto due = [now](const Held& h) { return h.letGoAt <= now; };
    std::vector<Held> ringing = std::exchange(m_ringing, {});
    for (const Held& h : ringing) {
        if (due(h))
            release(h);
        else
            m_ringing.push_back(h);
    }
    armRing();
}

} // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
// The microphone's module: PulseAudio's record side and aubio, loaded by the program only when
// a microphone is asked for.
#include "shell/listenerbackend.h"

#include "common/pitchanalyser.h"

#include <pulse/pulseaudio.h>

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ordano {

namespace {

constexpr int kRate = 44100;
constexpr int kLevelEverySamples = kRate / 20; // the meter: 20 times a second
constexpr pa_usec_t kReconnectUsec = 1000 * 1000;
// While something may be sung the server hands over every hop (5.8 ms); after half a second
// below the analysis's gate, a fragment of 46 ms, a tenth of the wakeups at both ends. A note
// sung then comes at most 46 ms late to an analysis that needs longer than that to name it,
// and the next fragments are short again.
constexpr std::uint32_t kQuickFragment = PitchAnalyser::kHop * sizeof(float);
constexpr std::uint32_t kQuietFragment = 8 * kQuickFragment;
constexpr double kQuietAfterSeconds = 0.5;
// The meter shows nothing below this; silence that stays silence is not sent again.
constexpr double kMeterFloorDb = -60;

/// Lives on the PulseAudio main loop's thread: every callback below runs there, and the
/// GUI thread takes the loop's lock for the few calls it makes.
struct Listener final : ListenerBackend {
    // The loop's thread runs as soon as it is started, so the context is made under the loop's
    // lock: no callback can run until the constructor lets go.
    explicit Listener(Events events) : events(std::move(events)), analyser(kRate)
    {
        loop = pa_threaded_mainloop_new();
        api = pa_threaded_mainloop_get_api(loop);
        pa_threaded_mainloop_start(loop);
        pa_threaded_mainloop_lock(loop);
        connectContext();
        pa_threaded_mainloop_unlock(loop);
    }

    ~Listener() override
    {
        pa_threaded_mainloop_lock(loop);
        closing = true;
        dropStream();
        dropListing();
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_set_subscribe_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
            context = nullptr;
        }
        if (retry) {
            api->time_free(retry);
            retry = nullptr;
        }
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }

    // GUI thread.
    QList<Source> sources() const override
    {
        QMutexLocker lock(&mutex);
        return listed;
    }

    State state() const override
    {
        QMutexLocker lock(&mutex);
        return shownState;
    }

    QString description() const override
    {
        QMutexLocker lock(&mutex);
        return chosenDescription;
    }

    // Needs no lock: the flag is atomic, and analyse() reads it at the next block of samples.
    void setPaused(bool on) override { paused.store(on); }

    // Changes the source. The stream is dropped even when the same name is chosen again, so the
    // call also serves to reopen it.
    void listen(const QString& chosen) override
    {
        {
            // Held only for this block: callbacks take this mutex while they hold the loop's lock,
            // so taking the loop's lock inside it could deadlock. A name that is not listed stands
            // as its own description until onSource finds it.
            QMutexLocker lock(&mutex);
            chosenDescription = chosen;
            for (const Source& s : listed)
                if (s.name == chosen)
                    chosenDescription = s.description;
        }
        const std::string name = chosen.toStdString();
        pa_threaded_mainloop_lock(loop);
        wanted = name;
        dropStream();
        // Four cases: nothing wanted, a ready server, a first attempt still under way, and a
        // server that failed. As failedOnce is never cleared, a later attempt under way still
        // shows the server as missing.
        if (name.empty()) {
            setState(State::Off);
        } else if (context && pa_context_get_state(context) == PA_CONTEXT_READY) {
            setState(State::Waiting);
            listSources(); // opens the stream once the source is known to be there
        } else if (!failedOnce) {
            setState(State::Waiting); // the first connection is still being made
        } else {
            setState(everConnected ? State::ServerGone : State::NoServer);
        }
        pa_threaded_mainloop_unlock(loop);
    }

    // Main loop thread from here on.
    void connectContext()
    {
        context = pa_context_new(api, "Ordano microphone");
        pa_context_set_state_callback(context, &Listener::onContextState, this);
        // The flag keeps the client library from starting a server of its own. A connection that
        // fails at once takes the same path as one lost later, including the retry.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            contextLost();
    }

    static void onContextState(pa_context* c, void* self)
    {
        auto* l = static_cast<Listener*>(self);
        switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            l->everConnected = true;
            // From now on a source that appears, changes or goes leads to onServerEvent and a new
            // listing.
            pa_context_set_subscribe_callback(c, &Listener::onServerEvent, l);
            pa_operation_unref(
                pa_context_subscribe(c, PA_SUBSCRIPTION_MASK_SOURCE, nullptr, nullptr));
            l->listSources();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            l->contextLost();
            break;
        default:
            break;
        }
    }

    void contextLost()
    {
        if (closing)
            return;
        failedOnce = true;
        dropStream();
        dropListing();
        {
            QMutexLocker lock(&mutex);
            listed.clear();
        }
        events.sourcesChanged();
        if (!wanted.empty())
            setState(everConnected ? State::ServerGone : State::NoServer);
        // The context cannot be used again: a new one, a second from now.
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_set_subscribe_callback(context, nullptr, nullptr);
            pa_context* old = context;
            context = nullptr;
            pa_context_disconnect(old);
            pa_context_unref(old);
        }
        if (retry)
            api->time_free(retry);
        timeval at;
        pa_timeval_add(pa_gettimeofday(&at), kReconnectUsec);
        retry = api->time_new(api, &at, &Listener::onRetry, this);
    }

    static void onRetry(pa_mainloop_api* a, pa_time_event* e, const timeval*, void* self)
    {
        auto* l = static_cast<Listener*>(self);
        // The timer has fired and is freed here; clearing the pointer keeps the destructor and
        // contextLost from freeing it again.
        a->time_free(e);
        l->retry = nullptr;
        if (!l->closing)
            l->connectContext();
    }

    // The kind of event is ignored, as the whole list is fetched anew.
    static void onServerEvent(pa_context*, pa_subscription_event_type_t, uint32_t, void* self)
    {
        static_cast<Listener*>(self)->listSources();
    }

    void listSources()
    {
        if (!context)
            return;
        // One listing at a time: sources that come quickly announce themselves faster than
        // a listing is answered, and two answers into one list would name each twice.
        dropListing();
        listing.clear();
        listingOp = pa_context_get_source_info_list(context, &Listener::onSource, this);
    }

    void dropListing()
    {
        if (!listingOp)
            return;
        pa_operation_cancel(listingOp); // its callback is not called any more
        pa_operation_unref(listingOp);
        listingOp = nullptr;
    }

    static void onSource(pa_context*, const pa_source_info* info, int eol, void* self)
    {
        auto* l = static_cast<Listener*>(self);
        if (eol == 0 && info) {
            l->listing.push_back(
                {QString::fromUtf8(info->name),
                 QString::fromUtf8(info->description ? info->description : info->name),
                 info->monitor_of_sink != PA_INVALID_INDEX});
            return;
        }
        if (l->listingOp) {
            pa_operation_unref(l->listingOp); // answered whole
            l->listingOp = nullptr;
        }
        if (eol < 0)
            return;
        bool there = false;
        {
            QMutexLocker lock(&l->mutex);
            l->listed = l->listing;
            for (const Source& s : l->listed)
                if (s.name.toStdString() == l->wanted) {
                    there = true;
                    l->chosenDescription = s.description;
                }
        }
        l->events.sourcesChanged();
        if (l->wanted.empty())
            return;
        if (there && !l->stream)
            l->openStream();
        else if (!there) {
            l->dropStream();
            l->setState(State::SourceGone);
        }
    }

    void openStream()
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kRate, 1};
        stream = pa_stream_new(context, "Ordano listening", &spec, nullptr);
        if (!stream)
            return;
        pa_stream_set_state_callback(stream, &Listener::onStreamState, this);
        pa_stream_set_read_callback(stream, &Listener::onRead, this);
        // Short fragments to begin with: a note is heard a few milliseconds after it reaches
        // the server (followLevel() lengthens them in a lasting silence).
        const pa_buffer_attr attr = bufferAttr(kQuickFragment);
        fragment = kQuickFragment;
        sentSilence = false;
        analyser.reset();
        if (pa_stream_connect_record(
                stream, wanted.c_str(), &attr,
                static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE)) < 0)
            dropStream();
    }

    static pa_buffer_attr bufferAttr(std::uint32_t fragsize)
    {
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.fragsize = fragsize;
        return attr;
    }

    /// Short fragments while anything is heard, long ones in a lasting silence.
    void followLevel()
    {
        const std::uint32_t wanted =
            analyser.quietSeconds() >= kQuietAfterSeconds ? kQuietFragment : kQuickFragment;
        if (wanted == fragment || !stream)
            return;
        fragment = wanted;
        const pa_buffer_attr attr = bufferAttr(wanted);
        if (pa_operation* op = pa_stream_set_buffer_attr(stream, &attr, nullptr, nullptr))
            pa_operation_unref(op);
    }

    static void onStreamState(pa_stream* s, void* self)
    {
        auto* l = static_cast<Listener*>(self);
        switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY:
            l->setState(State::Listening);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            // The source went (a stream that may not move ends with it); the server's
            // listing says whether it comes back.
            if (s == l->stream) {
                l->dropStream();
                // If the connection itself is down, contextLost sets the state instead.
                if (l->context && pa_context_get_state(l->context) == PA_CONTEXT_READY)
                    l->setState(State::SourceGone);
            }
            break;
        default:
            break;
        }
    }

    static void onRead(pa_stream* s, size_t, void* self)
    {
        auto* l = static_cast<Listener*>(self);
        const void* data = nullptr;
        size_t bytes = 0;
        while (pa_stream_readable_size(s) > 0 && pa_stream_peek(s, &data, &bytes) == 0 &&
               bytes > 0) {
            if (data)
                l->analyse(static_cast<const float*>(data), bytes / sizeof(float));
            pa_stream_drop(s);
        }
        l->followLevel();
    }

    void analyse(const float* samples, std::size_t count)
    {
        // Deaf or not, what is heard is analysed: a note held while the program sounds is
        // told as not taken. Listening again, the analysis starts afresh, so that a note
        // begun meanwhile counts once it has held anew.
        const bool deaf = paused.load();
        if (wasDeaf && !deaf)
            analyser.reset();
        wasDeaf = deaf;
        const std::vector<HeardNote> notes = analyser.feed(samples, count);
        for (const HeardNote& n : notes) {
            if (deaf) {
                if (events.noteNotTaken)
                    events.noteNotTaken(n.note, n.cents);
            } else {
                events.noteHeard(n.note, n.cents);
            }
        }
        sinceLevel += count;
        if (sinceLevel < static_cast<std::size_t>(kLevelEverySamples))
            return;
        sinceLevel = 0;
        const double peak = analyser.takePeakDb();
        const std::optional<HeardNote> now = paused.load() ? std::nullopt : analyser.current();
        const bool silent = peak <= kMeterFloorDb && !now;
        if (silent && sentSilence)
            return;
        sentSilence = silent;
        events.levelAndNow(peak, now ? now->note : -1, now ? now->cents : 0);
    }

    // Leaves the state to the caller. Callbacks go first, so a deliberate disconnect isn't taken
    // for a lost source.
    void dropStream()
    {
        if (!stream)
            return;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }

    void setState(State s)
    {
        {
            QMutexLocker lock(&mutex);
            if (shownState == s)
                return;
            shownState = s;
        }
        // Sent after the mutex is released, so a handler may call state() at once; a repeated
        // state sends nothing. When listen() leads here, this runs on the caller's thread.
        events.statusChanged();
    }

    Events events;
    pa_threaded_mainloop* loop = nullptr;
    pa_mainloop_api* api = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_time_event* retry = nullptr;
    bool closing = false;
    bool everConnected = false;
    bool failedOnce = false;
    std::string wanted;
    PitchAnalyser analyser;
    std::atomic<bool> paused{false};
    bool wasDeaf = false; // the stream's thread only
    std::size_t sinceLevel = 0;
    bool sentSilence = false;   // the last level sent was silence
    std::uint32_t fragment = 0; // the fragment size asked of the server
    QList<Source> listing;
    pa_operation* listingOp = nullptr; // the listing under way

    mutable QMutex mutex; // what the GUI thread reads
    QList<Source> listed;
    QString chosenDescription;
    State shownState = State::Off;
};

} // namespace

} // namespace ordano

// C linkage keeps the name unmangled and the visibility exports it, so it can be looked up by its
// text. The caller owns the object returned.
extern "C" __attribute__((visibility("default"))) ordano::ListenerBackend*
ordano_make_listener_backend(ordano::ListenerBackend::Events events)
{
    return new ordano::Listener(std::move(events));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharedsynth.h"
#include "synthdriver.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/Outputs.h>

#include "support/audiocapture.h"
#include "support/pitch.h"
#include "support/stderrcapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;
using ordano::testing::AudioCapture;

using ordano::testing::stderrOf;

namespace {

// Also the number of frames in the offline renders, which makes them one second long. The pitches
// measured there are right as long as the engine's default sample rate is the same.
constexpr int kRate = AudioCapture::kRate;

TEST(SynthEngine, NoSoundfontFailsWithANonZeroCode)
{
    qortmidi::SynthConfig config;
    config.soundfont = "/nonexistent/none.sf2";
    int rc = 0;
    // Sound output is asked for here, yet the answer is NoDevice, the code for a soundfont
    // problem, and not the NoDriver of a missing sound server.
    EXPECT_EQ(qortmidi::SynthEngine::create(config, true, rc), nullptr);
    EXPECT_EQ(rc, qortmidi::result::NoDevice);
}

// One way for a soundfont file to be bad. make() puts the file at the path it is given, or leaves
// it absent; reasonStart is just the beginning of the expected message, since the path, which
// differs from machine to machine, is part of it.
struct BadSoundfont {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reasonStart;
};

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string randomBytes(std::size_t n)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 gen(7);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(gen());
    return bytes;
}

// The first 12 bytes of a soundfont: "RIFF", the size with its lowest byte first, and "sfbk". The
// size counts what follows it, including the four bytes of "sfbk": 4000 bytes of content need
// 4004. A size of 1 << 20 is written as 00 00 10 00.
std::string riffHeader(std::uint32_t size)
{
    std::string h = "RIFF";
    for (int i = 0; i < 4; ++i)
        h += static_cast<char>((size >> (8 * i)) & 0xFF);
    return h + "sfbk";
}

class BadSoundfonts : public ::testing::TestWithParam<BadSoundfont> {};

TEST_P(BadSoundfonts, FailWithNoDeviceAReasonAndNothingOnStderr)
{
    const std::string path =
        std::filesystem::path(::testing::TempDir()) / (std::string(GetParam().name) + ".sf2");
    std::filesystem::remove(path);
    GetParam().make(path);
    qortmidi::SynthConfig config;
    config.soundfont = path;
    int rc = 0;
    qortmidi::Message message;
    const std::string printed = stderrOf(
        [&] { EXPECT_EQ(qortmidi::SynthEngine::create(config, false, rc, &message), nullptr); });
    EXPECT_EQ(rc, qortmidi::result::NoDevice);
    const std::string reason = message.text();
    EXPECT_EQ(reason.rfind(GetParam().reasonStart, 0), 0u) << reason;
    EXPECT_NE(reason.find(path), std::string::npos) << reason;
    ASSERT_EQ(message.args.size(), 1u); // the path, for the program to show in its words
    EXPECT_EQ(message.args[0], path);
    EXPECT_EQ(printed, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSoundfonts,
    ::testing::Values(
        BadSoundfont{"missing", [](const std::string&) {}, "soundfont not found"},
        BadSoundfont{"empty", [](const std::string& p) { writeBytes(p, ""); }, "not a soundfont"},
        BadSoundfont{"random", [](const std::string& p) { writeBytes(p, randomBytes(5000)); },
                     "not a soundfont"},
        BadSoundfont{"sparse",
                     [](const std::string& p) {
                         writeBytes(p, "");
                         // Grows the empty file to 1 MiB that reads as zeros, so it is large
                         // enough for a soundfont but has no RIFF header.
                         std::filesystem::resize_file(p, 1 << 20);
                     },
                     "not a soundfont"},
        BadSoundfont{
            "truncated",
            [](const std::string& p) { writeBytes(p, riffHeader(1 << 20) + randomBytes(1000)); },
            "soundfont is cut short"},
        // A whole RIFF sfbk file with nothing sensible inside reaches FluidSynth, which
        // then tries it as DLS through libinstpatch.
        BadSoundfont{
            "damaged inside",
            [](const std::string& p) { writeBytes(p, riffHeader(4004) + randomBytes(4000)); },
            "the soundfont could not be loaded"}),
    [](const ::testing::TestParamInfo<BadSoundfont>& info) {
        // Test names may hold letters, digits and underscores, so "damaged inside" becomes
        // "damaged_inside". The file on disk keeps the space.
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// No server at the address, and a server that takes the connection and never answers: both
// fail (the second after a few seconds, not libpulse's 30), quietly, each with its reason.
TEST(SynthEngine, NoSoundServerFailsWithANonZeroCode)
{
    const char* saved = std::getenv("PULSE_SERVER");
    const std::string keep = saved ? saved : "";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ordano-silent-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string silentPath = (dir / "native").string();
    const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", silentPath.c_str());
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 4), 0);

    const std::pair<std::string, std::string> cases[] = {
        {"unix:/nonexistent/pulse/native", "no sound server answered and there is no sound card"},
        {"unix:" + silentPath, "the sound server does not answer"},
    };
    for (const auto& [server, expected] : cases) {
        SCOPED_TRACE(server);
        setenv("PULSE_SERVER", server.c_str(), 1);
        qortmidi::SynthConfig config;
        config.audioDrivers = {"pulseaudio"};
        int rc = 0;
        qortmidi::Message reason;
        const std::string printed = stderrOf(
            [&] { EXPECT_EQ(qortmidi::SynthEngine::create(config, true, rc, &reason), nullptr); });
        EXPECT_EQ(rc, qortmidi::result::NoDriver);
        EXPECT_EQ(reason.text(), expected);
        EXPECT_EQ(printed, "");
    }
    close(silent);
    std::filesystem::remove_all(dir);
    if (saved)
        setenv("PULSE_SERVER", keep.c_str(), 1);
    else
        unsetenv("PULSE_SERVER");
}

TEST(SynthEngine, RendersANoteOfTheChosenPitchOffline)
{
    int rc = 0;
    auto engine = qortmidi::SynthEngine::create({}, false, rc);
    ASSERT_NE(engine, nullptr) << "result " << rc << ": no GM soundfont installed?";
    // Program 24, then note 69 (A4) at velocity 100, both on the first channel. No audio output
    // runs in this engine, so time passes in it only as the next call renders frames.
    engine->dispatch({0xC0, 24, 0});
    engine->dispatch({0x90, 69, 100});
    std::vector<float> left(kRate), right(kRate);
    fluid_synth_write_float(engine->synth(), kRate, left.data(), 0, 1, right.data(), 0, 1);
    // Measuring starts 2205 frames in, past the attack. The tolerance of 4.4 Hz is one percent; a
    // neighbouring key is about 26 Hz away, so a wrong note fails.
    EXPECT_NEAR(ordano::testing::fundamentalHz(left, 2205, 16384, kRate), 440.0, 4.4);
}

// No channel has a program until it is given one or played: a channel played first sounds
// General MIDI's first program, as after a reset; one given a program keeps it across a
// change of soundfont. (Programs are chosen lazily so that only the instruments used are
// read from a large soundfont.)
TEST(SynthEngine, AChannelPlayedBeforeAnyProgramSoundsAndKeepsItsProgram)
{
    int rc = 0;
    auto engine = qortmidi::SynthEngine::create({}, false, rc);
    ASSERT_NE(engine, nullptr) << "result " << rc << ": no GM soundfont installed?";
    struct Case {
        int channel;
        bool programFirst;
    };
    // Channels 0 and 15, the two ends of the range, are played with no program given; channel 3
    // gets program 40 first.
    for (const Case c : {Case{0, false}, Case{3, true}, Case{15, false}}) {
        if (c.programFirst) {
            EXPECT_TRUE(engine->dispatch({static_cast<std::uint8_t>(0xC0 | c.channel), 40, 0}));
        }
        // The channel is the low nibble of the status: 0x90 | 15 is 0x9F.
        EXPECT_TRUE(engine->dispatch({static_cast<std::uint8_t>(0x90 | c.channel), 69, 100}))
            << "channel " << c.channel;
        std::vector<float> left(kRate), right(kRate);
        fluid_synth_write_float(engine->synth(), kRate, left.data(), 0, 1, right.data(), 0, 1);
        EXPECT_NEAR(ordano::testing::fundamentalHz(left, 2205, 16384, kRate), 440.0, 4.4)
            << "channel " << c.channel;
        engine->dispatch({static_cast<std::uint8_t>(0x80 | c.channel), 69, 0});
        // Read after the note, because playing is what gives the channel its program when none was
        // sent.
        fluid_preset_t* preset = fluid_synth_get_channel_preset(engine->synth(), c.channel);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(fluid_preset_get_num(preset), c.programFirst ? 40 : 0);
    }
    // The channels never used have none: nothing of their instruments was read.
    EXPECT_EQ(fluid_synth_get_channel_preset(engine->synth(), 9), nullptr);
}

// A soundfont chosen while the synthesizer runs is read into a synthesizer of its own while
// the current one goes on rendering; it takes over with every channel's program and
// controllers, and the one it replaced is deleted.
TEST(SynthEngine, ANewSoundfontIsReadBesideTheOneThatSoundsAndTakesOverItsChannels)
{
    int rc = 0;
    auto engine = qortmidi::SynthEngine::create({}, false, rc);
    ASSERT_NE(engine, nullptr) << "result " << rc << ": no GM soundfont installed?";
    const std::string before = engine->soundfontPath();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ordano-sf-switch";
    std::filesystem::create_directories(dir);
    const std::filesystem::path other = dir / "OtherFont.sf2";
    std::filesystem::copy_file(before, other, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(engine->dispatch({0xC1, 24, 0}));      // channel 2: a nylon guitar
    EXPECT_TRUE(engine->dispatch({0xB1, 10, 12}));     // panned left
    EXPECT_TRUE(engine->dispatch({0xE1, 0x00, 0x50})); // bent up

    qortmidi::chooseSoundfont(other.string());
    const std::string path = engine->soundfontToLoad();
    EXPECT_EQ(path, other.string());
    EXPECT_EQ(engine->soundfontToLoad(), ""); // once per change
    int id = -1;
    fluid_synth_t* made = nullptr;
    std::thread loader([&] { made = engine->makeSynthWith(path, id); });
    // Meanwhile the current one takes notes and renders.
    std::vector<float> left(kRate / 2), right(kRate / 2);
    EXPECT_TRUE(engine->dispatch({0x90, 69, 100}));
    fluid_synth_write_float(engine->synth(), kRate / 2, left.data(), 0, 1, right.data(), 0, 1);
    EXPECT_NEAR(ordano::testing::fundamentalHz(left, 2205, 16384, kRate), 440.0, 4.4);
    loader.join();
    ASSERT_NE(made, nullptr);
    fluid_synth_t* old = engine->adoptSynth(made, id, path);
    EXPECT_NE(old, made);
    EXPECT_EQ(engine->synth(), made);
    EXPECT_EQ(engine->soundfontPath(), other.string());
    fluid_preset_t* preset = fluid_synth_get_channel_preset(made, 1);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(fluid_preset_get_num(preset), 24);
    int pan = -1;
    fluid_synth_get_cc(made, 1, 10, &pan);
    EXPECT_EQ(pan, 12);
    int bend = -1;
    fluid_synth_get_pitch_bend(made, 1, &bend);
    EXPECT_EQ(bend, 0x50 << 7);
    engine->retire(old);
    // And it sounds.
    EXPECT_TRUE(engine->dispatch({0x90, 60, 100}));
    fluid_synth_write_float(engine->synth(), kRate / 2, left.data(), 0, 1, right.data(), 0, 1);
    EXPECT_NEAR(ordano::testing::fundamentalHz(left, 2205, 16384, kRate), 261.63, 2.6);
    qortmidi::chooseSoundfont("");
    std::filesystem::remove_all(dir);
}

class RealSynth : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string problem = ordano::testing::soundServerProblem();
        if (!problem.empty()) {
            if (ordano::testing::soundRequired())
                FAIL() << problem;
            GTEST_SKIP() << problem;
        }
    }
    // Runs after a skip as well. Taking the driver out keeps one test's output from serving the
    // next.
    void TearDown() override { qortmidi::setOutputDriver(nullptr); }
};

TEST_F(RealSynth, SoundsTheRightPitchesAndNothingBeforeTheNoteOn)
{
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    qortmidi::MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0");

    // Started after the open but before the patch and pan, so a click caused by either would be
    // recorded ahead of the note.
    AudioCapture capture;
    ASSERT_TRUE(capture.start()) << capture.error();
    midi.ChangePatch(1, 24);
    midi.ChangePan(1, 64);
    std::this_thread::sleep_for(500ms);
    midi.PlayNote(69, 100, 1);
    std::this_thread::sleep_for(1500ms);
    midi.StopNote(69, 1);
    midi.PlayNote(60, 100, 1);
    std::this_thread::sleep_for(1500ms);
    midi.StopNote(60, 1);
    std::this_thread::sleep_for(200ms);
    const std::vector<float> heard = capture.stop();
    // The pauses add up to 3.7 s; a recording of 3 s or less lost part of the sound, and the
    // positions computed below could lie past its end.
    ASSERT_GT(heard.size(), static_cast<std::size_t>(3 * kRate));

    const std::size_t first = ordano::testing::onsetAt(heard, 0, 0.01, kRate);
    ASSERT_LT(first, heard.size()) << "nothing was heard";
    // The recording keeps the 0.4 s before the note-on: that part is silent.
    EXPECT_GT(first, static_cast<std::size_t>(kRate / 4));
    EXPECT_LT(ordano::testing::rms(heard, 0, kRate / 5), 1e-4);

    // A dropout of the audio output shows as a run of digital silence inside the note.
    EXPECT_LT(ordano::testing::longestSilentRun(heard, first + kRate / 100, kRate), 16u);

    const double a4 = ordano::testing::fundamentalHz(heard, first + kRate / 20, 16384, kRate);
    EXPECT_NEAR(a4, 440.0, 4.4);
    // The second note starts 1.5 s after the first. Its place is computed from the first onset,
    // since the first note's release would blur a search for a new one. Another 0.1 s is skipped
    // before measuring, and 2.6 Hz is again one percent.
    const std::size_t second = first + kRate * 3 / 2;
    const double c4 = ordano::testing::fundamentalHz(heard, second + kRate / 10, 16384, kRate);
    EXPECT_NEAR(c4, 261.63, 2.6);
    RecordProperty("peak", std::to_string(ordano::testing::peak(heard)));
    // Full scale is 1.0, so a peak of 0.5 prints as -6.0 dBFS.
    std::printf("note peak %.3f (%.1f dBFS)\n", ordano::testing::peak(heard),
                20.0 * std::log10(ordano::testing::peak(heard)));
}

namespace {

/// Waits up to @p limit for @p done, looking every 10 ms.
bool within(std::chrono::milliseconds limit, const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

} // namespace

// What the synthesizer renders says when its sound has died away: a program listening to a
// microphone beside the loudspeakers waits for that, not for a fixed time.
TEST_F(RealSynth, ItSaysHowLongItHasRenderedNothingAudible)
{
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none"));
    {
        qortmidi::MidiControl none;
        none.OpenHandle();
        EXPECT_EQ(qortmidi::synthQuietForMs(), -1); // another output: nothing to say
    }
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    qortmidi::MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0");
    // A sustained organ sounds until its note is let go.
    midi.ChangePatch(3, 19); // on a channel of its own: the engine outlives the test
    midi.PlayNote(60, 100, 3);
    EXPECT_TRUE(within(1000ms, [] { return qortmidi::synthQuietForMs() == 0; }));
    std::this_thread::sleep_for(400ms);
    EXPECT_LT(qortmidi::synthQuietForMs(), 100);
    midi.StopNote(60, 3);
    EXPECT_TRUE(within(3000ms, [] { return qortmidi::synthQuietForMs() >= 200; }));
    // A wood block dies away of itself, its note still held.
    midi.ChangePatch(3, 115);
    midi.PlayNote(72, 100, 3);
    EXPECT_TRUE(within(1000ms, [] { return qortmidi::synthQuietForMs() == 0; }));
    EXPECT_TRUE(within(3000ms, [] { return qortmidi::synthQuietForMs() >= 200; }));
    midi.StopNote(72, 3);
    midi.ChangePatch(3, 0);
}

// After a silence the output rests: our own stream corked, still connected, so that the
// next note sounds as soon as any other; the note wakes it.
TEST_F(RealSynth, SilenceRestsTheStreamCorkedAndTheNextNoteSoundsAtOnce)
{
    qortmidi::SynthDriver driver;
    std::int32_t handle = 0;
    ASSERT_EQ(driver.open(handle), 0);
    // The driver plays on this shared instance, so the test can look at the engine behind it. Its
    // state is read under its mutex throughout, because other threads change it.
    qortmidi::SharedSynth& shared = qortmidi::SharedSynth::instance();
    // Nothing sounds (earlier notes are let go): within three seconds the output rests.
    for (int note = 0; note < 128; ++note)
        driver.send(handle, 0x80 | (note << 8));
    bool resting = false;
    // Holds the lock for a single read. The loop below thus sleeps without it, and the output can
    // go to rest meanwhile.
    auto state = [&shared] {
        std::lock_guard lock(shared.mutex());
        return shared.audioState();
    };
    for (int i = 0; i < 40 && !resting; ++i) {
        std::this_thread::sleep_for(100ms);
        resting = state() == qortmidi::AudioState::Resting;
    }
    ASSERT_TRUE(resting) << "the audio output still runs after 4 s of silence";
    {
        // The block ends the lock before the next open and before state(), which takes the same
        // mutex and would otherwise wait on its own thread.
        std::lock_guard lock(shared.mutex());
        EXPECT_TRUE(shared.current()->audioCorked());
        EXPECT_NE(shared.current()->pulseOutput(), nullptr); // connected all along
    }
    ASSERT_EQ(driver.open(handle), 0); // an open does not wake it
    EXPECT_EQ(state(), qortmidi::AudioState::Resting);

    AudioCapture capture;
    ASSERT_TRUE(capture.start()) << capture.error();
    std::this_thread::sleep_for(300ms);
    // 0x45 is note 69 and 0x64 velocity 100, above status 0x90. This note-on has to uncork the
    // stream by itself; no open comes in between.
    ASSERT_EQ(driver.send(handle, 0x00644590), 0); // A4
    std::this_thread::sleep_for(1200ms);
    const std::vector<float> heard = capture.stop();
    const std::size_t onset = ordano::testing::onsetAt(heard, 0, 0.01, kRate);
    ASSERT_LT(onset, heard.size()) << "the first note after the silence was not heard";
    EXPECT_NEAR(ordano::testing::fundamentalHz(heard, onset + kRate / 20, 16384, kRate), 440.0,
                4.4);
    EXPECT_LT(ordano::testing::longestSilentRun(heard, onset + kRate / 100, kRate / 2), 16u);
    {
        std::lock_guard lock(shared.mutex());
        EXPECT_FALSE(shared.current()->audioCorked());
    }
    EXPECT_EQ(state(), qortmidi::AudioState::Playing);
    driver.send(handle, 0x00004580);
}

// The latency a note waits for is the stream's buffer and the sink's: what the server
// granted must be what was asked, and the server shows whose stream it is.
TEST_F(RealSynth, TheStreamKeepsTheLatencyItAskedForAndSaysWhoseItIs)
{
    qortmidi::SynthConfig config;
    config.audioDrivers = {"pulseaudio"};
    int rc = 0;
    qortmidi::Message reason;
    auto engine = qortmidi::SynthEngine::create(config, true, rc, &reason);
    ASSERT_NE(engine, nullptr) << reason.text();
    const qortmidi::PulseOutput* out = engine->pulseOutput();
    ASSERT_NE(out, nullptr);
    const double askedUsec = 1e6 * config.pulse.latencyFrames / config.sampleRate;
    const qortmidi::PulseOutput::GrantedLatency granted = out->granted();
    const double grantedUsec = granted.bufferUsec + granted.sinkUsec;
    EXPECT_GT(granted.bufferUsec, 0u);
    EXPECT_LE(grantedUsec, askedUsec * 1.1);

    std::string listing;
    if (FILE* pipe = popen("pactl list sink-inputs 2>/dev/null", "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, pipe))
            listing += line;
        pclose(pipe);
    }
    EXPECT_NE(listing.find("application.name = \"Ordano\""), std::string::npos) << listing;
    EXPECT_NE(listing.find("media.role = \"music\""), std::string::npos) << listing;
}

// A stream that ran dry (here its renderer stalls for 50 ms once) asks for a longer buffer,
// within the limit; one that keeps up keeps the short one.
TEST_F(RealSynth, AStreamThatRanDryGetsALongerBuffer)
{
    // Shared by the thread that renders and the test, hence the atomics. It is declared before the
    // output, so it is destroyed after it and the renderer's context outlives the stream.
    struct Stall {
        std::atomic<bool> armed{false};
        std::atomic<int> rendered{0};
    } stall;
    // The lambda captures nothing and gets its state through the context pointer. It writes
    // silence, two samples a frame for the two channels.
    const qortmidi::PulseOutput::Render render = [](void* context, float* out, int frames) {
        auto* s = static_cast<Stall*>(context);
        std::fill(out, out + 2 * frames, 0.0f);
        s->rendered.fetch_add(frames);
        // exchange() reads and clears the flag in one step, so setting it once causes one stall,
        // however often the renderer is called.
        if (s->armed.exchange(false))
            std::this_thread::sleep_for(50ms);
    };
    const qortmidi::PulseBuffer buffer;
    std::string reason;
    auto out = qortmidi::PulseOutput::open(44100, buffer, render, &stall, reason);
    ASSERT_NE(out, nullptr) << reason;
    std::this_thread::sleep_for(300ms);
    // 300 ms should bring about 13230 frames; asking for more than 4410 shows that the stream runs
    // without depending on exact timing. The latency must still be the initial one, or the growth
    // seen later would prove nothing.
    EXPECT_GT(stall.rendered.load(), 44100 / 10);
    EXPECT_EQ(out->latencyFrames(), buffer.latencyFrames);

    stall.armed = true;
    // Waits up to 2 s, since the underrun shows once the buffered sound has been used up.
    for (int i = 0; i < 40 && out->underruns() == 0; ++i)
        std::this_thread::sleep_for(50ms);
    ASSERT_GT(out->underruns(), 0);
    std::this_thread::sleep_for(200ms); // the request that follows the underrun
    EXPECT_GT(out->latencyFrames(), buffer.latencyFrames);
    EXPECT_LE(out->latencyFrames(), buffer.maxLatencyFrames);
}

// A note that starts while the end of the queue is quiet is written over it: it is heard
// sooner than what is queued, faded in over what it replaces without a click. Louder sound is
// never written over. The renderer here plays a steady 100 Hz tone (its period longer than
// any queue, so that a splice without the fade always jumps), a marker sample, and a second
// marker 64 frames after the note starts; the recording shows how much nearer the second
// came than it was rendered.
struct WriteOverCase {
    const char* name;
    float level;
    bool writtenOver;
};

class WriteOver : public RealSynth, public ::testing::WithParamInterface<WriteOverCase> {};

TEST_P(WriteOver, AQuietQueueIsWrittenOverWithoutAClickAndALoudOneIsNot)
{
    struct Tone {
        float level = 0;
        std::atomic<long> rendered{0};
        std::atomic<bool> markNow{false};
        std::atomic<bool> noteNow{false};
        std::atomic<long> markAt{-1};
        std::atomic<long> noteMarkAt{-1};
    } tone;
    tone.level = GetParam().level;
    // The recording hears the whole sink: what earlier tests left ringing goes first.
    qortmidi::SharedSynth& shared = qortmidi::SharedSynth::instance();
    {
        std::lock_guard lock(shared.mutex());
        if (qortmidi::SynthEngine* engine = shared.current())
            fluid_synth_all_sounds_off(engine->synth(), -1);
    }
    const qortmidi::PulseOutput::Render render = [](void* context, float* out, int frames) {
        auto* t = static_cast<Tone*>(context);
        const long start = t->rendered.fetch_add(frames);
        if (t->markNow.exchange(false))
            t->markAt = start;
        if (t->noteNow.exchange(false))
            t->noteMarkAt = start + 64;
        for (int i = 0; i < frames; ++i) {
            const long at = start + i;
            float v = t->level * static_cast<float>(std::sin(2 * M_PI * 100.0 * at / kRate));
            if (at == t->markAt || at == t->noteMarkAt)
                v = 0.9f;
            out[2 * i] = out[2 * i + 1] = v;
        }
    };
    AudioCapture capture;
    ASSERT_TRUE(capture.start()) << capture.error();
    const qortmidi::PulseBuffer buffer;
    std::string reason;
    auto out = qortmidi::PulseOutput::open(kRate, buffer, render, &tone, reason);
    ASSERT_NE(out, nullptr) << reason;
    std::this_thread::sleep_for(400ms);
    tone.markNow = true;
    std::this_thread::sleep_for(300ms);
    tone.noteNow = true;
    out->noteStarted();
    std::this_thread::sleep_for(400ms);
    const std::vector<float> heard = capture.stop();
    if (out->underruns() > 0)
        GTEST_SKIP() << "the stream ran dry: the two markers' distance says nothing";
    ASSERT_GE(tone.noteMarkAt.load(), 0) << "nothing was rendered after the note";

    std::vector<std::size_t> markers;
    for (std::size_t i = 0; i < heard.size(); ++i)
        if (heard[i] > 0.5f)
            markers.push_back(i);
    ASSERT_EQ(markers.size(), 2u) << "both markers heard once";
    const long rendered = tone.noteMarkAt - tone.markAt;
    const long heardApart = static_cast<long>(markers[1] - markers[0]);
    if (GetParam().writtenOver) {
        EXPECT_EQ(out->rewrites(), 1);
        EXPECT_GE(rendered - heardApart, 32) << "the note waited behind the queue";
        EXPECT_LE(rendered - heardApart, out->latencyFrames());
    } else {
        EXPECT_EQ(out->rewrites(), 0);
        EXPECT_EQ(heardApart, rendered);
    }
    // The tone's own step from sample to sample is 0.014 of its level, the fade adds at most
    // 0.06 of it; a splice without the fade jumped by 0.40 to 1.5 of it in ten runs. On a
    // loaded machine the server may already have played a few frames into the fade when the
    // write lands, which joins there by a fraction of a splice (0.21 once in CI): the limit
    // sits between the two. The splice is where the note's block begins, 64
    // frames before the second marker: only the frames around it are looked at, so that a
    // sample the recording itself lost elsewhere (a slow machine, a sanitizer) is not taken
    // for a click.
    constexpr std::size_t kAroundSplice = 512;
    const std::size_t from =
        std::max(markers[0] + 2, markers[1] - std::min(markers[1], kAroundSplice));
    float step = 0;
    for (std::size_t i = from; i + 1 < markers[1]; ++i)
        step = std::max(step, std::fabs(heard[i + 1] - heard[i]));
    std::printf("largest step around the splice %.5f (level %.3f)\n", step, GetParam().level);
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer rendering the new frames takes so long that the server may have
    // read into them before they are written: a timing the sanitizer makes, not the code.
    // The path still runs here for what the sanitizer checks; the plain build judges the
    // click.
#else
    EXPECT_LT(step, 0.3f * GetParam().level);
#endif
}

INSTANTIATE_TEST_SUITE_P(Levels, WriteOver,
                         ::testing::Values(WriteOverCase{"quiet_minus50dB", 0.003f, true},
                                           WriteOverCase{"loud_minus20dB", 0.1f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealSynth, LaterOpensReuseTheEngine)
{
    qortmidi::SynthDriver driver;
    std::int32_t first = 0;
    std::int32_t second = 0;
    ASSERT_EQ(driver.open(first), 0);
    ASSERT_EQ(driver.open(second), 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(driver.send(first, 0x00643C90), qortmidi::result::InvalidHandle);
    EXPECT_EQ(driver.send(second, 0x00643C90), 0);
    EXPECT_EQ(driver.send(second, 0x00648390), 0); // note 131, heard as 119
    EXPECT_EQ(driver.send(second, 0x00648490), qortmidi::result::InvalidParam); // note 132
    EXPECT_EQ(driver.close(second), 0);
    EXPECT_EQ(driver.send(second, 0x00643C90), qortmidi::result::InvalidHandle);
    // What the status line shows: the soundfont by name, the audio system it plays through.
    const std::string soundfont =
        std::filesystem::path(qortmidi::findSoundfont({})).stem().string();
    EXPECT_EQ(driver.description().text(),
              "Sound: built-in synthesizer (" + soundfont + ") through PulseAudio");
}

} // namespace

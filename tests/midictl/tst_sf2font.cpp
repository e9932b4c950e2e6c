// SPDX-License-Identifier: GPL-3.0-or-later
// Our SoundFont 2 loader against FluidSynth's own, on the real GM soundfonts and on small
// files made here, whole and damaged. Rendered offline: no sound server needed.
#include "sf2font.h"

#include "support/pitch.h"

#include <gtest/gtest.h>

#include <fluidsynth.h>
#include <glib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int kRate = 44100;

// A synthesizer rendering offline, with our loader or with FluidSynth's alone.
struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int id = FLUID_FAILED;

    Synth(const std::string& font, bool ours)
    {
        // What FluidSynth's loader says of the damaged files is of no interest here.
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {},
                                  nullptr);
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", kRate);
        fluid_settings_setint(settings, "synth.polyphony", 256);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 0);
        fluid_settings_setint(settings, "synth.cpu-cores", 1);
        synth = new_fluid_synth(settings);
        if (ours)
            qortmidi::sf2::addLoader(synth);
        if (!font.empty())
            id = fluid_synth_sfload(synth, font.c_str(), 0);
    }
    ~Synth()
    {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    bool ours() const { return qortmidi::sf2::readsSoundfont(synth, id); }
    void program(int channel, int number, bool ours)
    {
        if (ours)
            qortmidi::sf2::programChange(synth, channel, number);
        else
            fluid_synth_program_change(synth, channel, number);
    }
    // Mono mix of `seconds` rendered.
    std::vector<float> render(double seconds)
    {
        const int frames = static_cast<int>(seconds * kRate);
        std::vector<float> left(static_cast<std::size_t>(frames)), right(left.size());
        fluid_synth_write_float(synth, frames, left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < left.size(); ++i)
            left[i] = 0.5f * (left[i] + right[i]);
        return left;
    }
};

std::vector<std::string> gmSoundfonts()
{
    std::vector<std::string> out;
    for (const char* path :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
        if (std::filesystem::exists(path))
            out.emplace_back(path);
    // One more to compare, where a user points the program at it.
    if (const char* extra = std::getenv("ORDANO_SOUNDFONT");
        extra && *extra && std::find(out.begin(), out.end(), extra) == out.end() &&
        std::filesystem::exists(extra))
        out.emplace_back(extra);
    return out;
}

// What a GM exercise plays on one program: low, middle and high notes, soft and loud (other
// velocity layers), then with the modulation wheel, expression, pan and a pitch bend (the
// modulators).
std::vector<float> playProgram(Synth& s, int channel, int program, bool ours)
{
    s.program(channel, program, ours);
    std::vector<float> out;
    auto append = [&](std::vector<float> part) { out.insert(out.end(), part.begin(), part.end()); };
    for (int velocity : {110, 35}) {
        for (int key : {40, 64, 88})
            fluid_synth_noteon(s.synth, channel, key, velocity);
        append(s.render(0.25));
        for (int key : {40, 64, 88})
            fluid_synth_noteoff(s.synth, channel, key);
        append(s.render(0.1));
    }
    fluid_synth_cc(s.synth, channel, 1, 100);
    fluid_synth_cc(s.synth, channel, 11, 80);
    fluid_synth_cc(s.synth, channel, 10, 20);
    fluid_synth_pitch_bend(s.synth, channel, 10000);
    fluid_synth_noteon(s.synth, channel, 57, 90);
    append(s.render(0.3));
    fluid_synth_noteoff(s.synth, channel, 57);
    append(s.render(0.1));
    fluid_synth_system_reset(s.synth);
    append(s.render(0.05));
    return out;
}

TEST(Sf2Loader, EveryGmProgramSoundsAsWithFluidSynthsOwnLoader)
{
    const std::vector<std::string> fonts = gmSoundfonts();
    ASSERT_FALSE(fonts.empty()) << "no GM soundfont installed";
    for (const std::string& font : fonts) {
        SCOPED_TRACE(font);
        Synth theirs(font, false), ours(font, true);
        ASSERT_NE(theirs.id, FLUID_FAILED);
        ASSERT_NE(ours.id, FLUID_FAILED);
        ASSERT_TRUE(ours.ours());
        ASSERT_FALSE(theirs.ours());
        // The 128 melodic programs, then the standard drum kit on channel 10.
        for (int n = 0; n <= 128; ++n) {
            const int channel = n < 128 ? 0 : 9;
            const int program = n < 128 ? n : 0;
            SCOPED_TRACE("program " + std::to_string(program) + " on channel " +
                         std::to_string(channel + 1));
            const std::vector<float> want = playProgram(theirs, channel, program, false);
            const std::vector<float> got = playProgram(ours, channel, program, true);
            ASSERT_EQ(got.size(), want.size());
            double diff = 0, level = 0;
            for (std::size_t i = 0; i < want.size(); ++i) {
                diff = std::max(diff, static_cast<double>(std::fabs(got[i] - want[i])));
                level = std::max(level, static_cast<double>(std::fabs(want[i])));
            }
            EXPECT_GT(level, 1e-3) << "the program is silent with FluidSynth's loader";
            // The same voices with the same generators and modulators: equal but for the
            // order floats are summed in.
            EXPECT_LT(diff, 1e-4 * std::max(1.0, level)) << "loudest " << level;
        }
    }
}

TEST(Sf2Loader, ReadsASampleAtItsFirstNoteAndLetsItGoWhenNothingPlaysIt)
{
    const std::string font = gmSoundfonts().front();
    auto bytes = [](Synth& s) { return qortmidi::sf2::sampleBytes(s.synth); };
    Synth s(font, true);
    EXPECT_EQ(bytes(s), 0u) << "nothing is read at load";
    s.program(0, 0, true);
    EXPECT_EQ(bytes(s), 0u) << "nor when a program is chosen";

    // A note reads what it plays; another in the same zone reads nothing more; one far off
    // (on another channel) reads its own.
    fluid_synth_noteon(s.synth, 0, 60, 100);
    const std::size_t middle = bytes(s);
    EXPECT_GT(middle, 0u);
    fluid_synth_noteon(s.synth, 0, 61, 100);
    EXPECT_EQ(bytes(s), middle);
    s.program(2, 0, true);
    fluid_synth_noteon(s.synth, 2, 100, 100);
    const std::size_t piano = bytes(s);
    EXPECT_GT(piano, middle);
    s.render(0.1);
    fluid_synth_noteoff(s.synth, 0, 61);

    // Both channels turn to the organ while the piano's middle note still sounds; the far
    // one is cut off at once.
    s.program(0, 19, true);
    fluid_synth_noteon(s.synth, 0, 72, 100);
    const std::size_t both = bytes(s);
    EXPECT_GT(both, piano);
    s.program(2, 19, true);
    fluid_synth_cc(s.synth, 2, 120, 0);
    const std::vector<float> held = s.render(0.5);
    EXPECT_GT(ordano::testing::rms(held, held.size() - 4410, 4410), 1e-4);
    fluid_synth_noteoff(s.synth, 0, 60);
    s.render(0.05);
    // The middle note, released but still fading, still plays: its sample stays past the
    // moment a sample let go is freed, and it fades on. The far note's is freed.
    s.program(1, 19, true);
    std::this_thread::sleep_for(1100ms);
    s.program(1, 19, true);
    EXPECT_EQ(bytes(s), both - (piano - middle));
    const std::vector<float> fading = s.render(0.1);
    EXPECT_GT(ordano::testing::rms(fading, 0, fading.size()), 1e-5);

    // Once it has stopped, it is let go too, and freed a moment later: what is left is the
    // organ's.
    fluid_synth_cc(s.synth, 0, 120, 0);
    s.render(0.1);
    s.program(1, 19, true);
    std::this_thread::sleep_for(1100ms);
    s.program(1, 19, true);
    const std::size_t organ = bytes(s);
    EXPECT_EQ(organ, both - piano);

    // Chosen again, the piano is read again at its note, and plays.
    s.program(0, 0, true);
    fluid_synth_noteon(s.synth, 0, 69, 100);
    EXPECT_GT(bytes(s), organ);
    const std::vector<float> again = s.render(0.5);
    EXPECT_NEAR(ordano::testing::fundamentalHz(again, 4410, 8192, kRate), 440.0, 440.0 * 0.03);
}

// A SoundFont 2 file made here: one preset, one instrument, one looped sine sample (440 Hz at
// key 69), with its tables' numbers open to be damaged.
struct TinyFont {
    std::uint16_t major = 2, minor = 1;
    std::uint32_t sampleStart = 0, sampleEnd = 4400, loopStart = 1000, loopEnd = 4000;
    std::uint32_t sampleRate = 44000;
    std::uint16_t instrument = 0;   // the preset zone's instrument
    std::uint16_t sampleId = 0;     // the instrument zone's sample
    std::uint16_t presetBagEnd = 1; // the terminal preset's bag index
    std::uint16_t keyLo = 0, keyHi = 127;
    bool globalKeyRange = false; // the key range in a global instrument zone instead
    std::uint32_t cutTo = 0;     // the file's length, if shorter
    std::uint32_t pdtaExtra = 0; // added to the pdta list's size

    static void put16(std::string& s, std::uint32_t v)
    {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>((v >> 8) & 0xff);
    }
    static void put32(std::string& s, std::uint32_t v)
    {
        put16(s, v & 0xffff);
        put16(s, v >> 16);
    }
    static std::string name(const char* n)
    {
        std::string s(n);
        s.resize(20, '\0');
        return s;
    }
    static std::string chunk(const char* id, const std::string& body, std::uint32_t extra = 0)
    {
        std::string s(id, 4);
        put32(s, static_cast<std::uint32_t>(body.size()) + extra);
        s += body;
        if (body.size() % 2)
            s += '\0';
        return s;
    }
    static std::string list(const char* type, const std::string& body, std::uint32_t extra = 0)
    {
        return chunk("LIST", std::string(type, 4) + body, extra);
    }
    static std::string gen(std::uint16_t id, std::uint16_t amount)
    {
        std::string s;
        put16(s, id);
        put16(s, amount);
        return s;
    }

    std::string bytes() const
    {
        std::string ifil;
        put16(ifil, major);
        put16(ifil, minor);
        const std::string info =
            list("INFO", chunk("ifil", ifil) + chunk("isng", std::string("EMU8000", 8)) +
                             chunk("INAM", "Tiny"));
        std::string smpl;
        for (std::uint32_t i = 0; i < 4400 + 46; ++i) {
            const double v = i < 4400 ? 12000.0 * std::sin(2 * M_PI * 440.0 * i / 44000.0) : 0;
            put16(smpl, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
        }
        const std::string sdta = list("sdta", chunk("smpl", smpl));

        std::string phdr = name("Sine");
        put16(phdr, 0); // preset
        put16(phdr, 0); // bank
        put16(phdr, 0); // bag
        put32(phdr, 0);
        put32(phdr, 0);
        put32(phdr, 0);
        phdr += name("EOP");
        put16(phdr, 0);
        put16(phdr, 0);
        put16(phdr, presetBagEnd);
        put32(phdr, 0);
        put32(phdr, 0);
        put32(phdr, 0);
        std::string pbag;
        put16(pbag, 0);
        put16(pbag, 0);
        put16(pbag, 1);
        put16(pbag, 0);
        const std::string pmod(10, '\0');
        const std::string pgen = gen(GEN_INSTRUMENT, instrument) + gen(0, 0);

        std::string inst = name("Sine");
        put16(inst, 0);
        inst += name("EOI");
        put16(inst, globalKeyRange ? 2 : 1);
        std::string ibag, igen;
        if (globalKeyRange) {
            igen += gen(GEN_KEYRANGE, static_cast<std::uint16_t>(keyLo | keyHi << 8));
            put16(ibag, 0);
            put16(ibag, 0);
        }
        put16(ibag, static_cast<std::uint32_t>(igen.size() / 4));
        put16(ibag, 0);
        if (!globalKeyRange)
            igen += gen(GEN_KEYRANGE, static_cast<std::uint16_t>(keyLo | keyHi << 8));
        igen += gen(GEN_SAMPLEMODE, 1) + gen(GEN_SAMPLEID, sampleId);
        put16(ibag, static_cast<std::uint32_t>(igen.size() / 4));
        put16(ibag, 0);
        igen += gen(0, 0);
        const std::string imod(10, '\0');

        std::string shdr = name("sine");
        put32(shdr, sampleStart);
        put32(shdr, sampleEnd);
        put32(shdr, loopStart);
        put32(shdr, loopEnd);
        put32(shdr, sampleRate);
        shdr += static_cast<char>(69);
        shdr += '\0';
        put16(shdr, 0);
        put16(shdr, FLUID_SAMPLETYPE_MONO);
        shdr += name("EOS");
        shdr += std::string(26, '\0');

        const std::string pdta =
            list("pdta",
                 chunk("phdr", phdr) + chunk("pbag", pbag) + chunk("pmod", pmod) +
                     chunk("pgen", pgen) + chunk("inst", inst) + chunk("ibag", ibag) +
                     chunk("imod", imod) + chunk("igen", igen) + chunk("shdr", shdr),
                 pdtaExtra);
        std::string file = "RIFF";
        put32(file, static_cast<std::uint32_t>(4 + info.size() + sdta.size() + pdta.size()));
        file += "sfbk" + info + sdta + pdta;
        if (cutTo)
            file.resize(cutTo);
        return file;
    }
};

struct TinyCase {
    const char* name;
    void (*change)(TinyFont&);
    const char* whyNotRead; // empty: read by our loader
    double pitchAt69;       // Hz heard for key 69, 0 for silence
};

class TinyFonts : public ::testing::TestWithParam<TinyCase> {};

TEST_P(TinyFonts, ReadsWhatItCanAndLeavesTheRest)
{
    const TinyCase& c = GetParam();
    TinyFont tiny;
    c.change(tiny);
    const auto path = std::filesystem::path(::testing::TempDir()) / (std::string(c.name) + ".sf2");
    std::ofstream(path, std::ios::binary) << tiny.bytes();

    const std::string why = qortmidi::sf2::whyNotRead(path.string());
    if (*c.whyNotRead == '\0')
        EXPECT_EQ(why, "");
    else
        EXPECT_NE(why.find(c.whyNotRead), std::string::npos) << why;

    Synth s(path.string(), true);
    if (*c.whyNotRead != '\0') {
        // Left to FluidSynth's loader, which may read it or refuse it; never ours.
        EXPECT_FALSE(s.ours());
        return;
    }
    ASSERT_TRUE(s.ours());
    s.program(0, 0, true);
    fluid_synth_noteon(s.synth, 0, 69, 110);
    // Two seconds: well past the sample's end, held by its loop.
    const std::vector<float> sound = s.render(2.0);
    const double level = ordano::testing::rms(sound, sound.size() - 8192, 8192);
    if (c.pitchAt69 == 0) {
        EXPECT_LT(level, 1e-5);
        return;
    }
    EXPECT_GT(level, 1e-3);
    // A sine: its one partial is the pitch.
    EXPECT_NEAR(ordano::testing::strongestHz(sound, sound.size() - 16384, 16384, kRate, 100, 2000),
                c.pitchAt69, c.pitchAt69 * 0.01);
    fluid_synth_noteoff(s.synth, 0, 69);
    fluid_synth_noteon(s.synth, 0, 81, 110);
    const std::vector<float> octave = s.render(0.5);
    EXPECT_NEAR(ordano::testing::strongestHz(octave, 4410, 16384, kRate, 100, 2000),
                2 * c.pitchAt69, 2 * c.pitchAt69 * 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Sf2Loader, TinyFonts,
    ::testing::Values(
        TinyCase{"Whole", [](TinyFont&) {}, "", 440.0},
        // Loops outside the sample are made the whole sample: still a held note.
        TinyCase{"LoopPastTheEnd", [](TinyFont& f) { f.loopEnd = 900000; }, "", 440.0},
        TinyCase{"LoopBackwards",
                 [](TinyFont& f) {
                     f.loopStart = 4000;
                     f.loopEnd = 1000;
                 },
                 "", 440.0},
        // A local zone with no key range of its own has its global zone's.
        TinyCase{"GlobalKeyRangeLeavesTheKeyOut",
                 [](TinyFont& f) {
                     f.globalKeyRange = true;
                     f.keyLo = 70;
                 },
                 "", 0},
        TinyCase{"KeyOutOfTheZone", [](TinyFont& f) { f.keyHi = 60; }, "", 0},
        // What names what the file has not, or cannot be played, sounds as nothing.
        TinyCase{"SampleEndPastTheSamples", [](TinyFont& f) { f.sampleEnd = 1u << 30; }, "", 0},
        TinyCase{"NoSampleRate", [](TinyFont& f) { f.sampleRate = 0; }, "", 0},
        TinyCase{"InstrumentThatIsNot", [](TinyFont& f) { f.instrument = 7; }, "", 0},
        TinyCase{"SampleThatIsNot", [](TinyFont& f) { f.sampleId = 9; }, "", 0},
        // What it does not read, FluidSynth's loader gets.
        TinyCase{"Version3", [](TinyFont& f) { f.major = 3; }, "not SoundFont 2", 0},
        TinyCase{"Cut", [](TinyFont& f) { f.cutTo = 9000; }, "damaged", 0},
        TinyCase{"ListLongerThanTheFile", [](TinyFont& f) { f.pdtaExtra = 1u << 20; }, "damaged",
                 0},
        TinyCase{"BagBeyondItsTable", [](TinyFont& f) { f.presetBagEnd = 5; }, "damaged", 0}),
    [](const ::testing::TestParamInfo<TinyCase>& info) { return std::string(info.param.name); });

// Bytes of the tables changed at random: each file is read and plays something finite, or is
// refused with a reason; never a crash or a read out of bounds (the sanitizer build runs this).
TEST(Sf2Loader, TablesDamagedAtRandomAreReadOrRefused)
{
    const std::string whole = TinyFont{}.bytes();
    const std::size_t tables = whole.find("pdta");
    ASSERT_NE(tables, std::string::npos);
    std::mt19937 random(20270103);
    int read = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = whole;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int c = 0; c < changes; ++c)
            bytes[tables + random() % (bytes.size() - tables)] = static_cast<char>(random());
        const auto path = std::filesystem::path(::testing::TempDir()) / "random.sf2";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        if (!qortmidi::sf2::whyNotRead(path.string()).empty()) {
            ++refused;
            continue;
        }
        ++read;
        Synth s(path.string(), true);
        ASSERT_TRUE(s.ours()) << "round " << round;
        for (int program : {0, 1, 127}) {
            s.program(0, program, true);
            for (int key : {0, 69, 127})
                fluid_synth_noteon(s.synth, 0, key, 100);
        }
        const std::vector<float> sound = s.render(0.05);
        EXPECT_TRUE(
            std::all_of(sound.begin(), sound.end(), [](float x) { return std::isfinite(x); }))
            << "round " << round;
    }
    // Some damage is only in what a note plays, some in what the tables must hold.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

TEST(Sf2Loader, AFileThatIsNoSoundfontIsLeftToFluidSynth)
{
    const auto path = std::filesystem::path(::testing::TempDir()) / "text.sf2";
    std::ofstream(path) << "RIFF, but only in words\n";
    EXPECT_NE(qortmidi::sf2::whyNotRead(path.string()), "");
    EXPECT_NE(qortmidi::sf2::whyNotRead("/nonexistent/none.sf2"), "");
    Synth s(path.string(), true);
    EXPECT_EQ(s.id, FLUID_FAILED);
}

} // namespace

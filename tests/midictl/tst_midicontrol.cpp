// SPDX-License-Identifier: GPL-3.0-or-later
#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>

#include "support/recordingdriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using ordano::testing::RecordingDriver;
using qortmidi::MidiControl;

namespace {

// Checks how MIDI calls on a control become packed messages, result texts and raised errors. Most
// tests install a recording driver for the whole library and read back what reached it; others let
// the environment choose the output or replace the driver while threads play. The output and its
// handle are shared by the control instances, so opening or destroying one affects the others.
// Tests therefore take the driver away again when they end, or the next one would inherit it.
class MidiControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        driver = std::make_shared<RecordingDriver>();
        qortmidi::setOutputDriver(driver);
    }
    void TearDown() override { qortmidi::setOutputDriver(nullptr); }

    std::vector<std::string> sent() const { return driver->sentBytes(); }

    std::shared_ptr<RecordingDriver> driver;
};

// Turns a raised error into its number, with 0 for a call that raised nothing. Exceptions of other
// types pass through and fail the test.
int raisedNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const qortmidi::Error& e) {
        return e.number();
    }
    return 0;
}

// One row of the packing table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct WorkedValue {
    const char* name;
    std::function<void(MidiControl&)> call;
    const char* bytes;
};

class WorkedValues : public MidiControlTest, public ::testing::WithParamInterface<WorkedValue> {};

TEST_P(WorkedValues, PacksStatusThenDataBytes)
{
    MidiControl midi;
    midi.OpenHandle();
    GetParam().call(midi);
    // The open is recorded as a call but is not among the sent bytes, so exactly one entry is
    // expected here.
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], GetParam().bytes);
    EXPECT_EQ(driver->calls.back().result, 0);
}

// The value is status + data1 * 256 + data2 * 65536, read from the lowest byte up. The status of a
// note on is 143 + channel and of a note off 127 + channel, so note off on channel 17 gives 144,
// or 90 hex. Note 256 adds 65536 and shows up as 01 in the third byte; note -1 gives 144 - 256 =
// -112, or FFFFFF90 hex. The fourth byte is listed only where it is not zero.
INSTANTIATE_TEST_SUITE_P(
    Packing, WorkedValues,
    ::testing::Values(
        WorkedValue{"PlayNote_60_100_1", [](MidiControl& m) { m.PlayNote(60, 100, 1); },
                    "90 3C 64"},
        WorkedValue{"PlayNote_72_127_16", [](MidiControl& m) { m.PlayNote(72, 127, 16); },
                    "9F 48 7F"},
        WorkedValue{"StopNote_60_1", [](MidiControl& m) { m.StopNote(60, 1); }, "80 3C 00"},
        WorkedValue{"StopNote_72_16", [](MidiControl& m) { m.StopNote(72, 16); }, "8F 48 00"},
        WorkedValue{"ChangePatch_1_24", [](MidiControl& m) { m.ChangePatch(1, 24); }, "C0 18 00"},
        WorkedValue{"ChangePatch_16_0", [](MidiControl& m) { m.ChangePatch(16, 0); }, "CF 00 00"},
        WorkedValue{"ChangePan_1_64", [](MidiControl& m) { m.ChangePan(1, 64); }, "B0 0A 40"},
        // Channel 0 is a valid table slot: 191 + 0 is a control change on channel 16.
        WorkedValue{"ChangePatch_0_5_is_a_control_change",
                    [](MidiControl& m) { m.ChangePatch(0, 5); }, "BF 05 00"},
        WorkedValue{"ChangePan_16_127", [](MidiControl& m) { m.ChangePan(16, 127); }, "BF 0A 7F"},
        WorkedValue{"velocity_0_is_still_a_note_on", [](MidiControl& m) { m.PlayNote(60, 0, 1); },
                    "90 3C 00"},
        // No masking: out-of-range numbers spill into the next byte.
        WorkedValue{"note_131_spills_nothing", [](MidiControl& m) { m.PlayNote(131, 100, 1); },
                    "90 83 64"},
        WorkedValue{"velocity_32767_fills_the_high_bytes",
                    [](MidiControl& m) { m.PlayNote(60, 32767, 1); }, "90 3C FF 7F"},
        WorkedValue{"note_256_carries_into_data_2", [](MidiControl& m) { m.PlayNote(256, 0, 1); },
                    "90 00 01"},
        WorkedValue{"negative_note_borrows_from_every_byte",
                    [](MidiControl& m) { m.PlayNote(-1, 0, 1); }, "90 FF FF FF"},
        WorkedValue{"channel_0_note_on_is_a_note_off_on_16",
                    [](MidiControl& m) { m.PlayNote(60, 100, 0); }, "8F 3C 64"},
        WorkedValue{"channel_17_note_off_is_a_note_on_on_1",
                    [](MidiControl& m) { m.StopNote(60, 17); }, "90 3C 00"}),
    [](const ::testing::TestParamInfo<WorkedValue>& info) { return info.param.name; });

// The tables have slots 0 to 16, so 17 and -1 are the nearest channels outside on either side.
// PlayNote and StopNote are absent because they compute the status and accept such channels.
TEST_F(MidiControlTest, ChannelOutsideTheTablesRaisesNineBeforeSending)
{
    MidiControl midi;
    midi.OpenHandle();
    // Taken after the open, which is itself a recorded call; an unchanged count then proves that
    // the failing calls did not reach the driver.
    const std::size_t before = driver->calls.size();
    EXPECT_EQ(raisedNumber([&] { midi.ChangePatch(17, 0); }), 9);
    EXPECT_EQ(raisedNumber([&] { midi.ChangePatch(-1, 0); }), 9);
    EXPECT_EQ(raisedNumber([&] { midi.ChangePan(17, 64); }), 9);
    EXPECT_EQ(raisedNumber([&] { midi.ChangePan(-1, 64); }), 9);
    EXPECT_EQ(driver->calls.size(), before);
}

TEST_F(MidiControlTest, PackedValueBeyondThirtyTwoBitsRaisesSixAndSendsNothing)
{
    MidiControl midi;
    midi.OpenHandle();
    const std::size_t before = driver->calls.size();
    // 32768 * 65536 is 2147483648, one more than a signed 32-bit value holds, while velocity 32767
    // still fits.
    EXPECT_EQ(raisedNumber([&] { midi.PlayNote(60, 32768, 1); }), 6);
    EXPECT_EQ(raisedNumber([&] { midi.ChangePan(1, 40000); }), 6);
    // The note alone can overflow: 8388608 * 256 is 2147483648 before the status is added.
    EXPECT_EQ(raisedNumber([&] { midi.StopNote(8388608, 1); }), 6);
    // The lower bound: -32769 * 65536 + 144 is -2147549040, below the minimum of -2147483648.
    EXPECT_EQ(raisedNumber([&] { midi.PlayNote(0, -32769, 1); }), 6);
    EXPECT_EQ(driver->calls.size(), before);
    // The control stays usable.
    midi.PlayNote(60, 100, 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"90 3C 64"}));
}

// An open writes its result with a leading space where a minus sign would stand, so 0 becomes " 0"
// and -3 stays "-3". A close writes the bare number. Code that compares these texts depends on the
// space.
TEST_F(MidiControlTest, ResultTextsOfOpenAndClose)
{
    MidiControl midi;
    EXPECT_EQ(midi.MidiError(), "0");
    midi.OpenHandle();
    EXPECT_EQ(midi.MidiError(), " 0");
    midi.CloseHandle();
    EXPECT_EQ(midi.MidiError(), "0");
    midi.CloseHandle(); // the handle keeps its closed value
    EXPECT_EQ(midi.MidiError(), "5");
    driver->openResult = qortmidi::result::NoDevice;
    midi.OpenHandle();
    EXPECT_EQ(midi.MidiError(), " 68");
    driver->openResult = -3;
    midi.OpenHandle();
    EXPECT_EQ(midi.MidiError(), "-3");
}

// The handle belongs to the library and not to the instance: a sends on the handle b obtained,
// since the earlier one was superseded.
TEST_F(MidiControlTest, TheLatestOpenOfAnyInstanceCarriesEveryNote)
{
    MidiControl a;
    MidiControl b;
    a.OpenHandle();
    const std::int32_t first = driver->calls.back().handle;
    b.OpenHandle();
    const std::int32_t second = driver->calls.back().handle;
    ASSERT_NE(first, second);
    a.PlayNote(60, 100, 1);
    EXPECT_EQ(driver->calls.back().handle, second);
    EXPECT_EQ(driver->calls.back().result, 0);
}

TEST_F(MidiControlTest, DestroyingAnyInstanceClosesTheOutputForAll)
{
    MidiControl a;
    auto b = std::make_unique<MidiControl>();
    a.OpenHandle();
    b->OpenHandle();
    const std::int32_t handle = driver->calls.back().handle;
    // Destroying b closes the shared handle, although a is still alive and opened the output too.
    b.reset();
    ASSERT_EQ(driver->calls.back().op, RecordingDriver::Op::Close);
    EXPECT_EQ(driver->calls.back().handle, handle);
    EXPECT_EQ(driver->calls.back().result, 0);

    EXPECT_NO_THROW(a.PlayNote(60, 100, 1)); // silent: the output is closed
    EXPECT_EQ(driver->calls.back().result, qortmidi::result::InvalidHandle);
    EXPECT_EQ(a.MidiError(), " 0"); // a failed send reports nothing

    a.OpenHandle();
    a.PlayNote(62, 100, 1);
    EXPECT_EQ(driver->calls.back().result, 0);
}

TEST_F(MidiControlTest, SendsBeforeAnyOpenGoNowhereAndRaiseNothing)
{
    // The fixture's driver is removed first, so the sends meet neither an installed driver nor an
    // open made by this test.
    qortmidi::setOutputDriver(nullptr);
    MidiControl midi;
    EXPECT_NO_THROW(midi.PlayNote(60, 100, 1));
    EXPECT_NO_THROW(midi.StopNote(60, 1));
}

// A host whose mode the test can switch, and which keeps the names of changed properties so that
// notifications can be counted.
class DesignHost : public qortmidi::Host {
public:
    bool user = true;
    std::vector<std::string> changed;
    bool userMode() const override { return user; }
    void propertyChanged(const std::string& name) override { changed.push_back(name); }
};

TEST_F(MidiControlTest, MidiErrorSetterNeedsUserModeAndNotifiesTheHost)
{
    // Declared before the control, so it is destroyed after it and the pointer stays valid for the
    // control's whole life.
    DesignHost host;
    MidiControl midi(&host);
    midi.setMidiError("42");
    EXPECT_EQ(midi.MidiError(), "42");
    EXPECT_EQ(host.changed, (std::vector<std::string>{"MidiError"}));

    host.user = false;
    EXPECT_EQ(raisedNumber([&] { midi.setMidiError("43"); }), 394);
    EXPECT_EQ(midi.MidiError(), "42");
    // An open in a design-time host reaches the output before the setter refuses.
    EXPECT_EQ(raisedNumber([&] { midi.OpenHandle(); }), 394);
    EXPECT_EQ(driver->calls.back().op, RecordingDriver::Op::Open);
    EXPECT_EQ(midi.MidiError(), "42");
    // Still the single notification from the first setter call: neither refused change told the
    // host anything.
    EXPECT_EQ(host.changed.size(), 1u);
}

TEST(ErrorTexts, EachRaisedNumberCarriesItsClassicText)
{
    const std::vector<std::pair<int, std::string>> table{
        {6, "Overflow"},
        {9, "Subscript out of range"},
        {394, "Property is write-only"},
    };
    for (const auto& [number, text] : table) {
        const qortmidi::Error e(number);
        EXPECT_EQ(e.number(), number);
        EXPECT_EQ(std::string(e.what()), text) << number;
    }
    // The texts the control raises itself, not only those it could make.
    MidiControl midi;
    try {
        midi.ChangePan(17, 64);
        // Reached only if ChangePan returns normally; without it a missing error would let the
        // test pass.
        ADD_FAILURE() << "no error";
    } catch (const qortmidi::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Subscript out of range");
    }
}

TEST_F(MidiControlTest, PropertiesPersistOnlyWhatDiffersFromTheDefault)
{
    MidiControl midi;
    qortmidi::PropertyBag bag;
    midi.WriteProperties(bag);
    EXPECT_TRUE(bag.empty());

    midi.OpenHandle();
    midi.WriteProperties(bag);
    // " 0" differs from the default "0" by its space alone, and that is enough for it to be
    // stored.
    EXPECT_EQ(bag.read("MidiError", "0"), " 0");

    MidiControl restored;
    restored.ReadProperties(bag);
    EXPECT_EQ(restored.MidiError(), " 0");
    restored.InitProperties();
    EXPECT_EQ(restored.MidiError(), "0");
    restored.ReadProperties(qortmidi::PropertyBag{});
    EXPECT_EQ(restored.MidiError(), "0");
}

// The back end is chosen from the environment at the first open.
class EnvironmentChoice : public ::testing::Test {
protected:
    // With no driver installed, the next open has to choose one from the environment, whatever an
    // earlier test left behind.
    void SetUp() override { qortmidi::setOutputDriver(nullptr); }
    void TearDown() override
    {
        unsetenv("ORDANO_MIDI_OUT");
        qortmidi::setOutputDriver(nullptr);
    }
};

TEST_F(EnvironmentChoice, UnknownOrNoneOutputFailsTheOpenAndStaysSilent)
{
    const std::pair<const char*, const char*> rows[] = {
        {"none", " 68"}, {"bogus", " 2"}, {"alsa:", " 6"}, {"log:", " 68"}};
    for (const auto& [spec, text] : rows) {
        SCOPED_TRACE(spec);
        setenv("ORDANO_MIDI_OUT", spec, 1);
        // Drops the driver chosen in the previous round; otherwise the new value of the variable
        // would not be looked at.
        qortmidi::setOutputDriver(nullptr);
        MidiControl midi;
        midi.OpenHandle();
        // Only the checks are skipped: the open has already run, and its result depends on the
        // machine's sequencer.
        if (std::string(spec) == "alsa:" && std::filesystem::exists("/dev/snd/seq"))
            continue; // a real sequencer answers here
        EXPECT_EQ(midi.MidiError(), text);
        EXPECT_NO_THROW(midi.PlayNote(60, 100, 1));
    }
}

TEST_F(EnvironmentChoice, LogOutputRecordsEveryOperationOfTheControl)
{
    const std::filesystem::path log =
        std::filesystem::path(::testing::TempDir()) / "qortmidi-env.log";
    // The log is appended to, so an older one would come before the expected text.
    std::filesystem::remove(log);
    setenv("ORDANO_MIDI_OUT", ("log:" + log.string()).c_str(), 1);
    {
        // The inner scope ends the control before the log is read, as its destructor writes the
        // final "close 5".
        MidiControl midi;
        midi.OpenHandle();
        midi.ChangePatch(1, 24);
        midi.PlayNote(69, 100, 1);
        midi.CloseHandle();
    } // Terminate closes once more: the handle is already closed
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "open 0\nshort C0 18 00 00 0\nshort 90 45 64 00 0\nclose 0\nclose 5\n");
}

} // namespace

namespace {

TEST(Threads, InstancesOnSeveralThreadsShareTheOutputSafely)
{
    // Eight threads open, send and close on instances of their own while a ninth keeps
    // replacing the library-wide driver: the sanitizers see every access.
    const std::string logPath =
        (std::filesystem::path(::testing::TempDir()) / "qortmidi-threads.log").string();
    std::filesystem::remove(logPath);
    std::atomic<bool> stop{false};
    std::atomic<int> opensOk{0};
    // The first opens find a driver that opens, however late the replacer gets to run.
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("log:" + logPath));
    std::vector<std::thread> users;
    for (int t = 0; t < 8; ++t)
        users.emplace_back([&, t] {
            // Channels run from 1 to 8 and programs from 0 to 127, so nothing here raises an
            // error; one escaping a thread would end the whole process.
            for (int round = 0; round < 200; ++round) {
                MidiControl midi;
                midi.OpenHandle();
                // An open may meet the "none" driver or a handle change by another thread, so
                // successes are counted and not demanded.
                if (midi.MidiError() == " 0")
                    ++opensOk;
                midi.ChangePatch(1 + t, round % 128);
                midi.ChangePan(1 + t, 64);
                midi.PlayNote(60 + t, 100, 1 + t);
                midi.StopNote(60 + t, 1 + t);
                if (round % 7 == 0)
                    midi.CloseHandle();
            }
        });
    std::thread replacer([&] {
        // Cycles through no driver, the log and "none" until told to stop, so opens, sends and
        // closes can find the driver exchanged between any two calls.
        for (int i = 0; !stop; ++i) {
            qortmidi::setOutputDriver(i % 3 == 0   ? nullptr
                                      : i % 3 == 1 ? qortmidi::makeOutputDriver("log:" + logPath)
                                                   : qortmidi::makeOutputDriver("none"));
            std::this_thread::yield();
        }
    });
    for (std::thread& u : users)
        u.join();
    // Set only after the users have been joined, so the replacing goes on for as long as they
    // work.
    stop = true;
    replacer.join();
    qortmidi::setOutputDriver(nullptr);
    // How many opens succeed depends on scheduling, so just one is required.
    EXPECT_GT(opensOk.load(), 0);
    // Every line of the log is whole: no two sends ran into each other.
    std::ifstream in(logPath);
    std::string line;
    while (std::getline(in, line))
        ASSERT_TRUE(line.rfind("open ", 0) == 0 || line.rfind("short ", 0) == 0 ||
                    line.rfind("close ", 0) == 0)
            << line;
}

// The same failure as in the driver's own test, seen through the control: the write error must
// arrive as result 68 in the open's text.
TEST(EnvironmentOutput, ALogOnAFullDiskFailsTheOpen)
{
    setenv("ORDANO_MIDI_OUT", "log:/dev/full", 1);
    qortmidi::setOutputDriver(nullptr);
    MidiControl midi;
    midi.OpenHandle();
    EXPECT_EQ(midi.MidiError(), " 68");
    // There is no fixture to clean up here. The variable goes first, then the driver, so a later
    // choice does not see the full disk.
    unsetenv("ORDANO_MIDI_OUT");
    qortmidi::setOutputDriver(nullptr);
}

} // namespace

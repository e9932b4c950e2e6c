#include "alsadriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Stands for the sequencer where the kernel has none.
class FakeSequencer final : public qortmidi::SequencerApi {
public:
    // Kept outside the fake because the driver takes the fake over by unique_ptr: the test steers
    // results and reads calls here. Declare it before the driver, so that it outlives the
    // reference held in the fake.
    struct Log {
        int openResult = 0;
        int connectResult = 0;
        std::vector<std::string> calls;
        std::vector<snd_seq_event_t> events;
    };
    explicit FakeSequencer(Log& log) : m_log(log) {}
    int openPort(const std::string& client, const std::string& port) override
    {
        m_log.calls.push_back("openPort " + client + " " + port);
        return m_log.openResult;
    }
    int connectTo(const std::string& address) override
    {
        m_log.calls.push_back("connectTo " + address);
        return m_log.connectResult;
    }
    int sendDirect(snd_seq_event_t& event) override
    {
        m_log.events.push_back(event);
        return 0;
    }

private:
    Log& m_log;
};

TEST(AlsaDriver, FailsToOpenWithoutASequencerDevice)
{
    if (std::filesystem::exists("/dev/snd/seq"))
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    auto driver = qortmidi::makeOutputDriver("alsa");
    std::int32_t handle = 0;
    EXPECT_EQ(driver->open(handle), qortmidi::result::NoDriver);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(driver->send(handle, 0x00643C90), qortmidi::result::InvalidHandle);
    auto connected = qortmidi::makeOutputDriver("alsa:128:0");
    EXPECT_EQ(connected->open(handle), qortmidi::result::NoDriver);
}

TEST(AlsaDriver, CreatesThePortOnceAndRetriesAMissingTarget)
{
    FakeSequencer::Log log;
    log.connectResult = qortmidi::result::NoDevice;
    qortmidi::AlsaDriver driver(std::make_unique<FakeSequencer>(log), "128:0");
    std::int32_t handle = 0;
    EXPECT_EQ(driver.open(handle), qortmidi::result::NoDevice);
    EXPECT_EQ(handle, 0);
    // The fake reads this log by reference, so the change takes effect at the next open of the
    // same driver.
    log.connectResult = 0;
    EXPECT_EQ(driver.open(handle), 0);
    EXPECT_EQ(driver.open(handle), 0);
    // The first open makes the port and fails to connect, the second only repeats the connection,
    // and the third finds both done and calls nothing.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"openPort Ordano Ordano", "connectTo 128:0",
                                                   "connectTo 128:0"}));
}

struct EventRow {
    const char* name;
    std::int32_t packed;
    snd_seq_event_type_t type;
    // Counted from 0, as in the low four bits of the status: 0x8F gives 15, which is channel 16.
    int channel;
    int first;  // note or controller parameter
    int second; // velocity or controller value
};

class AlsaEncoding : public ::testing::TestWithParam<EventRow> {};

TEST_P(AlsaEncoding, SendsEachMessageKindAsItsSequencerEvent)
{
    FakeSequencer::Log log;
    qortmidi::AlsaDriver driver(std::make_unique<FakeSequencer>(log), "");
    std::int32_t handle = 0;
    ASSERT_EQ(driver.open(handle), 0);
    ASSERT_EQ(driver.send(handle, GetParam().packed), 0);
    ASSERT_EQ(log.events.size(), 1u);
    const snd_seq_event_t& ev = log.events[0];
    const EventRow& row = GetParam();
    EXPECT_EQ(ev.type, row.type);
    // The event data is a union, so only the member that belongs to the event type may be read.
    if (row.type == SND_SEQ_EVENT_NOTEON || row.type == SND_SEQ_EVENT_NOTEOFF) {
        EXPECT_EQ(ev.data.note.channel, row.channel);
        EXPECT_EQ(ev.data.note.note, row.first);
        EXPECT_EQ(ev.data.note.velocity, row.second);
    } else {
        EXPECT_EQ(ev.data.control.channel, row.channel);
        EXPECT_EQ(static_cast<int>(ev.data.control.param), row.first);
        EXPECT_EQ(ev.data.control.value, row.second);
    }
}

// In pan, 0x00400AB0 splits into status B0, controller 0A = 10 and value 40 = 64. Note 0x83 = 131
// is sent as 131 - 12 = 119. A program number travels in the value, with the parameter left 0. The
// bend bytes 00 and 40 make 64 * 128 = 8192, which is the centre and becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AlsaEncoding,
    ::testing::Values(
        EventRow{"note_on", 0x00643C90, SND_SEQ_EVENT_NOTEON, 0, 60, 100},
        EventRow{"note_off_channel_16", 0x0000488F, SND_SEQ_EVENT_NOTEOFF, 15, 72, 0},
        EventRow{"note_131_an_octave_lower", 0x00648390, SND_SEQ_EVENT_NOTEON, 0, 119, 100},
        EventRow{"program_change", 0x000018C0, SND_SEQ_EVENT_PGMCHANGE, 0, 0, 24},
        EventRow{"pan", 0x00400AB0, SND_SEQ_EVENT_CONTROLLER, 0, 10, 64},
        EventRow{"controller_5_on_16", 0x000005BF, SND_SEQ_EVENT_CONTROLLER, 15, 5, 0},
        EventRow{"pitch_bend_centre", 0x004000E0, SND_SEQ_EVENT_PITCHBEND, 0, 0, 0}),
    [](const ::testing::TestParamInfo<EventRow>& info) { return info.param.name; });

TEST(AlsaDriver, RefusesMalformedMessagesAndClosedHandles)
{
    FakeSequencer::Log log;
    qortmidi::AlsaDriver driver(std::make_unique<FakeSequencer>(log), "");
    std::int32_t handle = 0;
    ASSERT_EQ(driver.open(handle), 0);
    EXPECT_EQ(driver.send(handle, 0x00648490), qortmidi::result::InvalidParam); // note 132
    EXPECT_EQ(driver.close(handle), 0);
    EXPECT_EQ(driver.send(handle, 0x00643C90), qortmidi::result::InvalidHandle);
    // Both refusals happen before the sequencer is reached.
    EXPECT_TRUE(log.events.empty());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <qortmidi/MidiControl.h>

#include <qortmidi/OutputDriver.h>

#include "library.h"
#include "log.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <utility>

namespace qortmidi {

namespace {

// Turns note, patch and pan calls into packed short MIDI messages for one output driver that all
// control objects share. OpenHandle makes the driver when there is none and stores its handle in
// the library state, where later sends and closes find it. Without a driver a message is dropped.
// The library mutex is held around opens, sends and closes, while results go into each object's
// own MidiError text after it is released.
constexpr int kPanController = 10;
constexpr const char* kMidiErrorKey = "MidiError";
constexpr const char* kMidiErrorDefault = "0";

constexpr int kOverflow = 6;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kSetNotAllowed = 394; // refused outside user mode

// Callers hold the library lock. A driver already there is reused without looking at the output
// setting again; the setting counts only when there is none, as after setOutputDriver(nullptr).
OutputDriver& driverForOpen()
{
    LibraryState& s = state();
    if (!s.driver)
        s.driver = makeOutputDriver(outputSpecInEffect(s));
    return *s.driver;
}

std::int32_t toLong(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw Error(kOverflow);
    return static_cast<std::int32_t>(value);
}

// Callers hold the library lock.
void sendToOutput(std::int32_t message)
{
    LibraryState& s = state();
    if (s.driver)
        s.driver->send(s.handle, message); // a failed send is silent
}

// Channel 0 passes because the tables have 17 slots; -1 and 17 throw.
std::size_t channelSlot(int channel)
{
    if (channel < 0 || channel >= kChannelSlots)
        throw Error(kSubscriptOutOfRange);
    return static_cast<std::size_t>(channel);
}

std::string errorText(int number)
{
    switch (number) {
    case kOverflow:
        return "Overflow";
    case kSubscriptOutOfRange:
        return "Subscript out of range";
    case kSetNotAllowed:
        return "Property is write-only"; // the classic text of 394
    default:
        return "Error " + std::to_string(number);
    }
}

} // namespace

Error::Error(int number) : std::runtime_error(errorText(number)), m_number(number) {}

Host::~Host() = default;

std::string PropertyBag::read(const std::string& key, const std::string& defaultValue) const
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second;
}

void PropertyBag::write(const std::string& key, const std::string& value,
                        const std::string& defaultValue)
{
    // A default value is stored as no entry at all, so read() gives it back only when passed the
    // same default.
    if (value == defaultValue)
        m_values.erase(key);
    else
        m_values[key] = value;
}

void setOutputDriver(std::shared_ptr<OutputDriver> driver)
{
    LibraryState& s = state();
    std::shared_ptr<OutputDriver> old;
    {
        std::lock_guard lock(s.mutex);
        old = std::exchange(s.driver, std::move(driver));
    }
    // The old driver may take a while to shut down (a synthesizer's audio thread).
    old.reset();
}

MidiControl::MidiControl(Host* host) : m_host(host) {}

MidiControl::~MidiControl()
{
    LibraryState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.driver)
        s.driver->close(s.handle);
}

void MidiControl::OpenHandle()
{
    int rc = 0;
    std::shared_ptr<OutputDriver> opened;
    {
        LibraryState& s = state();
        std::lock_guard lock(s.mutex);
        rc = driverForOpen().open(s.handle);
        s.lastOpened = s.driver;
        s.lastOpenResult = rc;
        // A second owner keeps the driver alive for the log texts below, should setOutputDriver()
        // swap it once the lock is released.
        opened = s.driver;
    }
    if (logSink() && opened) {
        if (rc == result::Ok)
            logLine(LogSource::Library, LogLevel::Debug,
                    "output opened: " + opened->description().text());
        else
            logLine(LogSource::Library, LogLevel::Warning,
                    "output not opened (result " + std::to_string(rc) +
                        "): " + opened->failureReason().text());
    }
    // A non-negative number gets a leading blank, the way the result was always shown.
    setMidiError(rc >= 0 ? " " + std::to_string(rc) : std::to_string(rc));
}

void MidiControl::CloseHandle()
{
    LibraryState& s = state();
    int rc = result::InvalidHandle;
    {
        std::lock_guard lock(s.mutex);
        if (s.driver)
            rc = s.driver->close(s.handle);
    }
    setMidiError(std::to_string(rc));
}

void MidiControl::PlayNote(int Note, int Velocity, int Channel)
{
    LibraryState& s = state();
    std::lock_guard lock(s.mutex);
    // Channel 1 gives 144, the first note-on status. The pending fields belong to all objects, so
    // they are filled and sent under one lock.
    s.pendingStatus = 143 + static_cast<std::int64_t>(Channel);
    s.pendingData1 = Note;
    s.pendingData2 = Velocity;
    SendShortMessage();
}

void MidiControl::ChangePatch(int Channel, int Patch)
{
    LibraryState& s = state();
    std::lock_guard lock(s.mutex);
    // Looked up first, so a bad channel throws before the patch table or the pending message
    // changes.
    const std::size_t slot = channelSlot(Channel);
    s.patch[slot] = Patch;
    // Channel 1 gives 192, a program change, which has one data byte; the second is therefore
    // zero.
    s.pendingStatus = static_cast<std::int64_t>(Channel) + 191;
    s.pendingData1 = s.patch[slot];
    s.pendingData2 = 0;
    SendShortMessage();
}

void MidiControl::StopNote(int Note, int Channel)
{
    std::lock_guard lock(state().mutex);
    // Note 60 on channel 1 gives 128 + 15360 + 0 = 15488. The value is built apart from the
    // pending fields, which keep the message before it.
    const std::int32_t value = toLong(128 + 256 * static_cast<std::int64_t>(Note) +
                                      (static_cast<std::int64_t>(Channel) - 1));
    sendToOutput(value);
}

void MidiControl::ChangePan(int Channel, int Pan)
{
    LibraryState& s = state();
    std::lock_guard lock(s.mutex);
    const std::size_t slot = channelSlot(Channel);
    s.pan[slot] = Pan;
    s.pendingStatus = 176 + (static_cast<std::int64_t>(Channel) - 1);
    s.pendingData1 = kPanController;
    s.pendingData2 = toLong(s.pan[slot]);
    SendShortMessage();
}

void MidiControl::SendShortMessage()
{
    const LibraryState& s = state();
    // The status is the lowest byte and the data follow: 144, 60, 100 gives 144 + 15360 + 6553600
    // = 6569104. The sum runs in 64 bits so that toLong() can see an overflow and throw. No lock
    // is taken here: the callers above hold the mutex, which is not recursive.
    sendToOutput(toLong(s.pendingStatus + 256 * s.pendingData1 +
                        65536 * static_cast<std::int64_t>(s.pendingData2)));
}

void MidiControl::setMidiError(const std::string& text)
{
    // With a host outside user mode this throws before the text changes; without a host the text
    // may be set at any time. The open or close that led here has already been done.
    if (m_host && !m_host->userMode())
        throw Error(kSetNotAllowed);
    m_midiError = text;
    if (m_host)
        m_host->propertyChanged(kMidiErrorKey);
}

void MidiControl::InitProperties()
{
    m_midiError = kMidiErrorDefault;
}

void MidiControl::ReadProperties(const PropertyBag& bag)
{
    m_midiError = bag.read(kMidiErrorKey, kMidiErrorDefault);
}

void MidiControl::WriteProperties(PropertyBag& bag) const
{
    bag.write(kMidiErrorKey, m_midiError, kMidiErrorDefault);
}

} // namespace qortmidi

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sf2font.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <bitset>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qortmidi::sf2 {

namespace {

using Clock = std::chrono::steady_clock;

// Sizes the arrays that applyGenerators() indexes by generator id; ids stored by parseZone() are
// below 59, so they fit.
constexpr int kGenerators = 61;            // SoundFont 2.04's, endOper (60) the last
constexpr std::size_t kMaxModulators = 64; // what a FluidSynth voice holds
// EMU's hardware, which SoundFonts were voiced on, scales initial attenuation by 0.4, and so
// does FluidSynth's own loader: a font sounds as loud as it was meant to.
constexpr float kAttenuationFactor = 0.4f;
// A sample let go is freed this much later: a voice FluidSynth took for a new note renders
// the old note's last block after it has left the voice list.
constexpr auto kFreeAfter = std::chrono::seconds(1);
// Checked before the buffer for the tables is allocated, so a huge size field in a damaged file
// cannot claim that much memory.
constexpr std::uint32_t kMaxTables = 64u << 20; // bytes; FluidR3_GM's are 0.5 MB
// Length of the list of started voices from which a note-on itself weeds out the finished ones.
constexpr std::size_t kPruneStartedFrom = 1024;

// SoundFont files are little-endian; putting the bytes together by hand works on any host and at
// odd addresses. Bytes 34 12 (hex) give 0x1234.
std::uint16_t u16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::int16_t s16(const unsigned char* p)
{
    return static_cast<std::int16_t>(u16(p));
}
std::uint32_t u32(const unsigned char* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}
bool is(const unsigned char* p, const char* id)
{
    return std::memcmp(p, id, 4) == 0;
}

// Reads exactly the bytes asked for or fails. pread may return fewer than asked, so it goes on
// from where it stopped, retries when a signal interrupts it, and takes the end of the file as
// failure. The descriptor's own position is neither used nor moved.
bool readAt(int fd, void* to, std::size_t bytes, std::uint64_t at)
{
    auto* p = static_cast<unsigned char*>(to);
    while (bytes > 0) {
        const ssize_t n = ::pread(fd, p, bytes, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        at += static_cast<std::uint64_t>(n);
        bytes -= static_cast<std::size_t>(n);
    }
    return true;
}

struct Gen {
    std::uint8_t id;
    std::int16_t amount;
};

struct Mod {
    std::uint16_t source;
    std::uint16_t dest;
    std::uint16_t amountSource;
    std::int16_t amount; // 0 for a transform or curve FluidSynth has not
    // The amount is left out on purpose: two modulators with the same source, destination and
    // amount source are one modulator with two amounts, and one has to supersede the other.
    bool sameAs(const Mod& o) const
    {
        return source == o.source && dest == o.dest && amountSource == o.amountSource;
    }
};

// Ranges include both ends. The begin and end pairs are half-open spans of the font's shared
// m_gens and m_mods, so a zone is small and owns nothing.
struct Zone {
    std::uint8_t keyLo = 0, keyHi = 127, velLo = 0, velHi = 127;
    std::int32_t target = -1; // the instrument or sample; -1 in a global zone
    std::uint32_t genBegin = 0, genEnd = 0, modBegin = 0, modEnd = 0;
    bool inside(int key, int vel) const
    {
        return keyLo <= key && key <= keyHi && velLo <= vel && vel <= velHi;
    }
};

// An instrument's or a preset's zones: its global zone, if any, then the others.
struct ZoneList {
    // Index into the same zone vector as the span below, or -1. The global zone lies just before
    // zoneBegin, so a walk over the span never meets it and never uses its target of -1.
    std::int32_t global = -1;
    std::uint32_t zoneBegin = 0, zoneEnd = 0;
};
using Instrument = ZoneList;

class Font;

// The FluidSynth handle carries a pointer back to this record, so the vector that holds it must
// not grow or move once the handles exist.
struct Preset : ZoneList {
    Font* font = nullptr;
    std::string name;
    int bank = 0;
    int number = 0;
    fluid_preset_t* handle = nullptr;
};

// One sample's frames as read, and the FluidSynth sample that plays them.
struct SampleData {
    fluid_sample_t* sample = nullptr;
    std::unique_ptr<short[]> frames;
    std::unique_ptr<char[]> low; // the 24-bit samples' low bytes
    std::size_t bytes = 0;
    SampleData() = default;
    SampleData(const SampleData&) = delete;
    SampleData& operator=(const SampleData&) = delete;
    // The body runs before the members are destroyed, so the FluidSynth sample goes while the
    // frames it points into still exist.
    ~SampleData()
    {
        if (sample)
            delete_fluid_sample(sample); // never owns the frames
    }
};

struct SampleHeader {
    // One byte longer than the name field in the file: copying 20 bytes leaves the last one zero,
    // so the name is terminated even if the file's is not.
    char name[21] = {};
    // Positions count frames from the beginning of the file's sample chunk, not bytes; end is one
    // past the last frame.
    std::uint32_t start = 0, end = 0, loopStart = 0, loopEnd = 0, rate = 0;
    std::uint8_t pitch = 60;
    std::int8_t correction = 0;
    bool usable = false;
    // Null until a note needs the sample, and null again once it is let go.
    std::unique_ptr<SampleData> data;
};

struct Found {
    Font* font = nullptr;
    int preset = -1;
};
// What the last preset lookup on this thread gave: the preset a program change chose, after
// FluidSynth's fallbacks.
thread_local Found t_found;

// Translates a modulator source word: bits 0 to 6 are the index, bit 7 marks a MIDI controller,
// bit 8 a falling direction, bit 9 a bipolar range and the top six bits the curve. For 0x0502 the
// index is 2, bit 8 gives FLUID_MOD_NEGATIVE and the curve is 1, concave, which is shifted to 4.
int sourceFlags(std::uint16_t source)
{
    int flags = 0;
    if (source & 0x80)
        flags |= FLUID_MOD_CC;
    if (source & 0x100)
        flags |= FLUID_MOD_NEGATIVE;
    if (source & 0x200)
        flags |= FLUID_MOD_BIPOLAR;
    const int curve = (source >> 10) & 63;
    // FluidSynth has its curve in the two bits from bit 2 on. A higher curve number would spill
    // into other flags; parseZone() has set such a modulator's amount to 0.
    if (curve <= 3)
        flags |= curve << 2; // linear, concave, convex, switch
    return flags;
}

// The sources FluidSynth can follow; a modulator from any other is of no use.
bool usableSource(std::uint16_t source, bool primary)
{
    // Without the controller bit the index names one of FluidSynth's general sources, otherwise a
    // MIDI controller number. "None" is fine as the amount source, where it means a constant
    // factor of 1.
    const int index = source & 127;
    if (!(source & 0x80)) {
        if (primary && index == FLUID_MOD_NONE)
            return false; // gives nothing, and can stand for no default modulator
        return index == FLUID_MOD_NONE || index == FLUID_MOD_VELOCITY || index == FLUID_MOD_KEY ||
               index == FLUID_MOD_KEYPRESSURE || index == FLUID_MOD_CHANNELPRESSURE ||
               index == FLUID_MOD_PITCHWHEEL || index == FLUID_MOD_PITCHWHEELSENS;
    }
    // Bank select, data entry, (N)RPN numbers and channel mode messages are no controllers.
    return index != 0 && index != 32 && index != 6 && index != 38 && (index < 98 || index > 101) &&
           index < 120;
}

// Decides which generators parseZone() stores. Key and velocity ranges and the zone's own target
// never get here, as parseZone() deals with them first.
bool usableGenerator(int id, bool presetLevel)
{
    if (id >= 59) // unused5, endOper and beyond
        return false;
    switch (id) {
    case 14:
    case 18:
    case 19:
    case 20:
    case 42:
    case 49:
    case 55: // unused and reserved
        return false;
    case GEN_STARTADDROFS:
    case GEN_ENDADDROFS:
    case GEN_STARTLOOPADDROFS:
    case GEN_ENDLOOPADDROFS:
    case GEN_STARTADDRCOARSEOFS:
    case GEN_ENDADDRCOARSEOFS:
    case GEN_STARTLOOPADDRCOARSEOFS:
    case GEN_KEYNUM:
    case GEN_VELOCITY:
    case GEN_ENDLOOPADDRCOARSEOFS:
    case GEN_SAMPLEMODE:
    case GEN_EXCLUSIVECLASS:
    case GEN_OVERRIDEROOTKEY:
    case GEN_SAMPLEID:
        return !presetLevel; // a sample's own, meaningless on a preset
    // The preset level has taken this as its target already, so it arrives here from an instrument
    // zone, where it means nothing.
    case GEN_INSTRUMENT:
        return false;
    default:
        return true;
    }
}

// Lets the free functions at the end get from a synthesizer to its fonts. The pointers are not
// owned: a font enrols itself once loaded and takes itself out in its destructor.
struct Registry {
    std::mutex mutex;
    std::vector<Font*> fonts;
};
Registry& registry()
{
    // Built on first use; the language makes that initialisation thread-safe.
    static Registry r;
    return r;
}

// The order is shared with the two arrays below and with both arrays in Tables, which are indexed
// by these values.
enum Table { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr };
constexpr const char* kTableIds[9] = {"phdr", "pbag", "pmod", "pgen", "inst",
                                      "ibag", "imod", "igen", "shdr"};
constexpr std::uint32_t kRecordSize[9] = {38, 4, 10, 4, 22, 4, 10, 4, 46};

// The file's tables as read, before they become a font.
struct Tables {
    // The chunk pointers point into this buffer, so it must not be resized once they are set. All
    // of it goes when Font::open() returns; the font keeps parsed copies.
    std::vector<unsigned char> pdta;
    const unsigned char* chunk[9] = {};
    std::uint32_t count[9] = {};

    /// Record @p i of @p table.
    const unsigned char* record(Table table, std::uint32_t i) const
    {
        return chunk[table] + kRecordSize[table] * i;
    }
};

// One loaded SoundFont. open() finds the chunks and build() turns the tables into flat vectors of
// zones, generators and modulators, which stay fixed from then on. Sample frames stay in the file,
// whose descriptor is kept open: noteOn() reads a sample when it first sounds, and channelGot(),
// called after a program change, has the system read ahead and lets go of samples that no
// channel's preset or playing voice needs. FluidSynth reaches the font through the callbacks below
// and ends its life through fontFree().
class Font {
public:
    Font(int fd, std::string path, fluid_synth_t* synth)
        : m_fd(fd), m_path(std::move(path)), m_synth(synth)
    {
        // There is no synthesizer when a file is merely tested by whyNotRead(). Each channel
        // starts at -1, meaning that it plays no preset of this font.
        const int channels = synth ? fluid_synth_count_midi_channels(synth) : 16;
        m_channelPresets.assign(static_cast<std::size_t>(std::max(16, channels)), -1);
    }
    ~Font()
    {
        {
            // Leaves the registry before anything is torn down, so that fontsOf() no longer lists
            // it. For a font that was never enrolled this erases nothing.
            std::lock_guard lock(registry().mutex);
            std::erase(registry().fonts, this);
        }
        for (Preset& p : m_presets)
            if (p.handle)
                delete_fluid_preset(p.handle);
        if (m_scratch)
            delete_fluid_mod(m_scratch);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static std::unique_ptr<Font> open(const std::string& path, fluid_synth_t* synth,
                                      std::string& why);

    bool makePresets(fluid_sfont_t* sfont);
    void enroll()
    {
        std::lock_guard lock(registry().mutex);
        registry().fonts.push_back(this);
    }

    fluid_synth_t* synth() const { return m_synth; }
    fluid_sfont_t* handle() const { return m_handle; }
    const char* path() const { return m_path.c_str(); }

    fluid_preset_t* find(int bank, int number)
    {
        // Both numbers must fit in 16 bits, or different pairs would share a key. Bank 128, number
        // 0 gives 128 << 16 = 8388608.
        if (bank < 0 || bank > 0xffff || number < 0 || number > 0xffff)
            return nullptr;
        const auto it = m_byNumber.find(static_cast<std::uint32_t>(bank) << 16 |
                                        static_cast<std::uint32_t>(number));
        if (it == m_byNumber.end())
            return nullptr;
        // Noted for programChange(), which cannot see from outside which preset FluidSynth settled
        // on. When a lookup misses and FluidSynth tries another, the last hit stands.
        t_found = {this, it->second};
        return m_presets[static_cast<std::size_t>(it->second)].handle;
    }
    // The cursor belongs to the font, so one iteration at a time: starting another resets the
    // first.
    void iterationStart() { m_iteration = 0; }
    fluid_preset_t* iterationNext()
    {
        return m_iteration < m_presets.size() ? m_presets[m_iteration++].handle : nullptr;
    }

    int noteOn(const Preset& preset, fluid_synth_t* synth, int channel, int key, int velocity);
    void channelGot(int channel, int preset);
    std::size_t heldBytes()
    {
        std::lock_guard lock(m_mutex);
        return m_bytes;
    }

private:
    bool build(const Tables& t, std::string& why);
    // Both read indices that build() has checked against their tables first.
    void parseZone(const Tables& t, bool presetLevel, std::uint32_t bag, const Zone* global,
                   std::vector<Zone>& zones, std::int32_t targets, bool first, bool& isGlobal);
    void parseZones(const Tables& t, bool presetLevel, std::uint32_t bagBegin, std::uint32_t bagEnd,
                    std::int32_t targets, ZoneList& list);
    void applyGenerators(fluid_voice_t* voice, const Zone* global, const Zone& local,
                         bool presetLevel) const;
    void applyModulators(fluid_voice_t* voice, const Zone* global, const Zone& local, int mode);
    // sampleFor() and letGo() expect m_mutex to be held by the caller, as both change the samples
    // and m_bytes.
    fluid_sample_t* sampleFor(std::int32_t index);
    std::unique_ptr<SampleData> read(const SampleHeader& h) const;
    void readAhead(const SampleHeader& h) const;
    std::vector<std::int32_t> samplesOf(int preset) const;
    std::vector<unsigned> playingVoices() const;
    void letGo(std::vector<unsigned> playing);

    int m_fd = -1;
    std::string m_path;
    fluid_synth_t* m_synth = nullptr;
    fluid_sfont_t* m_handle = nullptr;
    // Byte positions in the file where the bodies of the 16-bit chunk and the low-byte chunk
    // begin. The frame count after them bounds what a sample header may ask for.
    std::uint64_t m_smplAt = 0, m_sm24At = 0;
    std::uint32_t m_smplFrames = 0;
    bool m_has24 = false;

    std::vector<Preset> m_presets;
    std::unordered_map<std::uint32_t, int> m_byNumber; // bank << 16 | number
    std::vector<Instrument> m_instruments;
    std::vector<Zone> m_presetZones, m_instrumentZones;
    std::vector<Gen> m_gens;
    std::vector<Mod> m_mods;
    std::vector<SampleHeader> m_samples;
    std::size_t m_iteration = 0;

    // Guards the samples, what has been started and each channel's preset. A note-on takes it
    // inside the synthesizer's lock, so it is never held while waiting for that lock.
    std::mutex m_mutex;
    // Includes samples waiting in m_letGo, so it drops when they are freed and not when they are
    // let go.
    std::size_t m_bytes = 0;
    // For each channel the index of its preset in m_presets, or -1 where it plays another font or
    // nothing.
    std::vector<int> m_channelPresets;
    std::vector<std::pair<unsigned, std::int32_t>> m_started; // voice id, sample
    // Samples no longer wanted, with the time they were let go. One needed again meanwhile is read
    // anew and is then held, and counted, twice for a while.
    std::vector<std::pair<Clock::time_point, std::unique_ptr<SampleData>>> m_letGo;
    // Counts note-ons so that channelGot() can tell whether its list of playing voices has gone
    // stale.
    std::atomic<unsigned long> m_noteOns{0};
    // Filled anew for each modulator. FluidSynth copies it when it is added to a voice, and
    // m_mutex keeps two note-ons from sharing it, so a note allocates no modulator of its own
    // here.
    fluid_mod_t* m_scratch = nullptr;
};

std::unique_ptr<Font> Font::open(const std::string& path, fluid_synth_t* synth, std::string& why)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot be opened";
        return nullptr;
    }
    // The font owns the descriptor from here on, so the early returns below close it through the
    // destructor.
    auto font = std::make_unique<Font>(fd, path, synth);
    struct stat st {};
    unsigned char head[12];
    if (::fstat(fd, &st) != 0 || !readAt(fd, head, sizeof head, 0) || !is(head, "RIFF") ||
        !is(head + 8, "sfbk")) {
        why = "is no SoundFont";
        return nullptr;
    }
    const auto fileSize = static_cast<std::uint64_t>(st.st_size);
    // The size field does not count the first 8 bytes: a size of 1000 ends at 1008. A file cut
    // short ends at its real size, and a chunk that reaches beyond that is then found by the walk.
    const std::uint64_t riffEnd = std::min<std::uint64_t>(fileSize, 8ull + u32(head + 4));

    // Visits each chunk in [begin, end): false if one runs past the end.
    auto walk = [&](std::uint64_t begin, std::uint64_t end, auto&& visit) {
        std::uint64_t at = begin;
        // Fewer than 8 bytes left cannot hold a chunk header and are ignored.
        while (at + 8 <= end) {
            unsigned char h[12];
            if (!readAt(fd, h, 8, at))
                return false;
            const std::uint32_t size = u32(h + 4);
            const std::uint64_t body = at + 8;
            if (body + size > end)
                return false;
            visit(h, body, size);
            // Chunks begin at even distances: an odd size is followed by a pad byte that it does
            // not count. A body at 20 of 5 bytes puts the next chunk at 26.
            at = body + size + (size & 1u);
        }
        return true;
    };

    Tables t;
    // Taken as version 2 where the file does not say.
    int major = 2, minor = 0;
    bool haveSmpl = false, havePdta = false, ok = true;
    std::uint64_t sm24At = 0;
    std::uint32_t sm24Bytes = 0, smplBytes = 0;
    const bool walked =
        walk(12, riffEnd, [&](const unsigned char* h, std::uint64_t body, std::uint32_t size) {
            unsigned char type[4];
            // Chunks other than lists are passed over. A list's first 4 bytes are its type, so its
            // own chunks start at body + 4.
            if (!is(h, "LIST") || size < 4 || !readAt(fd, type, 4, body))
                return;
            const std::uint64_t listEnd = body + size;
            if (is(type, "INFO")) {
                // Once ok is false it stays so: the && skips walking the later lists, and the
                // check after the walk rejects the file.
                ok = ok && walk(body + 4, listEnd,
                                [&](const unsigned char* c, std::uint64_t at, std::uint32_t n) {
                                    unsigned char v[4];
                                    if (is(c, "ifil") && n >= 4 && readAt(fd, v, 4, at)) {
                                        major = u16(v);
                                        minor = u16(v + 2);
                                    }
                                });
            } else if (is(type, "sdta")) {
                ok = ok && walk(body + 4, listEnd,
                                [&](const unsigned char* c, std::uint64_t at, std::uint32_t n) {
                                    if (is(c, "smpl")) {
                                        haveSmpl = true;
                                        // Only the position is noted. The frames themselves are
                                        // read by read(), sample by sample.
                                        font->m_smplAt = at;
                                        smplBytes = n;
                                    } else if (is(c, "sm24")) {
                                        sm24At = at;
                                        sm24Bytes = n;
                                    }
                                });
            } else if (is(type, "pdta")) {
                if (size - 4 > kMaxTables) {
                    ok = false;
                    return;
                }
                t.pdta.resize(size - 4);
                if (!readAt(fd, t.pdta.data(), t.pdta.size(), body + 4)) {
                    ok = false;
                    return;
                }
                havePdta = true;
            }
        });
    if (!walked || !ok) {
        why = "is damaged: a chunk runs past its end";
        return nullptr;
    }
    if (major != 2) {
        why = "is not SoundFont 2 (version " + std::to_string(major) + ")";
        return nullptr;
    }
    if (!haveSmpl || !havePdta) {
        why = "has no samples or no presets";
        return nullptr;
    }
    font->m_smplFrames = smplBytes / 2;
    // 24-bit samples from 2.04 on; a low-byte chunk of another length is left out, as the
    // format says.
    if (minor >= 4 && sm24At && sm24Bytes >= font->m_smplFrames) {
        // One low byte is needed for each 16-bit frame. With 1001 frames a chunk padded to 1002
        // bytes passes, one of 1000 does not, and the font then plays with 16 bits.
        font->m_has24 = true;
        font->m_sm24At = sm24At;
    }

    // The step at the bottom never lets the position pass the end; otherwise this unsigned
    // subtraction would wrap and the loop run on beyond the buffer.
    for (std::size_t at = 0; t.pdta.size() - at >= 8;) {
        const unsigned char* p = t.pdta.data() + at;
        const std::uint32_t size = u32(p + 4);
        if (size > t.pdta.size() - at - 8) {
            why = "is damaged: a table runs past its end";
            return nullptr;
        }
        for (int i = 0; i < 9; ++i)
            if (is(p, kTableIds[i])) {
                t.chunk[i] = p + 8;
                // Counts the closing record too, which each table has to mark where its last real
                // entry ends.
                t.count[i] = size / kRecordSize[i];
                if (size % kRecordSize[i] != 0) {
                    why = std::string("is damaged: its ") + kTableIds[i] + " table is cut";
                    return nullptr;
                }
            }
        at = std::min<std::size_t>(t.pdta.size(), at + 8 + size + (size & 1u));
    }
    // build() takes 1 from several of these counts, so a table without a single record must be
    // refused here.
    for (int i = 0; i < 9; ++i)
        if (!t.chunk[i] || t.count[i] < 1) {
            why = std::string("is damaged: it has no ") + kTableIds[i] + " table";
            return nullptr;
        }
    if (!font->build(t, why))
        return nullptr;
    return font;
}

// A zone's generators and modulators as the rules have them: a key range only first, a
// velocity range only first or after it, nothing after the instrument or sample; of the same
// generator twice the last, of identical modulators the last. A local zone has the key and
// velocity ranges of its global zone unless it sets its own.
void Font::parseZone(const Tables& t, bool presetLevel, std::uint32_t bag, const Zone* global,
                     std::vector<Zone>& zones, std::int32_t targets, bool first, bool& isGlobal)
{
    const Table bags = presetLevel ? Pbag : Ibag;
    // A bag gives where its generators and modulators begin; they end where the next bag's begin.
    // If bag 3 says 10 and bag 4 says 14, the zone has generators 10 to 13. Reading bag + 1 is
    // within the table because build() limits bag indices to one below its count.
    const std::uint32_t genBegin = u16(t.record(bags, bag)), genEnd = u16(t.record(bags, bag + 1));
    const std::uint32_t modBegin = u16(t.record(bags, bag) + 2),
                        modEnd = u16(t.record(bags, bag + 1) + 2);

    Zone zone;
    if (global) {
        // Copied before anything is pushed: the global zone lives in the same vector, and growing
        // that would leave the pointer dangling.
        zone.keyLo = global->keyLo;
        zone.keyHi = global->keyHi;
        zone.velLo = global->velLo;
        zone.velHi = global->velHi;
    }
    zone.genBegin = static_cast<std::uint32_t>(m_gens.size());
    const Table gens = presetLevel ? Pgen : Igen;
    const int targetGen = presetLevel ? GEN_INSTRUMENT : GEN_SAMPLEID;
    // How far the zone has come: 0 at the start, 1 after a key range, 2 after a velocity range or
    // any other generator. With the velocity range first, a key range after it finds level 2 and
    // is ignored.
    int level = 0;
    for (std::uint32_t g = genBegin; g < genEnd; ++g) {
        const unsigned char* r = t.record(gens, g);
        const int id = u16(r);
        if (id == GEN_KEYRANGE) {
            if (level == 0) {
                zone.keyLo = r[2];
                zone.keyHi = r[3];
                level = 1;
            }
            continue;
        }
        if (id == GEN_VELRANGE) {
            if (level <= 1) {
                zone.velLo = r[2];
                zone.velHi = r[3];
                level = 2;
            }
            continue;
        }
        level = 2;
        if (id == targetGen) {
            zone.target = u16(r + 2);
            // Whatever follows the target is ignored. A zone that runs out without reaching this
            // keeps the target -1.
            break;
        }
        if (!usableGenerator(id, presetLevel))
            continue;
        // Searches from this zone's own beginning, as the vector also holds the generators of the
        // zones before it.
        const auto duplicate = std::find_if(m_gens.begin() + zone.genBegin, m_gens.end(),
                                            [&](const Gen& x) { return x.id == id; });
        if (duplicate != m_gens.end())
            duplicate->amount = s16(r + 2);
        else
            m_gens.push_back({static_cast<std::uint8_t>(id), s16(r + 2)});
    }
    zone.genEnd = static_cast<std::uint32_t>(m_gens.size());

    zone.modBegin = static_cast<std::uint32_t>(m_mods.size());
    const Table mods = presetLevel ? Pmod : Imod;
    for (std::uint32_t m = modBegin; m < modEnd; ++m) {
        const unsigned char* r = t.record(mods, m);
        // The file has the amount before the amount source, hence offset 6 is read ahead of 4.
        Mod mod{u16(r), u16(r + 2), u16(r + 6), s16(r + 4)};
        const std::uint16_t transform = u16(r + 8);
        // Linked modulators (a destination with its top bit) are left out, as are those
        // from a source FluidSynth does not have or into what is no generator.
        if ((mod.dest & 0x8000) || mod.dest >= kGenerators || !usableSource(mod.source, true) ||
            !usableSource(mod.amountSource, false))
            continue;
        if (transform != 0 || ((mod.source >> 10) & 63) > 3 || ((mod.amountSource >> 10) & 63) > 3)
            mod.amount = 0; // kept, so that it still overrides a default modulator
        const auto same = std::find_if(m_mods.begin() + zone.modBegin, m_mods.end(),
                                       [&](const Mod& x) { return x.sameAs(mod); });
        // Erased first and appended below, so the later one wins and a replacement still fits when
        // the zone already has its full 64. A new one beyond 64 is dropped.
        if (same != m_mods.end())
            m_mods.erase(same);
        if (m_mods.size() - zone.modBegin < kMaxModulators)
            m_mods.push_back(mod);
    }
    zone.modEnd = static_cast<std::uint32_t>(m_mods.size());

    isGlobal = false;
    if (zone.target < 0) {
        // Only the first zone may be global. Dropping a zone also takes back what it added to the
        // shared vectors, which nothing would refer to any more.
        if (!first) { // a local zone with nothing to play
            m_gens.resize(zone.genBegin);
            m_mods.resize(zone.modBegin);
            return;
        }
        isGlobal = true;
    } else if (zone.target >= targets) {
        m_gens.resize(zone.genBegin);
        m_mods.resize(zone.modBegin);
        return; // names what the file does not have: left out, as any unplayable zone
    }
    zones.push_back(zone);
}

void Font::parseZones(const Tables& t, bool presetLevel, std::uint32_t bagBegin,
                      std::uint32_t bagEnd, std::int32_t targets, ZoneList& list)
{
    std::vector<Zone>& zones = presetLevel ? m_presetZones : m_instrumentZones;
    // Zones of one list lie next to each other. If the vector has 10 zones and the first bag is a
    // global zone, that becomes zone 10 and the list begins at 11.
    list.zoneBegin = static_cast<std::uint32_t>(zones.size());
    for (std::uint32_t b = bagBegin; b < bagEnd; ++b) {
        // Looked up anew for each bag, since the zone added by the pass before may have moved the
        // vector.
        const Zone* global =
            list.global >= 0 ? &zones[static_cast<std::size_t>(list.global)] : nullptr;
        bool isGlobal = false;
        parseZone(t, presetLevel, b, global, zones, targets, b == bagBegin, isGlobal);
        if (isGlobal) {
            list.global = static_cast<std::int32_t>(zones.size() - 1);
            list.zoneBegin = static_cast<std::uint32_t>(zones.size());
        }
    }
    list.zoneEnd = static_cast<std::uint32_t>(zones.size());
}

bool Font::build(const Tables& t, std::string& why)
{
    // Checks one 16-bit index column: values must not fall and must not exceed the limit. After
    // this the begin and end pairs in the parsing code always form valid spans, so nothing there
    // checks them again.
    auto monotonic = [&](Table table, std::uint32_t records, std::uint32_t offset,
                         std::uint32_t limit) {
        std::uint32_t last = 0;
        for (std::uint32_t i = 0; i < records; ++i) {
            const std::uint32_t v = u16(t.record(table, i) + offset);
            if (v < last || v > limit)
                return false;
            last = v;
        }
        return true;
    };
    // Bags are limited to their count less one, as a bag is always read with its successor.
    // Generator and modulator indices may equal the full count, since they are also used as
    // exclusive ends.
    if (!monotonic(Phdr, t.count[Phdr], 24, t.count[Pbag] - 1) ||
        !monotonic(Inst, t.count[Inst], 20, t.count[Ibag] - 1) ||
        !monotonic(Pbag, t.count[Pbag], 0, t.count[Pgen]) ||
        !monotonic(Pbag, t.count[Pbag], 2, t.count[Pmod]) ||
        !monotonic(Ibag, t.count[Ibag], 0, t.count[Igen]) ||
        !monotonic(Ibag, t.count[Ibag], 2, t.count[Imod])) {
        why = "is damaged: its zone indices go backwards or beyond their tables";
        return false;
    }

    // Samples.
    const std::uint32_t samples = t.count[Shdr] - 1;
    m_samples.resize(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const unsigned char* r = t.record(Shdr, i);
        SampleHeader& h = m_samples[i];
        std::memcpy(h.name, r, 20);
        h.start = u32(r + 20);
        h.end = u32(r + 24);
        h.loopStart = u32(r + 28);
        h.loopEnd = u32(r + 32);
        h.rate = u32(r + 36);
        h.pitch = r[40] <= 127 ? r[40] : 60; // 255: unpitched, played as written
        h.correction = static_cast<std::int8_t>(r[41]);
        const std::uint16_t type = u16(r + 44);
        // Refuses the whole font rather than this sample, since read() can only take plain frames.
        // loadFont() then returns null and another loader may take the file.
        if (type & FLUID_SAMPLETYPE_OGG_VORBIS) {
            why = "has compressed samples";
            return false;
        }
        // An unusable sample keeps its place, because zones name samples by index; its notes are
        // skipped by sampleFor(). The bounds here are what keeps read() within the sample chunk.
        h.usable = !(type & FLUID_SAMPLETYPE_ROM) && h.start < h.end && h.end <= m_smplFrames &&
                   h.rate > 0;
    }

    // Instruments, then presets, each zone checked against what it names.
    const std::uint32_t instruments = t.count[Inst] - 1;
    m_instruments.resize(instruments);
    for (std::uint32_t i = 0; i < instruments; ++i) {
        const unsigned char* r = t.record(Inst, i);
        const std::uint32_t bagBegin = u16(r + 20), bagEnd = u16(t.record(Inst, i + 1) + 20);
        parseZones(t, false, bagBegin, bagEnd, static_cast<std::int32_t>(samples),
                   m_instruments[i]);
    }

    const std::uint32_t presets = t.count[Phdr] - 1;
    // Sized once and for all: makePresets() hands out pointers to the elements.
    m_presets.resize(presets);
    for (std::uint32_t i = 0; i < presets; ++i) {
        const unsigned char* r = t.record(Phdr, i);
        const std::uint32_t bagBegin = u16(r + 24), bagEnd = u16(t.record(Phdr, i + 1) + 24);
        Preset& preset = m_presets[i];
        preset.font = this;
        // The field is 20 bytes and need not be terminated when the name fills it.
        preset.name.assign(reinterpret_cast<const char*>(r),
                           strnlen(reinterpret_cast<const char*>(r), 20));
        preset.number = u16(r + 20);
        preset.bank = u16(r + 22);
        // Gives for example "Bank0,Pre5".
        if (preset.name.empty())
            preset.name =
                "Bank" + std::to_string(preset.bank) + ",Pre" + std::to_string(preset.number);
        parseZones(t, true, bagBegin, bagEnd, static_cast<std::int32_t>(instruments), preset);
        // Of two presets with one bank and number, the first is played.
        m_byNumber.emplace(static_cast<std::uint32_t>(preset.bank) << 16 |
                               static_cast<std::uint32_t>(preset.number),
                           static_cast<int>(i));
    }
    // Nothing is added after this, so the room left over from growing is given back.
    m_gens.shrink_to_fit();
    m_mods.shrink_to_fit();
    m_presetZones.shrink_to_fit();
    m_instrumentZones.shrink_to_fit();
    m_scratch = new_fluid_mod();
    if (!m_scratch) {
        why = "cannot be read: out of memory";
        return false;
    }
    return true;
}

// The callbacks from here on find their Preset through the data pointer that makePresets() set.
// The text returned belongs to the font and lasts as long as it does.
const char* presetName(fluid_preset_t* p)
{
    return static_cast<Preset*>(fluid_preset_get_data(p))->name.c_str();
}
int presetBank(fluid_preset_t* p)
{
    return static_cast<Preset*>(fluid_preset_get_data(p))->bank;
}
int presetNumber(fluid_preset_t* p)
{
    return static_cast<Preset*>(fluid_preset_get_data(p))->number;
}
int presetNoteOn(fluid_preset_t* p, fluid_synth_t* synth, int channel, int key, int velocity)
{
    const auto* preset = static_cast<Preset*>(fluid_preset_get_data(p));
    return preset->font->noteOn(*preset, synth, channel, key, velocity);
}
// Frees the handle alone; the Preset record is an element of its font's vector.
void presetFree(fluid_preset_t* p)
{
    delete_fluid_preset(p);
}

// Runs after build(), when the presets have their final places. If a handle cannot be made, the
// ones before it are freed by the destructor.
bool Font::makePresets(fluid_sfont_t* sfont)
{
    m_handle = sfont;
    for (Preset& p : m_presets) {
        p.handle =
            new_fluid_preset(sfont, presetName, presetBank, presetNumber, presetNoteOn, presetFree);
        if (!p.handle)
            return false;
        fluid_preset_set_data(p.handle, &p);
    }
    return true;
}

void Font::applyGenerators(fluid_voice_t* voice, const Zone* global, const Zone& local,
                           bool presetLevel) const
{
    std::array<float, kGenerators> value{};
    // Tells a generator set to 0 from one not set at all, so a local pan of 0 still supersedes a
    // global pan of 250, and unset ones leave the voice's defaults alone.
    std::bitset<kGenerators> set;
    auto take = [&](const Zone& zone) {
        for (std::uint32_t g = zone.genBegin; g < zone.genEnd; ++g) {
            const Gen& gen = m_gens[g];
            // Attenuation is the one generator scaled: 100 centibels in the file become 40, at
            // both levels.
            value[gen.id] = gen.id == GEN_ATTENUATION ? gen.amount * kAttenuationFactor
                                                      : static_cast<float>(gen.amount);
            set.set(gen.id);
        }
    };
    // A local zone's generator supersedes its global zone's.
    if (global)
        take(*global);
    take(local);
    for (int i = 0; i < kGenerators; ++i) {
        if (!set.test(static_cast<std::size_t>(i)))
            continue;
        // An instrument's generators set the voice's; a preset's are added to them.
        if (presetLevel)
            fluid_voice_gen_incr(voice, i, value[static_cast<std::size_t>(i)]);
        else
            fluid_voice_gen_set(voice, i, value[static_cast<std::size_t>(i)]);
    }
}

void Font::applyModulators(fluid_voice_t* voice, const Zone* global, const Zone& local, int mode)
{
    // Points at the modulators and copies none. The local ones come first and number at most 64,
    // by parseZone(); global ones fill up what remains of 64. With 60 local ones at most 4 global
    // ones are added.
    std::array<const Mod*, 2 * kMaxModulators> list{};
    std::size_t count = 0;
    for (std::uint32_t m = local.modBegin; m < local.modEnd; ++m)
        list[count++] = &m_mods[m];
    const std::size_t locals = count;
    // A local modulator supersedes an identical one of the global zone.
    if (global)
        for (std::uint32_t m = global->modBegin; m < global->modEnd && count < kMaxModulators; ++m)
            if (std::none_of(list.begin(), list.begin() + locals,
                             [&](const Mod* x) { return x->sameAs(m_mods[m]); }))
                list[count++] = &m_mods[m];
    for (std::size_t i = 0; i < count; ++i) {
        const Mod& mod = *list[i];
        // An instrument's modulator of amount 0 still replaces a default one; a preset's
        // adds nothing.
        if (mode == FLUID_VOICE_ADD && mod.amount == 0)
            continue;
        // The low 7 bits are the index; sourceFlags() has the rest of the word.
        fluid_mod_set_source1(m_scratch, mod.source & 127, sourceFlags(mod.source));
        fluid_mod_set_source2(m_scratch, mod.amountSource & 127, sourceFlags(mod.amountSource));
        fluid_mod_set_dest(m_scratch, mod.dest);
        fluid_mod_set_amount(m_scratch, mod.amount);
        fluid_voice_add_mod(voice, m_scratch, mode);
    }
}

std::unique_ptr<SampleData> Font::read(const SampleHeader& h) const
{
    // Just the sample: the frames the format puts after it are not always zeros (TimGM6mb
    // has the next sample there), and FluidSynth keeps a loop within the sample anyway.
    const std::uint32_t last = h.end;
    const std::uint32_t frames = last - h.start;
    auto data = std::make_unique<SampleData>();
    // Left uninitialised, as the read below fills it entirely or the whole sample is given up.
    data->frames = std::make_unique_for_overwrite<short[]>(frames);
    // Two bytes a frame: a sample that starts at frame 1000 begins 2000 bytes into the chunk.
    if (!readAt(m_fd, data->frames.get(), std::size_t{frames} * 2, m_smplAt + 2ull * h.start))
        return nullptr;
    // The file's frames are little-endian, so a big-endian host has to swap each one.
    if constexpr (std::endian::native == std::endian::big)
        for (std::uint32_t i = 0; i < frames; ++i)
            data->frames[i] =
                static_cast<short>(__builtin_bswap16(static_cast<std::uint16_t>(data->frames[i])));
    data->bytes = std::size_t{frames} * 2;
    if (m_has24) {
        data->low = std::make_unique_for_overwrite<char[]>(frames);
        if (!readAt(m_fd, data->low.get(), frames, m_sm24At + h.start))
            return nullptr;
        // 1000 frames thus count as 3000 bytes with the low bytes and 2000 without.
        data->bytes += frames;
    }
    // A loop out of the sample is made the whole of it, as FluidSynth does.
    std::uint32_t loopStart = std::min(h.loopStart, h.loopEnd);
    std::uint32_t loopEnd = std::max(h.loopStart, h.loopEnd);
    if (loopStart < h.start || loopStart > last)
        loopStart = h.start;
    if (loopEnd < h.start || loopEnd > last)
        loopEnd = h.end;
    data->sample = new_fluid_sample();
    if (!data->sample)
        return nullptr;
    fluid_sample_set_name(data->sample, h.name);
    // The final 0 tells FluidSynth not to copy the frames: it plays from the buffers in this
    // SampleData, which must therefore outlive any voice using them. The low bytes are a null
    // pointer for a 16-bit font.
    if (fluid_sample_set_sound_data(data->sample, data->frames.get(), data->low.get(), frames,
                                    h.rate, 0) != FLUID_OK)
        return nullptr;
    fluid_sample_set_loop(data->sample, loopStart - h.start, loopEnd - h.start);
    fluid_sample_set_pitch(data->sample, h.pitch, h.correction);
    // Comes after the loop is set, since it measures the loop's peak, from which FluidSynth can
    // tell when a fading voice has become inaudible.
    fluid_voice_optimize_sample(data->sample);
    return data;
}

// Only advice to the system, given without waiting for the data. The result is ignored, since a
// failure costs no more than a slower first note. A sample already in memory needs none.
void Font::readAhead(const SampleHeader& h) const
{
    if (!h.usable || h.data)
        return;
    const std::uint32_t frames = h.end - h.start;
    ::posix_fadvise(m_fd, static_cast<off_t>(m_smplAt + 2ull * h.start), 2 * off_t{frames},
                    POSIX_FADV_WILLNEED);
    if (m_has24)
        ::posix_fadvise(m_fd, static_cast<off_t>(m_sm24At + h.start), off_t{frames},
                        POSIX_FADV_WILLNEED);
}

// Reads the sample on its first use and hands out the same one until letGo() takes it away. Null
// for an unusable sample or a failed read, and noteOn() then skips that zone.
fluid_sample_t* Font::sampleFor(std::int32_t index)
{
    SampleHeader& h = m_samples[static_cast<std::size_t>(index)];
    if (!h.usable)
        return nullptr;
    if (!h.data) {
        h.data = read(h);
        if (!h.data)
            return nullptr; // read again at its next note: the file may be back
        m_bytes += h.data->bytes;
    }
    return h.data->sample;
}

int Font::noteOn(const Preset& preset, fluid_synth_t* synth, int channel, int key, int velocity)
{
    // Held for the whole note, so that letGo() cannot take a sample between its being fetched and
    // its voice being noted in m_started.
    std::lock_guard lock(m_mutex);
    m_noteOns.fetch_add(1, std::memory_order_relaxed);
    const Zone* presetGlobal = preset.global >= 0 ? &m_presetZones[preset.global] : nullptr;
    // Zones last to first, the order FluidSynth's own loader plays them in.
    for (std::uint32_t p = preset.zoneEnd; p-- > preset.zoneBegin;) {
        const Zone& pz = m_presetZones[p];
        if (!pz.inside(key, velocity))
            continue;
        // The index needs no check: parseZone() has left out zones whose target does not exist,
        // and the span leaves out the global zone. The same holds for the samples below.
        const Instrument& inst = m_instruments[static_cast<std::size_t>(pz.target)];
        const Zone* instGlobal = inst.global >= 0 ? &m_instrumentZones[inst.global] : nullptr;
        for (std::uint32_t i = inst.zoneEnd; i-- > inst.zoneBegin;) {
            const Zone& iz = m_instrumentZones[i];
            if (!iz.inside(key, velocity))
                continue;
            fluid_sample_t* sample = sampleFor(iz.target);
            if (!sample)
                continue;
            fluid_voice_t* voice = fluid_synth_alloc_voice(synth, sample, channel, key, velocity);
            // Voices already started for this note go on playing.
            if (!voice)
                return FLUID_FAILED;
            // The instrument's values have to be set before the preset's are added, or setting
            // them would wipe out the additions. The voice starts last, when it is complete.
            applyGenerators(voice, instGlobal, iz, false);
            applyModulators(voice, instGlobal, iz, FLUID_VOICE_OVERWRITE);
            applyGenerators(voice, presetGlobal, pz, true);
            applyModulators(voice, presetGlobal, pz, FLUID_VOICE_ADD);
            fluid_synth_start_voice(synth, voice);
            // Remembers which sample the voice plays, so that it is kept after its channel has
            // moved to another preset.
            m_started.emplace_back(fluid_voice_get_id(voice), iz.target);
        }
    }
    // Otherwise the list is weeded only in letGo(), and without program changes it would grow with
    // each voice.
    if (m_started.size() >= kPruneStartedFrom) {
        // Called within the synthesizer's lock, which is taken again without waiting.
        const std::vector<unsigned> playing = playingVoices();
        std::erase_if(m_started, [&](const auto& s) {
            return !std::binary_search(playing.begin(), playing.end(), s.first);
        });
    }
    return FLUID_OK;
}

std::vector<unsigned> Font::playingVoices() const
{
    const int polyphony = std::max(1, fluid_synth_get_polyphony(m_synth));
    // One slot more than there can be voices, so a null is left to end the list. The -1 asks for
    // voices of any id.
    std::vector<fluid_voice_t*> voices(static_cast<std::size_t>(polyphony) + 1, nullptr);
    fluid_synth_get_voicelist(m_synth, voices.data(), polyphony + 1, -1);
    std::vector<unsigned> ids;
    for (fluid_voice_t* v : voices) {
        if (!v)
            break;
        ids.push_back(fluid_voice_get_id(v));
    }
    // Sorted because the callers look ids up with binary_search.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The samples of all the preset's zones, whatever their key and velocity range, each once and in
// order: targets 4, 2, 4 give 2, 4. Takes any preset index of this font but not -1, which callers
// rule out first.
std::vector<std::int32_t> Font::samplesOf(int index) const
{
    std::vector<std::int32_t> out;
    const Preset& preset = m_presets[static_cast<std::size_t>(index)];
    for (std::uint32_t p = preset.zoneBegin; p < preset.zoneEnd; ++p) {
        const Instrument& inst = m_instruments[static_cast<std::size_t>(m_presetZones[p].target)];
        for (std::uint32_t i = inst.zoneBegin; i < inst.zoneEnd; ++i)
            out.push_back(m_instrumentZones[i].target);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void Font::channelGot(int channel, int preset)
{
    // The count must be taken before the voices are listed; a note begun after that shows as a
    // changed count below. Listing voices takes the synthesizer's lock, so it comes before
    // m_mutex: a note-on takes the two in that order, and the reverse here could deadlock.
    const unsigned long noteOns = m_noteOns.load(std::memory_order_relaxed);
    std::vector<unsigned> playing = playingVoices();
    std::lock_guard lock(m_mutex);
    if (channel >= 0 && static_cast<std::size_t>(channel) < m_channelPresets.size())
        m_channelPresets[static_cast<std::size_t>(channel)] = preset;
    // The preset's samples are read at the first note that plays each: a melody in one
    // octave reads one or two of a piano's dozen. Meanwhile the system reads them ahead into
    // its cache, so that a first note costs a copy, not a wait on the disk.
    if (preset >= 0)
        for (std::int32_t s : samplesOf(preset))
            readAhead(m_samples[static_cast<std::size_t>(s)]);
    // A note begun on another thread meanwhile may play what the list above does not show.
    if (m_noteOns.load(std::memory_order_relaxed) == noteOns)
        letGo(std::move(playing));
}

// Frees what was let go long enough ago, then finds what is still needed and lets go of the rest.
// There is no timer: a sample let go now is freed by the first later call that comes at least a
// second after, or with the font.
void Font::letGo(std::vector<unsigned> playing)
{
    const auto now = Clock::now();
    std::erase_if(m_letGo, [&](const auto& old) {
        if (now - old.first < kFreeAfter)
            return false;
        m_bytes -= old.second->bytes;
        return true;
    });
    // A voice no longer in the list has ended, so it need not keep its sample. What remains marks
    // the samples kept below.
    std::erase_if(m_started, [&](const auto& s) {
        return !std::binary_search(playing.begin(), playing.end(), s.first);
    });
    std::vector<bool> kept(m_samples.size(), false);
    for (const auto& s : m_started)
        kept[static_cast<std::size_t>(s.second)] = true;
    // Samples of a preset still chosen on some channel are kept even when silent, so its next note
    // need not read them again.
    for (int preset : m_channelPresets)
        if (preset >= 0)
            for (std::int32_t s : samplesOf(preset))
                kept[static_cast<std::size_t>(s)] = true;
    for (std::size_t i = 0; i < m_samples.size(); ++i)
        if (m_samples[i].data && !kept[i])
            m_letGo.emplace_back(now, std::move(m_samples[i].data));
}

// Returns a copy, so the registry is not locked while the callers work on the fonts and take their
// mutexes.
std::vector<Font*> fontsOf(fluid_synth_t* synth)
{
    std::lock_guard lock(registry().mutex);
    std::vector<Font*> out;
    for (Font* f : registry().fonts)
        if (f->synth() == synth)
            out.push_back(f);
    return out;
}

Font* fontOf(fluid_sfont_t* sfont)
{
    return static_cast<Font*>(fluid_sfont_get_data(sfont));
}

const char* fontName(fluid_sfont_t* sfont)
{
    return fontOf(sfont)->path();
}
fluid_preset_t* fontPreset(fluid_sfont_t* sfont, int bank, int number)
{
    return fontOf(sfont)->find(bank, number);
}
void fontIterationStart(fluid_sfont_t* sfont)
{
    fontOf(sfont)->iterationStart();
}
fluid_preset_t* fontIterationNext(fluid_sfont_t* sfont)
{
    return fontOf(sfont)->iterationNext();
}
// The font goes first, since its destructor frees the preset handles that were made for this
// sfont. Returning 0 tells FluidSynth that everything was freed.
int fontFree(fluid_sfont_t* sfont)
{
    delete fontOf(sfont);
    delete_fluid_sfont(sfont);
    return 0;
}

fluid_sfont_t* loadFont(fluid_sfloader_t* loader, const char* filename)
{
    // The synthesizer that addLoader() stored; the font keeps it to list voices and to be found by
    // fontsOf().
    auto* synth = static_cast<fluid_synth_t*>(fluid_sfloader_get_data(loader));
    std::string why;
    std::unique_ptr<Font> font = Font::open(filename, synth, why);
    if (!font)
        return nullptr; // FluidSynth's own loaders try it next
    fluid_sfont_t* sfont =
        new_fluid_sfont(fontName, fontPreset, fontIterationStart, fontIterationNext, fontFree);
    if (!sfont)
        return nullptr;
    fluid_sfont_set_data(sfont, font.get());
    if (!font->makePresets(sfont)) {
        // The preset handles made so far belong to this sfont, so the font is destroyed before it.
        font.reset();
        delete_fluid_sfont(sfont);
        return nullptr;
    }
    // Enrolled last, once nothing can fail any more, so other threads never find a half-made font.
    // After release() the sfont's data pointer is what owns it, until fontFree().
    font->enroll();
    font.release();
    return sfont;
}

void freeLoader(fluid_sfloader_t* loader)
{
    delete_fluid_sfloader(loader);
}

} // namespace

bool addLoader(fluid_synth_t* synth)
{
    fluid_sfloader_t* loader = new_fluid_sfloader(loadFont, freeLoader);
    if (!loader)
        return false;
    // FluidSynth hands this back to loadFont() through the loader, so it has to be set before the
    // loader can be used.
    fluid_sfloader_set_data(loader, synth);
    fluid_synth_add_sfloader(synth, loader);
    return true;
}

int programChange(fluid_synth_t* synth, int channel, int program)
{
    // Cleared first, or a change that finds no preset here would take an earlier one for its own.
    // FluidSynth looks presets up on the calling thread within the next call, and find() fills
    // this in.
    t_found = {};
    const int rc = fluid_synth_program_change(synth, channel, program);
    const Found found = t_found;
    // Each font is told, not just the one chosen: the others get -1 and can let go of what the
    // channel used before. If preset 7 of the second of two fonts is chosen, the first gets -1 and
    // the second 7.
    for (Font* font : fontsOf(synth))
        font->channelGot(channel, font == found.font ? found.preset : -1);
    return rc;
}

// Sample memory held over all of the synthesizer's fonts, including samples that are let go but
// not yet freed.
std::size_t sampleBytes(fluid_synth_t* synth)
{
    std::size_t bytes = 0;
    for (Font* font : fontsOf(synth))
        bytes += font->heldBytes();
    return bytes;
}

bool readsSoundfont(fluid_synth_t* synth, int id)
{
    fluid_sfont_t* sfont = fluid_synth_get_sfont_by_id(synth, id);
    if (!sfont)
        return false;
    // A font loaded by another loader has an sfont too but is not in the registry, so comparing
    // handles tells the two apart.
    const std::vector<Font*> fonts = fontsOf(synth);
    return std::any_of(fonts.begin(), fonts.end(), [&](Font* f) { return f->handle() == sfont; });
}

std::string whyNotRead(const std::string& path)
{
    std::string why;
    // Goes through the whole of open() and build() without a synthesizer; the font made on success
    // is destroyed at once. An empty result means that the file can be read.
    if (!Font::open(path, nullptr, why) && why.empty())
        why = "is not read";
    return why;
}

} // namespace qortmidi::sf2

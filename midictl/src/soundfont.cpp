// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfont.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace qortmidi {

// Checks a soundfont file in steps, from existence and file type to its 12-byte RIFF header, and
// returns the first trouble found as a message carrying the path. An empty Message means no
// trouble; soundfontProblem() gives the same result as text.
Message soundfontTrouble(const std::string& path)
{
    using Code = Message::Code;
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec))
        return {Code::SoundfontMissing, {path}};
    if (!fs::is_regular_file(path, ec))
        return {Code::SoundfontNotFile, {path}};
    const std::uintmax_t size = fs::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in)
        return {Code::SoundfontUnread, {path}};
    // RIFF, a little-endian chunk size, then the form type.
    unsigned char header[12] = {};
    if (size < sizeof header || !in.read(reinterpret_cast<char*>(header), sizeof header))
        return {Code::SoundfontShort, {path}};
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "sfbk", 4) != 0)
        return {Code::NotSoundfont, {path}};
    const std::uint64_t chunk = std::uint64_t{header[4]} | std::uint64_t{header[5]} << 8 |
                                std::uint64_t{header[6]} << 16 | std::uint64_t{header[7]} << 24;
    // The stored size leaves out the tag and the size field, 8 bytes: a chunk of 1000 needs a file
    // of at least 1008. Bytes beyond that are accepted.
    if (chunk + 8 > size)
        return {Code::SoundfontCut, {path}};
    return {};
}

std::string soundfontProblem(const std::string& path)
{
    return soundfontTrouble(path).text();
}

std::string soundfontDisplayName(const std::string& path)
{
    // Only the last extension goes: "a.b.sf2" gives "a.b".
    return std::filesystem::path(path).stem().string();
}

} // namespace qortmidi

/*
 * Reads the ROWPAK byte stream through one shared position and a bound per reader. ReadHeader must
 * run first, since tags start right after it. ReadTag then ends a row at its bound, and the caller
 * either reads the value or passes the tag to Skip. Every access goes through Need before it moves
 * the position.
 */
#include "data/config/RowPak.h"

namespace RowPakSpace {

TableReader::TableReader(std::span<const std::uint8_t> bytes)
    : bytes_(bytes), pos_(&ownPos_), end_(bytes.size()), limit_(bytes.size()) {}

// pos_ is the parent's pointer, so bytes consumed by the row are consumed for the parent too, and
// the parent must outlive this reader.
TableReader::TableReader(TableReader& parent, std::size_t end)
    : bytes_(parent.bytes_), pos_(parent.pos_), end_(end), limit_(std::min(end, parent.bytes_.size())) {}

void TableReader::ReadHeader() {
    // The magic is a length-prefixed string, so the whole header takes 4 + 6 + 4 = 14 bytes.
    if (ReadString() != kMagic) throw RowPakError(kErrInvalidFile);
    if (ReadUInt32() != kVersion) throw RowPakError(kErrInvalidVersion);
}

bool TableReader::ReadTag(std::uint32_t& tag) {
    if (end_ - *pos_ < 4) return false;
    // The bound promises 4 more bytes; a row that claims bytes the file does not
    // have fails here instead of ending quietly.
    tag = ReadUInt32();
    return true;
}

std::uint8_t TableReader::ReadUInt8() {
    Need(1);
    return bytes_[(*pos_)++];
}

std::uint16_t TableReader::ReadUInt16() {
    Need(2);
    const std::uint8_t* p = bytes_.data() + *pos_;
    *pos_ += 2;
    // Low byte first on any host: 0x34 0x12 gives 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t TableReader::ReadUInt32() {
    Need(4);
    const std::uint8_t* p = bytes_.data() + *pos_;
    *pos_ += 4;
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t TableReader::ReadUInt64() {
    // Two statements fix the order; operands of a single | could be read in either order.
    const std::uint64_t low = ReadUInt32();
    const std::uint64_t high = ReadUInt32();
    return low | (high << 32);
}

std::string TableReader::ReadString() {
    const std::uint32_t length = ReadUInt32();
    Need(length);
    const char* p = reinterpret_cast<const char*>(bytes_.data() + *pos_);
    *pos_ += length;
    return std::string(p, length);
}

void TableReader::Skip(std::uint32_t tag) {
    const std::uint16_t code = static_cast<std::uint16_t>(tag >> 16);
    // A repeated record holds one element, so 102 skips like 2. Codes 0, 11 and 100 reach the
    // default and throw.
    const std::uint16_t element = code > kRepeatedBase && code < kStructList ? code - kRepeatedBase : code;
    if (code == kStructList) {
        const std::uint32_t count = ReadUInt32();
        // Each pass consumes at least its 4-byte size word, so an oversized count runs into the
        // bound and throws.
        for (std::uint32_t i = 0; i < count; ++i) Advance(ReadUInt32());
        return;
    }
    switch (element) {
        case 1: case 4: Advance(2); return;
        case 2: case 5: case 7: case 10: Advance(4); return;
        case 3: case 6: Advance(8); return;
        case 8: Advance(ReadUInt32()); return;
        case 9: Advance(1); return;
        default: throw RowPakError(kErrInvalidTag);
    }
}

}  // namespace RowPakSpace

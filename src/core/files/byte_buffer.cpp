/*
 * Moves numbers, texts and dates between program values and a byte span, lowest byte first. Every
 * access to the bytes, except in `Copy`, goes through `Take`, which checks the range and only then
 * moves the caller's offset. `Write` and `Read` build on it for whole numbers, and texts and dates
 * build on those. Fields must be read in the order and with the widths in which they were written,
 * because nothing in the data marks their types.
 */
#include "core/files/byte_buffer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pw::CMemoryManager {
namespace {

constexpr int64_t kTicksPerMilli = 10'000;
constexpr int64_t kMillisBefore1970 = 62'135'596'800'000;
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;  // the end of the year 9999

template <class Byte>
std::span<Byte> Take(std::span<Byte> data, size_t& offset, size_t count) {
    // The first test keeps `data.size() - offset` from wrapping below zero. Adding offset and
    // count instead could overflow for a huge count and let it pass.
    if (offset > data.size() || count > data.size() - offset)
        throw std::out_of_range("an access past the end of a byte buffer");
    return data.subspan(std::exchange(offset, offset + count), count);
}

template <class Number>
void Write(Number value, std::span<uint8_t> data, size_t& offset) {
    auto bits = static_cast<uint64_t>(value);
    // A negative number is sign-extended to 64 bits, but only its own width is stored: the 16-bit
    // -2 becomes FE FF.
    for (uint8_t& byte : Take(data, offset, sizeof value)) {
        byte = static_cast<uint8_t>(bits);
        bits >>= 8;
    }
}

template <class Number>
Number Read(std::span<const uint8_t> data, size_t& offset) {
    const auto bytes = Take(data, offset, sizeof(Number));
    uint64_t bits = 0;
    // Goes from the last byte to the first, so that 34 12 gives 0x12 and then 0x1234.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) bits = bits << 8 | *byte;
    return static_cast<Number>(bits);
}

}  // namespace

void WriteByte(uint8_t value, std::span<uint8_t> data, size_t& offset) { Write(value, data, offset); }
void WriteShort(int16_t value, std::span<uint8_t> data, size_t& offset) { Write(value, data, offset); }
void WriteInt(int32_t value, std::span<uint8_t> data, size_t& offset) { Write(value, data, offset); }
void WriteLong(int64_t value, std::span<uint8_t> data, size_t& offset) { Write(value, data, offset); }

void WriteString(std::string_view str, std::span<uint8_t> data, size_t& offset) {
    if (str.size() > UINT16_MAX) throw std::length_error("a text is too long for a byte buffer");
    // Takes the room for the length and the text in one step, so a text that does not fit leaves
    // no length behind.
    const std::span<uint8_t> room = Take(data, offset, sizeof(uint16_t) + str.size());
    size_t at = 0;
    Write(static_cast<uint16_t>(str.size()), room, at);
    std::ranges::copy(str, room.subspan(at).begin());
}

void WriteDateTime(const DateTime& dateTime, std::span<uint8_t> data, size_t& offset) {
    WriteLong((dateTime.ToUnixMillis() + kMillisBefore1970) * kTicksPerMilli, data, offset);
}

uint8_t ReadByte(std::span<const uint8_t> data, size_t& offset) { return Read<uint8_t>(data, offset); }
uint16_t ReadShort(std::span<const uint8_t> data, size_t& offset) { return Read<uint16_t>(data, offset); }
int32_t ReadInt(std::span<const uint8_t> data, size_t& offset) { return Read<int32_t>(data, offset); }
int64_t ReadLong(std::span<const uint8_t> data, size_t& offset) { return Read<int64_t>(data, offset); }

std::string ReadString(std::span<const uint8_t> data, size_t& offset) {
    // Works on a copy of the offset. If the length can be read but the text is cut short, the
    // caller's offset still stands before the length.
    size_t at = offset;
    const size_t length = ReadShort(data, at);
    const auto bytes = Take(data, at, length);
    offset = at;
    return {bytes.begin(), bytes.end()};
}

DateTime ReadDateTime(std::span<const uint8_t> data, size_t& offset) {
    const int64_t ticks = ReadLong(data, offset);
    if (ticks <= 0 || ticks >= kLastTick) return kZeroDate;
    // The division drops what is finer than a millisecond. 621'355'968'000'000'000 ticks give
    // 62'135'596'800'000 ms, which is Unix time 0.
    return DateTime::Utc(ticks / kTicksPerMilli - kMillisBefore1970);
}

bool Copy(std::span<uint8_t> dst, std::span<const uint8_t> src, size_t length) {
    if (dst.size() < length || src.size() < length) return false;
    std::ranges::copy(src.first(length), dst.begin());
    return true;
}

}  // namespace pw::CMemoryManager

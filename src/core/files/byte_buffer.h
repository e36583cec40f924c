#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/date_time.h"

/// Little-endian values at a moving offset in a byte array. An access past the end throws
/// `std::out_of_range`, and changes neither the array nor the offset.
namespace pw::CMemoryManager {

inline constexpr DateTime kZeroDate{.year = 1};

void WriteByte(uint8_t value, std::span<uint8_t> data, size_t& offset);
void WriteShort(int16_t value, std::span<uint8_t> data, size_t& offset);
void WriteInt(int32_t value, std::span<uint8_t> data, size_t& offset);
void WriteLong(int64_t value, std::span<uint8_t> data, size_t& offset);

/// Its length in 16 bits, then its bytes. Throws `std::length_error` for a longer text.
void WriteString(std::string_view str, std::span<uint8_t> data, size_t& offset);

/// As ticks of 100 ns since the zero date.
void WriteDateTime(const DateTime& dateTime, std::span<uint8_t> data, size_t& offset);

uint8_t ReadByte(std::span<const uint8_t> data, size_t& offset);
uint16_t ReadShort(std::span<const uint8_t> data, size_t& offset);
int32_t ReadInt(std::span<const uint8_t> data, size_t& offset);
int64_t ReadLong(std::span<const uint8_t> data, size_t& offset);
std::string ReadString(std::span<const uint8_t> data, size_t& offset);

/// The zero date for a count that is no date.
DateTime ReadDateTime(std::span<const uint8_t> data, size_t& offset);

/// False where either array is too short.
bool Copy(std::span<uint8_t> dst, std::span<const uint8_t> src, size_t length);

}  // namespace pw::CMemoryManager

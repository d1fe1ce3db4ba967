/*
 * Encodes and decodes the files' little-endian 16- and 32-bit integers, assembling them through
 * unsigned types so the sign comes out exactly.
 */
#pragma once
// The data files' "integer" and "long": signed 16- and 32-bit integers, least
// significant byte first.
#include <cstdint>
#include <string>

namespace store {

inline std::int16_t GetInteger(const unsigned char* p) {
  // Bytes FE FF give 0xFFFE, which converts to -2.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

inline void PutInteger(std::string& out, std::int16_t value) {
  const auto u = static_cast<std::uint16_t>(value);
  out.push_back(static_cast<char>(u & 0xFF));
  out.push_back(static_cast<char>(u >> 8));
}

inline std::int32_t GetLong(const unsigned char* p) {
  // Each byte is widened to 32 unsigned bits before shifting, so byte 3 never shifts into the sign
  // bit of a signed int.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 |
                                   static_cast<std::uint32_t>(p[3]) << 24);
}

// Writes the four bytes at out[offset..offset + 3].
inline void SetLong(std::string& out, std::size_t offset, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[offset + static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

inline void PutLong(std::string& out, std::int32_t value) {
  // Grows the string by four bytes, then fills them: 300 becomes 2C 01 00 00.
  out.append(4, '\0');
  SetLong(out, out.size() - 4, value);
}

}  // namespace store

#pragma once
// Reading the fields of the layer's resources: little-endian 16-bit words and NUL-terminated
// texts, bounded by the resource's size so that a short resource reads as zeros and empty texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline std::uint16_t wnResourceWord(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  if (at + 1 >= bytes.size()) return 0;
  return std::uint16_t(bytes[at] | (bytes[at + 1] << 8));
}

inline int wnResourceSignedWord(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::int16_t(wnResourceWord(bytes, at));
}

// The text that starts at byte at, up to its NUL, the end of the resource or maxLength characters.
inline std::string wnResourceText(const std::vector<std::uint8_t>& bytes, std::size_t at,
                                  std::size_t maxLength = std::string::npos) {
  std::string text;
  for (; at < bytes.size() && bytes[at] && text.size() < maxLength; ++at) text += char(bytes[at]);
  return text;
}

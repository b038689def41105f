/*
 * Reads cell pairs from a binary endpoint file and collects the zone codes in use from IBOUND. For
 * the endpoints, Probe must come first, since it settles the byte order and the markers that
 * Header and Record depend on; Header then moves past the opening record and Record is repeated
 * until AtEnd.
 */
#include "models/modpath/files/EndpointCells.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "models/modflow/simulation/CellArrays.h"

namespace {

constexpr std::uint32_t kNativeLimit = 65535;
// The length in bytes of the header record, 80 of text and a 4-byte word, which is what a leading
// record marker holds.
constexpr std::int32_t kMarkedHeader = 84;
constexpr int kEndpointWords = 14;

std::uint32_t swapped(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
}

// Owns the open file and closes it when destroyed; copying is ruled out because two owners would
// close it twice.
class EndpointFile {
 public:
  explicit EndpointFile(std::FILE* file) : file_(file) {}
  ~EndpointFile() { std::fclose(file_); }
  EndpointFile(const EndpointFile&) = delete;
  EndpointFile& operator=(const EndpointFile&) = delete;

  // The byte order and the record markers from the first word; the file is rewound.
  bool Probe() {
    std::uint32_t first;
    if (std::fread(&first, 4, 1, file_) != 1) return false;
    // The order is swapped only when that brings the word into range: a marker of 84 in the other
    // byte order reads as 0x54000000, far above the limit, and becomes 84 again when swapped.
    if (first > kNativeLimit && swapped(first) <= kNativeLimit) {
      swap_ = true;
      first = swapped(first);
    }
    marked_ = static_cast<std::int32_t>(first) == kMarkedHeader;
    std::rewind(file_);
    std::fseek(file_, 0, SEEK_END);
    size_ = std::ftell(file_);
    std::rewind(file_);
    return true;
  }
  // Reads count words of one record, between its markers when the file has them.
  bool Record(std::uint32_t* words, int count) {
    if (marked_ && !skip(4)) return false;
    if (std::fread(words, 4, count, file_) != static_cast<std::size_t>(count)) return false;
    if (swap_)
      for (int i = 0; i < count; ++i) words[i] = swapped(words[i]);
    // The closing marker has to be passed too, or the next record would begin 4 bytes early. Its
    // value is not compared with the opening one.
    return !marked_ || skip(4);
  }
  bool Header() {
    char text[80];
    std::uint32_t word;
    if (marked_ && !skip(4)) return false;
    if (std::fread(text, 1, sizeof text, file_) != sizeof text || std::fread(&word, 4, 1, file_) != 1) return false;
    return !marked_ || skip(4);
  }
  bool AtEnd() const { return std::ftell(file_) >= size_; }

 private:
  bool skip(int bytes) {
    // The buffer holds 4 bytes, so bytes must not be larger than that.
    char buffer[4];
    return std::fread(buffer, 1, bytes, file_) == static_cast<std::size_t>(bytes);
  }

  std::FILE* file_;
  long size_ = 0;
  bool swap_ = false;
  bool marked_ = false;
};

}  // namespace

bool mpReadEndpointCells(const std::string& path, std::vector<std::pair<std::int32_t, std::int32_t>>& pairs,
                         bool useWord2) {
  std::filesystem::path endpoints(path);
  endpoints.replace_extension(".ept");
  std::FILE* opened = std::fopen(endpoints.string().c_str(), "rb");
  if (!opened) return false;
  EndpointFile file(opened);
  if (!file.Probe() || !file.Header()) return false;
  while (!file.AtEnd()) {
    std::uint32_t words[kEndpointWords];
    if (!file.Record(words, kEndpointWords)) {
      pairs.clear();
      return false;
    }
    // Pairs are appended, so entries the caller already had stay in front; the end cell comes
    // first in each pair.
    pairs.emplace_back(static_cast<std::int32_t>(words[9]), static_cast<std::int32_t>(useWord2 ? words[1] : words[0]));
  }
  return true;
}

void mpGetZoneCodes(std::vector<std::int32_t>& codes) {
  std::vector<std::int32_t> ibound;
  mfGetIboundVector(ibound);
  std::set<std::int32_t> distinct;
  for (std::int32_t v : ibound)
    if (v != 0) distinct.insert(std::abs(v));
  // The set has already sorted the codes and dropped repeats: IBOUND values 2, -1, 0, 1 give 1, 2.
  codes.assign(distinct.begin(), distinct.end());
}

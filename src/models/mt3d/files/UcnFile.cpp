#include "models/mt3d/files/UcnFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "base/Messages.h"
#include "base/text/PathParts.h"

namespace {

constexpr std::size_t kHeaderBytes = 44, kTextBytes = 16;

std::int32_t int32At(const unsigned char* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

float float32At(const unsigned char* p) {
  const std::uint32_t bits = static_cast<std::uint32_t>(int32At(p));
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

bool refuse(const std::string& path, std::vector<mtucnrecord>& records) {
  records.clear();
  utMessage(MSG_ERROR, "The file " + ouGetFileName(path) + " is not a readable concentration (UCN) file.");
  return false;
}

}  // namespace

bool mtReadUcnFile(const std::string& path, std::vector<mtucnrecord>& records, bool* truncated) {
  records.clear();
  if (truncated) *truncated = false;
  // A run that stopped while saving leaves its last record cut: the records before it stand.
  const auto cut = [&] {
    if (records.empty()) return refuse(path, records);
    if (truncated) *truncated = true;
    return true;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return false;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return refuse(path, records);
  for (std::size_t at = 0; at < bytes.size();) {
    if (bytes.size() - at < kHeaderBytes) return cut();
    const unsigned char* h = bytes.data() + at;
    mtucnrecord record;
    record.transportStep = int32At(h);
    record.timeStep = int32At(h + 4);
    record.stressPeriod = int32At(h + 8);
    record.time = float32At(h + 12);
    record.text.assign(reinterpret_cast<const char*>(h + 16), kTextBytes);
    record.columns = int32At(h + 32);
    record.rows = int32At(h + 36);
    record.layer = int32At(h + 40);
    at += kHeaderBytes;
    // The counts must be those of a grid whose values the rest of the file holds.
    if (record.columns < 1 || record.rows < 1 || record.layer < 1 || record.transportStep < 0)
      return refuse(path, records);
    const std::size_t count = static_cast<std::size_t>(record.columns) * static_cast<std::size_t>(record.rows);
    if (count > (bytes.size() - at) / 4) return cut();
    record.values.resize(count);
    for (std::size_t n = 0; n < count; ++n) record.values[n] = float32At(bytes.data() + at + 4 * n);
    at += 4 * count;
    records.push_back(std::move(record));
  }
  return true;
}

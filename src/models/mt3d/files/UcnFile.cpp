/*
 * Indexes a concentration file by stepping from header to header, then fetches values by the
 * offsets noted on the way. The header pass skips over each block of values; the value reader
 * later seeks to a record's offset in a file its caller holds open, and the whole-file reader
 * chains the two on a second opening. Headers must be read first, since the value reader takes a
 * record's counts and offset as given.
 */
#include "models/mt3d/files/UcnFile.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "base/Messages.h"
#include "base/text/PathParts.h"

namespace {

// Four 4-byte numbers, the 16 characters and three 4-byte counts: 16 + 16 + 12 = 44.
constexpr std::size_t kHeaderBytes = 44, kTextBytes = 16;

// Shifting bytes together gives the same result on any host and needs no alignment of p: 2C 01 00
// 00 gives 300. Each byte is widened to unsigned first, so a high top byte does not shift into the
// sign of an int.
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

bool reportUnreadable(const std::string& path) {
  utMessage(MSG_ERROR, "The file " + ouGetFileName(path) + " is not a readable concentration (UCN) file.");
  return false;
}

// Empties the list before reporting, so a refused file leaves no partial records behind.
bool refuse(const std::string& path, std::vector<mtucnrecord>& records) {
  records.clear();
  return reportUnreadable(path);
}

}  // namespace

bool mtReadUcnHeaders(const std::string& path, std::vector<mtucnrecord>& records, bool* truncated) {
  records.clear();
  if (truncated) *truncated = false;
  // A run that stopped while saving leaves its last record cut: the records before it stand.
  const auto cut = [&] {
    if (records.empty()) return refuse(path, records);
    if (truncated) *truncated = true;
    return true;
  };
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return false;
  }
  // The size bounds each record's counts before its values are passed over.
  if (std::fseek(file.get(), 0, SEEK_END) != 0) return refuse(path, records);
  const long size = std::ftell(file.get());
  if (size <= 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return refuse(path, records);
  const std::size_t bytes = static_cast<std::size_t>(size);
  // at is the offset of the next header. The checks below keep it from passing bytes, so the
  // unsigned bytes - at cannot wrap.
  for (std::size_t at = 0; at < bytes;) {
    unsigned char h[kHeaderBytes];
    if (bytes - at < kHeaderBytes) return cut();
    if (fseeko(file.get(), static_cast<off_t>(at), SEEK_SET) != 0 ||
        std::fread(h, 1, kHeaderBytes, file.get()) != kHeaderBytes)
      return refuse(path, records);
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
    // Dividing what is left avoids overflow in 4 * count. With 10 columns and 5 rows, 199 bytes
    // left give 49, fewer than 50 values, so the record is cut.
    if (count > (bytes - at) / 4) return cut();
    record.valuesAt = static_cast<std::int64_t>(at);
    at += 4 * count;
    records.push_back(std::move(record));
  }
  return true;
}

// The values are read straight into place: the file's bytes are the host's floats on a
// little-endian machine, and are turned around on any other.
bool mtReadUcnValues(std::FILE* file, const std::string& path, const mtucnrecord& record, float* values) {
  // The caller provides room for this many floats.
  const std::size_t count = static_cast<std::size_t>(record.columns) * static_cast<std::size_t>(record.rows);
  if (fseeko(file, record.valuesAt, SEEK_SET) != 0 || std::fread(values, sizeof(float), count, file) != count) {
    return reportUnreadable(path);
  }
  if constexpr (std::endian::native != std::endian::little)
    for (std::size_t n = 0; n < count; ++n) {
      unsigned char bytes[sizeof(float)];
      std::memcpy(bytes, values + n, sizeof bytes);
      values[n] = float32At(bytes);
    }
  return true;
}

bool mtReadUcnFile(const std::string& path, std::vector<mtucnrecord>& records, bool* truncated) {
  if (!mtReadUcnHeaders(path, records, truncated)) return false;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return refuse(path, records);
  for (mtucnrecord& record : records) {
    record.values.resize(static_cast<std::size_t>(record.columns) * static_cast<std::size_t>(record.rows));
    if (!mtReadUcnValues(file.get(), path, record, record.values.data())) {
      // Records already filled are dropped too, so no mix of filled and unfilled ones is returned.
      // The message was given by the value reader, so refuse would repeat it.
      records.clear();
      return false;
    }
  }
  return true;
}

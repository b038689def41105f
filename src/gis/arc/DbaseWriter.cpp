/*
 * Builds a dBase table on disk through a stdio stream and one in-memory record buffer. Creating
 * the table writes an empty header, each added field writes its descriptor at once and widens the
 * buffer, and values set in the buffer reach the file when the record is written under a number.
 * Counts and lengths live in the dbaserec, so the header on disk stays that of the empty table
 * until giWriteDBaseHeader is called again. Records start right after the descriptors, so the
 * fields must be declared before the first record, and the header rewritten after the last one and
 * before closing.
 */
#include "gis/arc/DbaseWriter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <new>

#include "base/Messages.h"
#include "gis/shapefile/DbaseFormat.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr unsigned char kDbaseVersion = 0x03;
constexpr unsigned char kDescriptorEnd = 0x0D;
constexpr unsigned char kFileEnd = 0x1A;
constexpr int kMaxLength = 0xFFFF;  // header and record lengths are 16-bit
constexpr const char* kFieldWriteError =
    "Error writing to DBase Header Field. Scalar info not stored! (Check permissions or disk space on current device)";
constexpr const char* kHeaderWriteError =
    "Error writing to DBase file. Scalar info not stored! (Check permissions or disk space on current device)";

// The header's date of last update: years since 1900, month, day, today in local time as a GIS shows it.
void setLastUpdate(unsigned char* at) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  at[0] = static_cast<unsigned char>(local.tm_year);
  at[1] = static_cast<unsigned char>(local.tm_mon + 1);
  at[2] = static_cast<unsigned char>(local.tm_mday);
}

void putLittleEndian(unsigned char* at, std::uint32_t value, int bytes) {
  // Lowest byte first on any host: a count of 300, 0x012C, is stored in four bytes as 2C 01 00 00.
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// Writes the bytes at the offset, seeking only when the stream stands elsewhere; flushed when asked.
// After a failure the position is unknown, so the next write seeks.
bool writeAt(dbaserec& table, long offset, const unsigned char* bytes, std::size_t size, bool flush) {
  if (table.position != offset && std::fseek(table.file, offset, SEEK_SET) != 0) {
    table.position = -1;
    return false;
  }
  // Without the flush, success means only that stdio took the bytes; a full disk can then show up
  // at a later write or at closing.
  const bool written = std::fwrite(bytes, 1, size, table.file) == size && (!flush || std::fflush(table.file) == 0);
  table.position = written ? offset + static_cast<long>(size) : -1;
  return written;
}

// Printed texts are made in a buffer of the writer's own: wide enough for any double in fixed form
// with 255 decimals.
struct Printed {
  char text[1024];
  std::size_t size = 0;
};

// The text right-justified in the width with the fill, after any sign, as printf's "%*" and "%0*" do;
// longer texts stay whole.
void justify(Printed& printed, int width, char fill) {
  if (static_cast<int>(printed.size) >= width) return;
  const std::size_t pad = width - printed.size;
  // Zeros go between the sign and the digits, so -5 in width 8 becomes -0000005, while spaces go
  // in front of the sign.
  const std::size_t from = fill == '0' && printed.text[0] == '-' ? 1 : 0;
  std::memmove(printed.text + from + pad, printed.text + from, printed.size - from);
  std::memset(printed.text + from, fill, pad);
  printed.size += pad;
}

// "%*.*f", "%*e" and "%08.0f" of the value in the "C" form, whatever the locale.
void print(Printed& printed, double value, std::chars_format format, int precision) {
  char* const first = printed.text;
  // The error code of the result can be ignored: the longest text, a sign, 309 digits, a point and
  // 255 decimals, takes 566 of the 1024 characters. No terminator is written, so size alone marks
  // the end.
  printed.size = std::to_chars(first, first + sizeof printed.text, value, format, precision).ptr - first;
}
void printFixed(Printed& printed, double value, int width, int decimals) {
  print(printed, value, std::chars_format::fixed, decimals);
  justify(printed, width, ' ');
}
void printExponent(Printed& printed, double value, int width) {
  print(printed, value, std::chars_format::scientific, 6);
  justify(printed, width, ' ');
}
void printDate(Printed& printed, double value) {
  print(printed, value, std::chars_format::fixed, 0);
  justify(printed, 8, std::isfinite(value) ? '0' : ' ');  // printf pads "inf" and "nan" with spaces
}

// Copies what was printed into the field, cut at its width and padded with spaces.
void putField(dbaserec& table, const dbasefieldrec& field, const char* text, std::size_t size) {
  unsigned char* at = table.record.data() + field.offset;
  const std::size_t copied = std::min<std::size_t>(size, field.width);
  std::memcpy(at, text, copied);
  std::memset(at + copied, ' ', field.width - copied);
}

// Compares at most 10 characters, so ELEVATION_ matches elevation_max. A shorter name must end
// where the stored one does, since its end is compared as a zero byte.
bool sameName(const char* stored, const std::string& name) {
  for (int i = 0; i < 10; ++i) {
    const char a = i < static_cast<int>(name.size()) ? name[i] : '\0';
    if (std::toupper(static_cast<unsigned char>(stored[i])) != std::toupper(static_cast<unsigned char>(a)))
      return false;
    if (a == '\0') return true;
  }
  return true;
}

}  // namespace

dbaserec::~dbaserec() {
  if (file) std::fclose(file);
}

bool giInitDBaseFile(const std::string& path, std::unique_ptr<dbaserec>& table) {
  table.reset();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::unique_ptr<dbaserec> made(new (std::nothrow) dbaserec);
  bool written = false;
  if (!made) {
    utOutOfMemory("giInitDBaseFile");
    std::fclose(file);
  } else {
    // From here the table owns the stream, so resetting it closes the file before the removal
    // below.
    made->file = file;
    // The record starts as the deletion flag alone, a space meaning not deleted, which matches the
    // initial recordLength of 1.
    made->record.assign(1, ' ');
    written = giWriteDBaseHeader(*made);
    if (!written) made.reset();
  }
  if (!written) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
  }
  table = std::move(made);
  return true;
}

// The pointer goes into table.fields, so declaring another field can invalidate it.
dbasefieldrec* giFindDBaseField(dbaserec& table, const std::string& name) {
  for (dbasefieldrec& field : table.fields)
    if (sameName(field.name, name)) return &field;
  return nullptr;
}

bool giiWriteDBaseFieldDescriptor(dbaserec& table, const dbasefieldrec& field) {
  unsigned char bytes[kDbaseDescriptorBytes + 2] = {};
  std::memcpy(bytes, field.name, sizeof field.name);
  bytes[11] = static_cast<unsigned char>(field.type);
  bytes[16] = field.width;
  bytes[17] = field.decimals;
  bytes[kDbaseDescriptorBytes] = kDescriptorEnd;
  bytes[kDbaseDescriptorBytes + 1] = kFileEnd;
  // Descriptors follow the header in slots of their own size. The terminator lands where the next
  // descriptor will start, and the end mark where the first record will, so both are overwritten
  // as the table grows.
  const long offset = static_cast<long>(kDbaseDescriptorBytes) * (table.fieldCount + 1);
  return writeAt(table, offset, bytes, sizeof bytes, true);
}

bool giAddField(dbaserec& table, const std::string& name, char type, int width, int decimals) {
  if (table.recordCount > 0) return false;
  dbasefieldrec field;
  for (std::size_t i = 0; i < 10 && i < name.size(); ++i)
    field.name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  if (giFindDBaseField(table, field.name)) return false;
  if (std::strchr("CDFLN", type) == nullptr || type == '\0') return false;
  if (width < 1 || width > 255 || decimals < 0 || decimals > width) return false;
  if (table.recordLength + width > kMaxLength || table.headerLength + kDbaseDescriptorBytes > kMaxLength) return false;
  field.type = type;
  field.width = static_cast<std::uint8_t>(width);
  field.decimals = static_cast<std::uint8_t>(decimals);
  // The field begins where the record has ended so far: widths 10 and 8 give offsets 1 and 11 and
  // a record length of 19.
  field.offset = static_cast<std::uint16_t>(table.recordLength);
  if (!giiWriteDBaseFieldDescriptor(table, field)) {
    ouBeep();
    utMessage(MSG_ERROR, kFieldWriteError);
    return false;
  }
  // The counts change only after both allocations succeed. If the resize throws, the field list is
  // one longer than fieldCount and is cut back; the next field added then overwrites the
  // descriptor already on disk.
  try {
    table.fields.push_back(field);
    table.record.resize(table.recordLength + width);
  } catch (const std::bad_alloc&) {
    if (table.fields.size() > static_cast<std::size_t>(table.fieldCount)) table.fields.pop_back();
    utOutOfMemory("giAddField");
    return false;
  }
  table.fieldCount += 1;
  table.headerLength = kDbaseDescriptorBytes * table.fieldCount + kDbaseHeaderBytes + 1;
  table.recordLength += width;
  // Gives the new bytes their blank form, and also discards values already set in the current
  // record.
  giiBlankDBaseRecord(table);
  return true;
}

bool giSetDBaseFieldValue(dbaserec& table, const dbasefieldrec& field, const std::string& text, double value) {
  Printed printed;
  switch (field.type) {
    case 'C':
      putField(table, field, text.data(), text.size());
      return true;
    case 'D':
      printDate(printed, value);
      putField(table, field, printed.text, printed.size);
      return true;
    case 'F':
    case 'N':
      printFixed(printed, value, field.width, field.decimals);
      // A number too long in fixed form falls back to exponent form: 12345678901.5 with 2 decimals
      // needs 14 characters, so a field of width 12 gets 1.234568e+10.
      if (static_cast<int>(printed.size) > field.width) printExponent(printed, value, field.width);
      putField(table, field, printed.text, printed.size);
      return true;
    case 'L':
      table.record[field.offset] = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
      if (field.width > 1) std::memset(table.record.data() + field.offset + 1, ' ', field.width - 1);
      return true;
    default:
      putField(table, field, "", 0);
      return false;
  }
}

void giiBlankDBaseRecord(dbaserec& table) {
  table.record[0] = ' ';
  for (const dbasefieldrec& field : table.fields) giSetDBaseFieldValue(table, field, "", 0.0);
}

bool giWriteDBaseRecord(dbaserec& table, int number) {
  if (number < 0 || number > table.recordCount) return false;
  const long offset = table.headerLength + static_cast<long>(number) * table.recordLength;
  if (!writeAt(table, offset, table.record.data(), table.record.size(), false)) {
    utMessage(MSG_ERROR, kFieldWriteError);
    return false;
  }
  // Rewriting an earlier record leaves the count alone. The buffer keeps its values, so the next
  // record starts with them unless it is blanked.
  table.recordCount = std::max(table.recordCount, number + 1);
  return true;
}

bool giWriteDBaseHeader(dbaserec& table) {
  unsigned char bytes[kDbaseHeaderBytes] = {};
  bytes[0] = kDbaseVersion;
  setLastUpdate(bytes + 1);
  putLittleEndian(bytes + 4, static_cast<std::uint32_t>(table.recordCount), 4);
  putLittleEndian(bytes + 8, static_cast<std::uint32_t>(table.headerLength), 2);
  putLittleEndian(bytes + 10, static_cast<std::uint32_t>(table.recordLength), 2);
  if (!writeAt(table, 0, bytes, sizeof bytes, true)) {
    ouBeep();
    utMessage(MSG_ERROR, kHeaderWriteError);
    return false;
  }
  return true;
}

bool giCloseDBaseFile(std::unique_ptr<dbaserec>& table) {
  if (!table) return true;
  std::FILE* file = table->file;
  // Taking the stream out first keeps the destructor from closing it again and lets the result of
  // fclose be examined, as buffered records may fail only then.
  table->file = nullptr;
  table.reset();
  if (file && std::fclose(file) != 0) {
    utMessage(MSG_ERROR, kHeaderWriteError);
    return false;
  }
  return true;
}

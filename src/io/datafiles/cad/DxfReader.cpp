#include "io/datafiles/cad/DxfReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "display/CadKitCallbacks.h"
#include "display/DxfDrawing.h"
#include "io/datafiles/cad/DxfFileBuffer.h"

namespace {

constexpr int kLineBuffer = 131072;
// "AutoCAD Binary DXF", CR, LF, SUB and the zero byte that ends the array.
constexpr char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";

struct FileCloser {
  void operator()(DxfFile* file) const { dxiFileClose(file); }
};
using FileHandle = std::unique_ptr<DxfFile, FileCloser>;

// The groups of a file, one pair at a time, with the progress shown through the kit's meter.
class GroupStream {
 public:
  explicit GroupStream(DxfFile* file) : file_(file), length_(dxiFileLength(file)) {}
  virtual ~GroupStream() = default;

  // False at the end of the file; sets abnormal_ for a broken pair.
  bool next(int& code, std::string& value) {
    if (!read(code, value)) return false;
    if (code == 0 || code == 2) trim(value);
    meter();
    return true;
  }
  bool abnormal() const { return abnormal_; }

 protected:
  virtual bool read(int& code, std::string& value) = 0;

  DxfFile* file_;
  bool abnormal_ = false;

 private:
  static void trim(std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  }
  void meter() {
    if (length_ <= 0) return;
    const int percent = static_cast<int>(100 * dxiFileTell(file_) / length_);
    if (percent != percent_) dxiKitMeter(percent_ = percent);
  }

  std::int64_t length_;
  int percent_ = -1;
};

// ASCII DXF: a line with the code, a line with the value.
class TextGroups : public GroupStream {
 public:
  explicit TextGroups(DxfFile* file) : GroupStream(file), line_(kLineBuffer) {}

 protected:
  bool read(int& code, std::string& value) override {
    if (!readLine()) return false;
    const char* begin = line_.data();
    const char* end = begin + std::strlen(begin);
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
    const auto parsed = std::from_chars(begin, end, code);
    if (begin == end || parsed.ec != std::errc() || parsed.ptr != end || !readLine()) {
      abnormal_ = true;
      return false;
    }
    value = line_.data();
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
    return true;
  }

 private:
  bool readLine() { return dxiFileGets(line_.data(), kLineBuffer, file_) != nullptr; }

  std::vector<char> line_;
};

// How a binary DXF stores the value of a group code (the DXF reference's ranges).
enum class BinaryValue { Text, Real, Int16, Int32, Int64, Byte, Chunk };

BinaryValue binaryValueOf(int code) {
  const auto in = [code](int low, int high) { return code >= low && code <= high; };
  if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059)) return BinaryValue::Real;
  if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(1060, 1070))
    return BinaryValue::Int16;
  if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071) return BinaryValue::Int32;
  if (in(160, 169)) return BinaryValue::Int64;
  if (in(290, 299)) return BinaryValue::Byte;
  if (in(310, 319) || code == 1004) return BinaryValue::Chunk;
  return BinaryValue::Text;
}

// Binary DXF after its sentinel: little-endian group codes of two bytes (one byte up to Release 12,
// where 255 announces a two-byte code) and typed values; each value becomes the text an ASCII file
// holds, so that the drawing is kept and written back alike.
class BinaryGroups : public GroupStream {
 public:
  BinaryGroups(DxfFile* file, bool wideCodes) : GroupStream(file), wideCodes_(wideCodes) {}

 protected:
  bool read(int& code, std::string& value) override {
    unsigned char first = 0;
    if (!bytes(&first, 1)) return false;
    code = first;
    if (wideCodes_ || first == 255) {
      unsigned char wide[2];
      if (wideCodes_) {
        wide[0] = first;
        if (!bytes(wide + 1, 1)) return broken();
      } else if (!bytes(wide, 2)) {
        return broken();
      }
      code = static_cast<std::int16_t>(wide[0] | wide[1] << 8);
    }
    return readValue(code, value) || broken();
  }

 private:
  bool broken() {
    abnormal_ = true;
    return false;
  }
  bool bytes(void* into, std::size_t count) {
    dxiFileRead(into, 1, count, file_);
    return !dxiFileEof(file_);
  }
  template <typename Integer>
  bool integer(std::string& value) {
    unsigned char raw[sizeof(Integer)];
    if (!bytes(raw, sizeof raw)) return false;
    std::uint64_t bits = 0;
    for (std::size_t i = sizeof raw; i-- > 0;) bits = bits << 8 | raw[i];
    value = std::to_string(static_cast<Integer>(bits));
    return true;
  }
  bool readValue(int code, std::string& value) {
    switch (binaryValueOf(code)) {
      case BinaryValue::Real: {
        unsigned char raw[8];
        if (!bytes(raw, 8)) return false;
        std::uint64_t bits = 0;
        for (int i = 8; i-- > 0;) bits = bits << 8 | raw[i];
        double real = 0.0;
        std::memcpy(&real, &bits, sizeof real);
        value = dxFormatReal(real);
        return true;
      }
      case BinaryValue::Int16: return integer<std::int16_t>(value);
      case BinaryValue::Int32: return integer<std::int32_t>(value);
      case BinaryValue::Int64: return integer<std::int64_t>(value);
      case BinaryValue::Byte: return integer<std::uint8_t>(value);
      case BinaryValue::Chunk: {
        unsigned char length = 0;
        std::vector<unsigned char> chunk;
        if (!bytes(&length, 1)) return false;
        chunk.resize(length);
        if (length > 0 && !bytes(chunk.data(), length)) return false;
        static const char kHex[] = "0123456789ABCDEF";
        value.clear();
        for (unsigned char b : chunk) value += {kHex[b >> 4], kHex[b & 15]};
        return true;
      }
      case BinaryValue::Text: break;
    }
    value.clear();
    for (;;) {
      unsigned char c = 0;
      if (!bytes(&c, 1)) return false;
      if (c == 0) return true;
      if (value.size() >= kLineBuffer) return false;
      value += static_cast<char>(c);
    }
  }

  bool wideCodes_;
};

enum class FileFormat { Ascii, Binary, BinaryNarrowCodes, Dwg };

// The sentinel of a binary DXF is followed by its first group code, 0 of "SECTION": a second zero
// byte tells two-byte codes from the one-byte codes of Release 12 and before.
FileFormat formatOf(DxfFile* file) {
  char start[sizeof kBinarySentinel + 2] = {};
  dxiFileRead(start, 1, sizeof start, file);
  dxiFileSeek(file, 0, SEEK_SET);
  if (std::memcmp(start, kBinarySentinel, sizeof kBinarySentinel) == 0) {
    dxiFileSeek(file, sizeof kBinarySentinel, SEEK_SET);
    return start[sizeof kBinarySentinel + 1] == 0 ? FileFormat::Binary : FileFormat::BinaryNarrowCodes;
  }
  // A DWG starts with its version code, "AC1015" and the like.
  const bool dwg = start[0] == 'A' && start[1] == 'C' && std::isdigit(static_cast<unsigned char>(start[2])) &&
                   std::isdigit(static_cast<unsigned char>(start[3]));
  return dwg ? FileFormat::Dwg : FileFormat::Ascii;
}

// The groups of one section up to its ENDSEC; false when the file ends inside it or a pair breaks.
bool readSection(GroupStream& in, const std::string& name, dxDrawing& drawing) {
  dxSection section{name, {}};
  const bool header = name == "HEADER", entities = name == "ENTITIES";
  if (header) section.records.push_back({"", {}});
  int code = 0;
  std::string value;
  while (in.next(code, value)) {
    if (code == 0 && value == "ENDSEC") {
      // The entities of a second ENTITIES section join the first one's.
      const bool repeated = entities && std::any_of(drawing.sections().begin(), drawing.sections().end(),
                                                     [](const dxSection& s) { return s.name == "ENTITIES"; });
      if (!repeated) drawing.sections().push_back(std::move(section));
      return true;
    }
    if (code == 999) continue;
    if (header) {
      section.records.front().groups.emplace_back(code, value);
    } else if (code == 0) {
      if (entities)
        drawing.entities().push_back({value, "0", {}, {}});
      else
        section.records.push_back({value, {}});
    } else if (entities && !drawing.entities().empty()) {
      dxEntity& entity = drawing.entities().back();
      if (code == 8) entity.layer = value;
      if (code == 5) entity.handle = value;
      entity.groups.emplace_back(code, value);
    } else if (!entities && !section.records.empty()) {
      section.records.back().groups.emplace_back(code, value);
    } else {
      return false;
    }
  }
  return false;
}

}  // namespace

DxfReadResult dxiReadDxfFile(const std::string& path, dxDrawing& drawing) {
  const FileHandle file(dxiFileOpen(path));
  if (!file) return DxfReadResult::Unopened;
  const FileFormat format = formatOf(file.get());
  if (format == FileFormat::Dwg) return DxfReadResult::Dwg;
  std::unique_ptr<GroupStream> groups;
  if (format == FileFormat::Ascii)
    groups = std::make_unique<TextGroups>(file.get());
  else
    groups = std::make_unique<BinaryGroups>(file.get(), format == FileFormat::Binary);
  GroupStream& in = *groups;
  drawing.clear();
  int code = 0;
  std::string value;
  bool sections = false;
  while (in.next(code, value)) {
    if (code == 999) continue;
    if (code != 0) return DxfReadResult::Abnormal;
    if (value == "EOF") break;
    if (value != "SECTION" || !in.next(code, value) || code != 2 || !readSection(in, value, drawing))
      return DxfReadResult::Abnormal;
    sections = true;
  }
  if (in.abnormal() || !sections) return DxfReadResult::Abnormal;
  drawing.noteHandles();
  return DxfReadResult::Read;
}

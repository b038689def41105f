#include "io/datafiles/dem/iso8211/DdfFile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "io/datafiles/dem/iso8211/DdfFormatControls.h"

namespace {

constexpr std::size_t kLeaderSize = 24;
constexpr std::size_t kReadPiece = 32767;
// Ordinals of the values that give an array field's dimensions ahead of its data.
constexpr std::int64_t kDimensionCount = -1;
constexpr std::int64_t kDimensionLength = -2;

struct FieldDefinition {
  std::string tag;
  bool hasControls = false;
  char structure = '0';  // '0' elementary, '1' vector, '2' array, '3' concatenated
  std::string name;
  std::vector<std::vector<std::string>> labels;  // label vectors, the first the fastest
  bool constantLabel = false;                    // every vector holds one label
  std::string label;                             // the label then
  std::vector<long> dimensions;                  // numeric dimensions given in the descriptive record
  DdfFormatControls format;
};

// A value's bytes lie in its field's buffer, so that a record of many values costs few allocations.
struct Value {
  std::size_t offset = 0, length = 0;
  std::int64_t ordinal = 0;  // the value's place among its field's data values, or a kDimension code
  const DdfFormatItem* item = nullptr;  // the format item it was read with
};

struct RecordField {
  std::string tag;
  const FieldDefinition* definition = nullptr;
  std::string bytes;
  std::vector<Value> values;

  void Add(std::string_view value, std::int64_t ordinal, bool text, const DdfFormatItem* item = nullptr) {
    const std::size_t length = text ? std::min(value.size(), value.find('\0')) : value.size();
    values.push_back({bytes.size(), length, ordinal, item});
    bytes.append(value.substr(0, length));
  }
  void AddBytes(std::string_view source, std::size_t offset, std::size_t length, std::int64_t ordinal,
                const DdfFormatItem* item) {
    values.push_back({bytes.size(), length, ordinal, item});
    bytes.append(source.substr(offset, length));
  }
};

struct Leader {
  long recordLength = 0, base = 0;
  int sizeLength = 0, sizePosition = 0, sizeTag = 0;
  char identifier = 0;
};

struct DirectoryEntry {
  std::string tag;
  long length = 0, position = 0;
};

struct DdfFileRecord {
  std::FILE* stream = nullptr;
  std::string name;
  char mode = 'r';
  int level = 0;
  int fieldControlLength = 0;
  bool ddrRead = false;
  Leader ddrLeader;
  std::string ddrText;
  std::vector<FieldDefinition> definitions;
  std::map<std::string, std::size_t> definitionByTag;
  std::string title;
  std::vector<std::string> tagPairs;
  std::string userApplication;
  // The current data record.
  bool reuseLeader = false;
  bool haveRecord = false;
  Leader recordLeader;
  std::vector<DirectoryEntry> recordDirectory;
  std::vector<RecordField> fields;  // the first fieldCount hold the record; the rest keep their buffers
  std::size_t fieldCount = 0;
  std::string area;  // the record's field area, kept from record to record
  // The subfield cursor.
  bool inField = false;
  std::size_t fieldIndex = 0, valueIndex = 0;
  const RecordField* lastField = nullptr;
  const Value* lastValue = nullptr;
};

std::list<std::unique_ptr<DdfFileRecord>>& registry() {
  static std::list<std::unique_ptr<DdfFileRecord>> files;
  return files;
}

// The file of the last operation, which the next one most often names again.
DdfFileRecord*& currentFile() {
  static DdfFileRecord* current = nullptr;
  return current;
}

DdfFileRecord* findFile(std::FILE* stream) {
  if (!stream) return nullptr;
  if (currentFile() && currentFile()->stream == stream) return currentFile();
  for (const auto& file : registry())
    if (file->stream == stream) return currentFile() = file.get();
  return nullptr;
}

// Reads exactly n bytes, in pieces of at most kReadPiece; false on a short read.
bool readBytes(std::FILE* stream, std::size_t n, std::string& out) {
  out.clear();
  while (out.size() < n) {
    const std::size_t piece = std::min(kReadPiece, n - out.size());
    const std::size_t start = out.size();
    out.resize(start + piece);
    if (std::fread(out.data() + start, 1, piece, stream) != piece) return false;
  }
  return true;
}

// Decimal text; blanks count as nothing and a field terminator ends it early. -1 for other characters
// and for digits beyond the range of a long.
long number(std::string_view text, std::size_t start, std::size_t count) {
  long value = 0;
  for (std::size_t i = start; i < start + count && i < text.size(); ++i) {
    const char c = text[i];
    if (c == kDdfFieldTerminator) break;
    if (c == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    const int digit = c - '0';
    if (value > (std::numeric_limits<long>::max() - digit) / 10) return -1;
    value = value * 10 + digit;
  }
  return value;
}

// The number a tag of digits only reads as, else -1.
long tagNumber(const std::string& tag) {
  if (tag.empty() || !std::all_of(tag.begin(), tag.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return -1;
  return number(tag, 0, tag.size());
}

// The end-of-file test after a descriptive record and after a record's last subfield.
bool atEnd(std::FILE* stream) {
  if (std::feof(stream)) return true;
  const int c = std::fgetc(stream);
  if (c == EOF || c == 0x1A || c == '^') return true;
  std::ungetc(c, stream);
  return false;
}

// The leader fields common to both kinds of record; false when a size is out of range.
bool readLeaderSizes(const std::string& text, Leader& leader) {
  leader.recordLength = number(text, 0, 5);
  leader.identifier = text[6];
  leader.base = number(text, 12, 5);
  leader.sizeLength = static_cast<int>(number(text, 20, 1));
  leader.sizePosition = static_cast<int>(number(text, 21, 1));
  leader.sizeTag = static_cast<int>(number(text, 23, 1));
  return leader.recordLength >= 0 && leader.base >= static_cast<long>(kLeaderSize) + 1 &&
         leader.sizeLength >= 1 && leader.sizeLength <= 9 && leader.sizePosition >= 1 && leader.sizePosition <= 9 &&
         leader.sizeTag >= 1 && leader.sizeTag <= 7 &&
         (leader.recordLength == 0 || leader.recordLength >= leader.base);
}

// The directory after a leader, its field terminator consumed; sets a record length of 0 from the last
// entry. The raw bytes are appended to raw.
bool readDirectory(std::FILE* stream, Leader& leader, std::vector<DirectoryEntry>& entries, std::string& raw) {
  const std::size_t entrySize = static_cast<std::size_t>(leader.sizeTag + leader.sizeLength + leader.sizePosition);
  const std::size_t size = static_cast<std::size_t>(leader.base) - kLeaderSize - 1;
  if (size == 0 || size % entrySize != 0) return false;
  std::string text;
  if (!readBytes(stream, size + 1, text)) return false;
  raw += text;
  entries.clear();
  for (std::size_t at = 0; at < size; at += entrySize) {
    DirectoryEntry entry;
    entry.tag = text.substr(at, static_cast<std::size_t>(leader.sizeTag));
    entry.length = number(text, at + leader.sizeTag, static_cast<std::size_t>(leader.sizeLength));
    entry.position = number(text, at + leader.sizeTag + leader.sizeLength, static_cast<std::size_t>(leader.sizePosition));
    if (entry.length < 0 || entry.position < 0) return false;
    entries.push_back(std::move(entry));
  }
  if (leader.recordLength == 0) leader.recordLength = leader.base + entries.back().position + entries.back().length;
  return true;
}

// The field area, every entry checked to lie inside it.
bool readFieldArea(std::FILE* stream, const Leader& leader, const std::vector<DirectoryEntry>& entries, std::string& area) {
  const std::size_t size = static_cast<std::size_t>(leader.recordLength - leader.base);
  for (const DirectoryEntry& entry : entries)
    if (static_cast<std::size_t>(entry.position) > size || static_cast<std::size_t>(entry.length) > size - entry.position)
      return false;
  return readBytes(stream, size, area);
}

// The text up to the first field terminator, split at unit terminators; empty units are kept.
std::vector<std::string> units(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == kDdfFieldTerminator) break;
    if (c == kDdfUnitTerminator)
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back().push_back(c);
  }
  return parts;
}

void labelOf(const FieldDefinition& definition, std::int64_t ordinal, std::string& label);

bool readDescriptor(const std::string& descriptor, FieldDefinition& definition) {
  if (descriptor.empty()) return true;
  const bool numeric = definition.structure == '2' &&
                       descriptor.find_first_not_of("0123456789,") == std::string::npos;
  if (!numeric) {
    for (const std::string& vector : splitAt(descriptor, '*')) definition.labels.push_back(splitAt(vector, '!'));
    labelOf(definition, 0, definition.label);
    definition.constantLabel = std::all_of(definition.labels.begin(), definition.labels.end(),
                                           [](const std::vector<std::string>& v) { return v.size() == 1; });
    return true;
  }
  const std::vector<std::string> parts = splitAt(descriptor, ',');
  const long count = number(parts[0], 0, parts[0].size());
  if (count < 2 || parts.size() < static_cast<std::size_t>(count) + 1) return false;
  for (long d = 1; d <= count; ++d) {
    const long extent = number(parts[d], 0, parts[d].size());
    if (extent < 0) return false;
    definition.dimensions.push_back(extent);
  }
  return true;
}

bool readDefinition(DdfFileRecord& file, const std::string& tag, const std::string& text) {
  FieldDefinition definition;
  definition.tag = tag;
  if (file.level == 1) {
    definition.name = text;
    file.definitions.push_back(std::move(definition));
    return true;
  }
  if (text.size() < 6) return false;
  definition.hasControls = true;
  definition.structure = text[0];
  const std::string rest = text.substr(6);
  if (rest.size() > 1) {
    const std::vector<std::string> parts = units(rest);
    auto part = [&](std::size_t n) { return n < parts.size() ? parts[n] : std::string(); };
    definition.name = part(0);
    std::string format;
    if (definition.structure == '0') {
      format = part(1);
    } else {
      if (!readDescriptor(part(1), definition)) return false;
      format = part(2);
    }
    if (!ddfParseFormatControls(format, definition.format)) return false;
  }
  file.definitions.push_back(std::move(definition));
  return true;
}

// Control fields first and in increasing order, no tag twice, the record identifier field present.
bool validDefinitions(const std::vector<DirectoryEntry>& entries) {
  long lastControl = -1;
  bool otherSeen = false, identifier = false;
  std::set<std::string> tags;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const long n = tagNumber(entries[i].tag);
    if (n >= 0 && n <= 9) {
      if (otherSeen || n <= lastControl) return false;
      lastControl = n;
      identifier = identifier || n == 1;
    } else {
      otherSeen = true;
    }
    if (!tags.insert(entries[i].tag).second) return false;
  }
  return identifier;
}

bool parseDDR(DdfFileRecord& file) {
  DdfFileRecord fresh;
  fresh.stream = file.stream, fresh.name = file.name, fresh.mode = file.mode;
  file = std::move(fresh);
  std::string leaderText;
  if (!readBytes(file.stream, kLeaderSize, leaderText)) return false;
  Leader& leader = file.ddrLeader;
  if (!readLeaderSizes(leaderText, leader) || leader.identifier != 'L') return false;
  const long level = number(leaderText, 5, 1);
  if (level < 1 || level > 3) return false;
  file.level = static_cast<int>(level);
  const long controlLength = number(leaderText, 10, 2);
  if (controlLength != (level == 1 ? 0 : 6)) return false;
  file.fieldControlLength = static_cast<int>(controlLength);
  std::vector<DirectoryEntry> entries;
  std::string raw = leaderText;
  if (!readDirectory(file.stream, leader, entries, raw)) return false;
  std::string area;
  if (!readFieldArea(file.stream, leader, entries, area)) return false;
  for (const DirectoryEntry& entry : entries) {
    const std::string text = area.substr(static_cast<std::size_t>(entry.position), static_cast<std::size_t>(entry.length));
    const long n = tagNumber(entry.tag);
    if (n == 0) {
      const std::size_t controls = std::min(text.size(), static_cast<std::size_t>(file.fieldControlLength));
      const std::vector<std::string> parts = units(text.substr(controls));
      file.title = parts[0];
      if (parts.size() > 1)
        for (std::size_t at = 0; at + leader.sizeTag <= parts[1].size(); at += leader.sizeTag)
          file.tagPairs.push_back(parts[1].substr(at, static_cast<std::size_t>(leader.sizeTag)));
    } else if (n == 2) {
      file.userApplication = text;
    } else if (!readDefinition(file, entry.tag, text)) {
      return false;
    }
  }
  if (file.level < 3 && !validDefinitions(entries)) return false;
  // A tag defined twice (allowed at level 3) reads by its first definition.
  for (std::size_t d = 0; d < file.definitions.size(); ++d) file.definitionByTag.emplace(file.definitions[d].tag, d);
  file.ddrText = raw + area;
  file.ddrRead = true;
  return true;
}

const FieldDefinition* findDefinition(const DdfFileRecord& file, const std::string& tag) {
  const auto found = file.definitionByTag.find(tag);
  return found == file.definitionByTag.end() ? nullptr : &file.definitions[found->second];
}

// Takes values from a field's bytes one at a time.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view bytes) : s_(bytes) {}

  bool Ended() const { return ended_; }

  // The text up to the separator or the field terminator, whichever comes first, the separator
  // consumed; the terminator ends the field.
  void Unit(char separator, std::string& value) {
    Align();
    value.clear();
    while (pos_ < s_.size()) {
      const char c = s_[pos_++];
      if (c == kDdfFieldTerminator) {
        ended_ = true;
        return;
      }
      if (c == separator) return;
      value.push_back(c);
    }
    ended_ = true;
  }
  std::string Unit(char separator) {
    std::string value;
    Unit(separator, value);
    return value;
  }

  // True when no further value can start here: the field's end or its terminator.
  // A binary value that ends one byte before the field's end, in a part of a byte or not, ends it.
  bool AtTerminator(bool binary) {
    if (!binary) Align();
    const std::size_t at = (bit_ + 7) / 8;
    if (at >= s_.size()) return true;
    return binary ? at + 1 == s_.size() && s_[at] == kDdfFieldTerminator : s_[at] == kDdfFieldTerminator;
  }

  // The next whole bytes of a binary value that starts on a byte: their offset in the field, or
  // false when fewer remain.
  bool TakeBytes(std::size_t count, std::size_t& offset) {
    if (bit_ % 8 != 0 || s_.size() - bit_ / 8 < count) return false;
    offset = bit_ / 8;
    bit_ += count * 8, pos_ = bit_ / 8;
    return true;
  }

  bool Take(const DdfFormatItem& item, std::string& value) {
    if (item.type == 'B') return item.width > 0 ? Bits(item.width, value) : VariableBinary(value);
    if (item.width > 0) return Fixed(static_cast<std::size_t>(item.width), value);
    Unit(item.delimiter != 0 ? item.delimiter : kDdfUnitTerminator, value);
    return true;
  }

 private:
  void Align() {
    bit_ = (bit_ + 7) / 8 * 8;
    pos_ = std::max(pos_, bit_ / 8);
    bit_ = pos_ * 8;
  }

  bool Fixed(std::size_t width, std::string& value) {
    Align();
    if (s_.size() - pos_ < width) return false;
    const void* terminator = std::memchr(s_.data() + pos_, kDdfFieldTerminator, width);
    if (terminator) {
      if (static_cast<const char*>(terminator) != s_.data() + pos_ + width - 1) return false;
      value.assign(s_.substr(pos_, width - 1));
      ended_ = true;
    } else {
      value.assign(s_.substr(pos_, width));
    }
    pos_ += width, bit_ = pos_ * 8;
    return true;
  }

  // width bits from the current bit, left-aligned in whole bytes with the unused low bits cleared.
  bool Bits(int width, std::string& value) {
    const std::size_t bytes = static_cast<std::size_t>(width + 7) / 8;
    if (bit_ + static_cast<std::size_t>(width) > s_.size() * 8) return false;
    if (bit_ % 8 == 0 && width % 8 == 0) {
      value.assign(s_.substr(bit_ / 8, bytes));
    } else {
      value.assign(bytes, '\0');
      for (int b = 0; b < width; ++b) {
        const std::size_t at = bit_ + static_cast<std::size_t>(b);
        const int bit = (static_cast<unsigned char>(s_[at / 8]) >> (7 - at % 8)) & 1;
        if (bit) value[static_cast<std::size_t>(b) / 8] |= static_cast<char>(0x80 >> (b % 8));
      }
    }
    bit_ += static_cast<std::size_t>(width);
    pos_ = (bit_ + 7) / 8;
    return true;
  }

  // A digit k, k digits giving a count of bits, then the bytes that hold them: the whole run.
  bool VariableBinary(std::string& value) {
    Align();
    if (pos_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[pos_]))) return false;
    const std::size_t k = static_cast<std::size_t>(s_[pos_] - '0');
    if (s_.size() - pos_ < 1 + k) return false;
    const long n = number(s_, pos_ + 1, k);
    if (n < 0) return false;
    const std::size_t bytes = static_cast<std::size_t>(n / 8.0 + 0.99999999);
    if (s_.size() - pos_ - 1 - k < bytes) return false;
    value.assign(s_.substr(pos_, 1 + k + bytes));
    pos_ += value.size(), bit_ = pos_ * 8;
    return true;
  }

  std::string_view s_;
  std::size_t pos_ = 0;  // the next byte of text
  std::size_t bit_ = 0;  // the next bit of binary values
  bool ended_ = false;
};

// The dimensions that open an array field's data: their count (at least 2), then each extent.
bool readDimensions(FieldCursor& cursor, RecordField& field) {
  const std::string count = cursor.Unit(kDdfUnitTerminator);
  const long n = number(count, 0, count.size());
  if (n < 2 || cursor.Ended()) return false;
  field.Add(count, kDimensionCount, true);
  for (long d = 0; d < n; ++d) {
    if (cursor.Ended()) return false;
    field.Add(cursor.Unit(kDdfUnitTerminator), kDimensionLength, true);
  }
  return true;
}

bool parseField(std::string_view bytes, RecordField& field) {
  const FieldDefinition* definition = field.definition;
  if (!definition || (!definition->hasControls && definition->labels.empty() && definition->format.Empty())) {
    field.Add(bytes, 0, false);
    return true;
  }
  const bool labels = !definition->labels.empty();
  const bool formats = !definition->format.Empty();
  const bool vector = definition->structure == '0' || definition->structure == '1';
  const bool dimensionsFirst = !labels && !vector && definition->dimensions.empty();
  FieldCursor cursor(bytes);
  if (!formats) {
    if (bytes.size() > kDdfUnitFieldLimit && (labels || !vector)) return false;
    if (dimensionsFirst && !readDimensions(cursor, field)) return false;
    std::int64_t ordinal = 0;
    do field.Add(cursor.Unit(kDdfUnitTerminator), ordinal++, true);
    while (!cursor.Ended());
    return true;
  }
  if (dimensionsFirst && !readDimensions(cursor, field)) return false;
  std::string value;
  for (std::int64_t ordinal = 0; !cursor.Ended(); ++ordinal) {
    const DdfFormatItem* item = ddfFormatItemAt(definition->format, ordinal);
    if (!item) return false;
    const bool binary = item->type == 'B';
    if (cursor.AtTerminator(binary)) break;
    std::size_t offset = 0;
    if (binary && item->width > 0 && item->width % 8 == 0 && cursor.TakeBytes(static_cast<std::size_t>(item->width) / 8, offset)) {
      field.AddBytes(bytes, offset, static_cast<std::size_t>(item->width) / 8, ordinal, item);
      continue;
    }
    if (!cursor.Take(*item, value)) return false;
    field.Add(value, ordinal, !binary, item);
  }
  return true;
}

bool readRecord(DdfFileRecord& file) {
  Leader& leader = file.recordLeader;
  std::string raw;
  if (!file.reuseLeader) {
    std::string text;
    if (!readBytes(file.stream, kLeaderSize, text)) return false;
    if (!readLeaderSizes(text, leader)) return false;
    if (leader.identifier != 'D' && leader.identifier != 'R') return false;
    if (leader.sizeTag != file.ddrLeader.sizeTag) return false;
    if (!readDirectory(file.stream, leader, file.recordDirectory, raw)) return false;
    file.reuseLeader = leader.identifier == 'R';
    if (file.level < 3) {
      if (tagNumber(file.recordDirectory.front().tag) != 1) return false;
      for (const DirectoryEntry& entry : file.recordDirectory)
        if (!findDefinition(file, entry.tag)) return false;
    }
  }
  file.haveRecord = false;
  file.fieldCount = 0;
  file.lastField = nullptr, file.lastValue = nullptr;
  if (!readFieldArea(file.stream, leader, file.recordDirectory, file.area)) return false;
  // The fields of the last record are refilled in place: a record of many values then costs no
  // allocation once the first has sized the buffers.
  if (file.fields.size() < file.recordDirectory.size()) file.fields.resize(file.recordDirectory.size());
  for (const DirectoryEntry& entry : file.recordDirectory) {
    RecordField& field = file.fields[file.fieldCount++];
    field.tag = entry.tag;
    field.definition = findDefinition(file, entry.tag);
    field.bytes.clear();
    field.values.clear();
    const std::string_view bytes =
        std::string_view(file.area).substr(static_cast<std::size_t>(entry.position), static_cast<std::size_t>(entry.length));
    if (!parseField(bytes, field)) return false;
  }
  file.haveRecord = true;
  return true;
}

// The label of a data value: the current label of every label vector, joined with '!'; the first
// vector turns fastest.
void labelOf(const FieldDefinition& definition, std::int64_t ordinal, std::string& label) {
  if (definition.constantLabel) {
    label.assign(definition.label);
    return;
  }
  if (definition.labels.size() == 1) {
    const auto& vector = definition.labels[0];
    label.assign(vector.size() == 1 ? vector[0] : vector[static_cast<std::size_t>(ordinal % static_cast<std::int64_t>(vector.size()))]);
    return;
  }
  std::int64_t turns = 1;
  for (const auto& vector : definition.labels) turns = std::min<std::int64_t>(turns * static_cast<std::int64_t>(vector.size()), std::int64_t{1} << 40);
  std::int64_t place = ordinal % turns;
  label.clear();
  for (std::size_t v = 0; v < definition.labels.size(); ++v) {
    const auto& vector = definition.labels[v];
    const std::int64_t size = static_cast<std::int64_t>(vector.size());
    if (v > 0) label += '!';
    label += vector[static_cast<std::size_t>(place % size)];
    place /= size;
  }
}

}  // namespace

int ddfOpenFile(const std::string& name, char mode, int& level, char& inlineCodeExtension, std::string& characterSet,
                std::FILE*& stream) {
  stream = nullptr;
  if (mode != 'R' && mode != 'r') return 0;
  std::FILE* opened = std::fopen(name.c_str(), "rb");
  if (!opened) return 0;
  std::string leader;
  const bool read = readBytes(opened, 20, leader) && leader[5] >= '1' && leader[5] <= '3';
  if (!read || std::fseek(opened, 0, SEEK_SET) != 0) {
    std::fclose(opened);
    return 0;
  }
  level = leader[5] - '0';
  inlineCodeExtension = leader[7];
  characterSet = leader.substr(17, 3);
  auto file = std::make_unique<DdfFileRecord>();
  file->stream = opened;
  file->name = name;
  file->level = level;
  registry().push_front(std::move(file));
  stream = opened;
  return 1;
}

int ddfReadDDR(std::FILE* stream, std::string& text, int& status) {
  status = DDF_FAILED;
  DdfFileRecord* file = findFile(stream);
  if (!file) return 0;
  if (!file->ddrRead) {
    if (!parseDDR(*file)) {
      if (std::feof(stream)) status = DDF_FILE_END;
      return 0;
    }
    status = atEnd(stream) ? DDF_FILE_END : DDF_RECORD_END;
  } else {
    status = DDF_RECORD_END;
  }
  text = file->ddrText;
  return 1;
}

int ddfReadSubfield(std::FILE* stream, std::string& tag, char& leaderId, std::string& value, int& length,
                    int& status) {
  status = DDF_SUBFIELD;
  value.clear();
  length = 0;
  DdfFileRecord* file = findFile(stream);
  if (!file || !file->ddrRead) {
    status = DDF_FAILED;
    return 0;
  }
  if (!file->inField) {
    if (file->haveRecord && file->fieldIndex + 1 < file->fieldCount) {
      ++file->fieldIndex;
    } else {
      if (!readRecord(*file)) {
        file->haveRecord = false;
        status = std::feof(stream) ? DDF_FILE_END : DDF_FAILED;
        return 0;
      }
      file->fieldIndex = 0;
      status = DDF_RECORD_START;
    }
    file->valueIndex = 0;
    file->inField = true;
  }
  const RecordField& field = file->fields[file->fieldIndex];
  tag = field.tag;
  leaderId = file->recordLeader.identifier;
  if (file->valueIndex >= field.values.size()) {
    file->inField = false;
    status = DDF_FAILED;
    return 0;
  }
  const Value& current = field.values[file->valueIndex];
  if (current.ordinal == kDimensionCount) {
    status = status == DDF_RECORD_START || file->fieldIndex == 0 ? DDF_RECORD_START : DDF_FIELD_START;
  } else if (current.ordinal == 0 && status != DDF_RECORD_START) {
    status = DDF_FIELD_START;  // the field's first data value
  }
  value.assign(field.bytes, current.offset, current.length);
  length = static_cast<int>(value.size());
  file->lastField = &field, file->lastValue = &current;
  if (++file->valueIndex == field.values.size()) {
    file->inField = false;
    if (file->fieldIndex + 1 == file->fieldCount)
      status = atEnd(stream) ? DDF_FILE_END : DDF_RECORD_END;
    else if (status != DDF_RECORD_START)
      status = DDF_FIELD_END;
  }
  return 1;
}

int ddfCheckSubfield(std::FILE* stream, const std::string& tag, std::string& label, std::string& format) {
  label.clear();
  format.clear();
  DdfFileRecord* file = findFile(stream);
  if (!file || !file->lastValue) return 0;
  const FieldDefinition* definition =
      file->lastField && file->lastField->tag == tag ? file->lastField->definition : findDefinition(*file, tag);
  if (!definition) return 0;
  const std::int64_t ordinal = file->lastValue->ordinal;
  if (ordinal == kDimensionCount || ordinal == kDimensionLength) {
    label = ordinal == kDimensionCount ? "NUMBER OF DIMENSIONS" : "DIMENSION LENGTH";
    format = "I";
    return 1;
  }
  if (!definition->labels.empty()) labelOf(*definition, ordinal, label);
  // The item the value was read with, unless the caller names another field's definition.
  const DdfFormatItem* item = definition == file->lastField->definition && file->lastValue->item
                                  ? file->lastValue->item
                                  : ddfFormatItemAt(definition->format, ordinal);
  if (item) format.assign(item->text);
  return 1;
}

int ddfCloseFile(std::FILE*& stream) {
  auto& files = registry();
  for (auto it = files.begin(); it != files.end(); ++it) {
    if ((*it)->stream != stream || !stream) continue;
    std::fclose(stream);
    if (currentFile() == it->get()) currentFile() = nullptr;
    files.erase(it);
    stream = nullptr;
    return 1;
  }
  return 0;
}

int ddfOpenFileCount() { return static_cast<int>(registry().size()); }

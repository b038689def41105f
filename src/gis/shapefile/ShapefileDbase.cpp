/*
 * Reads a dBase table through one open file and one record buffer, then adds the values a join
 * left on the layer. Several accessors open the table on first use through OpenIfNeeded; Open
 * parses the header and LoadFields builds the descriptors that tell where a field lies in a
 * record. A value takes two steps: ReadRecord fills the buffer, then ParseValue or ParseVariant
 * cuts a field out of it, so a parse refers to the record read last. Joined values are not in the
 * file: AppendJoined fetches them from the owning EShapefile, which must outlive this object.
 */
#include "gis/shapefile/ShapefileDbase.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "platform/MessageBoxes.h"

namespace {

// Compares without regard to case and stops after 10 characters, so a longer name matches by its
// start: "POPULATION" agrees with "population_2020". A shorter one must end at the same place:
// "AREA" and "AREA_KM" differ at index 4, where the end of a meets '_'.
bool sameFieldName(const char* a, const std::string& b) {
  for (std::size_t i = 0; i < 10; ++i) {
    const char ca = a[i], cb = i < b.size() ? b[i] : '\0';
    // The casts matter for characters above 127: toupper is undefined for a negative char.
    if (std::toupper(static_cast<unsigned char>(ca)) != std::toupper(static_cast<unsigned char>(cb))) return false;
    if (ca == '\0') return true;
  }
  return true;
}

std::string tablePathOf(const EShapefile& shapefile) {
  std::string path = shapefile.GetPath();
  ioRemoveExtension(path);
  return path + ".dbf";
}

bool hasJoinedData(const EShapefile& shapefile) {
  return !shapefile.GetJoinedNumberColumns().empty() || !shapefile.GetJoinedIntegerColumns().empty() ||
         !shapefile.GetJoinedTextColumns().empty();
}

}  // namespace

// Because the table closes its own file, the early returns in Open need no fclose once the table
// holds the handle.
EShapefileDbase::OpenTable::~OpenTable() {
  if (file) std::fclose(file);
}

EShapefileDbase::EShapefileDbase(const std::string& path) : m_path(path) {}

// The joined flag is taken once, here; a join attached to the shapefile later is not noticed by
// this object.
EShapefileDbase::EShapefileDbase(const EShapefile& shapefile)
    : m_owner(&shapefile), m_path(tablePathOf(shapefile)), m_hasJoinedData(hasJoinedData(shapefile)) {}

// When neither the shape nor the layer search yields a file, the path stays empty, and Open then
// returns without trying anything.
EShapefileDbase::EShapefileDbase(const ArcShape& shape) {
  if (const EShapefile* layer = shape.owner ? shape.owner : FindShapeLayer(&shape)) {
    m_owner = layer;
    m_path = tablePathOf(*layer);
    m_hasJoinedData = hasJoinedData(*layer);
  }
}

EShapefileDbase::~EShapefileDbase() = default;

void EShapefileDbase::Open() {
  // The old table goes first, so a failed reopening leaves the object closed and not on stale
  // data.
  m_table.reset();
  if (m_path.empty()) return;
  std::FILE* file = std::fopen(m_path.c_str(), "rb");
  if (!file) return;
  auto table = std::make_unique<OpenTable>();
  table->file = file;
  unsigned char header[kDbaseHeaderBytes];
  if (std::fread(header, 1, sizeof header, file) != sizeof header) {
    ouBeep();
    utMessage(MSG_ERROR, "Error reading dBase file");
    return;
  }
  giDbaseHeader parsed;
  if (!giParseDbaseHeader(header, parsed)) return;
  table->recordLength = parsed.recordLength;
  table->headerLength = parsed.headerLength;
  // The division drops the remainder, such as the byte that ends the descriptor list: with 32-byte
  // header and descriptors, a header length of 97 gives 65 / 32 = 2 fields.
  table->fieldCount = (parsed.headerLength - kDbaseHeaderBytes) / kDbaseDescriptorBytes;
  // The count is believed no further than the records the file has room for.
  std::error_code error;
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(m_path, error));
  // With a 500-byte file, a 97-byte header and 20-byte records there is room for 403 / 20 = 20
  // records, so a header that claims 25 is cut to 20. An unknown file size gives no records.
  const std::int64_t room =
      error || parsed.recordLength <= 0 ? 0 : std::max<std::int64_t>(0, size - parsed.headerLength) / parsed.recordLength;
  table->recordCount = static_cast<int>(std::min<std::int64_t>(parsed.recordCount, room));
  // LoadFields works on m_table, so the table has to be in place before the call. If the
  // descriptors then fail, the table still counts as open, but with no fields.
  m_table = std::move(table);
  LoadFields();
  // The buffer's size is also the number of bytes ReadRecord asks for, so it must equal the record
  // length.
  m_table->record.assign(static_cast<std::size_t>(m_table->recordLength), 0);
}

void EShapefileDbase::LoadFields() {
  OpenTable& table = *m_table;
  table.descriptors.clear();
  if (table.fieldCount == 0) return;
  std::fseek(table.file, kDbaseHeaderBytes, SEEK_SET);
  // The bound is copied because the loop lowers fieldCount for dropped descriptors; testing
  // fieldCount itself would end the loop before the last ones.
  const int declared = table.fieldCount;
  // Byte 0 of a dBase record is its deletion mark, so the first field starts at 1. Fields of
  // lengths 10 and 8 get the offsets 1 and 11.
  std::uint16_t offset = 1;
  for (int i = 0; i < declared; ++i) {
    unsigned char bytes[kDbaseDescriptorBytes];
    if (std::fread(bytes, 1, sizeof bytes, table.file) != sizeof bytes) {
      utMessage(MSG_ERROR, "Header field not read correctly");
      table.descriptors.clear();
      table.fieldCount = 0;
      return;
    }
    giFieldDescriptor descriptor;
    const giDescriptorCheck check = giParseFieldDescriptor(bytes, descriptor);
    if (check == giDescriptorCheck::Rejected) {
      table.descriptors.clear();
      table.fieldCount = 0;
      return;
    }
    if (check == giDescriptorCheck::Dropped) {
      --table.fieldCount;
      continue;
    }
    descriptor.offset = offset;
    offset = static_cast<std::uint16_t>(offset + descriptor.length);
    table.descriptors.push_back(descriptor);
  }
}

// A failed opening is not remembered: the next call tries the file again.
void EShapefileDbase::OpenIfNeeded() {
  if (!IsOpen()) Open();
}

int EShapefileDbase::GetRecordCount() const { return IsOpen() ? m_table->recordCount : 0; }

std::vector<std::string> EShapefileDbase::GetOwnFieldNames() {
  OpenIfNeeded();
  std::vector<std::string> names;
  if (!IsOpen()) return names;
  for (const giFieldDescriptor& d : m_table->descriptors) names.emplace_back(d.name);
  return names;
}

std::vector<std::string> EShapefileDbase::GetFieldNames() {
  std::vector<std::string> names = GetOwnFieldNames();
  // The joined names come after the table's own, as AppendJoined puts the joined values after the
  // record's. A table that did not open gives no joined names either.
  if (IsOpen() && m_hasJoinedData && m_owner)
    for (const std::string& name : m_owner->GetJoinedFieldNames()) names.push_back(name);
  return names;
}

// Does not open the table, so a closed one finds nothing. The pointer leads into the descriptor
// list and is valid until the next Open or the end of this object.
const giFieldDescriptor* EShapefileDbase::FindField(const std::string& name) const {
  if (!IsOpen()) return nullptr;
  for (const giFieldDescriptor& d : m_table->descriptors)
    if (sameFieldName(d.name, name)) return &d;
  return nullptr;
}

const giFieldDescriptor* EShapefileDbase::GetField(int i) {
  OpenIfNeeded();
  if (!IsOpen() || i < 0 || i >= static_cast<int>(m_table->descriptors.size())) return nullptr;
  return &m_table->descriptors[static_cast<std::size_t>(i)];
}

bool EShapefileDbase::ReadRecord(int i) {
  if (!IsOpen() || i < 0 || i >= m_table->recordCount) return false;
  // Records follow the header without gaps: with a 97-byte header and 20-byte records, record 3
  // starts at 97 + 3 * 20 = 157.
  const long position = static_cast<long>(m_table->headerLength) + static_cast<long>(i) * m_table->recordLength;
  return std::fseek(m_table->file, position, SEEK_SET) == 0 &&
         std::fread(m_table->record.data(), 1, m_table->record.size(), m_table->file) == m_table->record.size();
}

// Needs an open table and an earlier successful ReadRecord, since it looks at whatever the buffer
// holds.
bool EShapefileDbase::ParseValue(const giFieldDescriptor& field, std::string& text, double& number) const {
  return giParseFieldText(field, m_table->record.data(), m_table->recordLength, text, number);
}

bool EShapefileDbase::ParseVariant(const giFieldDescriptor& field, giVariant& value) const {
  return giParseFieldVariant(field, m_table->record.data(), m_table->recordLength, value);
}

bool EShapefileDbase::ReadValue(int record, int field, char& type, std::string& text, double& number,
                                std::string& fieldName) {
  OpenIfNeeded();
  if (!IsOpen() || field < 0 || field >= static_cast<int>(m_table->descriptors.size())) return false;
  // Up to here the outputs are untouched, so a bad index or failed read leaves them as they were.
  // Name and type are set before parsing and are filled even if the parse returns false.
  if (!ReadRecord(record)) return false;
  const giFieldDescriptor& descriptor = m_table->descriptors[static_cast<std::size_t>(field)];
  fieldName = descriptor.name;
  type = descriptor.type;
  return ParseValue(descriptor, text, number);
}

// The joined columns run in parallel by field, and the first kind whose column reaches the shape's
// row supplies the value: number, then integer, then text. For row 2, an empty number column
// beside the integers 4, 7, 9 yields the integer 9.
template <class Value, class Make>
void EShapefileDbase::AppendJoined(const ArcShape& shape, std::vector<Value>& values, Make make) const {
  if (!m_hasJoinedData || !m_owner) return;
  const int row = shape.GetJoinRow();
  const auto& numbers = m_owner->GetJoinedNumberColumns();
  const auto& integers = m_owner->GetJoinedIntegerColumns();
  const auto& texts = m_owner->GetJoinedTextColumns();
  const auto fits = [row](const auto& column) { return static_cast<std::size_t>(row) < column.size(); };
  for (std::size_t field = 0; field < numbers.size(); ++field) {
    // A shape without a join row gets a blank text per field, which keeps its record as wide as
    // those of joined shapes.
    if (row < 0) {
      values.push_back(make(giVariant{giVariant::Text, "", 0.0, 0}));
    } else if (fits(numbers[field])) {
      values.push_back(make(giVariant{giVariant::Real, "", numbers[field][std::size_t(row)], 0}));
    } else if (field < integers.size() && fits(integers[field])) {
      const std::int32_t value = integers[field][std::size_t(row)];
      values.push_back(make(giVariant{giVariant::Integer, "", double(value), value}));
    } else if (field < texts.size() && fits(texts[field])) {
      values.push_back(make(giVariant{giVariant::Text, texts[field][std::size_t(row)], 0.0, 0}));
    }
  }
}

std::vector<std::string> EShapefileDbase::GetRecordTexts(const ArcShape& shape) {
  OpenIfNeeded();
  std::vector<std::string> texts;
  const int index = shape.GetRecordIndex();
  if (!IsOpen() || index < 0 || index >= m_table->recordCount) return texts;
  if (!ReadRecord(index)) {
    utMessage(MSG_ERROR, "Could not read record #" + std::to_string(index));
    return texts;
  }
  for (const giFieldDescriptor& field : m_table->descriptors) {
    std::string text;
    double number = 0.0;
    // The result is not tested: a field that does not parse still adds an entry, so texts stay in
    // step with the field names.
    ParseValue(field, text, number);
    texts.push_back(text);
  }
  AppendJoined(shape, texts, [](const giVariant& v) {
    if (v.kind == giVariant::Real) {
      char buffer[64];
      // Joined reals get six decimals, so 2.5 becomes "2.500000"; snprintf cuts a text that would
      // overrun the buffer.
      std::snprintf(buffer, sizeof buffer, "%f", v.number);
      return std::string(buffer);
    }
    return v.kind == giVariant::Integer ? std::to_string(v.integer) : v.text;
  });
  return texts;
}

// Takes the same path as GetRecordTexts but keeps the types; the joined variants are passed on
// unchanged.
std::vector<giVariant> EShapefileDbase::GetRecordValues(const ArcShape& shape) {
  OpenIfNeeded();
  std::vector<giVariant> values;
  const int index = shape.GetRecordIndex();
  if (!IsOpen() || index < 0 || index >= m_table->recordCount) return values;
  if (!ReadRecord(index)) {
    utMessage(MSG_ERROR, "Could not read record #" + std::to_string(index));
    return values;
  }
  for (const giFieldDescriptor& field : m_table->descriptors) {
    giVariant value;
    ParseVariant(field, value);
    values.push_back(value);
  }
  AppendJoined(shape, values, [](const giVariant& v) { return v; });
  return values;
}

std::vector<std::string> giGetShapeRecordTexts(const ArcShape& shape) { return EShapefileDbase(shape).GetRecordTexts(shape); }

std::vector<giVariant> giGetShapeRecordValues(const ArcShape& shape) {
  return EShapefileDbase(shape).GetRecordValues(shape);
}

std::vector<std::string> giGetShapefileFieldNames(const EShapefile& layer) { return layer.GetFieldNames(); }

std::vector<std::vector<std::string>> giGetShapefileRecordRows(const EShapefile& layer) {
  EShapefileDbase table(layer);
  // Asking for the names opens the table. It must come before GetRecordCount, which would
  // otherwise return 0 and leave no rows.
  const std::size_t width = table.GetFieldNames().size();
  std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(table.GetRecordCount()),
                                             std::vector<std::string>(width));
  std::size_t n = 0;
  for (const ArcShape* shape = layer.GetShapeList(); shape && n < rows.size(); shape = shape->next, ++n) {
    std::vector<std::string> texts = table.GetRecordTexts(*shape);
    // The width test keeps surplus texts out of the row; cells without a text stay empty strings.
    for (std::size_t i = 0; i < texts.size() && i < width; ++i) rows[n][i] = std::move(texts[i]);
  }
  return rows;
}

/*
 * Reads a shapefile's main file from front to back into a linked list of shapes, then runs
 * selection, hit tests, drawing and point edits over that list. Read takes the header first,
 * because it settles byte order and length, and then hands the records by type to the point or
 * multi-part reader. m_position counts the bytes consumed and decides when the loop ends. A failed
 * read is reported and closes the file, keeping the shapes made so far. The layer owns its shapes,
 * while a registry shared by all layers holds the list head, which FreeShapes looks up before
 * freeing anything.
 */
#include "gis/shapefile/Shapefile.h"

#include <algorithm>
#include <filesystem>

#include "base/Messages.h"
#include "base/io/ByteOrder.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "data/tree/TreeServices.h"
#include "gis/shapefile/ShapefileDbase.h"
#include "platform/MessageBoxes.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr long kHeaderBytes = 100;
constexpr long kFileLengthOffset = 24;

// Both callbacks are empty until the GUI installs them, so they are tested before each call.
struct ShapefileWindows {
  std::function<void(EShapefile&)> attributeTable;
  std::function<void(EShapefile&, const std::string&)> joinSetup;
};

ShapefileWindows& windows() {
  static ShapefileWindows w;
  return w;
}

bool isPointType(int type) { return type == 1 || type == 11 || type == 21; }
bool isMultiPointType(int type) { return type == 8 || type == 18 || type == 28; }
bool isArcType(int type) { return type == 3 || type == 13 || type == 23; }
bool isPolygonType(int type) { return type == 5 || type == 15 || type == 25; }
// Z types may carry M values after their Z values, while the M types below have no Z; HasMData and
// ReadMultiPart rely on this split.
bool isZType(int type) { return type == 11 || type == 13 || type == 15 || type == 18; }
bool isMType(int type) { return type == 21 || type == 23 || type == 25 || type == 28; }

std::string recordKind(int type) {
  if (type == 0) return "null shape record ";
  if (isPointType(type)) return "point shape record ";
  if (isArcType(type)) return "arc shape record ";
  if (isPolygonType(type)) return "polygon shape record ";
  if (isMultiPointType(type)) return "multipoint shape record ";
  return "unknown shape record ";
}

void freeShapeList(ArcShape* head) {
  // Iteratively: a list may hold hundreds of thousands of shapes.
  while (head) {
    ArcShape* next = head->next;
    delete head;
    head = next;
  }
}

}  // namespace

std::vector<ArcShape*>& giShapeListRegistry() {
  static std::vector<ArcShape*> registry;
  return registry;
}

void giSetShapefileWindows(std::function<void(EShapefile&)> attributeTable,
                           std::function<void(EShapefile&, const std::string&)> joinSetup) {
  windows() = {std::move(attributeTable), std::move(joinSetup)};
}

EShapefile::~EShapefile() {
  if (m_file) std::fclose(m_file);
  std::vector<ArcShape*>& registry = giShapeListRegistry();
  // The registry holds bare pointers, so the head has to leave it before the shapes are freed.
  registry.erase(std::remove(registry.begin(), registry.end(), m_shapes), registry.end());
  freeShapeList(m_shapes);
}

bool EShapefile::Open(const std::string& path) {
  m_path = path;
  m_name = path;
  ouStripFilePath(m_name);
  const bool read = Read();
  if (read) drRequestRedraw(0);
  return read;
}

// Sets only the path and name and reads nothing; a cancelled dialog leaves both as they were.
bool EShapefile::SelectFile() {
  std::string folder, name;
  if (!ouGetOpenFileName("Select shapefile", folder, name, "Shapefile (*.shp)|*.shp||", 0, "shp", false, false) ||
      name.empty())
    return false;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  m_path = folder + name;
  m_name = name;
  ouStripFilePath(m_name);
  return true;
}

bool EShapefile::OpenWithDialog() {
  if (!SelectFile() || !Read()) return false;
  drRequestRedraw(0);
  return true;
}

// The one place where m_position advances, so reads that bypass it would upset the record loop. A
// count of 0 succeeds without using the buffer, and a short read leaves the position unchanged.
bool EShapefile::ReadBytes(void* buffer, std::size_t count) {
  if (count && std::fread(buffer, 1, count, m_file) != count) return false;
  m_position += static_cast<std::int64_t>(count);
  return true;
}

// The format mixes byte orders: record numbers and lengths are big-endian, types and counts
// little-endian. The two flags say whether each needs swapping on this machine, and they are valid
// once ReadHeader has set them.
bool EShapefile::ReadInt(std::int32_t& value, bool bigEndian) {
  std::uint32_t raw = 0;
  if (!ReadBytes(&raw, 4)) return false;
  if (bigEndian ? m_swapBigEndian : m_swapLittleEndian) raw = ioSwap32(raw);
  value = static_cast<std::int32_t>(raw);
  return true;
}

bool EShapefile::ReadDouble(double& value) { return ReadDoubles(&value, 1); }

bool EShapefile::ReadDoubles(double* values, std::size_t count) {
  if (!ReadBytes(values, count * sizeof(double))) return false;
  if (m_swapLittleEndian)
    for (std::size_t i = 0; i < count; ++i) values[i] = ioSwapDouble(values[i]);
  return true;
}

// Skipped bytes are read, not sought past: a seek would drop the stream's buffer at every record.
bool EShapefile::Skip(long bytes) {
  char scratch[512];
  // Goes in steps of at most 512 bytes; a count of 0 or less does nothing and succeeds.
  while (bytes > 0) {
    const long chunk = std::min<long>(bytes, sizeof scratch);
    if (!ReadBytes(scratch, static_cast<std::size_t>(chunk))) return false;
    bytes -= chunk;
  }
  return true;
}

// Also ends the reading: the file is closed and m_file set to null, so nothing may be read after
// this call. Clearing m_busy keeps Read from resetting the wait cursor a second time.
void EShapefile::ReportReadError(const std::string& what) {
  ouBeep();
  utMessage(MSG_ERROR, "Error reading from binary file (" + what + ")");
  if (m_busy) utWaitCursor(0);
  m_busy = false;
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

void EShapefile::ReportRecordError(int type, int recordNumber) {
  ReportReadError(recordKind(type) + std::to_string(recordNumber));
}

bool EShapefile::ReadHeader() {
  // Read raw, since the byte order is not known yet. The format's file code 9994, stored
  // big-endian, loads on a little-endian machine as 0x0A270000, which is above 0xFFFF and so turns
  // swapping on.
  std::uint32_t code = 0;
  if (!ReadBytes(&code, 4)) return ReportReadError("FileCode"), false;
  // A file code or version that does not fit 16 bits was written in the other byte order.
  m_swapBigEndian = code > 0xFFFF;
  // Four bytes of the offset are already consumed by the file code.
  if (!Skip(kFileLengthOffset - 4)) return ReportReadError("filelength"), false;
  std::int32_t words = 0;
  if (!ReadInt(words, true)) return ReportReadError("filelength"), false;
  std::uint32_t version = 0;
  if (!ReadBytes(&version, 4)) return ReportReadError("version"), false;
  // Has to be set before the shape type and the box are read, because both are little-endian.
  m_swapLittleEndian = version > 0xFFFF;
  if (!ReadInt(m_shapeType, false)) return ReportReadError("shapefile_type"), false;
  double box[6];
  const char* names[6] = {"boundingbox_xmin", "boundingbox_ymin", "boundingbox_xmax",
                          "boundingbox_ymax", "boundingbox_zmin", "boundingbox_zmax"};
  for (int i = 0; i < 6; ++i)
    if (!ReadDouble(box[i])) return ReportReadError(names[i]), false;
  // A huge upper Z, of either sign, means the file states no Z range. Z values in the records are
  // then still consumed, but the points keep z = 0.
  m_noZRange = box[5] < -1e39 || box[5] > 1e39;
  if (m_noZRange) box[4] = box[5] = 0.0;
  // The file stores xmin, ymin, xmax, ymax and then the Z pair, hence the uneven indexes.
  m_boundsMin = {box[0], box[1], box[4]};
  m_boundsMax = {box[2], box[3], box[5]};
  // The length is stored in 16-bit words and widened before doubling: 1500000000 words are
  // 3000000000 bytes, too many for 32 bits.
  m_fileLength = 2 * static_cast<std::int64_t>(words);
  return true;
}

bool EShapefile::Read() {
  m_file = std::fopen(m_path.c_str(), "rb");
  m_position = 0;
  if (!m_file) {
    utMessage(MSG_ERROR, "Cannot open file " + m_path + ", check permissions.");
    return false;
  }
  std::setvbuf(m_file, nullptr, _IOFBF, 1 << 16);
  utWaitCursor(1);
  m_busy = true;
  // ReadHeader has already reported the error, closed the file and reset the cursor, so a plain
  // return is enough.
  if (!ReadHeader()) return false;
  // The header's length is believed no further than the bytes the file really has.
  std::error_code error;
  const auto size = std::filesystem::file_size(m_path, error);
  if (!error) m_fileLength = std::min<std::int64_t>(m_fileLength, static_cast<std::int64_t>(size));
  // ReadHeader stops at byte 84, after 36 bytes of fixed fields and six doubles, so 16 bytes
  // remain before the first record. If they are missing, the length of 0 skips the loop and the
  // layer loads empty.
  if (!Skip(kHeaderBytes - m_position)) m_fileLength = 0;
  while (m_file && m_position < m_fileLength) {
    std::int32_t number = 0, words = 0, type = 0;
    if (!ReadInt(number, true)) {
      ReportReadError("recordnumber");
      break;
    }
    if (!ReadInt(words, true)) {
      ReportReadError("contentlength");
      break;
    }
    // A record is believed no longer than the bytes left in the file.
    const std::int64_t left = m_fileLength - m_position;
    // The count is in 16-bit words and is widened before doubling: 10 words are the 20 bytes of a
    // plain point, 4 for its type and 16 for x and y. A negative count becomes -1.
    m_contentLength = static_cast<std::int32_t>(std::clamp<std::int64_t>(2 * std::int64_t{words}, -1, left));
    // Taken before the type is read, because the content length includes the type's four bytes.
    m_contentStart = m_position;
    if (!ReadInt(type, false)) {
      ReportReadError("shape_type");
      break;
    }
    // A bad record ends the reading, as the start of the next one can no longer be relied on; the
    // shapes before it are kept.
    if (!ReadRecordContent(type, number)) break;
  }
  // Registered after the last AddShape, since each one changes the head and FreeShapes finds the
  // list by its head.
  giShapeListRegistry().push_back(m_shapes);
  if (m_busy) utWaitCursor(0);
  m_busy = false;
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
  return true;
}

bool EShapefile::ReadRecordContent(int type, int recordNumber) {
  bool read = true;
  // A null record consists of its type alone, which is already consumed, so the position stands at
  // the next record.
  if (type == 0)
    return true;
  else if (isPointType(type))
    read = ReadPoint(type, recordNumber);
  else if (isMultiPointType(type) || isArcType(type) || isPolygonType(type))
    read = ReadMultiPart(type, recordNumber);
  else
    read = false;
  if (!read) ReportRecordError(type, recordNumber);
  return read;
}

bool EShapefile::ReadPoint(int type, int recordNumber) {
  double xy[2];
  if (!ReadDoubles(xy, 2)) return false;
  Point3d point{xy[0], xy[1], 0.0};
  if (type == 11) {
    double z = 0.0;
    if (!ReadDouble(z)) return false;
    // The value is read even when it is not used, to keep the position right.
    if (!m_noZRange) point.z = z;
    // Type, x, y and z take 4 + 3 * 8 = 28 bytes; a longer record has an M value behind them,
    // which is passed over.
    if (m_contentLength > 28 && !Skip(8)) return false;
  } else if (type == 21 && !Skip(8)) {
    return false;
  }
  auto* shape = new ArcPoint;
  shape->Begin(point, recordNumber);
  AddShape(shape);
  return true;
}

// M data is optional, so it is detected by length: each formula gives the record's size without
// it. For type 18 that is 56 fixed bytes, Z range included, plus 24 a point. Ten points make 296,
// so a content length of 392 leaves 96 bytes for M, a range of 16 and ten values of 8.
bool EShapefile::HasMData(int type, std::int64_t numParts, std::int64_t numPoints) const {
  if (type == 18) return 56 + 24 * numPoints < m_contentLength;
  if (type == 28) return 40 + 16 * numPoints < m_contentLength;
  if (type == 13 || type == 15) return 60 + 4 * numParts + 24 * numPoints < m_contentLength;
  if (type == 23 || type == 25) return 44 + 4 * numParts + 16 * numPoints < m_contentLength;
  return false;
}

bool EShapefile::ReadZValues(std::vector<Point3d>& points, int numPoints) {
  // The 16 bytes are the Z range stored ahead of the values.
  if (!Skip(16) || static_cast<int>(points.size()) != numPoints) return false;
  std::vector<double> z(static_cast<std::size_t>(numPoints));
  if (!ReadDoubles(z.data(), z.size())) return false;
  if (!m_noZRange)
    for (std::size_t i = 0; i < points.size(); ++i) points[i].z = z[i];
  return true;
}

bool EShapefile::ReadMultiPart(int type, int recordNumber) {
  const bool multiPoint = isMultiPointType(type);
  // Passes over the record's own bounding box of four doubles.
  if (!Skip(32)) return false;
  std::int32_t numParts = 0, numPoints = 0;
  // A multipoint record has no part count, so numParts stays 0 and the part table is empty.
  if (!multiPoint && !ReadInt(numParts, false)) return false;
  if (!ReadInt(numPoints, false)) return false;
  // Counts the record's bytes cannot hold are refused before anything is allocated.
  const std::int64_t fixedBytes = multiPoint ? 40 : 44;
  // A record of no points is still refused a part table its bytes cannot hold.
  if (numParts < 0 || ((numParts > 0 || numPoints > 0) && fixedBytes + 4 * std::int64_t{numParts} +
                                                             16 * std::int64_t{std::max(numPoints, 0)} >
                                                         m_contentLength))
    return false;
  std::vector<std::int32_t> parts(static_cast<std::size_t>(numParts));
  for (std::int32_t& start : parts)
    if (!ReadInt(start, false)) return false;
  // A record of no points makes no shape; its Z range and M data, when it has them, are passed over
  // so that the next record is read from its own start.
  if (numPoints <= 0)
    return Skip(static_cast<long>(std::max<std::int64_t>(0, m_contentStart + m_contentLength - m_position)));
  // A part start is an index into the points and may not go backwards. Equal neighbours pass, so
  // of 10 points the starts 0, 4, 4 are accepted and 0, 10 refused.
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i] < 0 || parts[i] >= numPoints || (i > 0 && parts[i] < parts[i - 1])) return false;
  // All x and y pairs come in one block and are then spread over the points with z = 0, which
  // ReadZValues may replace.
  std::vector<double> xy(2 * static_cast<std::size_t>(numPoints));
  if (!ReadDoubles(xy.data(), xy.size())) return false;
  std::vector<Point3d> points(static_cast<std::size_t>(numPoints));
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = {xy[2 * i], xy[2 * i + 1], 0.0};
  if (isZType(type) && !ReadZValues(points, numPoints)) return false;
  // The M block, a range of 16 bytes and 8 bytes a point, is not kept, but it must be consumed so
  // that the next record starts at the right place.
  if ((isZType(type) || isMType(type)) && HasMData(type, numParts, numPoints) && !Skip(16 + 8 * long{numPoints}))
    return false;
  ArcShape* shape = nullptr;
  if (multiPoint)
    shape = new ArcPoint;
  else if (isArcType(type))
    shape = new ArcLine;
  else
    shape = new ArcPolygon;
  // Needs at least one point, which the earlier return for empty records guarantees.
  shape->Begin(points.front(), recordNumber);
  for (std::size_t i = 1; i < points.size(); ++i) shape->AddPoint(points[i]);
  shape->SetParts(std::move(parts));
  AddShape(shape);
  return true;
}

// Takes ownership and puts the shape in front, so the list runs in reverse file order. A shape is
// therefore tied to its attributes by its record index, not by its place in the list.
void EShapefile::AddShape(ArcShape* shape) {
  shape->owner = this;
  shape->next = m_shapes;
  m_shapes = shape;
}

std::string EShapefile::GetDbaseName() const {
  std::string name = m_path;
  ioRemoveExtension(name);
  return name + ".dbf";
}

void EShapefile::GetBounds(Point3d& min, Point3d& max) const {
  min = m_boundsMin;
  max = m_boundsMax;
}

void EShapefile::SetBounds(const Point3d& min, const Point3d& max) {
  m_boundsMin = min;
  m_boundsMax = max;
}

// The visitor works on a copy that is then handed back through SetPoints. The layer's bounds are
// not recomputed here; SetBounds changes them.
void EShapefile::EditShapePoints(const std::function<void(std::vector<Point3d>& points)>& visit) {
  for (ArcShape* shape = m_shapes; shape; shape = shape->next) {
    std::vector<Point3d> points = shape->GetPoints();
    visit(points);
    shape->SetPoints(std::move(points));
  }
}

// SetLayerVisible passes false for setCheck, so a change coming from the tree item is not sent
// back to it.
void EShapefile::SetShown(bool shown, bool setCheck) {
  m_shown = shown;
  if (setCheck && m_treeItem) ptSetItemCheck(m_treeItem, shown ? 1 : 0);
}

void EShapefile::ToggleSelectionAt(const Point3d& point, const Point3d& tolerances, bool additive) {
  for (ArcShape* shape = m_shapes; shape; shape = shape->next)
    shape->ToggleSelectionAt(point.x, point.y, point.z, tolerances.x, tolerances.y, tolerances.z, additive);
}

void EShapefile::SelectInRectangle(const Point3d& min, const Point3d& max, bool additive) {
  for (ArcShape* shape = m_shapes; shape; shape = shape->next) shape->SelectInRectangle(min, max, additive);
}

// The hits are borrowed pointers, valid only until the layer frees its shapes.
void EShapefile::HitShapes(const Point3d& point, const Point3d& tolerances, std::vector<ArcShape*>& hits) const {
  hits.clear();
  for (ArcShape* shape = m_shapes; shape; shape = shape->next)
    if (shape->HitTest(point.x, point.y, point.z, tolerances.x, tolerances.y, tolerances.z)) hits.push_back(shape);
}

// Frees nothing when the registry lacks the head; the shapes then stay until the destructor. The
// redraw is requested in both cases.
void EShapefile::FreeShapes() {
  std::vector<ArcShape*>& registry = giShapeListRegistry();
  const auto entry = std::find(registry.begin(), registry.end(), m_shapes);
  if (entry != registry.end()) {
    registry.erase(entry);
    freeShapeList(m_shapes);
    m_shapes = nullptr;
  }
  drRequestRedraw(0);
}

void EShapefile::SelectAllShapes() {
  for (ArcShape* shape = m_shapes; shape; shape = shape->next) shape->Select();
}

void EShapefile::DeselectAllShapes() {
  for (ArcShape* shape = m_shapes; shape; shape = shape->next) shape->Deselect();
}

bool EShapefile::AnyShapeSelected() const {
  for (const ArcShape* shape = m_shapes; shape; shape = shape->next)
    if (shape->IsSelected()) return true;
  return false;
}

void EShapefile::DrawAllShapes() const {
  for (const ArcShape* shape = m_shapes; shape; shape = shape->next) shape->Draw();
}

// Compares addresses and never reads through the given pointer; null gives false.
bool EShapefile::HoldsShape(const ArcShape* shape) const {
  for (const ArcShape* s = m_shapes; s; s = s->next)
    if (s == shape) return true;
  return false;
}

// No count is stored, so every call walks the whole list.
int EShapefile::CountShapes() const {
  int count = 0;
  for (const ArcShape* s = m_shapes; s; s = s->next) ++count;
  return count;
}

// Replaces the four sets together, since one index runs through all of them; the matching rows are
// kept in the shapes instead.
void EShapefile::SetJoinedData(std::vector<std::string> names, std::vector<std::vector<double>> numbers,
                               std::vector<std::vector<std::int32_t>> integers,
                               std::vector<std::vector<std::string>> texts) {
  m_joinedNames = std::move(names);
  m_joinedNumbers = std::move(numbers);
  m_joinedIntegers = std::move(integers);
  m_joinedTexts = std::move(texts);
}

void EShapefile::JoinTableFromFile() {
  std::string folder, name;
  if (!ouGetOpenFileName("Select Table File", folder, name, "DBF Table (*.dbf)|*.dbf||", 0, "dbf", false, false) ||
      name.empty())
    return;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // Only the chosen path is passed on here; the join itself is left to the installed callback, and
  // without one nothing happens.
  if (windows().joinSetup) windows().joinSetup(*this, folder + name);
}

void EShapefile::ShowAttributeTable() {
  if (windows().attributeTable) windows().attributeTable(*this);
}

// A table object is built for this one call and dropped again, as in the next two methods.
std::vector<std::string> EShapefile::GetFieldNames() const { return EShapefileDbase(*this).GetFieldNames(); }

std::vector<std::string> EShapefile::GetRecordTexts(const ArcShape& shape) const {
  return EShapefileDbase(*this).GetRecordTexts(shape);
}

std::vector<giVariant> EShapefile::GetRecordValues(const ArcShape& shape) const {
  return EShapefileDbase(*this).GetRecordValues(shape);
}

std::vector<std::vector<std::string>> EShapefile::GetAllShapeAttributes() const {
  return giGetShapefileRecordRows(*this);
}

void EShapefile::RemoveFromMap() {
  // The pointer is dropped first, so a later SetShown cannot reach an item that has left the tree.
  m_treeItem = nullptr;
  FreeShapes();
}

// Reads just two header values, without building a layer or showing a message. The type is
// returned as stored, even if it is none that Read accepts.
bool ReadShapeType(const std::string& path, int& type) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::uint32_t version = 0, raw = 0;
  // Byte 28 holds the version and byte 32 the shape type, so the second read follows on without
  // another seek.
  const bool read = std::fseek(file, 28, SEEK_SET) == 0 && std::fread(&version, 4, 1, file) == 1 &&
                    std::fread(&raw, 4, 1, file) == 1;
  std::fclose(file);
  if (!read) return false;
  // The same test as in ReadHeader: a version above 0xFFFF shows the other byte order, so the type
  // is swapped too.
  type = static_cast<int>(version > 0xFFFF ? ioSwap32(raw) : raw);
  return true;
}

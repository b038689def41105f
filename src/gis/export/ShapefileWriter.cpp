/*
 * Builds the two files of a shapefile in step. ByteBlock lays out each header and record in memory
 * before it is written. A caller opens the pair, writes the headers, adds shapes and then
 * finishes, which goes back to fill in the file lengths known only at that point. The
 * shapefilepair carries the handles, the record count and the position of the length field from
 * call to call. Lengths and offsets in these files are counted in 16-bit words, so byte counts are
 * halved.
 */
#include "gis/export/ShapefileWriter.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cstdint>
#include <cstring>

#include "base/Messages.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr std::int32_t kFileCode = 9994;
constexpr std::int32_t kVersion = 1000;
// Both sizes are in 16-bit words: a 100-byte header and 8-byte index entries. An index of 3
// records is therefore 50 + 4 * 3 = 62 words long.
constexpr int kHeaderWords = 50;
constexpr int kIndexEntryWords = 4;
constexpr const char* kWriteError = "Could not write to file.  Check permissions or disk space.";

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Collects the bytes of one write in the order the format stores them.
class ByteBlock {
 public:
  // Most significant byte first: 9994 is 0x270A and goes out as 00 00 27 0A. The unsigned copy
  // keeps sign bits out of the shifts.
  void Big32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8) m_bytes.push_back(static_cast<unsigned char>(u >> shift));
  }
  void Little32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) m_bytes.push_back(static_cast<unsigned char>(u >> shift));
  }
  void Double(double v) {
    std::uint64_t u = 0;
    // Takes the bit pattern as it stands; a cast to an integer would convert the value and drop
    // its fraction.
    std::memcpy(&u, &v, sizeof u);
    for (int shift = 0; shift < 64; shift += 8) m_bytes.push_back(static_cast<unsigned char>(u >> shift));
  }
  void Zeros(int count) { m_bytes.insert(m_bytes.end(), count, 0); }
  bool WriteTo(std::FILE* file) const {
    return std::fwrite(m_bytes.data(), 1, m_bytes.size(), file) == m_bytes.size();
  }
  // The fields added in this file have even byte counts, so the halving is exact: a point's
  // content of 4 + 8 + 8 = 20 bytes gives 10 words.
  int Words() const { return static_cast<int>(m_bytes.size() / 2); }

 private:
  std::vector<unsigned char> m_bytes;
};

// Returns false so that a caller can report and fail in one statement.
bool reportWriteFailure() {
  ouBeep();
  utMessage(MSG_ERROR, kWriteError);
  return false;
}

// The record header in both files, then the content in the main file.
bool writeRecord(shapefilepair& files, const ByteBlock& content) {
  // Taken before anything of the record is written, because the index entry must point at the
  // start of the record header. The first record follows the 100-byte file header, so its offset
  // is 100 / 2 = 50 words.
  const long offset = std::ftell(files.shp);
  if (offset < 0) return reportWriteFailure();
  ByteBlock head, entry;
  head.Big32(files.records + 1);
  // The content length leaves out the 8 bytes of this record header.
  head.Big32(content.Words());
  entry.Big32(static_cast<std::int32_t>(offset / 2));
  entry.Big32(content.Words());
  if (!entry.WriteTo(files.shx) || !head.WriteTo(files.shp) || !content.WriteTo(files.shp))
    return reportWriteFailure();
  // Counted only once all three writes have succeeded; giiFinishShapefile works out the expected
  // index length from this count.
  ++files.records;
  return true;
}

void addBox(ByteBlock& block, const std::vector<Point3d>& points) {
  // The limits start reversed so that the first point replaces all four. The upper ones need
  // -DBL_MAX, as DBL_MIN is a tiny positive number and would be wrong for negative coordinates.
  double xmin = DBL_MAX, ymin = DBL_MAX, xmax = -DBL_MAX, ymax = -DBL_MAX;
  for (const Point3d& p : points) {
    xmin = std::min(xmin, p.x);
    ymin = std::min(ymin, p.y);
    xmax = std::max(xmax, p.x);
    ymax = std::max(ymax, p.y);
  }
  block.Double(xmin);
  block.Double(ymin);
  block.Double(xmax);
  block.Double(ymax);
}

// Measures the file from its end, then overwrites the length field in place. A file with one point
// has 100 + 8 + 20 = 128 bytes and gets 64. The flush makes a delayed write error show here, while
// the call can still fail.
bool patchLength(std::FILE* file, long position, long& words) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file);
  if (size < 0 || std::fseek(file, position, SEEK_SET) != 0) return false;
  words = size / 2;
  ByteBlock length;
  length.Big32(static_cast<std::int32_t>(words));
  return length.WriteTo(file) && std::fflush(file) == 0;
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads b for as long as a runs. The unsigned
  // parameters matter too: toupper is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::toupper(x) == std::toupper(y);
         });
}

bool isUsed(const std::string& name, const std::vector<std::string>& used) {
  return std::any_of(used.begin(), used.end(), [&](const std::string& u) { return equalIgnoringCase(u, name); });
}

}  // namespace

shapefilepair::~shapefilepair() { giiCloseShapefile(*this); }

bool giiOpenShapefilePair(const std::string& base, shapefilepair& files) {
  // A pair still open from earlier use is closed first, or its handles would be overwritten and
  // leak.
  giiCloseShapefile(files);
  const std::string shp = base + ".shp", shx = base + ".shx";
  files.shp = std::fopen(shp.c_str(), "wb");
  if (!files.shp) {
    utMessage(MSG_ERROR, "Cannot open file " + fileNameOf(shp) + ", check permissions");
    return false;
  }
  files.shx = std::fopen(shx.c_str(), "wb");
  if (!files.shx) {
    utMessage(MSG_ERROR, "Cannot open file " + fileNameOf(shx) + ", check permissions.");
    // The .shp is already open at this point and has to be released as well.
    giiCloseShapefile(files);
    return false;
  }
  files.records = 0;
  return true;
}

shapeextents giiComputePointExtents(const std::vector<Point3d>& points) {
  shapeextents box;
  if (points.empty()) return box;
  // Starts from the first point and not from the zero box, which would pull the origin in: points
  // with x from 500 to 600 would get an xmin of 0.
  box = {points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point3d& p : points) {
    box.xmin = std::min(box.xmin, p.x);
    box.ymin = std::min(box.ymin, p.y);
    box.xmax = std::max(box.xmax, p.x);
    box.ymax = std::max(box.ymax, p.y);
  }
  return box;
}

bool giiWriteShapefileHeaders(int shapeType, const shapeextents& extents, shapefilepair& files) {
  ByteBlock header;
  header.Big32(kFileCode);
  // These 20 bytes after the 4-byte file code put the length field at byte 24, the value kept in
  // lengthPosition.
  header.Zeros(5 * 4);
  header.Big32(0);  // the file length, patched in at the end
  header.Little32(kVersion);
  header.Little32(shapeType);
  header.Double(extents.xmin);
  header.Double(extents.ymin);
  header.Double(extents.xmax);
  header.Double(extents.ymax);
  // The Z and M ranges, which these plan shapes do not use.
  header.Zeros(32);
  files.lengthPosition = 24;
  if (!header.WriteTo(files.shp) || !header.WriteTo(files.shx)) return reportWriteFailure();
  return true;
}

bool giiWritePointShape(shapefilepair& files, double x, double y) {
  ByteBlock content;
  content.Little32(SHAPE_POINT);
  content.Double(x);
  content.Double(y);
  return writeRecord(files, content);
}

bool giiWritePolylineShape(shapefilepair& files, const std::vector<Point3d>& points) {
  ByteBlock content;
  content.Little32(SHAPE_POLYLINE);
  addBox(content, points);
  // One part, holding all the points and starting at point index 0.
  content.Little32(1);
  content.Little32(static_cast<std::int32_t>(points.size()));
  content.Little32(0);
  for (const Point3d& p : points) {
    content.Double(p.x);
    content.Double(p.y);
  }
  return writeRecord(files, content);
}

bool giiWritePolygonShape(shapefilepair& files, const std::vector<std::vector<Point3d>>& rings) {
  // A ring of no points has no first point to close it on; left in, it would count a point that is
  // never written and the record would not read.
  std::vector<const std::vector<Point3d>*> kept;
  for (const std::vector<Point3d>& ring : rings)
    if (!ring.empty()) kept.push_back(&ring);
  std::int32_t pointCount = 0;
  // The extra one is the closing point: rings of 4 and 3 points count 5 + 4 = 9, and their part
  // starts below are 0 and 5.
  for (const std::vector<Point3d>* ring : kept) pointCount += static_cast<std::int32_t>(ring->size()) + 1;
  ByteBlock content;
  content.Little32(SHAPE_POLYGON);
  // The first ring's box covers the whole shape as long as that ring is the outer loop, since
  // holes lie inside it.
  addBox(content, kept.empty() ? std::vector<Point3d>{} : *kept[0]);
  content.Little32(static_cast<std::int32_t>(kept.size()));
  content.Little32(pointCount);
  std::int32_t start = 0;
  for (const std::vector<Point3d>* ring : kept) {
    content.Little32(start);
    start += static_cast<std::int32_t>(ring->size()) + 1;
  }
  for (const std::vector<Point3d>* ring : kept) {
    for (const Point3d& p : *ring) {
      content.Double(p.x);
      content.Double(p.y);
    }
    content.Double(ring->front().x);
    content.Double(ring->front().y);
  }
  return writeRecord(files, content);
}

bool giiFinishShapefile(shapefilepair& files) {
  long shpWords = 0, shxWords = 0;
  if (!patchLength(files.shp, files.lengthPosition, shpWords)) {
    giiCloseShapefile(files);
    return reportWriteFailure();
  }
  if (!patchLength(files.shx, files.lengthPosition, shxWords)) {
    giiCloseShapefile(files);
    return reportWriteFailure();
  }
  const long expected = kHeaderWords + kIndexEntryWords * static_cast<long>(files.records);
  // A mismatch is only warned of; the files are still closed and the result depends on the
  // closing.
  if (shxWords != expected)
    utMessage(MSG_WARNING, "Filelength of the index file " + std::to_string(shxWords) + " not equal to specs. " +
                               std::to_string(expected));
  // Both files are closed before either result is looked at, so a failure on the first cannot
  // leave the second open. fclose can fail when buffered data does not reach the disk.
  const bool closed = std::fclose(files.shp) == 0;
  const bool indexClosed = std::fclose(files.shx) == 0;
  files.shp = files.shx = nullptr;
  if (!closed || !indexClosed) return reportWriteFailure();
  return true;
}

void giiCloseShapefile(shapefilepair& files) {
  if (files.shp) std::fclose(files.shp);
  if (files.shx) std::fclose(files.shx);
  // With the handles cleared a second call does nothing, so the destructor may run after an
  // explicit close or a finish.
  files.shp = files.shx = nullptr;
}

std::string giiShapefileFieldName(const std::string& column, std::vector<std::string>& used) {
  std::string name;
  for (char c : column)
    if (c != '.' && c != ' ') name += c;
  if (name.size() > 10) {
    name.resize(10);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    // Each try is cut from the stem, not from the previous try, so digits do not pile up.
    // "ELEVATION_MAX" is cut to "ELEVATION_"; if that is used, "ELEVATION1" follows, and at
    // counter 10 two characters give way: "ELEVATIO10".
    const std::string stem = name;
    for (int counter = 1; isUsed(name, used); ++counter) {
      const std::string digits = std::to_string(counter);
      name = stem.substr(0, std::min(stem.size(), 10 - digits.size())) + digits;
    }
  }
  used.push_back(name);
  return name;
}

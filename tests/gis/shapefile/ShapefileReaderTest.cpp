// The shapefile reader and the formats it takes: byte orders, Z and M records, the no-z-range
// header, unknown and cut records, and files written by OGR.
#include <gtest/gtest.h>

#include "OgrFiles.h"
#include "gis/shapefile/Shapefile.h"
#include "platform/RecordingUserInterface.h"

namespace {

std::vector<Point3d> pointsOf(const EShapefile& file) {
  std::vector<Point3d> points;
  for (const ArcShape* shape = file.GetShapeList(); shape; shape = shape->next)
    for (const Point3d& p : shape->Points()) points.push_back(p);
  return points;
}

std::vector<int> recordsOf(const EShapefile& file) {
  std::vector<int> records;
  for (const ArcShape* shape = file.GetShapeList(); shape; shape = shape->next) records.push_back(shape->GetRecordIndex());
  return records;
}

class ShapefileReaderTest : public ::testing::Test {
 protected:
  RecordingUserInterface ui;
  ShapefileFolder folder;
  EShapefile file;
  bool open(const ShapeBytes& bytes) {
    bytes.write(folder.file("f.shp"));
    return file.Open(folder.file("f.shp"));
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const MessageBoxRequest& m : ui.messages) out.push_back(m.text);
    return out;
  }
};

TEST_F(ShapefileReaderTest, AFileWrittenBigEndianThroughoutReadsAsTheLittleEndianOne) {
  for (bool big : {false, true}) {
    SCOPED_TRACE(big);
    EShapefile read;
    ShapeBytes bytes(big);
    bytes.header(1).record(1, 20).le(1).d(1.5).d(-2.25).record(2, 20).le(1).d(3).d(4);
    bytes.write(folder.file("b.shp"));
    ASSERT_TRUE(read.Open(folder.file("b.shp")));
    EXPECT_EQ(read.GetShapefileType(), 1);
    const std::vector<Point3d> points = pointsOf(read);
    ASSERT_EQ(points.size(), 2u);
    // The list runs from the last record to the first.
    EXPECT_EQ(points[0].x, 3.0);
    EXPECT_EQ(points[1].x, 1.5);
    EXPECT_EQ(points[1].y, -2.25);
    Point3d min, max;
    read.GetBounds(min, max);
    EXPECT_EQ(max.x, 10.0);
    read.FreeShapes();
  }
  EXPECT_TRUE(ui.messages.empty());
}

// A point Z record of 28 bytes has no M, one of 36 bytes has; both give their z and the next
// record starts where it should. A header Zmax beyond 1e39 says there is no z range: every z is 0.
TEST_F(ShapefileReaderTest, PointZRecordsWithAndWithoutMAndTheMissingZRange) {
  for (double zmax : {100.0, -1e40}) {
    SCOPED_TRACE(zmax);
    EShapefile read;
    ShapeBytes bytes;
    bytes.header(11, zmax);
    bytes.record(1, 28).le(11).d(1).d(1).d(7);
    bytes.record(2, 36).le(11).d(2).d(2).d(8).d(99);
    bytes.record(3, 28).le(11).d(3).d(3).d(9);
    bytes.write(folder.file("z.shp"));
    ASSERT_TRUE(read.Open(folder.file("z.shp")));
    const std::vector<Point3d> points = pointsOf(read);
    ASSERT_EQ(points.size(), 3u);
    const bool noZ = zmax < -1e39;
    EXPECT_EQ(points[0].x, 3.0);
    EXPECT_EQ(points[0].z, noZ ? 0.0 : 9.0);
    EXPECT_EQ(points[1].z, noZ ? 0.0 : 8.0);
    EXPECT_EQ(points[2].z, noZ ? 0.0 : 7.0);
    read.FreeShapes();
  }
}

// A polyline M record whose length leaves no room for M data, and one that has it: both are read and
// the record after them starts in place.
TEST_F(ShapefileReaderTest, PolylineMDataIsSkippedOnlyWhenTheLengthHoldsIt) {
  ShapeBytes bytes;
  bytes.header(23);
  bytes.record(1, 44 + 4 + 32).le(23);
  for (double v : {0.0, 0.0, 1.0, 1.0}) bytes.d(v);
  bytes.le(1).le(2).le(0).d(0).d(0).d(1).d(1);
  bytes.record(2, 44 + 4 + 32 + 16 + 16).le(23);
  for (double v : {0.0, 0.0, 1.0, 1.0}) bytes.d(v);
  bytes.le(1).le(2).le(0).d(5).d(5).d(6).d(6).d(0).d(1).d(7).d(8);
  bytes.record(3, 20).le(1).d(9).d(9);
  ASSERT_TRUE(open(bytes));
  EXPECT_EQ(recordsOf(file), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(pointsOf(file).front().x, 9.0);
  EXPECT_TRUE(ui.messages.empty());
}

// Records that stop the reading keep what came before; the layer still reads.
TEST_F(ShapefileReaderTest, RecordsThatStopReadingNameTheRecordAndKeepTheShapesBefore) {
  struct Case {
    const char* name;
    std::function<void(ShapeBytes&)> second;
    std::string message;
  };
  const auto polygonHead = [](ShapeBytes& b, int parts, int points, int contentBytes) {
    b.record(2, contentBytes).le(5);
    for (double v : {0.0, 0.0, 1.0, 1.0}) b.d(v);
    b.le(parts).le(points);
  };
  const std::vector<Case> cases = {
      {"multipatch", [](ShapeBytes& b) { b.record(2, 4).le(31); }, "unknown shape record 2"},
      {"cut in its points",
       [&](ShapeBytes& b) {
         polygonHead(b, 1, 4, 44 + 4 + 64);
         b.le(0).d(0).d(0).d(1);
       },
       "polygon shape record 2"},
      {"more points than the record holds",
       [&](ShapeBytes& b) {
         polygonHead(b, 1, 100000000, 44 + 4 + 64);
         b.le(0);
       },
       "polygon shape record 2"},
      {"a part start beyond the points",
       [&](ShapeBytes& b) {
         polygonHead(b, 2, 3, 44 + 8 + 48);
         b.le(0).le(5).d(0).d(0).d(1).d(0).d(0).d(0);
       },
       "polygon shape record 2"},
      {"part starts going back",
       [&](ShapeBytes& b) {
         polygonHead(b, 2, 3, 44 + 8 + 48);
         b.le(2).le(1).d(0).d(0).d(1).d(0).d(0).d(0);
       },
       "polygon shape record 2"},
      {"a part table beyond the record, of no points",
       [&](ShapeBytes& b) {
         polygonHead(b, 3, 0, 44);
         b.record(3, 20).le(1).d(4).d(5);  // the bytes the table would take, left unread
       },
       "polygon shape record 2"},
      {"a negative part start",
       [&](ShapeBytes& b) {
         polygonHead(b, 1, 3, 44 + 4 + 48);
         b.le(-1).d(0).d(0).d(1).d(0).d(0).d(0);
       },
       "polygon shape record 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    EShapefile read;
    ShapeBytes bytes;
    bytes.header(5).record(1, 20).le(1).d(4).d(5);
    c.second(bytes);
    bytes.write(folder.file("cut.shp"));
    ASSERT_TRUE(read.Open(folder.file("cut.shp")));
    EXPECT_EQ(recordsOf(read), std::vector<int>{0});
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "Error reading from binary file (" + c.message + ")");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    read.FreeShapes();
  }
}

// Records of no points make no shape; what their length still holds (a Z range, M data) is passed
// over, so the record after them is read from its own start.
TEST_F(ShapefileReaderTest, RecordsOfNoPointsArePassedOverWhole) {
  struct Case {
    const char* name;
    int type;
    std::function<void(ShapeBytes&)> content;
    int contentBytes;
  };
  const auto box = [](ShapeBytes& b) {
    for (double v : {0.0, 0.0, 0.0, 0.0}) b.d(v);
  };
  const std::vector<Case> cases = {
      {"polyline Z", 13, [&](ShapeBytes& b) { box(b); b.le(0).le(0).d(0).d(0); }, 44 + 16},
      {"polyline Z with M", 13, [&](ShapeBytes& b) { box(b); b.le(0).le(0).d(0).d(0).d(0).d(0); }, 44 + 32},
      {"polygon M with M", 25, [&](ShapeBytes& b) { box(b); b.le(1).le(0).le(0).d(0).d(0); }, 48 + 16},
      {"multipoint Z", 18, [&](ShapeBytes& b) { box(b); b.le(0).d(0).d(0); }, 40 + 16},
      {"polygon", 5, [&](ShapeBytes& b) { box(b); b.le(0).le(0); }, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    EShapefile read;
    ShapeBytes bytes;
    bytes.header(c.type);
    bytes.record(1, c.contentBytes).le(c.type);
    c.content(bytes);
    bytes.record(2, 20).le(1).d(7).d(8);
    bytes.write(folder.file("empty.shp"));
    ASSERT_TRUE(read.Open(folder.file("empty.shp")));
    EXPECT_EQ(recordsOf(read), std::vector<int>{1});
    ASSERT_EQ(pointsOf(read).size(), 1u);
    EXPECT_EQ(pointsOf(read)[0].x, 7.0);
    EXPECT_TRUE(texts().empty()) << texts().front();
    read.FreeShapes();
  }
}

TEST_F(ShapefileReaderTest, AMissingFileCannotBeOpened) {
  EXPECT_FALSE(file.Open(folder.file("none.shp")));
  EXPECT_EQ(texts(), std::vector<std::string>{"Cannot open file " + folder.file("none.shp") + ", check permissions."});
}

// The records of this input once made the reader allocate part tables of hundreds of megabytes.
TEST_F(ShapefileReaderTest, PartTablesOfRecordsWithoutPointsAreHeldToTheRecord) {
  const std::string path = std::string(ZELT_TEST_DATA) + "/bad-inputs/shapefile-part-table-no-points.shp";
  ASSERT_TRUE(file.Open(path));
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts()[0].rfind("Error reading from binary file (", 0), 0u) << texts()[0];
  file.FreeShapes();
}

// A header whose file length runs past the end reads the records there are.
TEST_F(ShapefileReaderTest, TheHeaderFileLengthIsHeldToTheFileSize) {
  ShapeBytes bytes;
  bytes.header(1).record(1, 20).le(1).d(1).d(2);
  std::string raw = bytes.bytes();
  raw[24] = 0x7f;
  writeBytes(folder.file("long.shp"), raw);
  ASSERT_TRUE(file.Open(folder.file("long.shp")));
  EXPECT_EQ(recordsOf(file), std::vector<int>{0});
}

// OGR's own files: null geometry makes no shape; multipoints of one point are type 1, of two type 8;
// Z polylines keep their z.
TEST_F(ShapefileReaderTest, FilesWrittenByOgr) {
  SKIP_WITHOUT_OGR();
  ASSERT_TRUE(runOgr(folder, R"(
source, out = layer('mp', ogr.wkbMultiPoint, [])
add(out, 'MULTIPOINT (1 2)')
add(out, None)
add(out, 'MULTIPOINT (3 4,5 6)')
source = None
source, out = layer('lz', ogr.wkbLineString25D, [])
add(out, 'LINESTRING (0 0 5,10 0 6)')
source = None
)"));
  EShapefile multipoints;
  ASSERT_TRUE(multipoints.Open(folder.file("mp.shp")));
  EXPECT_EQ(multipoints.GetShapefileType(), 8);
  std::vector<int> types;
  for (const ArcShape* s = multipoints.GetShapeList(); s; s = s->next) types.push_back(s->GetShapeType());
  EXPECT_EQ(types, (std::vector<int>{8, 1}));
  EXPECT_EQ(recordsOf(multipoints), (std::vector<int>{2, 0}));
  multipoints.FreeShapes();

  EShapefile lines;
  ASSERT_TRUE(lines.Open(folder.file("lz.shp")));
  EXPECT_EQ(lines.GetShapefileType(), 13);
  ASSERT_NE(lines.GetShapeList(), nullptr);
  EXPECT_EQ(lines.GetShapeList()->GetShapeType(), 3);
  EXPECT_EQ(pointsOf(lines)[1].z, 6.0);
  int type = 0;
  ASSERT_TRUE(ReadShapeType(folder.file("lz.shp"), type));
  EXPECT_EQ(type, 13);
  lines.FreeShapes();
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace

// The shapefile writer: record lengths and part layout of polylines and polygons, the index length,
// field names made from column names, and files that GDAL's OGR reads back shape for shape.
#include "gis/export/ShapefileWriter.h"

#include "ShapefileTestFiles.h"
#include "platform/RecordingUserInterface.h"

namespace {

class ShapefileWriterTest : public ScratchFolderTest {
 protected:
  // Writes one file of the type with the given writes; the base name is "shapes".
  template <class Writes>
  void write(int type, const shapeextents& box, Writes writes) {
    shapefilepair files;
    ASSERT_TRUE(giiOpenShapefilePair(at("shapes"), files));
    ASSERT_TRUE(giiWriteShapefileHeaders(type, box, files));
    writes(files);
    ASSERT_TRUE(giiFinishShapefile(files));
  }
  RecordingUserInterface ui;
};

TEST_F(ShapefileWriterTest, APolylineOfTwoPointsIsFortyWordsAndAHoledPolygonNinetyEight) {
  write(SHAPE_POLYGON, {0, 0, 10, 10}, [](shapefilepair& files) {
    ASSERT_TRUE(giiWritePolylineShape(files, {{0, 0, 0}, {10, 10, 0}}));
    ASSERT_TRUE(giiWritePolygonShape(
        files, {{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, {{2, 2, 0}, {4, 2, 0}, {3, 4, 0}}}));
  });
  const std::vector<unsigned char> shp = bytes(at("shapes.shp"));
  EXPECT_EQ(big32(shp, 100), 1);
  EXPECT_EQ(big32(shp, 104), 40);
  const std::size_t polygon = 100 + 8 + 80;
  EXPECT_EQ(big32(shp, polygon), 2);
  EXPECT_EQ(big32(shp, polygon + 4), 98);
  const std::size_t content = polygon + 8;
  EXPECT_EQ(little32(shp, content), SHAPE_POLYGON);
  EXPECT_EQ(little32(shp, content + 36), 2);   // parts
  EXPECT_EQ(little32(shp, content + 40), 9);   // points
  EXPECT_EQ(little32(shp, content + 44), 0);   // part starts
  EXPECT_EQ(little32(shp, content + 48), 5);
  EXPECT_EQ(littleDouble(shp, content + 52 + 4 * 16), 0.0);  // the outer ring closed on its first point
  EXPECT_EQ(big32(shp, 24) * 2, static_cast<std::int32_t>(shp.size()));
}

TEST_F(ShapefileWriterTest, AnIndexOfThreeRecordsIsSixtyTwoWordsWithNoWarning) {
  write(SHAPE_POINT, {1, 2, 5, 6}, [](shapefilepair& files) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(giiWritePointShape(files, 1 + 2 * i, 2 + 2 * i));
  });
  const std::vector<unsigned char> shx = bytes(at("shapes.shx"));
  ASSERT_EQ(shx.size(), 124u);
  EXPECT_EQ(big32(shx, 24), 62);
  EXPECT_EQ(big32(shx, 100), 50);       // first record at 100 bytes
  EXPECT_EQ(big32(shx, 100 + 8), 64);   // each point record is 28 bytes
  EXPECT_EQ(big32(shx, 104), 10);
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(ShapefileWriterTest, OgrReadsTheShapesBack) {
  write(SHAPE_POLYGON, {0, 0, 10, 10}, [](shapefilepair& files) {
    ASSERT_TRUE(giiWritePolygonShape(
        files, {{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, {{2, 2, 0}, {4, 2, 0}, {3, 4, 0}}}));
  });
  OgrLayerContents polygons;
  ASSERT_TRUE(ogrRead(at("shapes.shp"), polygons));
  EXPECT_EQ(polygons.geometryType, "Polygon");
  ASSERT_EQ(polygons.wkt.size(), 1u);
  EXPECT_EQ(polygons.wkt[0], "POLYGON ((0 0,0 10,10 10,10 0,0 0),(2 2,4 2,3 4,2 2))");

  std::filesystem::remove(at("shapes.shp"));
  write(SHAPE_POLYLINE, {0, 0, 7, 3}, [](shapefilepair& files) {
    ASSERT_TRUE(giiWritePolylineShape(files, {{0, 0, 5}, {7, 1, 5}, {7, 3, 5}}));
  });
  OgrLayerContents lines;
  ASSERT_TRUE(ogrRead(at("shapes.shp"), lines));
  ASSERT_EQ(lines.wkt.size(), 1u);
  EXPECT_EQ(lines.wkt[0], "LINESTRING (0 0,7 1,7 3)");
}

// A hole of no points is left out: the record counts only the points it holds and reads back.
TEST_F(ShapefileWriterTest, AnEmptyHoleIsLeftOutOfThePolygon) {
  write(SHAPE_POLYGON, {0, 0, 10, 10}, [](shapefilepair& files) {
    ASSERT_TRUE(giiWritePolygonShape(files, {{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, {}}));
  });
  const std::vector<unsigned char> shp = bytes(at("shapes.shp"));
  EXPECT_EQ(little32(shp, 108 + 36), 1);  // parts
  EXPECT_EQ(little32(shp, 108 + 40), 5);  // points
  EXPECT_EQ(big32(shp, 104), 22 + 2 + 8 * 5);
  OgrLayerContents polygons;
  ASSERT_TRUE(ogrRead(at("shapes.shp"), polygons));
  ASSERT_EQ(polygons.wkt.size(), 1u);
  EXPECT_EQ(polygons.wkt[0], "POLYGON ((0 0,0 10,10 10,10 0,0 0))");
}

TEST_F(ShapefileWriterTest, FieldNamesDropDotsAndBlanksAndStayUniqueInTenCharacters) {
  struct Case {
    std::vector<std::string> columns;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{"Well.depth", "Top screen"}, {"Welldepth", "Topscreen"}},
      {{"Hydraulic conductivity 1", "Hydraulic conductivity 2"}, {"Hydraulicc", "Hydraulic1"}},
      // A counter of two digits takes two characters, so the name stays 10 long and unique.
      {{"Layer thickness a", "Layer thickness b", "Layer thickness c", "Layer thickness d", "Layer thickness e",
        "Layer thickness f", "Layer thickness g", "Layer thickness h", "Layer thickness i", "Layer thickness j",
        "Layer thickness k", "Layer thickness l"},
       {"Layerthick", "Layerthic1", "Layerthic2", "Layerthic3", "Layerthic4", "Layerthic5", "Layerthic6",
        "Layerthic7", "Layerthic8", "Layerthic9", "Layerthi10", "Layerthi11"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> used, names;
    for (const std::string& column : c.columns) names.push_back(giiShapefileFieldName(column, used));
    EXPECT_EQ(names, c.names);
  }
}

TEST_F(ShapefileWriterTest, AFolderThatCannotBeWrittenIsReportedWithTheFileName) {
  shapefilepair files;
  EXPECT_FALSE(giiOpenShapefilePair(at("missing/shapes"), files));
  ASSERT_EQ(ui.messageTexts().size(), 1u);
  EXPECT_EQ(ui.messageTexts()[0], "Cannot open file shapes.shp, check permissions");
}

}  // namespace

// A point shapefile layer of the GIS module becomes a 2D scatter set with its numeric fields as
// datasets, in the order of the layer's shapes (the file's last record first).
#include <gtest/gtest.h>

#include "OgrFiles.h"
#include "app/scatter/ShapefilePointsToScatter.h"
#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterSet.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "platform/RecordingUserInterface.h"

namespace {

TEST(ShapefileToScatterTest, PointsAndNumericFieldsBecomeTheSet) {
  SKIP_WITHOUT_OGR();
  RecordingUserInterface ui;
  ShapefileFolder folder;
  ASSERT_TRUE(runOgr(folder, R"(
source, out = layer('wells', ogr.wkbPoint, [('NAME', ogr.OFTString), ('DEPTH', ogr.OFTReal)])
add(out, 'POINT (1 1)', NAME='W1', DEPTH=10)
add(out, 'POINT (2 2)', NAME='W2', DEPTH=20)
add(out, 'POINT (3 3)', NAME='W3', DEPTH=30)
source = None
)"));
  ptResetTree();
  scResetScatterModule();
  // The shapes find their table through the layer that holds them.
  ASSERT_TRUE(giAddShapefileLayer(folder.file("wells.shp"), true));
  ASSERT_TRUE(scConvertShapefilePointsToScatter(*giGetShapefileLayers().at(0)));
  const scatterrec* set = scGet2DScatterList().head;
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->name, "wells.shp");
  std::vector<std::pair<std::string, double>> points;
  for (const vertexrec* v = set->points.head; v; v = v->next) points.emplace_back(v->name, v->x);
  EXPECT_EQ(points, (std::vector<std::pair<std::string, double>>{{"W3", 3}, {"W2", 2}, {"W1", 1}}));
  functionrec* depth = set->points.scalars.head();
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(depth->GetName(), "DEPTH");
  std::vector<float> values;
  std::vector<unsigned char> active;
  depth->GetScalarValues(0, values, active);
  EXPECT_EQ(values, (std::vector<float>{30, 20, 10}));
  giDeleteAllShapefileLayers();
  scResetScatterModule();
  ptResetTree();
}

}  // namespace

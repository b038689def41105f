// The wizard over shapefiles and GIS map layers written by OGR: its pages, its grid, and Finish from
// the files to feature objects with their attributes.
#include <gtest/gtest.h>

#include <algorithm>

#include "GisMappingFixture.h"
#include "data/tree/ProjectTree.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/GdalSource.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/PutLayers.h"
#include "gis/shapefile/OgrFiles.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/gismapping/ArcGISMappingWizard.h"
#include "map/gismapping/GenericGISMappingWizard.h"

namespace {

// The lakes are written twice from the same loop, once per format, so any difference between the
// two wizards' results comes from the reading and not from the data. Setting source to None closes
// each file and flushes it to disk. In flat.gpkg the wells are layer 0 and the rivers layer 1, and
// only the wells have a field.
constexpr const char* kLakes = R"(
for name, driver in (('lakes.shp', 'ESRI Shapefile'), ('lakes.gpkg', 'GPKG')):
    source = ogr.GetDriverByName(driver).CreateDataSource(folder + name)
    out = source.CreateLayer('lakes', geom_type=ogr.wkbPolygon)
    out.CreateField(ogr.FieldDefn('K', ogr.OFTReal))
    out.CreateField(ogr.FieldDefn('ZONE', ogr.OFTString))
    add(out, 'POLYGON ((0 0,0 1,1 1,1 0,0 0))', K=1.5, ZONE='a')
    add(out, 'POLYGON ((1 0,1 1,2 1,2 0,1 0))', K=2.25, ZONE='b')
    add(out, 'POLYGON ((5 0,5 3,8 3,8 0,5 0),(6 1,7 1,7 2,6 2,6 1))', K=0.1, ZONE='c')
    source = None
source = ogr.GetDriverByName('GPKG').CreateDataSource(folder + 'flat.gpkg')
out = source.CreateLayer('wells', geom_type=ogr.wkbPoint)
out.CreateField(ogr.FieldDefn('NAME', ogr.OFTString))
add(out, 'POINT (3 4)', NAME='w1')
out = source.CreateLayer('rivers', geom_type=ogr.wkbLineString)
add(out, 'LINESTRING (0 0,5 5,10 0)')
source = None
source, out = layer('ponds', ogr.wkbPolygon, [('DEPTH', ogr.OFTInteger)])
add(out, 'POLYGON ((20 0,20 1,21 1,21 0,20 0))', DEPTH=4)
source = None
)";

class GisMappingWizard : public GisMappingTest {
 protected:
  // The files are written before any wizard opens them. The HK column is added here because a
  // field can only be mapped to a column the polygon table already has.
  void SetUp() override {
    SKIP_WITHOUT_OGR();
    GisMappingTest::SetUp();
    ASSERT_TRUE(runOgr(files, kLakes));
    atts->GetTable(FK_POLYGON)->AddColumn(EAttColumn({"HK", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  }
  // The shapefile layers, the GIS map and the project tree are shared by the whole program.
  // Without clearing them, the next test's wizard would also offer this test's shapes.
  void TearDown() override {
    giDeleteAllShapefileLayers();
    aoResetGisModule();
    GisMappingTest::TearDown();
    ptResetTree();
  }
  // Start with every shape of the shown layers, then Next to the finished page, mapping the polygon
  // page as given.
  void runToFinish(EGISMappingWizard& wizard, std::vector<std::string> polygonMapping) {
    // The answer must be waiting before Start, which asks its question during the call. Nothing is
    // selected, so Yes is what brings in the shapes. This helper suits polygon layers only: one
    // Next must lead from the welcome page straight to the polygon page.
    ui.queueAnswer(IDYES);
    ASSERT_TRUE(wizard.Start());
    wizard.Next();
    ASSERT_EQ(wizard.GetPage(), kGisPagePolygons);
    // Stands in for the user's choices in the grid, one target per field in field order. It is
    // saved before Next leaves the page.
    wizard.SaveMappingColumn(kGisPagePolygons, std::move(polygonMapping));
    wizard.Next();
    ASSERT_EQ(wizard.GetPage(), kGisPageFinished);
    wizard.Finish();
  }
  // Each polygon's net area and its HK, in order.
  std::vector<std::pair<double, double>> areasAndConductivities(coveragerec* c) const {
    std::vector<std::pair<double, double>> values;
    // The head of the list is the universal polygon, which has no record, so the walk starts after
    // it.
    for (fpolyrec* p = c->polygons.head->next; p; p = p->next) {
      double hk = -1.0;
      fcGetCoverageAtts(c)->GetDoubleValue(FK_POLYGON, p->id, "HK", hk);
      values.emplace_back(feGetPolygonNetArea(p), hk);
    }
    // Sorting by area and then by value makes two coverages comparable even if their polygons were
    // made in a different order.
    std::sort(values.begin(), values.end());
    return values;
  }

  ShapefileFolder files;
};

TEST_F(GisMappingWizard, PolygonsAloneShowTheWelcomePolygonAndFinishedPages) {
  ASSERT_TRUE(giAddShapefileLayer(files.file("lakes.shp"), true));
  EGenericGISMappingWizard wizard(coverage());
  ui.queueAnswer(IDYES);
  // Start asks about the shapes and opens the welcome page. With only polygons present, Next
  // passes over the point and arc pages.
  ASSERT_TRUE(wizard.Start());
  EXPECT_EQ(ui.messages.at(0).text, "No shapes selected.  Use all shapes in all visible shapefiles for mapping?");
  EXPECT_EQ(wizard.WindowTitle(), "GIS to Feature Objects Wizard");
  EXPECT_FALSE(wizard.BackEnabled());
  wizard.Next();
  EXPECT_EQ(wizard.GetPage(), kGisPagePolygons);
  // The welcome page is not counted, but the finished page is: one mapping page and the finished
  // page make two steps.
  EXPECT_EQ(wizard.WindowTitle(), "GIS to Feature Objects Wizard -- Step 1 of 2");
  EXPECT_EQ(wizard.PageTitle(), "Polygon Attributes Mapping:  " + coverage()->GetName());
  EXPECT_TRUE(wizard.GridShown());
  wizard.Next();
  EXPECT_EQ(wizard.GetPage(), kGisPageFinished);
  EXPECT_EQ(wizard.WindowTitle(), "GIS to Feature Objects Wizard -- Step 2 of 2 (Finished)");
  EXPECT_TRUE(wizard.FinishEnabled());
  EXPECT_FALSE(wizard.NextEnabled());
  wizard.Back();
  EXPECT_EQ(wizard.GetPage(), kGisPagePolygons);
  wizard.Back();
  EXPECT_EQ(wizard.GetPage(), kGisPageWelcome);
}

TEST_F(GisMappingWizard, TwoShapefilesOnOnePageGiveTheirFieldsSideBySide) {
  ASSERT_TRUE(giAddShapefileLayer(files.file("lakes.shp"), true));
  ASSERT_TRUE(giAddShapefileLayer(files.file("ponds.shp"), true));
  EGenericGISMappingWizard wizard(coverage());
  ui.queueAnswer(IDYES);
  ASSERT_TRUE(wizard.Start());
  // The grid can be built for a page that is not the current one, so no Next is needed here.
  const giMappingGrid grid = wizard.BuildGrid(kGisPagePolygons);
  EXPECT_EQ(grid.fieldNames, (std::vector<std::string>{"K", "ZONE", "DEPTH"}));
  ASSERT_EQ(grid.rows.size(), 4u);
  // The three lakes come first and have no DEPTH. The pond in row 3 has only DEPTH. A field from
  // the other file shows as an empty cell, not as a zero.
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_FALSE(grid.rows[k][1].empty());
    EXPECT_EQ(grid.rows[k][2], "");
  }
  EXPECT_EQ(grid.rows[3][0], "");
  EXPECT_EQ(grid.rows[3][1], "");
  EXPECT_EQ(grid.rows[3][2], "4");
  EXPECT_EQ(grid.choices, (std::vector<std::string>{"Not mapped", "Elevation", "HK", "Name"}));
  // Nothing has been saved for this page yet, so there is no earlier choice to restore.
  EXPECT_TRUE(grid.committedMapping.empty());
}

TEST_F(GisMappingWizard, NoToTheQuestionLeavesNoRecords) {
  ASSERT_TRUE(giAddShapefileLayer(files.file("lakes.shp"), true));
  EGenericGISMappingWizard wizard(coverage());
  ui.queueAnswer(IDNO);
  // Refusing the offer while nothing is selected leaves the wizard without shapes, so Start fails
  // and says so.
  EXPECT_FALSE(wizard.Start());
  EXPECT_EQ(ui.messageTexts().back(), "Shapefiles have no records");
}

TEST_F(GisMappingWizard, ShapefileAndGeoPackageGiveTheSameCoverageWithTheMappedField) {
  ASSERT_TRUE(giAddShapefileLayer(files.file("lakes.shp"), true));
  EGenericGISMappingWizard shapes(coverage());
  // The first field, K, goes to HK and the second, ZONE, stays unmapped.
  runToFinish(shapes, {"HK", "Not mapped"});
  const auto fromShapefile = areasAndConductivities(coverage());
  // The values are compared exactly, so 0.1 must come through without rounding. The area 8.0 is
  // the island lake's 9 less its hole of 1.
  const std::vector<std::pair<double, double>> expected{{1.0, 1.5}, {1.0, 2.25}, {8.0, 0.1}};
  EXPECT_EQ(fromShapefile, expected);
  // Taken now, as the yardstick for the second coverage further down.
  const int arcs = countArcs(), nodes = countNodes();
  EXPECT_EQ(arcs, 5);  // three for the two squares, one each for the island lake's shore and its hole
  giDeleteAllShapefileLayers();

  // The second run has a coverage of its own so that its polygons cannot mix with the first ones.
  // Columns belong to a coverage's own attribute set, so HK has to be added here again.
  CoverageBuilder other;
  fcGetCoverageAtts(other.coverage)->GetTable(FK_POLYGON)->AddColumn(EAttColumn({"HK", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  aoMap& map = aoCreateGisMap();
  ASSERT_EQ(aoAddFeatureClassToMap(std::make_shared<aoFeatureClass>(aoGdalSource::Open(files.file("lakes.gpkg")), 0), map),
            S_OK);
  EArcGISMappingWizard features(other.coverage);
  runToFinish(features, {"HK", "Not mapped"});
  EXPECT_EQ(areasAndConductivities(other.coverage), expected);
  EXPECT_EQ(other.coverage->arcs.count, arcs);
  int otherNodes = 0;
  // Only list entries with info count as nodes; an entry without one is passed over.
  for (const fpointrec* p = other.coverage->nodes.head; p; p = p->next) otherNodes += p->info ? 1 : 0;
  EXPECT_EQ(otherNodes, nodes);
}

TEST_F(GisMappingWizard, MapFeaturesWithoutZTakeTheDefaultElevationForPointsAndZeroForArcs) {
  // A value other than 0 is needed to tell the default taken by the point from the zero taken by
  // the arc.
  coverage()->SetDefaultElevation(42.0);
  aoMap& map = aoCreateGisMap();
  const auto source = aoGdalSource::Open(files.file("flat.gpkg"));
  // Layer 0 is the wells and layer 1 the rivers, so this wizard has a point page and an arc page
  // but no polygon page.
  for (int layer : {0, 1}) ASSERT_EQ(aoAddFeatureClassToMap(std::make_shared<aoFeatureClass>(source, layer), map), S_OK);
  EArcGISMappingWizard wizard(coverage());
  ui.queueAnswer(IDYES);
  ASSERT_TRUE(wizard.Start());
  EXPECT_EQ(ui.messages.at(0).text, "No features selected.  Use all features in all visible layers for mapping?");
  wizard.Next();
  EXPECT_EQ(wizard.GetPage(), kGisPagePoints);
  // One row for the one well, with NAME as its only field.
  EXPECT_EQ(wizard.BuildGrid(kGisPagePoints).rows, (std::vector<std::vector<std::string>>{{"w1"}}));
  wizard.Next();
  EXPECT_EQ(wizard.GetPage(), kGisPageArcs);
  // Three steps here: points, arcs and the finished page.
  EXPECT_EQ(wizard.WindowTitle(), "GIS to Feature Objects Wizard -- Step 2 of 3");
  wizard.Next();
  // No mapping was saved on either page, so the z values checked below come from the conversion
  // and not from a field.
  wizard.Finish();
  ASSERT_EQ(coverage()->points.count, 1);
  EXPECT_EQ(coverage()->points.head->z, 42.0);
  ASSERT_EQ(countArcs(), 1);
  const farcrec* arc = coverage()->arcs.head;
  EXPECT_EQ(arc->startNode->z, 0.0);
  EXPECT_EQ(arc->endNode->z, 0.0);
  // Of the river's three places the outer two are nodes, which leaves (5, 5) as the only vertex.
  EXPECT_EQ(CoverageBuilder::VertexCount(arc), 1);
}

}  // namespace

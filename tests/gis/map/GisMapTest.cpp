// The GIS map over GDAL/OGR: adding data, the layer lists, layer commands, selection, extents,
// drawing by view, identify, layer files and clearing, with the windows answered by the test.
#include <gtest/gtest.h>

#include <filesystem>

#include "GisMapData.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/map/AddData.h"
#include "gis/map/DataSets.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/LayerFiles.h"
#include "gis/map/LayerLists.h"
#include "gis/map/MapDisplay.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/MapQueries.h"
#include "gis/map/MapWindows.h"
#include "gis/map/PutLayers.h"
#include "gis/map/Selection.h"
#include "gis/map/SelectionEnvironment.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "gis/sources/GisMapLayer.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Drives the GIS map through its commands, with lambdas in `aoMapWindows` answering for the
// dialogs and real files read through GDAL. Adding data makes the map on first use and gives each
// layer an item in the project tree, so most tests compare the layer order with the item order.
// The map, tree, window callbacks, selection state and view record are shared by the program,
// which is why the fixture resets state around each test.
class GisMapTest : public GisMapFixture {
 protected:
  void SetUp() override {
    GisMapFixture::SetUp();
    // A skip or a failed assertion in the base returns from the base function alone, so it has to
    // be asked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    maResetViewRecord();
    maSetStandardView(kViewPlan);
  }
  void TearDown() override {
    // The shapefile layers are a list apart from the map and are removed before the base fixture
    // resets the tree.
    giDeleteAllShapefileLayers();
    GisMapFixture::TearDown();
  }
  // The data browser answers with the files (none: cancelled).
  void browse(std::vector<std::string> names, bool accept = true) {
    aoMapWindows& windows = aoGetMapWindows();
    // Names and answer are captured by copy, because the callback runs after `browse` has
    // returned.
    windows.browseData = [this, names, accept](std::vector<std::string>& paths) {
      for (const std::string& name : names) paths.push_back(files.file(name));
      return accept;
    };
  }
  HRESULT add(std::vector<std::string> names) {
    browse(std::move(names));
    return aoAddData();
  }
  // The map is null until something creates it, so tests call this after data was added.
  aoMap& map() { return *aoGetGisMap(); }
  std::vector<std::string> layerNames() {
    std::vector<std::string> names;
    for (int i = 0; i < map().GetLayerCount(); ++i) names.push_back(map().GetLayer(i)->GetName());
    return names;
  }
  std::vector<std::string> itemNames() {
    std::vector<std::string> names;
    ETreeItem* root = ptGetModuleRoot(MK_GIS);
    // A missing GIS root gives an empty list, so the helper also works before any item exists.
    for (ETreeItem* item = root ? ptGetFirstChildItem(root) : nullptr; item; item = ptGetNextSiblingItem(item))
      names.push_back(item->GetName());
    return names;
  }
  std::vector<std::string> warnings() {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& message : ui.messages) texts.push_back(message.text);
    return texts;
  }
};

TEST_F(GisMapTest, EachClassOfADatasetBecomesTheFirstLayerWithTheItemOfItsGeometry) {
  ASSERT_EQ(add({"data.gpkg"}), S_OK);
  // Each class is put in front of the ones before it, so the order is the reverse of the one in
  // which the file was written.
  EXPECT_EQ(layerNames(), (std::vector<std::string>{"lakes", "rivers", "towns", "wells"}));
  EXPECT_EQ(itemNames(), layerNames()) << "tree order follows map order";
  // Points and multipoints share one kind of item.
  const std::map<std::string, int> kinds = {
      {"wells", TI_SHAPEPOINT}, {"towns", TI_SHAPEPOINT}, {"rivers", TI_SHAPEARC}, {"lakes", TI_SHAPEPOLY}};
  ETreeItem* root = ptGetModuleRoot(MK_GIS);
  for (ETreeItem* item = ptGetFirstChildItem(root); item; item = ptGetNextSiblingItem(item)) {
    EXPECT_EQ(item->GetKind(), kinds.at(item->GetName())) << item->GetName();
    // The link between an item and its layer reference has to hold in both directions.
    EXPECT_EQ(aoFindLayerRef(item)->item, item);
  }

  // Added to a map that exists, the layer is zoomed to: its extent widened by a tenth on each side.
  ASSERT_EQ(add({"cities.gpkg"}), S_OK);
  EXPECT_EQ(layerNames().front(), "cities");
  double minX, minY, maxX, maxY;
  maGetViewExtents(&minX, &minY, nullptr, &maxX, &maxY, nullptr);
  // The towns run from x = 0 to 4; a tenth of that width is 0.4, giving -0.4 to 4.4.
  EXPECT_NEAR(minX, -0.4, 1e-9);
  EXPECT_NEAR(maxX, 4.4, 1e-9);
  EXPECT_NEAR((minY + maxY) / 2, 0.0, 1e-9) << "a flat extent keeps the view's height about its line";
}

TEST_F(GisMapTest, ABrowserCancelledOrAFileGdalCannotReadAddsNothing) {
  browse({}, false);
  EXPECT_EQ(aoAddData(), S_FALSE);
  EXPECT_EQ(aoGetGisMap(), nullptr) << "no map is made";
  EXPECT_TRUE(ui.messages.empty());

  writeBytes(files.file("bad.txt"), "not data");
  // One unreadable file is reported and passed over, and the readable one after it is still added,
  // so the command as a whole succeeds.
  EXPECT_EQ(add({"bad.txt", "spring.shp"}), S_OK);
  EXPECT_EQ(warnings(), (std::vector<std::string>{"The file bad.txt cannont be read in."}));
  EXPECT_EQ(layerNames(), (std::vector<std::string>{"spring"}));

  // Clearing the callbacks takes the browser away, which is reported with a message, unlike a
  // cancelled browser.
  aoSetMapWindows({});
  ui.messages.clear();
  EXPECT_EQ(aoAddData(), E_NOINTERFACE) << "no browser";
  EXPECT_EQ(warnings(), (std::vector<std::string>{"This interface is not supported."}));
}

TEST_F(GisMapTest, AShapefileNamedByFolderAndFileMakesTheMapAndFramesIt) {
  // A failure must come before the map is made, or an empty map would be left behind.
  EXPECT_EQ(aoAddShapefile(files.file(""), "none.shp"), E_FAIL);
  EXPECT_EQ(aoGetGisMap(), nullptr);
  ASSERT_EQ(aoAddShapefile(files.file(""), "spring.shp"), S_OK);
  EXPECT_EQ(layerNames(), (std::vector<std::string>{"spring"}));
  EXPECT_TRUE(map().View().IsActive());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GisMapTest, PointsComeInTheMapsSpatialReference) {
  ASSERT_TRUE(runOgr(files, R"(
from osgeo import osr
geographic = osr.SpatialReference()
geographic.ImportFromEPSG(4326)
source = ogr.GetDriverByName('ESRI Shapefile').CreateDataSource(folder + 'geo.shp')
out = source.CreateLayer('geo', srs=geographic, geom_type=ogr.wkbPoint)
add(out, 'POINT (10 50)')
source = None
mercator = osr.SpatialReference()
mercator.ImportFromEPSG(3857)
open(folder + 'mercator.wkt', 'w').write(mercator.ExportToWkt())
)"));
  // This layer is in degrees, and the map takes its spatial reference from it.
  ASSERT_EQ(add({"geo.shp"}), S_OK);
  const std::string mercator = readBytes(files.file("mercator.wkt"));
  struct Case {
    aoPoint point;
    double x, y, z;
    bool hasZ;
  };
  // Ten degrees of longitude are 1113194.9 metres in the projected reference, so the first point
  // comes back as 10 and 50. Its z of 4 is not marked as valid and reads as 0. The second point
  // names no reference and passes through unchanged.
  for (const Case& c : {Case{{1113194.9079327357, 6446275.841017158, 4.0, false, mercator}, 10.0, 50.0, 0.0, false},
                        Case{{3.0, 4.0, 5.0, true, ""}, 3.0, 4.0, 5.0, true}}) {
    double x = 0, y = 0, z = -1;
    // Starts at the opposite of the expected value, so the check fails if the call does not write
    // it.
    bool hasZ = !c.hasZ;
    ASSERT_EQ(aoGeometryXYZ(c.point, x, y, z, hasZ), S_OK);
    EXPECT_NEAR(x, c.x, 1e-6);
    EXPECT_NEAR(y, c.y, 1e-6);
    EXPECT_EQ(z, c.z);
    EXPECT_EQ(hasZ, c.hasZ);
  }
}

TEST_F(GisMapTest, RastersDrawingsAndTinsGetTheirOwnItemsAndNames) {
  aoMap& gis = aoCreateGisMap();
  aoChosenDataSet set;
  ASSERT_TRUE(aoAddFileToChosenData(files.file("dem.tif"), set));
  ASSERT_TRUE(aoAddFileToChosenData(files.file("site.dxf"), set));
  // A TIN comes as a finished layer, where a file comes as a source.
  set.push_back({aoChosenData::Kind::Tin, nullptr, nullptr, std::make_shared<TinLayerDouble>(), ""});
  // Keeps a second owner of the drawing's source, so that the next entry can share it. With no
  // name given, that layer is called "Cad Drawing Layer".
  std::shared_ptr<aoGdalSource> drawing = set[1].source;
  set.push_back({aoChosenData::Kind::Cad, nullptr, drawing, nullptr, ""});
  ASSERT_EQ(aoAddDatasets(gis, set), S_OK);
  // The chosen data are used up by the call, so the set cannot be added twice by mistake.
  EXPECT_TRUE(set.empty());
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"Cad Drawing Layer", "TIN Layer", "site.dxf", "dem.tif"}));
  std::vector<int> kinds;
  for (aoLayerRef* ref : aoLayerRefsUnderRoot()) kinds.push_back(ref->item->GetKind());
  EXPECT_EQ(kinds, (std::vector<int>{TI_GISCAD, TI_GISTIN, TI_GISCAD, TI_GISRASTER}));
  aoEnvelope box;
  ASSERT_TRUE(map().GetLayer(3)->GetExtent(box));
  // The origin is (100, 230) with cells of 10 in 4 columns and 3 rows: x ends at 100 + 40 = 140
  // and y at 230 - 30 = 200.
  EXPECT_EQ(box.xmin, 100.0);
  EXPECT_EQ(box.ymin, 200.0);
  EXPECT_EQ(box.xmax, 140.0);
  EXPECT_EQ(box.ymax, 230.0);

  // A feature layer without a feature class is refused before anything is added.
  EXPECT_EQ(aoAddLayerToMap(gis, std::make_shared<aoFeatureLayer>(nullptr)), S_FALSE);
  EXPECT_EQ(gis.GetLayerCount(), 4);
}

TEST_F(GisMapTest, LayerListsFillByVariantAndDeleteWalksTheCheckedRows) {
  for (aoLayerListVariant variant :
       {aoLayerListVariant::Delete, aoLayerListVariant::Select, aoLayerListVariant::Visible}) {
    // Without a map there are no rows, and no check boxes either.
    const aoLayerListContent empty = aoFillLayerList(variant);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_FALSE(empty.checkBoxes);
  }
  ASSERT_EQ(add({"dem.tif", "site.dxf", "spring.shp"}), S_OK);
  // The layers are now spring, site.dxf and dem.tif. Hiding the middle one gives the Visible list
  // a row to leave unchecked.
  map().GetLayer(1)->SetVisible(false);
  struct Case {
    aoLayerListVariant variant;
    const char* caption;
    std::vector<bool> checks;
  };
  for (const Case& c : {Case{aoLayerListVariant::Delete, "Delete Checked Layers", {false, false, false}},
                        Case{aoLayerListVariant::Select, "Check Selectable Layers", {true, false, false}},
                        Case{aoLayerListVariant::Visible, "Check Visible Layers", {true, false, true}}}) {
    const aoLayerListContent content = aoFillLayerList(c.variant);
    EXPECT_EQ(content.caption, c.caption);
    EXPECT_TRUE(content.checkBoxes);
    std::vector<bool> checks;
    for (const aoLayerListRow& row : content.rows) checks.push_back(row.checked);
    EXPECT_EQ(checks, c.checks) << c.caption;
  }
  EXPECT_EQ(aoFillLayerList(aoLayerListVariant::Delete).rows[0].name, "spring");

  // The Select variant leaves the raster and the drawing as they were.
  aoApplyLayerList(aoLayerListVariant::Select, {false, true, true});
  EXPECT_FALSE(map().GetLayer(0)->IsSelectable());
  // The layer itself says it is selectable, although its row in the Select list is shown
  // unchecked.
  EXPECT_TRUE(map().GetLayer(2)->IsSelectable()) << "a raster is not a feature layer";

  // Rows 0 and 2 go and row 1 stays, so removing the first must not shift which layer the third
  // row stands for.
  aoApplyLayerList(aoLayerListVariant::Delete, {true, false, true});
  EXPECT_EQ(layerNames(), (std::vector<std::string>{"site.dxf"}));
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"site.dxf"}));
}

TEST_F(GisMapTest, ZoomAndTransparencyActOnTheLayer) {
  ASSERT_EQ(add({"spring.shp"}), S_OK);
  // Puts the view centre at the origin, away from the point at (7, 9), so the zoom has something
  // to move.
  maSetViewBounds(1, 0, -50, -50, -3, 50, 50, 4, 0);
  ASSERT_EQ(aoZoomToLayer(map().GetLayer(0).get()), S_OK);
  double minX, minY, maxX, maxY;
  maGetViewExtents(&minX, &minY, nullptr, &maxX, &maxY, nullptr);
  // A single point's extent: the view is set to it, keeping its size, which cannot be zero.
  EXPECT_NEAR((minX + maxX) / 2, 7.0, 1e-9);
  EXPECT_NEAR((minY + maxY) / 2, 9.0, 1e-9);

  // The dialog is opened with the present value, 0 for a new layer, and what it leaves in
  // `percent` is taken when it returns true.
  aoGetMapWindows().transparency = [](int& percent) {
    EXPECT_EQ(percent, 0);
    percent = 40;
    return true;
  };
  aoLayerTransparency(map().GetLayer(0).get());
  EXPECT_EQ(map().GetLayer(0)->GetTransparency(), 40);

  TinLayerDouble tin;
  aoLayerTransparency(&tin);
  EXPECT_EQ(warnings(), (std::vector<std::string>{"Transparency not supported with this layer."}));
  // No layer at all gives a beep instead of the message.
  aoLayerTransparency(nullptr);
  EXPECT_EQ(ui.beeps, 1);
}

TEST_F(GisMapTest, SelectByAttributesCombinesByMethodAndReportsTheCount) {
  ASSERT_EQ(add({"cities.gpkg"}), S_OK);
  aoAttributeQuery next;
  bool accept = true;
  // Captured by reference, so the test can change the query and the answer between calls.
  aoGetMapWindows().attributeQuery = [&](aoMap&, aoAttributeQuery& query) {
    query = next;
    return accept;
  };
  accept = false;
  EXPECT_EQ(aoSelectByAttributes(), S_OK);
  EXPECT_EQ(map().GetSelectionCount(), 0) << "cancelled: nothing selected";
  EXPECT_TRUE(ui.statusTexts.empty());
  accept = true;
  struct Case {
    int method;
    const char* where;
    long count;
  };
  // The populations are 50, 150, 200, 90 and 300, and each case works on the selection left by the
  // one before. Over 100 selects three, removing those over 150 leaves 150, adding those under 60
  // brings in 50, and choosing from these at 100 or more leaves 150 again.
  for (const Case& c : {Case{kSelectionNew, "POP > 100", 3}, Case{kSelectionRemove, "POP > 150", 1},
                        Case{kSelectionAdd, "POP < 60", 2}, Case{kSelectionFrom, "POP >= 100", 1}}) {
    next = {c.method, 0, c.where};
    ASSERT_EQ(aoSelectByAttributes(), S_OK) << c.where;
    EXPECT_EQ(ui.statusTexts.back().text, "Number of features selected:  " + std::to_string(c.count)) << c.where;
    EXPECT_EQ(ui.statusTexts.back().kind, 1);
  }
  next = {kSelectionNew, 0, "NOSUCH >"};
  // A clause that cannot be read fails without a status text, and the selection made before it
  // stays, as the checks below need.
  EXPECT_EQ(aoSelectByAttributes(), E_FAIL);
  EXPECT_EQ(ui.statusTexts.size(), 4u);

  // A feature is still selected here, but the question is answered with no until the module has
  // been started.
  EXPECT_FALSE(aoHasSelectedFeatures()) << "not started";
  aoStarted(true);
  EXPECT_TRUE(aoHasSelectedFeatures());
  // An argument of -1 is accepted and clears nothing.
  EXPECT_EQ(aoClearSelection(-1), S_OK);
  EXPECT_TRUE(aoHasSelectedFeatures());
  EXPECT_EQ(aoClearSelectedFeatures(), S_OK);
  EXPECT_FALSE(aoHasSelectedFeatures());
}

TEST_F(GisMapTest, OnlyTheCurrentSelectionMethodIsChecked) {
  aoSetSelectionMethod(kSelectionAdd);
  // The loop relies on the four command numbers following one another.
  for (int id = CMD_GIS_CREATE_NEW_SELECTION; id <= CMD_GIS_SELECT_FROM_SELECTION; ++id)
    EXPECT_FALSE(aoIsSelectionMethod(id)) << "not started";
  aoStarted(true);
  for (int id = CMD_GIS_CREATE_NEW_SELECTION; id <= CMD_GIS_SELECT_FROM_SELECTION; ++id)
    EXPECT_EQ(aoIsSelectionMethod(id), id == CMD_GIS_ADD_TO_SELECTION) << id;
  // A number outside those commands is answered with no, even in the started state.
  EXPECT_FALSE(aoIsSelectionMethod(40316));

  // The options: relation for areas, lines and points; the tolerance once the record is set up.
  aoApplySelectionOptions({kRelationWithin, 9, 0x123456});
  EXPECT_EQ(aoReadSelectionOptions().relation, kRelationWithin);
  EXPECT_EQ(aoReadSelectionOptions().tolerance, 3) << "set before the record was";
  // The record is set up by now, so the tolerance of 9 that was lost the first time is kept.
  aoApplySelectionOptions({kRelationContains, 9, 0x123456});
  EXPECT_EQ(aoReadSelectionOptions().tolerance, 9);
  EXPECT_EQ(aoSelectionEnvironment().tolerance, 9);
  EXPECT_EQ(aoReadSelectionOptions().colour, 0x123456u);
}

TEST_F(GisMapTest, TheVisibleLayersExtentLeavesHiddenLayersOut) {
  Point3d min{1, 1, 1}, max{2, 2, 2};
  EXPECT_EQ(aoVisibleLayersExtent(min, max), E_FAIL);
  EXPECT_EQ(min.x, 1.0) << "without a map the points stay";
  ASSERT_EQ(add({"spring.shp", "cities.gpkg"}), S_OK);
  ASSERT_EQ(aoVisibleLayersExtent(min, max), S_OK);
  // Cities run from (0, 0) to (4, 0) and the spring is at (7, 9), so together they span (0, 0) to
  // (7, 9).
  EXPECT_EQ(std::vector<double>({min.x, min.y, max.x, max.y}), std::vector<double>({0, 0, 7, 9}));
  map().GetLayer(0)->SetVisible(false);
  ASSERT_EQ(aoVisibleLayersExtent(min, max), S_OK);
  EXPECT_EQ(std::vector<double>({min.x, min.y, max.x, max.y}), std::vector<double>({7, 9, 7, 9}));
  map().GetLayer(1)->SetVisible(false);
  EXPECT_EQ(aoVisibleLayersExtent(min, max), E_FAIL);
  // With a map but no visible layer the call fails and the points are set to zero, unlike the call
  // without a map, which leaves them alone. Callers have to look at the result before using the
  // points.
  EXPECT_EQ(std::vector<double>({min.x, min.y, max.x, max.y}), std::vector<double>({0, 0, 0, 0}));
}

TEST_F(GisMapTest, TheMapIsDrawnInPlanViewOnly) {
  EXPECT_EQ(aoDrawMap(), 1) << "no map";
  ASSERT_EQ(add({"spring.shp"}), S_OK);
  struct Case {
    int view;
    int result;
  };
  for (const Case& c : {Case{kViewFront, 1}, Case{kViewSide, 1}, Case{kViewOblique, 1}, Case{kViewPlan, 0}}) {
    maSetStandardView(c.view);
    ASSERT_EQ(maGetViewMode(), c.view);
    const int refreshes = map().View().GetRefreshCount();
    EXPECT_EQ(aoDrawMap(), c.result) << c.view;
    // A result of 0 means drawn and goes with one refresh; 1 means not drawn and goes with none.
    EXPECT_EQ(map().View().GetRefreshCount() - refreshes, 1 - c.result);
  }
}

TEST_F(GisMapTest, IdentifyListsTheFieldsOfTheFeaturesAtThePoint) {
  ASSERT_EQ(add({"data.gpkg"}), S_OK);
  // The well is at (10, 20), half a unit away and within the tolerance of 1; the search at x = 15
  // misses it by 5. Layer 3 is the wells layer because the class added first ends up last.
  const std::vector<aoIdentifiedFeature> near = map().GetLayer(3)->Identify(10.5, 20.0, 1.0);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0].layer, "wells");
  ASSERT_EQ(near[0].fields.size(), 1u);
  EXPECT_EQ(near[0].fields[0].name, "NAME");
  EXPECT_EQ(near[0].fields[0].value, "north");
  EXPECT_TRUE(map().GetLayer(3)->Identify(15.0, 20.0, 1.0).empty());
  EXPECT_EQ(map().GetLayer(0)->Identify(60.0, 60.0, 0.1).size(), 1u) << "inside the lake";
  // The river passes through (50, 25), so this point lies about half a unit from the line.
  EXPECT_EQ(map().GetLayer(1)->Identify(50.0, 25.5, 1.0).size(), 1u) << "beside the river";
}

TEST_F(GisMapTest, APointLayersFeaturesAreReadWithTheirValuesAndPoints) {
  ASSERT_EQ(add({"cities.gpkg", "dem.tif"}), S_OK);
  std::vector<aoLayerRef*> refs = aoLayerRefsUnderRoot();
  ASSERT_EQ(refs.size(), 2u);
  // The references follow tree order, so the raster, added last, comes first. It has an item and a
  // layer but no feature layer behind it, which callers must allow for.
  auto* raster = dynamic_cast<ETreeItemGisLayerBase*>(refs[0]->item)->GetLayer();
  EXPECT_EQ(raster->GetMapLayer(), nullptr);
  GisMapLayer* cities = dynamic_cast<ETreeItemGisLayerBase*>(refs[1]->item)->GetLayer()->GetMapLayer();
  ASSERT_NE(cities, nullptr);
  EXPECT_EQ(cities->GetLayerName(), "cities");
  std::vector<std::string> fields;
  ASSERT_TRUE(cities->GetFieldNames(fields));
  EXPECT_EQ(fields, (std::vector<std::string>{"POP"}));
  std::unique_ptr<GisFeatureCursor> cursor = cities->Search();
  std::vector<double> read;
  std::unique_ptr<GisMapFeature> feature;
  // The end is reported as success with an empty feature, so both parts of the condition are
  // needed.
  while (cursor->NextFeature(feature) && feature) {
    double pop = 0, x = 0, y = 0, z = 0;
    // Starts as true, so the check below shows that the call wrote it.
    bool zAware = true;
    ASSERT_TRUE(feature->GetFieldDouble(0, pop));
    ASSERT_TRUE(feature->GetPoint(x, y));
    ASSERT_TRUE(feature->GetPointZ(zAware, z));
    EXPECT_FALSE(zAware);
    EXPECT_FALSE(feature->GetFieldDouble(1, pop)) << "no second field";
    read.insert(read.end(), {pop, x});
  }
  EXPECT_EQ(read, (std::vector<double>{50, 0, 150, 1, 200, 2, 90, 3, 300, 4}));
}

TEST_F(GisMapTest, PropertiesNeedAMapAndAChosenLayer) {
  EXPECT_EQ(aoLayerProperties(), E_FAIL);
  EXPECT_EQ(warnings(), (std::vector<std::string>{"No map has been initialized!  Add data first!"}));
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  ASSERT_EQ(add({"spring.shp", "cities.gpkg"}), S_OK);
  int sheets = 0;
  bool choose = false;
  std::vector<std::string> offered;
  aoGetMapWindows().chooseLayer = [&](const std::vector<std::string>& names, int& index) {
    offered = names;
    // The index is set even when the chooser is cancelled; the return value alone decides whether
    // it counts.
    index = 1;
    return choose;
  };
  aoGetMapWindows().layerProperties = [&](aoLayer& layer, aoPropertyPages pages) {
    EXPECT_EQ(layer.GetName(), "spring");
    EXPECT_EQ(pages, aoPropertyPages::All);
    ++sheets;
    return true;
  };
  // Cancelling is not an error: the result is `S_OK`, but no property sheet opens.
  EXPECT_EQ(aoLayerProperties(), S_OK);
  EXPECT_EQ(offered, (std::vector<std::string>{"cities", "spring"}));
  EXPECT_EQ(sheets, 0) << "cancelled chooser";
  choose = true;
  EXPECT_EQ(aoLayerProperties(), S_OK);
  EXPECT_EQ(sheets, 1);
  // The map is redrawn after the sheet, since the properties may have changed how the layer looks.
  EXPECT_EQ(map().View().GetLastRefreshPhase(), kPhaseGeography);
}

TEST_F(GisMapTest, ReopeningShapefilesWarnsOfTheUnreadableOneAndReplacesTheOwnLayers) {
  ASSERT_TRUE(runOgr(files, R"(
source, out = layer('pond', ogr.wkbPolygon, [])
add(out, 'POLYGON ((0 0,0 1,1 1,0 0))')
source = None
source, out = layer('bad', ogr.wkbPoint, [])
add(out, 'POINT (1 1)')
source = None
)"));
  for (const char* name : {"spring.shp", "bad.shp", "pond.shp"})
    ASSERT_TRUE(giAddShapefileLayer(files.file(name), true));
  std::vector<std::string> paths;
  giGetShapefileLayerPaths(paths, nullptr);
  // Broken after it was added, because the file had to be readable for its layer to be made and
  // its path listed.
  writeBytes(files.file("bad.shp"), "broken");
  aoOpenShapefiles({files.file("bad.shp")});
  // The own layers are given up once something has been reopened in their place. With the single
  // file unreadable they stay, though the map has been made and is empty.
  EXPECT_TRUE(giHaveShapefileLayers()) << "none reopened: the own layers stay";
  EXPECT_EQ(aoGetGisMap()->GetLayerCount(), 0);
  ui.messages.clear();
  aoOpenShapefiles(paths);
  EXPECT_EQ(warnings(), (std::vector<std::string>{"The file bad.shp cannont be read in."}));
  // The readable files on either side of the broken one are both taken, each put in front of the
  // last.
  EXPECT_EQ(layerNames(), (std::vector<std::string>{"pond", "spring"}));
  EXPECT_FALSE(giHaveShapefileLayers());
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"pond", "spring"}));
}

TEST_F(GisMapTest, LayerFilesGoBesideTheProjectAndReadBack) {
  ASSERT_EQ(add({"spring.shp"}), S_OK);
  aoLayer& spring = *map().GetLayer(0);
  spring.SetName("wells");
  spring.SetTransparency(25);
  spring.SetVisible(false);
  const std::string folder = files.file("p");
  std::filesystem::create_directories(folder);
  // The folder may come with or without its closing slash; both give the same path, and the second
  // save replaces the first file.
  for (const std::string& into : {folder, folder + "/"}) {
    std::string path;
    ASSERT_EQ(aoSaveLayerFile(path, spring, into), S_OK);
    EXPECT_EQ(path, folder + "/wells.lyr");
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/wells.lyr"));
  EXPECT_EQ(aoLayerFilePath("wells", ""), "wells.lyr");
  // Slashes, backslashes and colons become underscores so that a layer name cannot lead into
  // another folder. The name ".." would point to the parent folder and becomes "__".
  for (const auto& [name, file] : std::vector<std::pair<std::string, std::string>>{
           {"a/b", "p/a_b.lyr"}, {"c\\d:e", "p/c_d_e.lyr"}, {"..", "p/__.lyr"}})
    EXPECT_EQ(aoLayerFilePath(name, "p"), file) << name;

  ASSERT_EQ(aoAddLayerFile(folder + "/wells.lyr"), S_OK);
  // The file adds a second layer in front instead of changing the one it was saved from, which
  // still has the same name.
  ASSERT_EQ(map().GetLayerCount(), 2);
  const aoLayer& back = *map().GetLayer(0);
  EXPECT_EQ(back.GetName(), "wells");
  EXPECT_EQ(back.GetTransparency(), 25);
  EXPECT_FALSE(back.IsVisible());
  EXPECT_EQ(back.GetGeometryKind(), kGeometryPoint);
  EXPECT_EQ(aoAddLayerFile(files.file("none.lyr")), E_FAIL);
}

TEST_F(GisMapTest, TheLayerFileReaderRefusesWhatItCannotRead) {
  const std::string good =
      "ZELT Layer File 1\nsource /d/x.shp\nlayer x\nkind feature\nname x\nvisible 0\n"
      "selectable 1\ntransparency 40\n";
  aoLayerFileRecord record;
  ASSERT_TRUE(aoParseLayerFile(good, record));
  EXPECT_EQ(record.transparency, 40);
  EXPECT_FALSE(record.visible);
  std::string crlf = good;
  // Steps over both characters after each insertion; starting at `at + 1` would find the same line
  // feed again and never end.
  for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) crlf.insert(at, "\r");
  EXPECT_TRUE(aoParseLayerFile(crlf, record));
  // In order: an empty text, another version in the heading, no source, a kind that is not
  // accepted, a flag that is not a digit, 101 percent, a number with a letter after it and an
  // unknown key.
  for (const std::string& bad :
       {std::string(), std::string("ZELT Layer File 2\nsource a\nkind feature\n"),
        std::string("ZELT Layer File 1\nkind feature\n"), std::string("ZELT Layer File 1\nsource a\nkind tin\n"),
        std::string("ZELT Layer File 1\nsource a\nkind feature\nvisible yes\n"),
        std::string("ZELT Layer File 1\nsource a\nkind feature\ntransparency 101\n"),
        std::string("ZELT Layer File 1\nsource a\nkind feature\ntransparency 4x\n"),
        std::string("ZELT Layer File 1\nsource a\nkind feature\ncolour red\n")})
    EXPECT_FALSE(aoParseLayerFile(bad, record)) << bad;
}

TEST_F(GisMapTest, ClearAllDataTakesOnlyTheMapsItemsAndEndsTheStartedState) {
  // This item shares the GIS root with the map's items but belongs to the shapefile layers, so
  // clearing the map has to pass it by.
  ASSERT_TRUE(giAddShapefileLayer(files.file("spring.shp"), true));
  EXPECT_EQ(aoClearAllData(0), 1);
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"spring.shp"})) << "no map: the tree is not touched";
  aoStarted(true);
  ASSERT_EQ(add({"cities.gpkg"}), S_OK);
  aoInitSelectionEnvironment();
  EXPECT_TRUE(aoMapReady());
  // The argument -1 returns 1 like a real clearing but changes nothing, so the return value does
  // not tell the two apart.
  EXPECT_EQ(aoClearAllData(-1), 1);
  EXPECT_TRUE(aoMapReady());
  EXPECT_EQ(aoClearAllData(0), 1);
  EXPECT_FALSE(aoMapReady());
  EXPECT_FALSE(aoSelectionEnvironment().created);
  // The map object itself stays and can be filled again; its layers, the started state and the
  // selection environment are gone.
  EXPECT_EQ(map().GetLayerCount(), 0);
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"spring.shp"}));
}

TEST_F(GisMapTest, TreeItemsFollowTheLayersTheyHold) {
  ASSERT_EQ(add({"spring.shp", "cities.gpkg"}), S_OK);
  std::vector<aoLayerRef*> refs = aoLayerRefsUnderRoot();
  ASSERT_EQ(refs.size(), 2u);
  // The reference at 1 is the spring, which was added first. Hiding it has to reach both the layer
  // and the check mark of its item.
  aoSetLayerVisible(refs[1], false, true);
  EXPECT_FALSE(map().GetLayer(1)->IsVisible());
  EXPECT_EQ(ptGetItemCheck(refs[1]->item), 0);
  // Dragged first, after a shapefile item: first among the map's items, so first in the map.
  ASSERT_TRUE(giAddShapefileLayer(files.file("spring.shp"), true));
  ETreeItem* root = ptGetModuleRoot(MK_GIS);
  ETreeItem* shapefile = ptFindDescendantOfKind(root, TI_GENERICPOINT, true);
  // With no item to follow, the shapefile item goes to the front; the spring is then placed right
  // behind it.
  ASSERT_TRUE(ptMoveItem(shapefile, root, nullptr));
  ASSERT_TRUE(ptMoveItem(refs[1]->item, root, shapefile));
  // Moving an item changes the tree alone. This call carries the order over to the map, where the
  // place is counted among the map's own items, so second in the tree becomes first.
  refs[1]->item->OnOrderChanged();
  EXPECT_EQ(layerNames(), (std::vector<std::string>{"spring", "cities"}));
  ETreeItem* item = refs[0]->item;
  item->SetName("towns");
  EXPECT_EQ(map().GetLayer(1)->GetName(), "towns");
  // Deleting the item takes its layer with it, so `item` and `refs[0]` must not be used after
  // this.
  ptDeleteItemAndObject(item, true);
  EXPECT_EQ(layerNames(), (std::vector<std::string>{"spring"})) << "deleting the item removes its layer";
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"spring.shp", "spring"}));
  EXPECT_THROW(aoSetLayerName(nullptr, "x"), aoComError);
}

}  // namespace

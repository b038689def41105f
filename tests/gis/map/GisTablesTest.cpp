// The GIS map's tables and queries over data written by GDAL: the display table of a layer and its
// joins, selection at a point, in a box and of everything, the attribute table windows' records,
// Select By Location on four unit squares, layer properties and the layer files of a project.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "OgrVectorFiles.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "gis/map/AddData.h"
#include "gis/map/AttributeTables.h"
#include "gis/map/DataSets.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/FeatureSelection.h"
#include "gis/map/GisMap.h"
#include "gis/map/JoinTable.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/LayerProperties.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/MapWindows.h"
#include "gis/map/ProjectLayerFiles.h"
#include "gis/map/PutLayers.h"
#include "gis/map/SelectByLocation.h"
#include "gis/map/SelectionEnvironment.h"
#include "gis/map/TableJoin.h"
#include "gis/map/TableValues.h"
#include "gis/shapefile/OgrFiles.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/os/Desktop.h"

namespace {

// The field questions of a join: each answered by the next entry (-1 cancels), the lists recorded.
class ComboAnswers : public QuestionDialogs {
 public:
  bool askYesNoDontAskAgain(const std::string&, bool&) override { return false; }
  bool askRadioGroup(const std::string&, const std::string&, const std::string&, int&, const std::string&) override {
    return false;
  }
  // The title, prompt and list are recorded before the answer is looked up, so a cancelled
  // question still counts in offered. An answer is an index into choices and is used up when
  // given, while a -1 stays at the front and cancels the later questions too. An empty answers
  // list cancels at once.
  bool askComboBox(const std::string& title, const std::string& prompt, const std::vector<std::string>& choices,
                   int& selected) override {
    titles.push_back(title);
    prompts.push_back(prompt);
    offered.push_back(choices);
    if (answers.empty() || answers.front() < 0) return false;
    selected = answers.front();
    answers.erase(answers.begin());
    return true;
  }
  std::vector<int> answers;
  std::vector<std::string> titles, prompts;
  std::vector<std::vector<std::string>> offered;
};

// A table window that records what the map asks of it.
class RecordingTableWindow : public aoTableWindow {
 public:
  void BringForward() override { ++broughtForward; }
  // Each call replaces the ids of the call before, so marked holds what the map asked for last,
  // whereas the two counters add up over the window's life.
  void SelectFeatureRows(std::vector<long long> ids) override { marked = std::move(ids); }
  void CloseWindow() override { ++closed; }
  int broughtForward = 0, closed = 0;
  std::vector<long long> marked;
};

// A desktop whose Shift key the test holds.
class ShiftDesktop : public Desktop {
 public:
  void setClipboardText(const std::string&) override {}
  bool clipboardText(std::string&) override { return false; }
  void clearClipboard() override {}
  bool isKeyDown(ouKey key) override { return key == OU_KEY_SHIFT && shift; }
  bool isMouseButtonDown(int) override { return false; }
  void pumpMessages() override {}
  int waitForClick(int&, int&) override { return 0; }
  void minimiseMainWindow() override {}
  bool shift = false;
};

// Shared ground for the tests: the project tree, the GIS module, its window hooks, the view and
// the question dialogs are global state, so they are reset before and after each test. Every test
// finds squares.shp already written but has to add it to the map itself.
class GisTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    aoResetGisModule();
    aoSetMapWindows({});
    // The hooks start out empty and a test fills in those it needs. This one captures the fixture,
    // which is why TearDown has to replace the windows before the fixture is destroyed.
    aoGetMapWindows().redrawNow = [this] { ++redraws; };
    maResetViewRecord();
    maSetStandardView(kViewPlan);
    utSetQuestionDialogs(&questions);
    ASSERT_TRUE(writeOgrLayer(files.file("squares.shp"), "ESRI Shapefile", "squares", wkbPolygon,
                              {{"ID", OFTInteger}}, fourSquares()));
  }
  void TearDown() override {
    // The dialogs are held as a pointer to a member of this fixture, so the pointer is cleared
    // while that member still exists.
    utSetQuestionDialogs(nullptr);
    ptResetTree();
    aoResetGisModule();
    aoSetMapWindows({});
  }
  // Adds every class of the file to the map (made when missing).
  void add(const std::string& name) {
    aoChosenDataSet set;
    // A failed ASSERT in this helper returns from the helper alone; the calling test carries on
    // with whatever the map holds by then.
    ASSERT_TRUE(aoAddFileToChosenData(files.file(name), set)) << name;
    bool isNew = false;
    ASSERT_EQ(aoAddDatasets(aoMapForNewData(isNew), set), S_OK);
  }
  // The index must be that of an existing feature layer, because the result is dereferenced
  // unchecked. After squares.shp and then wells.gpkg are added, the wells are layer 0 and the
  // squares layer 1.
  aoFeatureLayer& layer(int index) { return *aoAsFeatureLayer(aoGetGisMap()->GetLayer(index).get()); }
  aoLayerRef& ref(int index) {
    // The item is found by comparing layer pointers, so two layers of the same name are still told
    // apart. Having no item for the layer is an error in the test's setup and throws.
    for (aoLayerRef* found : aoLayerRefsUnderRoot())
      if (found->layer == aoGetGisMap()->GetLayer(index)) return *found;
    throw std::logic_error("no item");
  }
  static std::set<long long> selection(const aoFeatureLayer& layer) { return layer.GetSelection(); }
  // The cells of the display table as texts, "<object>" for the shape and "" for nulls.
  static std::vector<std::vector<std::string>> rows(const aoFeatureLayer& layer) {
    std::vector<std::vector<std::string>> texts;
    // The feature id passed with the row is ignored, since the object id is also the row's first
    // cell. The row is appended before its cells, so the cells go into the last entry.
    layer.ReadDisplayRows([&texts](long long, const std::vector<aoTableValue>& row) {
      texts.emplace_back();
      for (const aoTableValue& value : row)
        texts.back().push_back(value.kind == aoTableValue::Object ? "<object>" : value.text);
    });
    return texts;
  }
  static std::vector<std::string> fieldNames(const aoFeatureLayer& layer) {
    std::vector<std::string> names;
    for (const aoTableField& field : layer.GetDisplayFields()) names.push_back(field.name);
    return names;
  }
  // Ten pixels a unit, the origin at pixel 200, 200.
  static void showAround() { maSetScreenTransform(10.0, -10.0, 200.0, 200.0); }
  // Measured from the current transform through the same rounding that the clicks use, rather than
  // taken from the numbers given to showAround.
  static double pixelsPerUnit() {
    return maWorldToScreenRounded({1, 0, 0}).x - maWorldToScreenRounded({0, 0, 0}).x;
  }

  ShapefileFolder files;
  RecordingUserInterface ui;
  ComboAnswers questions;
  int redraws = 0;
};

TEST_F(GisTablesTest, TypeNamesCoverTheirCodesAndNameTheRestShapeOrUnknown) {
  // Code 0 has the name Unknown of its own, while a geometry code without a name, even -1, becomes
  // Shape. Field types differ: a code past the named ones gives Unknown.
  const std::vector<std::pair<int, std::string>> geometries = {
      {0, "Unknown"}, {1, "Point"},  {3, "Polyline"},    {4, "Polygon"}, {9, "Multi Patch"}, {13, "Line"},
      {21, "Sphere"}, {8, "Shape"},  {10, "Shape"},      {12, "Shape"},  {22, "Shape"},      {-1, "Shape"}};
  for (const auto& [code, name] : geometries) EXPECT_EQ(aoGeometryTypeName(code), name) << code;
  const std::vector<std::pair<int, std::string>> fields = {
      {0, "Short Integer"}, {4, "String"}, {6, "Object ID"}, {7, "Geometry"}, {11, "GlobalID"}, {12, "Unknown"}};
  for (const auto& [code, name] : fields) EXPECT_EQ(aoFieldTypeName(code), name) << code;
  // Two cells join when their keys are equal, so numbers written differently must come to one key:
  // 1 with a leading blank and 1.0 both give 1. Text that is not wholly a number, such as 1a,
  // stays text and loses just its outer blanks.
  for (const auto& [text, key] : std::vector<std::pair<std::string, std::string>>{
           {" 1", "1"}, {"1.0", "1"}, {"+2.50", "2.5"}, {"north ", "north"}, {"1a", "1a"}, {"", ""}})
    EXPECT_EQ(aoJoinKey(text), key) << text;
}

TEST_F(GisTablesTest, TheDisplayTableListsObjectIdShapeAndFieldsAndAJoinQualifiesThem) {
  // The table's rows stand in another order than the squares and lack the IDs 1 and 3. The join
  // can therefore succeed only by comparing values, not row positions, and some squares are left
  // without a partner.
  ASSERT_TRUE(writeOgrLayer(files.file("codes.dbf"), "ESRI Shapefile", "codes", wkbNone,
                            {{"ID", OFTInteger}, {"LABEL", OFTString}}, {{"", {"4", "four"}}, {"", {"2", "two"}}}));
  add("squares.shp");
  aoFeatureLayer& squares = layer(0);
  EXPECT_EQ(fieldNames(squares), (std::vector<std::string>{"FID", "Shape", "ID"}));
  // Object ids of the shapefile count from 0 and the ID field from 1, so the second row reads 1
  // and 2.
  EXPECT_EQ(rows(squares).at(1), (std::vector<std::string>{"1", "<object>", "2"}));
  std::vector<std::string> names, types;
  ASSERT_TRUE(aoListLayerFields(ref(0), names, types));
  EXPECT_EQ(types, (std::vector<std::string>{"Object ID", "Geometry", "Long Integer"}));

  aoGetMapWindows().browseTable = [this](std::string& path, std::string& dataSet) {
    path = files.file("codes.dbf");
    return true;
  };
  // Index 1 is ID in both lists: FID, ID for the layer and FID, ID, LABEL for the table. The
  // layer's list has it there because Shape is left out.
  questions.answers = {1, 1};
  ASSERT_EQ(aoJoinTableToLayer(&ref(0)), S_OK);
  EXPECT_EQ(questions.titles, (std::vector<std::string>{"Join", "Join"}));
  EXPECT_EQ(questions.prompts, (std::vector<std::string>{"Choose a field in the layer to base join on",
                                                         "Choose a field in the table to base join on"}));
  EXPECT_EQ(questions.offered[0], (std::vector<std::string>{"FID", "ID"})) << "Shape is no key";
  EXPECT_EQ(questions.offered[1], (std::vector<std::string>{"FID", "ID", "LABEL"}));
  // Once joined, the fields of both sides carry their data set's name, which keeps the two ID
  // fields apart. The table's own FID is not among the joined fields.
  EXPECT_EQ(fieldNames(squares), (std::vector<std::string>{"squares.FID", "squares.Shape", "squares.ID", "codes.ID",
                                                           "codes.LABEL"}));
  const auto joined = rows(squares);
  // A square without a partner keeps its row and gets nulls in the table's columns. Square 0 has
  // ID 1, which the table lacks; square 1 has ID 2 and finds the label two, although that is the
  // table's second record.
  EXPECT_EQ(joined[0], (std::vector<std::string>{"0", "<object>", "1", "", ""})) << "no row of the table";
  EXPECT_EQ(joined[1], (std::vector<std::string>{"1", "<object>", "2", "2", "two"}));
  EXPECT_EQ(joined[3], (std::vector<std::string>{"3", "<object>", "4", "4", "four"}));
  EXPECT_EQ(aoGetGisMap()->GetTableCount(), 1) << "the table stays in the map";
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GisTablesTest, AJoinEndsEarlyWithoutChangingTheLayer) {
  ASSERT_TRUE(writeOgrLayer(files.file("codes.csv"), "CSV", "codes", wkbNone,
                            {{"shape", OFTString}, {"ID", OFTString}}, {{"", {"a", "1"}}}));
  writeBytes(files.file("broken.dbf"), "not a table");
  add("squares.shp");
  std::string chosen;
  // The hook captures chosen by reference, so each case picks its file by assigning the name
  // before the join is started.
  aoGetMapWindows().browseTable = [&](std::string& path, std::string&) {
    path = files.file(chosen);
    return true;
  };
  // questions is the number of lists expected to be offered, with the one that was cancelled
  // counted in.
  struct Case {
    const char* file;
    std::vector<int> answers;
    HRESULT result;
    std::size_t questions;
  };
  const std::vector<Case> cases = {
      {"squares.shp", {}, S_OK, 0},      // a feature class, no table: nothing asked, nothing said
      {"broken.dbf", {}, E_FAIL, 0},     // GDAL cannot open it
      {"codes.csv", {-1}, S_FALSE, 1},   // cancelled at the layer's field
      {"codes.csv", {1, -1}, S_FALSE, 2},  // cancelled at the table's field
  };
  for (const Case& c : cases) {
    chosen = c.file;
    // Assigning a fresh object empties the answers and the records but keeps the address, so the
    // pointer registered in SetUp goes on working.
    questions = {};
    questions.answers = c.answers;
    EXPECT_EQ(aoJoinTableToLayer(&ref(0)), c.result) << c.file;
    EXPECT_EQ(questions.offered.size(), c.questions) << c.file;
    // The table must not stay behind in the map when the join was not completed, even if both
    // field lists were already shown.
    EXPECT_EQ(aoGetGisMap()->GetTableCount(), 0) << c.file;
    EXPECT_EQ(layer(0).GetJoin(), nullptr) << c.file;
  }
  // These are the lists of the last case. The lower case field shape is still offered, so the
  // geometry field is left out by its exact name.
  EXPECT_EQ(questions.offered[1], (std::vector<std::string>{"FID", "shape", "ID"})) << "only \"Shape\" is left out";
  EXPECT_TRUE(ui.messages.empty());
  // A field name that the table side does not have yields no join object at all. The layer's own
  // class serves as the table here.
  EXPECT_EQ(aoTableJoin::Make(*layer(0).GetFeatureClass(), "ID", layer(0).GetFeatureClass(), "NONE"), nullptr);
  aoLayerRef empty;
  EXPECT_EQ(aoJoinTableToLayer(&empty), E_FAIL);
  // The beeps are counted over the whole test, the four cases above included.
  EXPECT_EQ(ui.beeps, 1);
}

TEST_F(GisTablesTest, ClicksSelectWithinTheToleranceShiftAddsAndSelectAllTakesTheView) {
  // The object ids of a GeoPackage count from 1, so the wells are 1 and 2 where the squares are 0
  // to 3.
  ASSERT_TRUE(writeOgrLayer(files.file("wells.gpkg"), "GPKG", "wells", wkbPoint, {},
                            {{"POINT (5 5)", {}}, {"POINT (-5 5)", {}}}));
  EXPECT_EQ(aoSelectAllFeatures(), E_FAIL) << "no map";
  // Without a map a click has to return quietly; the call has no result to check.
  aoSelectFeaturesAt(0, 0, false);
  add("squares.shp");
  add("wells.gpkg");
  showAround();
  aoFeatureLayer& wells = layer(0);
  const double step = pixelsPerUnit();
  // The pixel offsets below make sense only at a sufficient scale. At ten pixels a unit the wells
  // lie 100 pixels apart, so a click 2 or 6 pixels off one of them is nowhere near the other.
  ASSERT_GT(step, 4.0);
  const IntPoint2d first = maWorldToScreenRounded({5, 5, 0}), second = maWorldToScreenRounded({-5, 5, 0});
  aoSelectFeaturesAt(first.x + 6, first.y, false);
  EXPECT_TRUE(selection(wells).empty()) << "6 pixels away";
  // Together with the click before, this puts the tolerance between 2 and 6 pixels.
  aoSelectFeaturesAt(first.x + 2, first.y, false);
  EXPECT_EQ(selection(wells), (std::set<long long>{1}));
  aoSelectFeaturesAt(second.x, second.y - 2, false);
  EXPECT_EQ(selection(wells), (std::set<long long>{2})) << "a new selection";

  // The stored method is set to a new selection, so keeping well 2 below can come from the Shift
  // key alone.
  aoSelectionEnvironmentInstance().combinationMethod = kSelectionNew;
  ShiftDesktop desktop;
  desktop.shift = true;
  // The desktop is a local object behind a global pointer, so the pointer is taken back right
  // after the click.
  ouSetDesktop(&desktop);
  aoSelectFeaturesAt(first.x, first.y, false);
  ouSetDesktop(nullptr);
  EXPECT_EQ(selection(wells), (std::set<long long>{1, 2})) << "Shift adds";
  // Shift changes the method for the one click and leaves the user's setting as it was.
  EXPECT_EQ(aoSelectionEnvironmentInstance().combinationMethod, kSelectionNew);

  // A drag that stays a click only beeps; a rectangle selects what lies in it.
  aoPixelBox box;
  // Its return value says whether the drag became a rectangle, here one more than 2 pixels wide.
  // The box is captured by reference: the first call reports it untouched, the second with the
  // corners assigned below.
  aoGetMapWindows().dragBox = [&box](int, int, aoPixelBox& dragged) {
    dragged = box;
    return box.right - box.left > 2;
  };
  aoSelectFeaturesAt(first.x, first.y, true);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(selection(wells), (std::set<long long>{1, 2}));
  // Screen y runs downwards, so the lower world corner has the larger pixel y and the corners must
  // be sorted. At ten pixels a unit they are 205, 195 and 215, 180, giving a box from 205, 180 to
  // 215, 195.
  const IntPoint2d low = maWorldToScreenRounded({0.5, 0.5, 0}), high = maWorldToScreenRounded({1.5, 2, 0});
  box = {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y)};
  aoSelectFeaturesAt(box.left, box.top, true);
  // A rectangle works on all selectable layers at once: no well lies in it, so with the new method
  // the wells lose their selection.
  EXPECT_TRUE(selection(wells).empty());
  EXPECT_EQ(selection(layer(1)), (std::set<long long>{0, 1})) << "the squares the box meets";

  aoSelectionEnvironmentInstance().combinationMethod = kSelectionAdd;
  // A layer that is not selectable is passed over entirely: it gains nothing and also keeps the
  // squares selected before.
  layer(1).SetSelectable(false);
  ASSERT_EQ(aoSelectAllFeatures(), S_OK);
  EXPECT_EQ(selection(wells), (std::set<long long>{1, 2}));
  EXPECT_EQ(selection(layer(1)), (std::set<long long>{0, 1})) << "not selectable";
  EXPECT_EQ(aoSelectionEnvironmentInstance().combinationMethod, kSelectionAdd);
  EXPECT_GT(redraws, 0);
}

TEST_F(GisTablesTest, AttributeTablesOpenOnceAndShowTheMapSelection) {
  add("squares.shp");
  aoLayerRef& squares = ref(0);
  RecordingTableWindow window;
  int opened = 0;
  // The map keeps the returned pointer and sends later requests through it, so the window has to
  // outlive the layer's item. The owner passed in is the tree item itself, not a copy.
  aoGetMapWindows().openAttributeTable = [&](std::shared_ptr<aoLayer> shown, aoLayerRef* owner) {
    EXPECT_EQ(shown, squares.layer);
    EXPECT_EQ(owner, &squares);
    ++opened;
    return &window;
  };
  layer(0).SetSelection({1, 3});
  aoShowAttributeTable(squares);
  // The selection was made before the window opened, so opening has to hand it over without a
  // separate refresh.
  EXPECT_EQ(window.marked, (std::vector<long long>{1, 3}));
  aoShowAttributeTable(squares);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(window.broughtForward, 1);
  layer(0).SetSelection({2});
  aoRefreshAttributeTables();
  EXPECT_EQ(window.marked, (std::vector<long long>{2}));
  aoDeleteLayer(squares);
  EXPECT_EQ(window.closed, 1) << "the layer's window goes with it";

  // This item is made by hand and belongs to no map. With the map released, the request has to end
  // in the message instead of opening a window.
  aoLayerRef noMap{std::make_shared<aoFeatureLayer>(nullptr)};
  aoReleaseGisMap();
  aoShowAttributeTable(noMap);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No map has been initialized!  Add data first!");
}

TEST_F(GisTablesTest, SelectByLocationOnFourSquaresInARow) {
  ASSERT_TRUE(writeOgrLayer(files.file("probes.gpkg"), "GPKG", "probes", wkbPoint, {},
                            {{"POINT (1.5 0.5)", {}}, {"POINT (2.5 -0.3)", {}}, {"POINT (2.5 0.5)", {}}}));
  // Written into the same file as a second layer, so adding probes.gpkg once brings both. The zone
  // spans x 0.9 to 2.4 and overlaps squares 0, 1 and 2, but of the centres 0.5, 1.5, 2.5 and 3.5
  // it holds just 1.5.
  ASSERT_TRUE(writeOgrLayer(files.file("probes.gpkg"), "GPKG", "zone", wkbPolygon, {},
                            {{"POLYGON ((0.9 0.2,2.4 0.2,2.4 0.8,0.9 0.8,0.9 0.2))", {}}}));
  add("squares.shp");
  add("probes.gpkg");
  const std::vector<std::shared_ptr<aoLayer>> layers = aoLocationLayers(*aoGetGisMap());
  ASSERT_EQ(layers.size(), 3u);
  // Rows: 0 zone, 1 probes, 2 squares.
  aoFeatureLayer& probes = *aoAsFeatureLayer(layers[1].get());
  aoFeatureLayer& squares = *aoAsFeatureLayer(layers[2].get());
  // source is a row of the layer list. probe is the object id of the one point to use, or 0 for
  // the whole source layer, which is free for that because the probes count from 1. before and
  // after are the squares' selections.
  struct Case {
    const char* what;
    int source, probe, choice, method;
    bool buffer;
    double distance;
    std::set<long long> before, after;
  };
  // The probe at 2.5, -0.3 is 0.3 from square 2 but about 0.58 from squares 1 and 3, so a distance
  // of 0.5 reaches one square. In the centre case the test on centres also covers what was
  // selected before: 0 and 3 drop out, although the method is to add.
  const std::vector<Case> cases = {
      {"a point inside square 2", 1, 1, kLocationIntersect, kSelectionNew, false, 0, {}, {1}},
      {"0.5 around a point below square 3", 1, 2, kLocationWithinDistance, kSelectionNew, true, 0.5, {}, {2}},
      {"no buffer: the point below touches nothing", 1, 2, kLocationIntersect, kSelectionNew, false, 0, {0}, {}},
      {"a square completely containing the point", 1, 3, kLocationCompletelyContain, kSelectionNew, false, 0, {},
       {2}},
      {"added, then only the centres in the zone", 0, 0, kLocationCentreIn, kSelectionAdd, false, 0, {0, 3}, {1}},
      {"removed from the selection", 1, 1, kLocationIntersect, kSelectionRemove, false, 0, {1, 2}, {2}},
  };
  for (const Case& c : cases) {
    if (c.probe) probes.SetSelection({c.probe});
    squares.SetSelection(c.before);
    aoLocationQuery query;
    query.method = c.method;
    // Targets are rows as well; 2 is the squares.
    query.targets = {2};
    query.relationChoice = c.choice;
    query.source = c.source;
    query.useSelected = c.probe != 0;
    query.buffer = c.buffer;
    query.distance = c.distance;
    ASSERT_EQ(aoApplyLocationQuery(layers, query), S_OK) << c.what;
    EXPECT_EQ(selection(squares), c.after) << c.what;
  }
  squares.SetSelection({3});
  // A query without targets succeeds and changes no selection, yet the view is still redrawn once.
  const int before = redraws;
  aoLocationQuery none;
  none.source = 1;
  ASSERT_EQ(aoApplyLocationQuery(layers, none), S_OK);
  EXPECT_EQ(selection(squares), (std::set<long long>{3})) << "no target row checked";
  EXPECT_EQ(redraws, before + 1);
  // The list has three rows, so 7 names no source and the query is refused.
  none.source = 7;
  EXPECT_EQ(aoApplyLocationQuery(layers, none), E_FAIL);

  aoLocationRefinement refinement;
  // Each entry holds the choice, the source geometry, the target geometry and the expected
  // relation. The same choice maps to different relations depending on the geometries: sharing a
  // segment gives 5 between two polylines but 4 between two polygons.
  const std::vector<std::array<int, 4>> relations = {
      {kLocationShareSegment, kGeometryPoint, kGeometryPolygon, 4},
      {kLocationShareSegment, kGeometryPolyline, kGeometryPolyline, 5},
      {kLocationShareSegment, kGeometryPolygon, kGeometryPolygon, 4},
      {kLocationCrossedByOutline, kGeometryPolygon, kGeometryPolygon, 5},
      {kLocationCrossedByOutline, kGeometryPolyline, kGeometryPolygon, 6},
      {kLocationCompletelyWithin, kGeometryPoint, kGeometryPolygon, 8},
      {kLocationContain, kGeometryPoint, kGeometryPolygon, 7},
  };
  for (const auto& [choice, source, target, relation] : relations)
    EXPECT_EQ(aoLocationRelation(choice, source, target, refinement), relation) << choice << " " << source;
}

TEST_F(GisTablesTest, PropertiesRenameTheItemAndFollowTheVisibility) {
  aoLayerRef none;
  // The missing map is reported ahead of the missing layer: the same empty item gives one message
  // before data is added and the other after.
  aoEditLayerProperties(none);
  add("squares.shp");
  aoEditLayerProperties(none);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "No map has been initialized!  Add data first!");
  EXPECT_EQ(ui.messages[1].text, "No layer data exists!");

  bool apply = false;
  std::vector<aoPropertyPages> shown;
  // The window edits the layer directly, and its return value tells the caller whether to bring
  // the tree item into line. Both apply and shown are captured by reference, so the test can
  // switch between the two outcomes.
  aoGetMapWindows().layerProperties = [&](aoLayer& edited, aoPropertyPages pages) {
    shown.push_back(pages);
    if (apply) edited.SetName("blocks"), edited.SetVisible(false);
    return apply;
  };
  aoLayerRef& squares = ref(0);
  const int refreshes = aoGetGisMap()->View().GetRefreshCount();
  aoEditLayerProperties(squares);
  EXPECT_EQ(squares.item->GetName(), "squares") << "not applied";
  EXPECT_EQ(ptGetItemCheck(squares.item), 1);
  // A cancelled window must not cost a refresh of the map.
  EXPECT_EQ(aoGetGisMap()->View().GetRefreshCount(), refreshes);
  apply = true;
  aoEditLayerProperties(squares);
  // The item's name and check mark are separate from the layer's own name and visibility and have
  // to be carried over after applying.
  EXPECT_EQ(squares.item->GetName(), "blocks");
  EXPECT_EQ(ptGetItemCheck(squares.item), 0);
  EXPECT_EQ(aoGetLayerName(squares), "blocks");
  EXPECT_EQ(shown, (std::vector<aoPropertyPages>{aoPropertyPages::All, aoPropertyPages::All}));
  // The feature class is the same as above, so it is the layer's kind that decides which pages
  // there are.
  EXPECT_EQ(aoPropertyPagesOf(aoFeatureLayer(layer(0).GetFeatureClass(), aoLayerKind::Cad)), aoPropertyPages::None);
  EXPECT_EQ(aoGetLayerName(none), "");
}

TEST_F(GisTablesTest, LayerFilesOfOneNameGetNumberedAndReadBackInTheirOrder) {
  add("squares.shp");
  add("squares.shp");
  add("squares.shp");
  // The second layer is hidden and the third renamed, so each of the three can be recognised after
  // reading back.
  aoGetGisMap()->GetLayer(1)->SetVisible(false);
  aoGetGisMap()->GetLayer(2)->SetName("first");
  std::vector<std::string> paths;
  std::string notWritten;
  // The folder ends in a slash because the expected paths are the folder and the file name simply
  // joined.
  const std::string folder = files.file("project") + "/";
  EXPECT_FALSE(aoSaveLayerFiles(folder, folder, paths, notWritten)) << "the folder does not exist";
  EXPECT_EQ(notWritten, folder + "squares.lyr");
  EXPECT_EQ(paths, (std::vector<std::string>{}));
  // The files are written into one folder under the names they take in another.
  const std::string written = files.file("staged") + "/";
  std::filesystem::create_directories(written);
  // The first folder goes into the returned paths, the second is where the files are really
  // written. The paths therefore point to files that are not there until the renaming below.
  ASSERT_TRUE(aoSaveLayerFiles(folder, written, paths, notWritten));
  // The first of two equal names stays plain and the second gets _2; a layer with a name of its
  // own gets no number.
  EXPECT_EQ(paths, (std::vector<std::string>{folder + "squares.lyr", folder + "squares_2.lyr", folder + "first.lyr"}));
  std::filesystem::create_directories(folder);
  for (const char* name : {"squares.lyr", "squares_2.lyr", "first.lyr"})
    std::filesystem::rename(written + name, folder + name);

  // The tree and the module are emptied so that the layers checked below can come from the files
  // alone.
  ptResetTree();
  aoResetGisModule();
  aoAddProjectLayerFiles(paths);
  EXPECT_TRUE(aoStarted(false));
  ASSERT_EQ(aoGetGisMap()->GetLayerCount(), 3);
  std::vector<std::string> names;
  std::vector<bool> visible;
  for (int i = 0; i < 3; ++i) {
    names.push_back(aoGetGisMap()->GetLayer(i)->GetName());
    visible.push_back(aoGetGisMap()->GetLayer(i)->IsVisible());
  }
  // The second layer is called squares again and not squares_2, so the name is read from the
  // file's content and the number belongs to the file name alone.
  EXPECT_EQ(names, (std::vector<std::string>{"squares", "squares", "first"}));
  EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));
}

}  // namespace

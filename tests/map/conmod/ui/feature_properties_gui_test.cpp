// The feature properties dialog on a MODFLOW coverage with two free points: the new row, the
// location check of OK, the deletion of point rows, and the observation statistics and results;
// and the Patch method refused on a WASH123D polygon that cannot use it.
#include <gtest/gtest.h>

#include <QTest>

#include "FeaturePropertiesOpening.h"

#include "core/shell/CurrentModule.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "edit/selection/MapSelections.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/ObservationValues.h"
#include "map/conmod/ui/CDlgFPropMesh.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageBuilder.h"
#include "models/observations/CalibrationTargets.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

// Gives the tests a coverage with two free points and a Points table that carries the observation
// type "Head". The tests read the dialog's grid, the dialog's own table and the coverage itself,
// which can differ from one another until OK.
class FeaturePropertiesGuiTest : public ::testing::Test {
 protected:
  // The order matters: the tree and the attributes are emptied first, the attribute layer is
  // installed before the coverage is made, and the observation type is set before
  // SyncWithCoverage, so that the table the dialog opens with has the "Obs. Head" columns that the
  // tests type into.
  void SetUp() override {
    ensureApplication();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    fcInstallAttributeLayer();
    fcSetCalibrationTargetRoutines({TargetIntervalFromStdDev, TargetStdDevFromInterval});
    feNewFeatureCoverage(&coverage, &feCoverageList, true, fcNewConceptModel(ptGetMapRoot()));
    // The two points differ in x alone. Typing 0 into the X cell of the second is therefore enough
    // to bring both to one location.
    for (double x : {0.0, 10.0}) {
      fpointrec* point = nullptr;
      const Point3d at{x, 0.0, 0.0};
      feNewFeaturePoint(coverage, &point, 'p', &at);
    }
    atts = fcGetCoverageAtts(coverage);
    atts->SetObsTypes({"Head"});
    atts->SyncWithCoverage(coverage);
  }
  // The coverages are freed while the tree, the attributes and the hooks are still in place. The
  // hooks go last, so that the steps before them run with the attribute layer installed.
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    feSetAttributeHooks(nullptr);
  }
  static void open(CDlgFProp& dialog) { openFeatureProperties(dialog); }
  // The user types the text into a cell of the grid.
  static void type(CDlgFProp& dialog, int row, const std::string& column, const std::string& text) {
    // Looked up by name, so the tests don't depend on the order of the columns. A failed assertion
    // here leaves this helper only; the calling test carries on.
    const int c = dialog.GetWorkingTable()->GetColumnIndex(column);
    ASSERT_GE(c, 0) << column;
    // The text has to be in the cell before the notification, because the dialog reads the cell
    // when it is told that the edit has ended.
    dialog.Grid()->SetItemText(row, c, text);
    dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, row, c);
  }
  // The ids come in list order, so comparing two results checks the order of the points as well as
  // which points exist.
  static std::vector<int> pointIds(const coveragerec* c) {
    std::vector<int> ids;
    for (const fpointrec* p = c->points.head; p; p = p->next) ids.push_back(p->info->id);
    return ids;
  }

  // Takes the program's messages for the length of one test, so a refusal can be checked by its
  // text in ui.messages and no message box waits for an answer.
  RecordingUserInterface ui;
  coveragerec* coverage = nullptr;
  ECovAtts* atts = nullptr;
};

TEST_F(FeaturePropertiesGuiTest, TheNewRowAddsANamedPointThatOkMakesRealAndLast) {
  CDlgFProp dialog(coverage);
  open(dialog);
  ASSERT_EQ(dialog.FeatureTypeCombo()->currentText(), "Points");
  // Grid row 0 is the heading and row 1 the All row, so table row r is grid row r + 2. With two
  // points the grid has 5 rows and the new row is row 4.
  const int newRow = dialog.Grid()->GetRowCount() - 1;
  type(dialog, newRow, "X", "5");
  const EAttTable& points = *dialog.Table("Points");
  ASSERT_EQ(points.GetNumRows(), 3);
  int id = 0;
  std::string name;
  // The added point is table row 2, behind the rows 0 and 1 of the existing points. Until OK it
  // has no record in the coverage, which the id -1 shows.
  points.GetIntValueByName(2, "ID", id);
  points.GetStringValueByName(2, "Name", name);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(name, "new_point_1");
  EXPECT_EQ(dialog.Grid()->GetRowCount(), newRow + 2) << "a new row stays below";

  // No modal loop runs here, so the test does the caller's part: it ends the dialog with OnOK,
  // checks the result and then has the tables stored. The coverage and its stored table are looked
  // at after both steps.
  dialog.OnOK();
  ASSERT_EQ(dialog.result(), 1);
  dialog.StoreTables();
  ASSERT_EQ(coverage->points.count, 3);
  // Walks to the tail, since the new point is expected behind the existing ones. Its stored row
  // must be 2 as well, so that list position and table row agree.
  const fpointrec* last = coverage->points.head;
  while (last->next) last = last->next;
  EXPECT_DOUBLE_EQ(last->x, 5.0);
  // The placeholder id -1 must have been replaced by a real one.
  EXPECT_GT(last->info->id, 0);
  EXPECT_EQ(atts->GetTable(FK_POINT)->FindRowById(last->info->id), 2);
  EXPECT_FALSE(atts->HasColumn(FK_POINT, "X")) << "coordinates are not stored";
}

TEST_F(FeaturePropertiesGuiTest, TwoPointsAtOneLocationBlockOk) {
  const std::vector<int> before = pointIds(coverage);
  CDlgFProp dialog(coverage);
  open(dialog);
  // Grid row 3 is the second point, at x = 10. With x = 0 it has the same x, y and z as the first.
  type(dialog, 3, "X", "0");
  dialog.OnOK();
  // A refused OK leaves the dialog open with its edits, so the user can correct the table.
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "You have more than one feature point at the same location. The location of each feature point must "
            "be unique. Edit the x, y, and z values in the \"Points\" table.");
  EXPECT_EQ(pointIds(coverage), before);
  // The sum of the two x values is 0 + 10 = 10 whichever point comes first. Had the typed 0
  // reached the coverage it would be 0.
  EXPECT_DOUBLE_EQ(coverage->points.head->next->x + coverage->points.head->x, 10.0) << "no point moved";
  dialog.hide();
}

TEST_F(FeaturePropertiesGuiTest, DeletingARangeWithTheAllAndNewRowsDeletesOnlyDataRows) {
  CDlgFProp dialog(coverage);
  open(dialog);
  CSpreadSheetZELT* grid = dialog.Grid();
  int firstId = 0;
  // Read before the deletion: table row 0 is the point that has to survive.
  dialog.Table("Points")->GetIntValueByName(0, "ID", firstId);
  // The All row, the second point's row and the new row.
  for (int row : {1, 3, grid->GetRowCount() - 1})
    grid->selectionModel()->select(grid->model()->index(row, 1), QItemSelectionModel::Select);
  // Of the three selected grid rows, only row 3 stands for a point, table row 1. The All row and
  // the new row must be passed over without shifting the row that is deleted.
  dialog.DeletePoints();
  ASSERT_EQ(dialog.Table("Points")->GetNumRows(), 1);
  EXPECT_EQ(grid->GetRowCount(), 4) << "header, All, one point, new row";
  EXPECT_EQ(coverage->points.count, 2) << "points go at OK";
  dialog.OnOK();
  ASSERT_EQ(dialog.result(), 1);
  // StoreTables is not called in this test: OnOK by itself has to take the deleted point out of
  // the coverage's list.
  EXPECT_EQ(pointIds(coverage), std::vector<int>{firstId});
}

TEST_F(FeaturePropertiesGuiTest, ObservationStatisticsFollowEachOtherAndUncomputedResultsShowEmpty) {
  // Written to the stored table before the dialog is made, so that the dialog's own copy opens
  // with both points as observation points.
  EAttTable& stored = *atts->GetTable(FK_POINT);
  for (int r = 0; r < 2; ++r) stored.SetStringValueByName(r, "Type", "obs. pt");
  CDlgFProp dialog(coverage);
  open(dialog);
  const EAttTable& points = *dialog.Table("Points");
  const int row = 2;
  // A confidence of 100 does not stay in the table, which holds 95 afterwards. The deviation is
  // then checked against the interval at that 95, not at the typed value.
  type(dialog, row, "Obs. Head conf(%)", "100");
  int confidence = 0;
  double interval = 0.0, deviation = 0.0;
  points.GetIntValueByName(0, "Obs. Head conf(%)", confidence);
  points.GetDoubleValueByName(0, "Obs. Head interval", interval);
  points.GetDoubleValueByName(0, "Obs. Head std. dev", deviation);
  EXPECT_EQ(confidence, 95);
  EXPECT_NEAR(deviation, TargetStdDevFromInterval(confidence, interval), 1e-12);

  // The other direction: a typed deviation changes the interval, with the confidence still at 95.
  type(dialog, row, "Obs. Head std. dev", "2");
  points.GetDoubleValueByName(0, "Obs. Head interval", interval);
  EXPECT_NEAR(interval, TargetIntervalFromStdDev(95, 2.0), 1e-12);

  // This test installs no routine for observation values, so there is nothing to show. The cells
  // must be empty, since a number would look like a result, and the computed one is closed to
  // typing.
  const int computed = points.GetColumnIndex("Computed Head"), residual = points.GetColumnIndex("Residual Head");
  EXPECT_EQ(dialog.Grid()->GetItemText(row, computed), "");
  EXPECT_EQ(dialog.Grid()->GetItemText(row, residual), "");
  EXPECT_TRUE(dialog.Grid()->GetCell(row, computed)->IsDisabled());
  std::string title;
  // The heading is the column's name with a line break put before its last word; the blank in
  // front of the break stays.
  dialog.GetColumnHeader(title, points.GetColumnIndex("Obs. Head interval"));
  EXPECT_EQ(title, "Obs. Head \ninterval");
  dialog.hide();
}

TEST_F(FeaturePropertiesGuiTest, ComputedValuesAndResidualsFollowTheSolutionAndMovedPoints) {
  // A solution whose head is twice the point's x.
  fcSetObservationValueRoutine(
      [](const ObservationPoints& points, int, const coveragerec*, std::vector<std::vector<double>>& results) {
        // The results hold one list for each observation type, here just "Head", and in it one
        // value for each point, in the order of points.x.
        results.assign(1, {});
        for (double x : points.x) results[0].push_back(2.0 * x);
      });
  // The observed head of 1 is what the residual is measured from: computed minus observed,
  // positive where the solution lies above the observation.
  EAttTable& stored = *atts->GetTable(FK_POINT);
  for (int r = 0; r < 2; ++r) {
    stored.SetStringValueByName(r, "Type", "obs. pt");
    stored.SetDoubleValueByName(r, "Obs. Head", 1.0);
  }
  CDlgFProp dialog(coverage);
  open(dialog);
  const EAttTable& points = *dialog.Table("Points");
  const int row = 2;
  // The first point moves from x = 0 to x = 4, so its computed head goes from 0 to 2 * 4 = 8 and
  // its residual to 8 - 1 = 7. Both must change with the edit, without waiting for OK.
  type(dialog, row, "X", "4");
  double computed = 0.0, residual = 0.0;
  points.GetDoubleValueByName(0, "Computed Head", computed);
  points.GetDoubleValueByName(0, "Residual Head", residual);
  EXPECT_DOUBLE_EQ(computed, 8.0);
  EXPECT_DOUBLE_EQ(residual, 7.0);
  EXPECT_EQ(dialog.Grid()->GetItemText(row, points.GetColumnIndex("Computed Head")), "8.0");
  // The routine outlives the dialog and TearDown does not remove it. Left in place, it would give
  // values to later tests that expect empty results.
  fcSetObservationValueRoutine({});
  dialog.hide();
}

}  // namespace

namespace {

// A WASH123D 2D coverage with meshing options and three polygons: a square, a triangle and a
// pentagon, which cannot use Patch.
class MeshFeaturePropertiesGuiTest : public ::testing::Test {
 protected:
  // The model's name and its 2D flow flag are set before the coverage is made under it, and the
  // coverage's type and areal types before SyncWithCoverage. The polygons' table gets its meshing
  // columns from these settings.
  void SetUp() override {
    ensureApplication();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    fcInstallAttributeLayer();
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "WASH123D";
    model->GetModel()->m_flow2d = 1;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    // The builder's polygons go into the listed coverage; its own empty one is freed with it.
    coveragerec* own = builder.coverage;
    builder.coverage = coverage;
    // The order of the rings fixes what the tests mean by index: ids[0] is the square, ids[1] the
    // triangle and ids[2] the pentagon.
    for (const auto& corners :
         std::vector<std::vector<std::pair<double, double>>>{{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                                             {{20, 0}, {30, 0}, {25, 10}},
                                                             {{40, 0}, {50, 0}, {55, 5}, {50, 10}, {40, 10}}})
      ids.push_back(builder.Polygon(CoverageBuilder::Along(builder.Ring(corners)))->id);
    builder.coverage = own;
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    atts.m_coverageType = "2D";
    atts.SetArealTypes({"Meshing options"});
    atts.SyncWithCoverage(coverage);
  }
  // The selection and its candidates name features by id, so they are cleared while the coverage
  // still exists. The tool is program-wide and goes back to 0 for the next test.
  void TearDown() override {
    seClearSelectedFeatures(true);
    seSetFeatureCandidates(nullptr);
    tnSetCurrentTool(0);
    CoverageBuilder::FreeCoverageList();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    feSetAttributeHooks(nullptr);
  }

  // Shows the dialog on the polygons' table.
  static void showPolygons(CDlgFPropMesh& dialog) {
    // The feature types are added before the dialog is shown. The dialog is then switched to the
    // polygons by hand: the combo's text is set first and OnFeatureTypeChange, called directly,
    // makes the polygons' table the working one. Callers wrap this in ASSERT_NO_FATAL_FAILURE,
    // because a failed assertion here ends the helper alone.
    for (const char* type : {"Points", "Nodes", "Arcs", "Polygons"}) dialog.AddFeatureType(type);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.FeatureTypeCombo()->setCurrentText("Polygons");
    dialog.OnFeatureTypeChange();
  }

  RecordingUserInterface ui;
  CoverageBuilder builder;
  coveragerec* coverage = nullptr;
  std::vector<int> ids;
};

TEST_F(MeshFeaturePropertiesGuiTest, PatchInTheAllRowIsRefusedForThePolygonThatCannotUseIt) {
  CDlgFPropMesh dialog(coverage);
  ASSERT_NO_FATAL_FAILURE(showPolygons(dialog));
  const EAttTable& polygons = *dialog.GetWorkingTable();
  const int meshType = polygons.GetColumnIndex("Mesh type"), options = polygons.GetColumnIndex("Mesh opts.");
  ASSERT_GE(meshType, 0);
  ASSERT_EQ(polygons.GetNumRows(), 3);
  // A column of width 0 is hidden from the user but still in the table, where its value can be
  // read and written.
  EXPECT_EQ(dialog.Grid()->columnWidth(polygons.GetColumnIndex("Bias")), 0);

  std::vector<int> before;
  polygons.GetIntColumnValues(options, before);
  // Grid row 1 is the All row. Its combo cell is set to entry 1, Patch, and the end of the edit
  // passes that choice on to the polygons.
  auto* all = dynamic_cast<CGridCellCombo*>(dialog.Grid()->GetCell(1, meshType));
  ASSERT_NE(all, nullptr);
  all->SetData(1);
  dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, 1, meshType);

  // Without this the loop below could prove nothing for the pentagon: if it had started with 1, a
  // refused change and an accepted one would look alike.
  ASSERT_NE(before[2], 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Polygons with the following IDs can not use the \"Patch\" meshing option: " +
                                     std::to_string(ids[2]) + ". ");
  // The square and the triangle take method 1 and the pentagon keeps its old one. The shown type
  // must equal the stored method in all three rows, so a refusal has to put the "Mesh type" cell
  // back too.
  for (int r = 0; r < 3; ++r) {
    int id = 0, method = -1, type = -1;
    polygons.GetIntValueByName(r, "ID", id);
    polygons.GetIntValue(r, options, method);
    polygons.GetIntValue(r, meshType, type);
    EXPECT_EQ(method, id == ids[2] ? before[r] : 1) << id;
    EXPECT_EQ(type, method) << id;
  }
  dialog.hide();
}

}  // namespace

namespace {

TEST_F(MeshFeaturePropertiesGuiTest, ASelectedPolygonOpensAloneAndTheArcToolOpensOnArcs) {
  // Offers the coverage's polygons as candidates for selection and nothing of the other kinds.
  seSetFeatureCandidates(
      [this](seFeatureKind kind) { return kind == seFeatureKind::Polygon ? ids : std::vector<int>{}; });
  seToggleFeaturePoly(ids[1], false);
  {
    // The block ends this dialog before the selection is cleared for the second one.
    // CollectSelections comes after the types have been added and before the dialog is shown, as
    // it decides the type and the filter it opens with.
    CDlgFProp dialog(coverage);
    for (const char* type : {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"}) dialog.AddFeatureType(type);
    dialog.CollectSelections();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.FeatureTypeCombo()->currentText(), "Polygons");
    EXPECT_EQ(dialog.ShowCombo()->currentText(), "Selected");
    const EAttTable& polygons = *dialog.GetWorkingTable();
    // The table still has a row for each polygon. The filter works on the grid, where rows that
    // are not selected get height 0.
    for (int r = 0; r < polygons.GetNumRows(); ++r) {
      int id = 0;
      polygons.GetIntValueByName(r, "ID", id);
      EXPECT_EQ(dialog.Grid()->rowHeight(r + 2) > 0, id == ids[1]) << id;
    }
    EXPECT_EQ(dialog.Grid()->rowHeight(1), 0) << "no All row for one row";
    dialog.hide();
  }
  seClearSelectedFeatures(true);
  seSetFeatureCandidates(nullptr);

  // Nothing is selected now, so the current tool decides the type, and the filter falls back to
  // "All".
  tnSetCurrentTool(35333);
  CDlgFProp dialog(coverage);
  for (const char* type : {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"}) dialog.AddFeatureType(type);
  dialog.CollectSelections();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  tnSetCurrentTool(0);
  EXPECT_EQ(dialog.FeatureTypeCombo()->currentText(), "Arcs");
  EXPECT_EQ(dialog.ShowCombo()->currentText(), "All");
  const EAttTable& arcs = *dialog.GetWorkingTable();
  // Counted so that the test cannot pass on a table without such columns, where the width check
  // would never run.
  int nodeColumns = 0;
  for (int c = 0; c < arcs.GetNumColumns(); ++c) {
    if (arcs.GetColumnName(c).find("Node1") == std::string::npos) continue;
    ++nodeColumns;
    EXPECT_EQ(dialog.Grid()->columnWidth(c), 0) << arcs.GetColumnName(c);
  }
  EXPECT_GT(nodeColumns, 0);
  dialog.hide();
}

TEST_F(MeshFeaturePropertiesGuiTest, WithArcsAndAPolygonSelectedTheTableOpensOnTheToolsType) {
  // Pairs a current tool with the type the dialog must open on while one arc and one polygon are
  // selected. Tool 0 names no type, so there the list's order decides and gives "Arcs".
  struct toolcase {
    int tool;
    const char* type;
  };
  // Arcs come before polygons in the list: the tool, not the list's order, names the type.
  for (const toolcase& c : {toolcase{35330, "Arcs"}, toolcase{35335, "Polygons"}, toolcase{0, "Arcs"}}) {
    tnSetCurrentTool(c.tool);
    // Selected after the tool: a change of tool clears the selections.
    seToggleFeaturePoly(ids[1], false);
    // The toggles select rather than deselect because the change of tool at the top of the loop
    // has emptied the selection left by the previous pass.
    seToggleFeatureArc(coverage->arcs.head->id, false);
    CDlgFProp dialog(coverage);
    for (const char* type : {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"}) dialog.AddFeatureType(type);
    dialog.CollectSelections();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.FeatureTypeCombo()->currentText(), c.type) << c.tool;
    EXPECT_EQ(dialog.ShowCombo()->currentText(), "Selected") << c.tool;
    dialog.hide();
  }
}

}  // namespace

namespace {

TEST_F(MeshFeaturePropertiesGuiTest, TheMeshOptionsButtonTakesWhatThePolygonEditorGives) {
  int edited = 0;
  // Plays the polygon editor: it writes its choice into the polygon's record and returns 1 for OK.
  // The dialog then has to carry the record's values over into its table.
  fcSetPolygonMeshOptionsEditor([&edited](fpolyrec& polygon) {
    ++edited;
    polygon.props.meshType = 2;
    polygon.props.factor = 0.25;
    return 1;
  });
  CDlgFPropMesh dialog(coverage);
  ASSERT_NO_FATAL_FAILURE(showPolygons(dialog));
  const EAttTable& polygons = *dialog.GetWorkingTable();
  // Grid row 3 is table row 1. The cell-changed notification on "Mesh opts." is what a press of
  // the button sends.
  dialog.OnGridNotify(dialog.Grid(), GRID_CELL_CHANGED, 3, polygons.GetColumnIndex("Mesh opts."));
  // Removed before the checks, because the editor is program-wide and the lambda refers to a local
  // of this test.
  fcSetPolygonMeshOptionsEditor({});
  EXPECT_EQ(edited, 1);
  int method = 0, type = 0;
  double bias = 0.0;
  // One edit changes three columns: meshType goes to both "Mesh opts." and "Mesh type", and factor
  // goes to the hidden "Bias".
  polygons.GetIntValueByName(1, "Mesh opts.", method);
  polygons.GetIntValueByName(1, "Mesh type", type);
  polygons.GetDoubleValueByName(1, "Bias", bias);
  EXPECT_EQ(method, 2);
  EXPECT_EQ(type, 2);
  EXPECT_DOUBLE_EQ(bias, 0.25);
  EXPECT_TRUE(ui.messages.empty()) << "no TIN chooser behind the button";
  dialog.hide();
}

// The editor's OK may demote the three-sided patch next to the edited polygon: the editor meets every
// polygon with the type the table gives it, and the demotion comes back into the table, which Map ->
// 2D Mesh meshes by.
TEST_F(MeshFeaturePropertiesGuiTest, ANeighbourTheEditorDemotesComesBackIntoTheTable) {
  fpolyrec* triangle = nullptr;
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (p->id == ids[1]) triangle = p;
  ASSERT_TRUE(triangle);
  triangle->props.meshType = 3;  // what an earlier mesh run left in the record
  // Starts at -1, which neither the table (1) nor the old record (3) holds, so an editor that was
  // not called shows up as well.
  int typeMet = -1;
  fcSetPolygonMeshOptionsEditor([&](fpolyrec& polygon) {
    typeMet = triangle->props.meshType;
    polygon.props.meshType = 2;
    triangle->props.meshType = 2;  // the patch demoted
    return 1;
  });
  CDlgFPropMesh dialog(coverage);
  ASSERT_NO_FATAL_FAILURE(showPolygons(dialog));
  EAttTable& polygons = *dialog.GetWorkingTable();
  const int triangleRow = polygons.FindRowById(ids[1]), squareRow = polygons.FindRowById(ids[0]);
  ASSERT_GE(triangleRow, 0);
  ASSERT_GE(squareRow, 0);
  // The table now says 1 while the triangle's record says 3. The editor can meet 1 only if the
  // dialog writes the table's types into the records first, for the neighbours as well as for the
  // edited polygon.
  polygons.SetIntValueByName(triangleRow, "Mesh opts.", 1);  // Patch, as the user chose it in the table
  // The grid's data rows follow its heading and "All" rows.
  dialog.OnGridNotify(dialog.Grid(), GRID_CELL_CHANGED, squareRow + 2, polygons.GetColumnIndex("Mesh opts."));
  fcSetPolygonMeshOptionsEditor({});
  EXPECT_EQ(typeMet, 1) << "the neighbour's type as the table gives it";
  // The 2 can come only from the triangle's record: the table held 1, and the button was pressed
  // on the square's row.
  int method = 0;
  polygons.GetIntValueByName(triangleRow, "Mesh opts.", method);
  EXPECT_EQ(method, 2);
  dialog.hide();
}

}  // namespace

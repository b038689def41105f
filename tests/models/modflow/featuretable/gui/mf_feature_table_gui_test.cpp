// The MODFLOW attribute table on a coverage of wells: the "BC type:" filter on its rows and
// columns, the titles, the wells' layer choice, the cells that stream arcs and lakes let the user
// edit, and the materials of polygons by list position.
#include <gtest/gtest.h>

#include <QTest>

#include "FeaturePropertiesOpening.h"

#include "data/materials/MaterialList.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "models/modflow/featuretable/ui/CDlgFPropMF.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

// Drives the real attribute dialog over a coverage of three well points, acting through its combo
// boxes and grid cells and then reading back column widths, cell states and the dialog's tables.
// Setup fills the coverage's own attribute tables first, and each test finishes its changes to
// them before it constructs the dialog. Grid rows sit two below table rows, because the titles and
// the All row come first, while grid and table columns share an index. The coverage, project tree,
// attributes and materials are global state, which is why the fixture clears them between tests.
class MfFeatureTableGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt widgets need an application object before the first of them is constructed.
    ensureApplication();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    fcInstallAttributeLayer();
    feNewFeatureCoverage(&coverage, &feCoverageList, true, fcNewConceptModel(ptGetMapRoot()));
    for (double x : {0.0, 10.0, 20.0}) {
      fpointrec* point = nullptr;
      const Point3d at{x, 0.0, 0.0};
      feNewFeaturePoint(coverage, &point, 'p', &at);
    }
    atts = fcGetCoverageAtts(coverage);
    atts->SetBcTypes({"Wells", "Specified Head", "General Head", "Drain", "Layer range"});
    atts->SyncWithCoverage(coverage);
    // Types can be set only once the sync has given the three points their rows; rows 0 to 2 are
    // then all wells, which decides the filter the dialog opens with.
    for (int r = 0; r < 3; ++r) setType(r, "well");
  }
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    feSetAttributeHooks(nullptr);
    // Setup does not clear the material list, so materials added by one test would otherwise reach
    // the next.
    mlDeleteAllMaterials();
  }
  void setType(int row, const std::string& type) {
    // A failed assertion here leaves only this helper; the calling test carries on with the
    // failure recorded.
    ASSERT_TRUE(atts->GetTable(FK_POINT)->SetStringValueByName(row, "Type", type));
  }
  static int column(CDlgFPropMF& dialog, const std::string& name) {
    // Looks in the table of the feature kind now chosen, so an index must be fetched again after
    // the kind changes. A negative result means there is no such column.
    return dialog.GetWorkingTable()->GetColumnIndex(name);
  }
  static bool shown(CDlgFPropMF& dialog, const std::string& name) {
    const int c = column(dialog, name);
    // A hidden column keeps its place with a width of zero. The check keeps a misspelt name from
    // passing as a hidden column.
    EXPECT_GE(c, 0) << name;
    return dialog.Grid()->columnWidth(c) > 0;
  }
  // Picks the entry as a user does: the choice, then its activation.
  static void choose(CComboBoxZELT* combo, const QString& entry) {
    const int index = combo->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    combo->setCurrentIndex(index);
    // Qt emits this signal only for a user's choice, not for setCurrentIndex, so the test has to
    // send it itself.
    emit combo->activated(index);
  }
  static void chooseType(CDlgFPropMF& dialog, const QString& type) { choose(dialog.TypeFilterCombo(), type); }
  static void chooseKind(CDlgFPropMF& dialog, const QString& kind) { choose(dialog.FeatureTypeCombo(), kind); }

  RecordingUserInterface ui;
  coveragerec* coverage = nullptr;
  // Belongs to the coverage and is fetched again in each setup; tests that call RebuildTables ask
  // it for a table only afterwards.
  ECovAtts* atts = nullptr;
};

TEST_F(MfFeatureTableGuiTest, WellsOpenOnWellAndTheFilterHidesWhatWellsDoNotUse) {
  CDlgFPropMF dialog(coverage);
  openFeatureProperties(dialog);
  ASSERT_EQ(dialog.FeatureTypeCombo()->currentText(), "Points");
  // All three rows share one type, so the filter starts on it; mixed rows start on "ANY/NONE".
  EXPECT_EQ(dialog.TypeFilterCombo()->currentText(), "well");
  EXPECT_EQ(dialog.TypeFilterCombo()->itemText(0), "ANY/NONE");
  for (const char* hidden : {"Head-Stage", "Cond."}) EXPECT_FALSE(shown(dialog, hidden)) << hidden;
  EXPECT_TRUE(shown(dialog, "Flow rate"));
  EXPECT_EQ(dialog.Grid()->GetItemText(0, column(dialog, "From layer")), "From\nlayer");
  EXPECT_EQ(dialog.Grid()->GetItemText(0, column(dialog, "Auto assign layer")), "Auto assign\nlayer");
  // Bringing the columns back shows that the filter had hidden them and that the table does have
  // them.
  chooseType(dialog, "ANY/NONE");
  for (const char* back : {"Head-Stage", "Cond."}) EXPECT_TRUE(shown(dialog, back)) << back;
  dialog.hide();
}

TEST_F(MfFeatureTableGuiTest, ChoosingATypeHidesTheRowsOfOtherTypes) {
  // Changes the middle point before the dialog exists, so the filter finds two types when it
  // opens.
  setType(1, "spec. head");
  CDlgFPropMF dialog(coverage);
  openFeatureProperties(dialog);
  EXPECT_EQ(dialog.TypeFilterCombo()->currentText(), "ANY/NONE") << "two types among the rows";
  const int f = 2;  // below the titles and the All row
  chooseType(dialog, "well");
  EXPECT_GT(dialog.Grid()->rowHeight(f), 0);
  // Table row 1 is grid row 3. It is hidden by a height of zero and keeps its index, so the third
  // well is still at f + 2.
  EXPECT_EQ(dialog.Grid()->rowHeight(f + 1), 0) << "the specified head";
  EXPECT_GT(dialog.Grid()->rowHeight(f + 2), 0);
  EXPECT_FALSE(shown(dialog, "Head-Stage"));
  chooseType(dialog, "ANY/NONE");
  EXPECT_GT(dialog.Grid()->rowHeight(f + 1), 0);
  EXPECT_TRUE(shown(dialog, "Head-Stage"));
  dialog.hide();
}

TEST_F(MfFeatureTableGuiTest, AWellNeverAutoAssignsItsLayer) {
  CDlgFPropMF dialog(coverage);
  openFeatureProperties(dialog);
  const int c = column(dialog, "Auto assign layer");
  ASSERT_GE(c, 0);
  // The first well, table row 0, below the titles and the All row.
  const int row = 2;
  EXPECT_TRUE(dialog.Grid()->GetItemState(row, c) & CELL_DISABLED);
  auto* combo = dynamic_cast<CGridCellCombo*>(dialog.Grid()->GetCell(row, c));
  ASSERT_TRUE(combo);
  // Writes straight into the disabled cell and then reports the end of an edit, which a user could
  // not do, to show that the dialog itself refuses the value.
  combo->SetData(1);
  combo->SetText("Auto-assign to one cell");
  dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, row, c);
  // Starts at a value that is not a valid choice, so the 0 below must have come from the table.
  int value = -1;
  ASSERT_TRUE(dialog.Table("Points")->GetIntValueByName(0, "Auto assign layer", value));
  EXPECT_EQ(value, 0);
  // The cell must go back as well as the table, or the grid would show a choice that is not
  // stored.
  EXPECT_EQ(dynamic_cast<CGridCellCombo*>(dialog.Grid()->GetCell(row, c))->GetData(), 0);
  dialog.hide();
}

// The layer choice's column fits the texts of its rows, not its longest choice
// "Auto-assign including lower cells".
TEST_F(MfFeatureTableGuiTest, TheLayerChoiceColumnFitsWhatItsRowsShow) {
  CDlgFPropMF dialog(coverage);
  openFeatureProperties(dialog);
  const int c = column(dialog, "Auto assign layer");
  ASSERT_GE(c, 0);
  const int opened = dialog.Grid()->columnWidth(c);
  // A hidden column would have width 0 and say nothing about the fit.
  ASSERT_GT(opened, 0);
  // Fits the column again to its present contents; an unchanged width means it already fitted them
  // on opening.
  dialog.Grid()->resizeColumnToContents(c);
  EXPECT_EQ(opened, dialog.Grid()->columnWidth(c));
  dialog.hide();
}

// The columns a table opens without: the sizing of the columns to their contents after the filter
// must not bring back a hidden drop-down column.
TEST_F(MfFeatureTableGuiTest, ATypeFilterChosenOnOpeningKeepsItsDropDownColumnsHidden) {
  mlAddMaterial(5);
  atts->SetArealTypes({"Material"});
  atts->RebuildTables();
  EAttTable* polygons = atts->GetTable(FK_POLYGON);
  ASSERT_TRUE(polygons);
  // The rows go straight into the table; the coverage has no polygons with these ids.
  for (int id : {11, 12}) atts->AddRowToTable(id, FK_POLYGON, *polygons);
  // Both rows get the same type so that the filter is already on it when the polygon table opens,
  // with no choice made by the test.
  for (int r = 0; r < 2; ++r) ASSERT_TRUE(polygons->SetStringValueByName(r, "Type", "spec. head"));
  CDlgFPropMF dialog(coverage);
  openFeatureProperties(dialog);
  chooseKind(dialog, "Polygons");
  // Stops here if the kind was not found, since an assertion inside the helper does not end the
  // test.
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(dialog.TypeFilterCombo()->currentText(), "spec. head");
  EXPECT_FALSE(shown(dialog, "Material")) << "a layer property of every type but ANY/NONE";
  chooseType(dialog, "ANY/NONE");
  EXPECT_TRUE(shown(dialog, "Material"));
  dialog.hide();
}

// Stream arcs meeting at nodes: a headwater takes an incoming flow, an arc beside another that
// leaves its start node undiverted may be a diversion, an arc below another takes neither.
TEST_F(MfFeatureTableGuiTest, StreamArcsAreEditableByTheirNeighboursAtTheStartNode) {
  atts->SetBcTypes({"Stream"});
  atts->RebuildTables();
  const auto node = [this](double x) {
    fpointrec* p = nullptr;
    const Point3d at{x, 50.0, 0.0};
    feNewFeaturePoint(coverage, &p, 'n', &at);
    return p;
  };
  const auto stream = [this](fpointrec* from, fpointrec* to) {
    farcrec* arc = nullptr;
    feNewFeatureArc(coverage, &arc);
    // The end nodes are set before the link call, which takes only the arc and so has to find them
    // there.
    arc->startNode = from, arc->endNode = to;
    feLinkArcToNodes(arc);
    atts->AddFeatureRow(arc->id, FK_ARC);
    // Expectations rather than assertions, because a googletest assertion cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(atts->SetStringValue(FK_ARC, arc->id, "Type", "stream"));
    EXPECT_TRUE(atts->SetIntValue(FK_ARC, arc->id, "Diversion", 0));
    return arc;
  };
  // The network runs top to fork, splits there to left and right, and goes on from left to below.
  fpointrec *top = node(0), *fork = node(10), *left = node(20), *right = node(30), *below = node(40);
  farcrec* headwater = stream(top, fork);
  farcrec* branch = stream(fork, left);
  // Its record is not needed, only its presence: a second undiverted arc leaving fork is what lets
  // the first branch become a diversion.
  stream(fork, right);
  farcrec* downstream = stream(left, below);
  CDlgFPropMF dialog(coverage);
  openFeatureProperties(dialog);
  chooseKind(dialog, "Arcs");
  ASSERT_FALSE(HasFailure());
  // Taken after the switch to arcs, because the working table follows the chosen kind.
  const EAttTable* table = dialog.GetWorkingTable();
  ASSERT_TRUE(table);
  const int f = 2;  // below the titles and the All row
  const auto editable = [&](const farcrec* arc, const char* name) {
    // Rows are found by arc id, so the test does not depend on the order in which the arcs were
    // added.
    const int row = table->FindRowById(arc->id), c = column(dialog, name);
    EXPECT_GE(row, 0);
    EXPECT_GE(c, 0) << name;
    return !(dialog.Grid()->GetItemState(row + f, c) & CELL_DISABLED);
  };
  // Nothing flows into top, so the headwater takes an incoming flow. The branch starts at fork,
  // below the headwater but beside another arc. The last arc starts at left, where one arc arrives
  // and no other leaves, so both its cells are disabled.
  const struct {
    const char* arc;
    const farcrec* record;
    bool diversion, incomingFlow;
  } cases[] = {
      {"headwater", headwater, false, true},
      {"beside an undiverted branch", branch, true, false},
      {"below another arc", downstream, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(editable(c.record, "Diversion"), c.diversion) << c.arc;
    EXPECT_EQ(editable(c.record, "Inc. flow"), c.incomingFlow) << c.arc;
  }
  dialog.hide();
}

TEST_F(MfFeatureTableGuiTest, ClearingALakesParentGreysOutItsSillAtOnce) {
  atts->SetBcTypes({"Lake"});
  atts->RebuildTables();
  EAttTable* polygons = atts->GetTable(FK_POLYGON);
  ASSERT_TRUE(polygons);
  atts->AddRowToTable(11, FK_POLYGON, *polygons);
  ASSERT_TRUE(polygons->SetStringValueByName(0, "Type", "lake"));
  ASSERT_TRUE(polygons->SetStringValueByName(0, "Parent Lake", "2"));
  CDlgFPropMF dialog(coverage);
  openFeatureProperties(dialog);
  chooseKind(dialog, "Polygons");
  ASSERT_FALSE(HasFailure());
  const int row = 2, parent = column(dialog, "Parent Lake"), sill = column(dialog, "Sill Elevation");
  ASSERT_GE(parent, 0);
  ASSERT_GE(sill, 0);
  // The parent set before opening makes the sill editable; without this check the test could pass
  // on a cell that was disabled all along.
  EXPECT_FALSE(dialog.Grid()->GetItemState(row, sill) & CELL_DISABLED);
  dialog.Grid()->SetItemText(row, parent, "");
  // The end of the edit must update a different cell of the same row, without the dialog being
  // reopened.
  dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, row, parent);
  EXPECT_TRUE(dialog.Grid()->GetItemState(row, sill) & CELL_DISABLED);
  dialog.hide();
}

TEST_F(MfFeatureTableGuiTest, PolygonMaterialsOpenAsListPositions) {
  mlAddMaterial(5);
  mlAddMaterial(7);
  atts->SetArealTypes({"Material"});
  atts->RebuildTables();
  EAttTable* polygons = atts->GetTable(FK_POLYGON);
  ASSERT_TRUE(polygons);
  for (int id : {11, 12}) atts->AddRowToTable(id, FK_POLYGON, *polygons);
  // The coverage's table holds material ids, while the dialog's copy holds positions in the
  // material list, which is what a drop-down can show.
  ASSERT_TRUE(polygons->SetIntValueByName(0, "Material", 7));
  ASSERT_TRUE(polygons->SetIntValueByName(1, "Material", 999));  // no such material
  CDlgFPropMF dialog(coverage);
  openFeatureProperties(dialog);
  int position = -1;
  ASSERT_TRUE(dialog.Table("Polygons")->GetIntValueByName(0, "Material", position));
  EXPECT_EQ(position, mlGetMaterialIndex(7));
  ASSERT_TRUE(dialog.Table("Polygons")->GetIntValueByName(1, "Material", position));
  // An id that is not in the list opens at the first position.
  EXPECT_EQ(position, 0);
  dialog.hide();
  // Storing turns positions back into ids, so row 0 must read 7 again and not its place in the
  // list.
  dialog.StoreTables();
  int id = 0;
  ASSERT_TRUE(atts->GetTable(FK_POLYGON)->GetIntValueByName(0, "Material", id));
  EXPECT_EQ(id, 7);
}

}  // namespace

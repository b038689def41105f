// The MODFLOW page of the cell properties: rows by the flow package's layer mask, blank rows where
// the selected cells differ, the IBOUND choice and code, zone budget ids, and OK.
#include <QApplication>
#include <QLabel>

#include "PackageFixture.h"
#include "app/grid/ui/CDlgCellPropertiesMODFLOW.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/tree/ZoneBudgetIds.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

using Page = CDlgCellPropertiesMODFLOW;

class CellPropertiesModflowTest : public PackageFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    PackageFixture::SetUp();
    newSimulation(3, 2, 3);
    mfSimulation()->usesLpf = false;
    mfSimulation()->steadyState = 1;
    for (mfbcflayerrec& l : mfBcfRecord()->layers) l.layerType = 0;
  }
  void TearDown() override {
    setProjectModifiedFlags(PM_ALL, 0);
    PackageFixture::TearDown();
  }
  static gridcellrec* cell(int i, int j, int k) { return ge3DGrid().cells[id(i, j, k) - 1]; }
  static std::vector<int> shownRows(const Page& page) {
    std::vector<int> rows;
    for (int r = Page::ROW_TOP; r <= Page::ROW_WETDRY; ++r)
      if (!page.Table()->isRowHidden(r)) rows.push_back(r);
    return rows;
  }
  static void type(Page& page, int row, const std::string& text) {
    page.OnBeginEdit(row);
    page.Table()->SetItemText(row, 1, text);
    page.OnEndEdit(row);
  }
};

TEST_F(CellPropertiesModflowTest, BcfConfinedLayersShowTheirRowsAndTheBottomLayerNoLeakance) {
  EXPECT_EQ(shownRows(Page({cell(1, 1, 1)})), (std::vector<int>{1, 2, 5, 8}));
  EXPECT_EQ(shownRows(Page({cell(1, 1, 3)})), (std::vector<int>{1, 2, 8}));
  mfSimulation()->usesHuf = true;
  Page huf({cell(1, 1, 1)});
  EXPECT_TRUE(huf.Table()->isRowHidden(Page::ROW_TRANSMISSIVITY));
  EXPECT_FALSE(huf.Notice()->isHidden());
  EXPECT_EQ(huf.Notice()->text().toStdString(),
            "HUF package being used, so some properties not available here.  Edit them in the Materials Editor.");
}

TEST_F(CellPropertiesModflowTest, DifferingCellsShowBlankAndOkKeepsThemUnlessEdited) {
  mfSimulation()->usesLpf = true;
  gridcellrec* a = cell(1, 1, 1);
  gridcellrec* b = cell(1, 2, 1);
  mfSetCellHorizontalConductivity(*mfCellRecord(a), 2.0);
  mfSetCellHorizontalConductivity(*mfCellRecord(b), 5.0);
  {
    Page page({a, b});
    EXPECT_EQ(page.Table()->GetItemText(Page::ROW_HK, 1), "");
    EXPECT_TRUE(page.Differs(Page::ROW_HK));
    page.OnOK();
    EXPECT_EQ(mfCellHorizontalConductivity(*mfCellRecord(b)), 5.0);
  }
  Page page({a, b});
  page.OnBeginEdit(Page::ROW_HK);
  page.OnOK();
  EXPECT_EQ(mfCellHorizontalConductivity(*mfCellRecord(b)), 2.0);
}

// Cells of several layers have no one top or bottom: whatever the flow package's rows, those two
// stay in sight, read-only and empty, and OK leaves the elevations.
TEST_F(CellPropertiesModflowTest, CellsOfSeveralLayersShowTopAndBottomReadOnlyAndEmpty) {
  mfSimulation()->usesHuf = true;  // the units hold the elevations: no row of the package
  EXPECT_TRUE(Page({cell(1, 1, 2)}).Table()->isRowHidden(Page::ROW_TOP));
  Page page({cell(1, 1, 1), cell(1, 1, 2)});
  for (int r : {Page::ROW_TOP, Page::ROW_BOTTOM}) {
    EXPECT_FALSE(page.Table()->isRowHidden(r)) << r;
    EXPECT_EQ(page.Table()->GetItemText(r, 1), "") << r;
    EXPECT_NE(page.Table()->GetCell(r, 1)->GetState() & CELL_READONLY, 0u) << r;
  }
  const double bottom = mfCellRecord(cell(1, 1, 1))->bottom, top = mfCellRecord(cell(1, 1, 2))->top;
  page.OnOK();
  EXPECT_EQ(mfCellRecord(cell(1, 1, 1))->bottom, bottom);
  EXPECT_EQ(mfCellRecord(cell(1, 1, 2))->top, top);
}

// Cells of different IBOUND show a blank choice and keep their own on OK, also where the zone code
// (IBOUND's size) is the same; starting to edit the choice shows the first cell's.
TEST_F(CellPropertiesModflowTest, EditingABlankIboundStartsFromTheFirstCell) {
  gridcellrec* a = cell(1, 1, 1);
  gridcellrec* b = cell(1, 2, 1);
  mfCellRecord(b)->ibound = -1;
  Page({a, b}).OnOK();
  EXPECT_EQ(mfCellRecord(b)->ibound, -1);
  Page page({a, b});
  EXPECT_EQ(page.Table()->GetItemText(Page::ROW_IBOUND, 1), "");
  page.OnBeginEdit(Page::ROW_IBOUND);
  EXPECT_EQ(page.Table()->GetItemText(Page::ROW_IBOUND, 1), "Active");
  EXPECT_EQ(page.Table()->GetItemText(Page::ROW_IBOUND_VALUE, 1), "1");
  page.OnOK();
  EXPECT_EQ(mfCellRecord(b)->ibound, 1);
}

// A MODPATH zone code typed for active and specified-head cells gives each cell the code with its own
// sign: the specified-head cells stay specified heads. A choice made afterwards applies to all.
TEST_F(CellPropertiesModflowTest, AZoneCodeForCellsOfBothSignsKeepsEachCellsSign) {
  gridcellrec* active = cell(1, 1, 1);
  gridcellrec* head = cell(1, 2, 1);
  gridcellrec* inactive = cell(2, 1, 1);
  mfCellRecord(head)->ibound = -1;
  mfCellRecord(inactive)->ibound = 0;
  {
    Page page({active, head, inactive});
    type(page, Page::ROW_ZONE_CODE, "4");
    page.OnOK();
    EXPECT_EQ(mfCellRecord(active)->ibound, 4);
    EXPECT_EQ(mfCellRecord(head)->ibound, -4);
    EXPECT_EQ(mfCellRecord(inactive)->ibound, 4);
  }
  Page page({head, active});
  type(page, Page::ROW_ZONE_CODE, "2");
  type(page, Page::ROW_IBOUND, "Active");
  page.OnOK();
  EXPECT_EQ(mfCellRecord(head)->ibound, 1);
  EXPECT_EQ(mfCellRecord(active)->ibound, 1);
}

TEST_F(CellPropertiesModflowTest, IboundChoiceCodeAndZoneBudgetId) {
  mfInstallZoneBudgetIds();
  mfEnsureZoneBudgetIds();
  gridcellrec* c = cell(1, 1, 2);
  Page page({c});
  struct Case {
    int row;
    const char* text;
    int ibound, zone;
    const char* choice;
  } cases[] = {{Page::ROW_IBOUND, "Specified head", -1, 1, "Specified head"},
               {Page::ROW_IBOUND_VALUE, "-3", -3, 3, "User defined"},
               {Page::ROW_IBOUND_VALUE, "1", 1, 1, "Active"}};
  for (const Case& k : cases) {
    type(page, k.row, k.text);
    EXPECT_EQ(page.Ibound(), k.ibound) << k.text;
    EXPECT_EQ(page.ZoneCode(), k.zone) << k.text;
    EXPECT_EQ(page.Table()->GetItemText(Page::ROW_IBOUND, 1), k.choice);
  }
  type(page, Page::ROW_ZONE_BUDGET, "-5");
  type(page, Page::ROW_IBOUND, "Specified head");
  page.OnOK();
  EXPECT_EQ(mfCellRecord(c)->ibound, -1);
  std::vector<int> zones;
  ASSERT_TRUE(mfGetZoneBudgetIds(zones));
  EXPECT_EQ(zones[c->id() - 1], 5);
}

TEST_F(CellPropertiesModflowTest, ANewTopMovesTheBottomOfTheCellAbove) {
  gridcellrec* c = cell(1, 1, 2);
  Page page({c});
  type(page, Page::ROW_TOP, "42.5");
  setProjectModifiedFlags(PM_ALL, 0);
  page.OnOK();
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << "the edit asks for the project to be saved";
  EXPECT_EQ(mfCellRecord(c)->top, 42.5);
  EXPECT_EQ(mfCellRecord(cell(1, 1, 1))->bottom, 42.5);
}

// Under true layers the grid's nodes take a new top or bottom at once: a layer of nodes between two
// cell layers sits at the bottoms of the cells above it.
TEST_F(CellPropertiesModflowTest, ANewElevationRepositionsTheGridNodesUnderTrueLayers) {
  struct Case {
    int row, cellLayer, nodeLayer;
    const char* typed;
    double z;
  };
  const Case cases[] = {
      {Page::ROW_BOTTOM, 1, 2, "-7.25", -7.25},
      {Page::ROW_TOP, 3, 3, "-11.5", -11.5},
  };
  gd3DGridDisp.trueLayerDisplay = true;
  for (const Case& c : cases) {
    std::vector<gridcellrec*> layer;
    for (gridcellrec* g : ge3DGrid().cells)
      if (g->k() == c.cellLayer) layer.push_back(g);
    Page page(layer);
    type(page, c.row, c.typed);
    page.OnOK();
    int checked = 0;
    for (const gridnoderec* node : ge3DGrid().nodes)
      if (geGetNodeIndices(ge3DGrid(), *node).k == c.nodeLayer) {
        EXPECT_EQ(node->z(), c.z) << c.row;
        ++checked;
      }
    EXPECT_GT(checked, 0);
  }
  gd3DGridDisp.trueLayerDisplay = false;
}

}  // namespace

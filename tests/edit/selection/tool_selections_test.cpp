// What a change of tool does to the selections: which changes keep them, which selection each tool
// sees, and the grids' row tools that see only whole rows.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/GridRowPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/ToolSelections.h"
#include "geom/grid/GridFixture.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/records/TinFixture.h"

namespace {

// Checks a change of tool from three sides: the rule alone through seToolChangeKeepsSelection, the
// change carried out by seFollowToolChange, and what a tool then sees through tnToolHasSelection.
// The cases are tables whose text names the failing row. The TIN tests and the grid tests have a
// fixture each, and both clear the selections before the base fixture tears down, while the
// selected records are still there.
constexpr int kCreateLinearTriangle = 0x8404, kCreateQuadraticQuad = 0x8407, kSelectMapArcs = 0x8a02;

// Resets the module state before and after a test, because a test here sets the current module and
// would otherwise pass it on to the next one.
class ToolSelectionsTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    seInstallTinSelections();
    tnResetModuleState();
  }
  void TearDown() override {
    seUnselectAll(true);
    tnResetModuleState();
    TinTest::TearDown();
    tnSetSelectionLink(nullptr);
  }
};

TEST_F(ToolSelectionsTest, AChangeOfToolKeepsTheSelectionOnlyWhereTheRulesSay) {
  // The rows for view tools depend on this one selected TIN: going from Pan to the TIN tool keeps
  // it, while going from Pan to the triangle tool does not, since no triangle is selected.
  seInsertTinIntoSelectedTins(tnNewTin(false, nullptr, "t"), true, false);
  struct Case {
    const char* what;
    int module, from, to;
    bool keeps;
  } cases[] = {
      {"to a view tool", MODULE_TIN, kToolSelectVertices, kToolRotate, true},
      {"from a view tool to the tool of the selection", MODULE_TIN, kToolPan, kToolSelectTinsId, true},
      {"from a view tool to a tool with nothing selected", MODULE_TIN, kToolPan, kToolSelectTriangles, false},
      {"between two select tools", MODULE_TIN, kToolSelectTinsId, kToolSelectVertices, false},
      {"the same select tool again", MODULE_TIN, kToolSelectTinsId, kToolSelectTinsId, false},
      {"2D mesh nodes to an element-creation tool", MODULE_2DMESH, kToolSelect2DMeshNodes, kCreateLinearTriangle,
       true},
      {"2D mesh node strings to an element-creation tool", MODULE_2DMESH, kToolSelect2DMeshNodeStrings,
       kCreateQuadraticQuad, true},
      {"2D mesh nodes to elements", MODULE_2DMESH, kToolSelect2DMeshNodes, kToolSelect2DMeshElements, false},
      {"2D mesh elements to an element-creation tool", MODULE_2DMESH, kToolSelect2DMeshElements,
       kCreateLinearTriangle, false},
      {"the 2D mesh rule holds in its module only", MODULE_3DMESH, kToolSelect2DMeshNodes, kCreateLinearTriangle,
       false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(seToolChangeKeepsSelection(c.module, c.from, c.to), c.keeps) << c.what;
}

TEST_F(ToolSelectionsTest, TheToolChangeClearsEverySelectionUnlessKept) {
  tnSetCurrentModule(MODULE_TIN);
  tinrec* tin = tnNewTin(false, nullptr, "t");
  seInsertTinIntoSelectedTins(tin, true, false);
  // The vertex belongs to neither tool of the first change, but to the target of the second. It
  // shows that a selection waiting for the new tool is cleared as well.
  seInsertVertexIntoSelectedVertices(addVertices(*tin, {{0, 0, 0}})[0], SE_MAY_UNSELECT);

  // Zoom is a view tool, so both the TIN and the vertex stay selected, and the checks below can
  // ask about tools that are not current.
  seFollowToolChange(kToolSelectTinsId, kToolZoom);
  EXPECT_EQ(seSelectedTins().size(), 1u) << "kept for Zoom";
  EXPECT_TRUE(tnToolHasSelection(kToolSelectVertices));
  EXPECT_TRUE(tnToolHasSelection(kToolSelectScatterPoints2D)) << "the scatter points share the vertex selection";
  EXPECT_FALSE(tnToolHasSelection(kSelectMapArcs));

  seFollowToolChange(kToolSelectTinsId, kToolSelectVertices);
  EXPECT_TRUE(seSelectedTins().empty());
  EXPECT_TRUE(seSelectedVertices().empty()) << "every selection goes, that of the new tool too";
}

// Empties the selections before GridFixture tears down, so that no cell is still selected at that
// point.
class RowToolSelectionsTest : public GridFixture {
 protected:
  void TearDown() override {
    seUnselectAll(true);
    GridFixture::TearDown();
  }
};

TEST_F(RowToolSelectionsTest, TheRowToolsSeeOnlyWholeRows) {
  build2D(3, 2);
  build3D(2, 2, 2);
  gridcellrec* first2D = ge2DGrid().cells[0];
  struct Case {
    const char* what;
    // A plain function pointer accepts only lambdas without captures, so the 2D cell comes in as
    // an argument and the 3D rows fetch their grid themselves.
    void (*select)(gridcellrec* first2D);
    bool i2D, j2D, i3D, k3D;
  } cases[] = {
      {"one whole row of the 2D grid", [](gridcellrec* c) { seToggle2DGridRow(*c); }, true, false, false, false},
      {"one whole column of the 2D grid", [](gridcellrec* c) { seToggle2DGridColumn(*c); }, false, true, false, false},
      {"a single 2D cell", [](gridcellrec* c) { seToggle2DGridCell(static_cast<int>(c->id()), false); }, false, false,
       false, false},
      {"a whole layer of the 3D grid",
       [](gridcellrec*) {
         for (gridcellrec* c : ge3DGrid().cells)
           if (c->k() == 1) seToggleGridCell(static_cast<int>(c->id()), false, false);
       },
       false, false, false, true},
      {"one cell short of a 3D layer",
       [](gridcellrec*) {
         // The same layer without its cell at i 1, j 1: a single gap is enough for the K tool to
         // report nothing.
         for (gridcellrec* c : ge3DGrid().cells)
           if (c->k() == 1 && !(c->i() == 1 && c->j() == 1)) seToggleGridCell(static_cast<int>(c->id()), false, false);
       },
       false, false, false, false},
  };
  // A row must start with nothing selected, since cells left from the row before could complete a
  // line. That is why the loop ends by clearing the selections.
  for (const Case& c : cases) {
    c.select(first2D);
    EXPECT_EQ(tnToolHasSelection(kToolSelect2DGridI), c.i2D) << c.what;
    EXPECT_EQ(tnToolHasSelection(kToolSelect2DGridJ), c.j2D) << c.what;
    EXPECT_EQ(tnToolHasSelection(kToolSelect3DGridI), c.i3D) << c.what;
    EXPECT_EQ(tnToolHasSelection(kToolSelect3DGridK), c.k3D) << c.what;
    seUnselectAll(true);
  }
}

}  // namespace

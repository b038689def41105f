// The FEMWATER assignment tables on screen: the node table's "All" row sets the check box of every
// row and enables the constants, its curve cell stays open in "All"; OK gives the value to the
// boundary node alone. The face table's choices, titles and fixed columns; the point-source command
// without a selection.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "FemwaterFixture.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "hexahedron_lattice.h"
#include "models/femwater/FemwaterBcTables.h"
#include "models/femwater/ui/CDlgFPropFwFaceBc.h"
#include "models/femwater/ui/CDlgFPropFwNodeBc.h"
#include "models/femwater/ui/FemwaterBcAssignment.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// A FEMWATER simulation on a lattice of two cells each way, which has 3 x 3 x 3 = 27 nodes. Node 1
// has a boundary record, while node 14, the middle one, has none; the tests rely on that
// difference.
class FemwaterBcDialogsTest : public FemwaterFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    FemwaterFixture::SetUp();
    // The base SetUp must run before this, because it resets the record whose exists flag is set
    // below. The boundary lists are built last from the finished, numbered mesh.
    buildHexahedronLattice(*mesh, 2, 2, 2);
    mesh->UpdateIds();
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    fwRecord().exists = true;
  }
  void TearDown() override {
    // The conditions hang on the mesh's boundary nodes and faces, so they are freed before the
    // base TearDown deletes the mesh.
    fwFreeBcData();
    FemwaterFixture::TearDown();
  }
  noderec* node(int id) {
    for (noderec* n = mesh->nodes.first.get(); n; n = n->next.get())
      if (n->id == id) return n;
    return nullptr;
  }
  // The id must belong to an existing node, since the result of node() is dereferenced unchecked.
  // A node without a boundary record gives null.
  bdnoderec* boundaryNode(int id) { return static_cast<bdnoderec*>(node(id)->boundaryLink); }
  static void ok(QWidget* dialog) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click(); }

  GlobalMesh mesh{me3DMesh()};
};

TEST_F(FemwaterBcDialogsTest, TheAllRowSetsEveryRowAndOkGivesTheHeadToTheBoundaryNodeOnly) {
  node(1)->flags |= NODE_SELECTED;
  node(14)->flags |= NODE_SELECTED;
  // The dialog's expectations run inside the callback, so without this flag the test would pass
  // even if no dialog ever opened. An ASSERT in the callback also leaves only the callback.
  bool shown = false;
  whenModal([&](QWidget* w) {
    auto* d = dynamic_cast<CDlgFPropFwNodeBc*>(w);
    ASSERT_TRUE(d);
    shown = true;
    EXPECT_EQ(d->windowTitle(), "FEMWATER Node BC");
    EAttTable* t = d->GetWorkingTable();
    // One table row for each selected node, including node 14, which is not on the boundary. In
    // the grid, row 0 holds the titles and row 1 is "All", so table row r is grid row r + 2.
    ASSERT_EQ(t->GetNumRows(), 2);
    EXPECT_FALSE(t->HasColumn(fwcol::kConcBc)) << "a flow-only run";
    CSpreadSheetZELT* g = d->Grid();
    const int bc = t->GetColumnIndex(fwcol::kHeadBc), value = t->GetColumnIndex(fwcol::kHeadValue),
              constant = t->GetColumnIndex(fwcol::kHeadConst), curve = t->GetColumnIndex(fwcol::kHeadTrans);
    EXPECT_EQ(g->GetItemText(0, constant).rfind("Head Const.\n", 0), 0u) << "with its units";
    EXPECT_TRUE(g->GetCell(2, value)->IsDisabled());
    EXPECT_FALSE(g->GetCell(1, curve)->IsDisabled()) << "one curve may go to every row";
    EXPECT_TRUE(g->GetCell(1, 0)->IsDisabled());
    // SetData changes the cell only. OnCellControl then reports the click, and that carries the
    // check to the rows below.
    dynamic_cast<CGridCellCheckbox*>(g->GetCell(1, bc))->SetData(1);
    d->OnCellControl(1, bc);
    for (int row : {0, 1}) {
      int set = 0;
      t->GetIntValue(row, bc, set);
      EXPECT_EQ(set, 1) << row;
      EXPECT_FALSE(g->GetCell(row + 2, value)->IsDisabled()) << row;
      EXPECT_FALSE(g->GetCell(row + 2, constant)->IsDisabled()) << row;
      EXPECT_TRUE(g->GetCell(row + 2, curve)->IsDisabled()) << row;
      // Written to the table directly, for both rows, so that the missing value on node 14 later
      // cannot come from an empty row.
      t->SetDoubleValue(row, constant, 3.5);
    }
    ok(w);
  });
  fwAssignBoundaryBC();
  ASSERT_TRUE(shown);
  ASSERT_TRUE(boundaryNode(1)->headBc);
  EXPECT_EQ(boundaryNode(1)->headBc->value, 3.5);
  // Node 14 had a row with a head of 3.5, yet it gains no boundary record from OK.
  EXPECT_EQ(boundaryNode(14), nullptr);
  EXPECT_TRUE(testProjectModifiedFlags(PM_FEMWATER));
}

TEST_F(FemwaterBcDialogsTest, TheFaceTableOffersTheFaceKindsAndAssignsAFlux) {
  // A coupled flow and transport run.
  fwRecord().simulationType = 2;
  // Only the first face of the list is selected, so the table has its data in row 0, which is grid
  // row 2.
  mesh->boundaryFaces->flags |= BD_SELECTED;
  bool shown = false;
  whenModal([&](QWidget* w) {
    auto* d = dynamic_cast<CDlgFPropFwFaceBc*>(w);
    ASSERT_TRUE(d);
    shown = true;
    EXPECT_EQ(d->windowTitle(), "FEMWATER Face BC");
    EAttTable* t = d->GetWorkingTable();
    std::vector<std::string> choices;
    d->GetColumnOptions(choices, t->GetColumnIndex(fwcol::kFlowBc));
    EXPECT_EQ(choices, (std::vector<std::string>{"NONE", "Variable", "Flux", "Flux gradient"}));
    EXPECT_TRUE(d->Grid()->GetCell(2, t->GetColumnIndex(fwcol::kFlowValue))->IsDisabled());
    t->SetStringValueByName(0, fwcol::kFlowBc, "Flux");
    // The kind was set in the table behind the grid's back, so the cell states have to be worked
    // out again before the constant becomes available.
    d->UpdateCellStates();
    EXPECT_FALSE(d->Grid()->GetCell(2, t->GetColumnIndex(fwcol::kFlowConst))->IsDisabled());
    t->SetDoubleValueByName(0, fwcol::kFlowConst, 0.5);
    ok(w);
  });
  fwAssignBoundaryBC();
  ASSERT_TRUE(shown);
  ASSERT_TRUE(mesh->boundaryFaces->flowBc);
  EXPECT_EQ(mesh->boundaryFaces->flowBc->bcType, FW_FLUX);
  EXPECT_EQ(mesh->boundaryFaces->flowBc->value, 0.5);
}

TEST_F(FemwaterBcDialogsTest, NothingSelectedIsRefused) {
  fwAssignBoundaryBC();
  tnSetCurrentTool(kToolSelect3DMeshNodes);
  // A result of 1 means the command was refused; the accepted command in the next test returns 0.
  EXPECT_EQ(fwiAssignPointSourceBC(), 1);
  EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{
                                   "You must select some type of boundary.",
                                   "You must first select a node or well to assign boundary conditions."}));
  // Neither refusal may leave a trace: no well is made and the project stays unmodified.
  EXPECT_EQ(me3DMesh().fwWells, nullptr);
  EXPECT_FALSE(testProjectModifiedFlags(PM_FEMWATER));
}

TEST_F(FemwaterBcDialogsTest, APointSourceIsMadeAtTheSelectedNodeAndKeptWithItsRate) {
  tnSetCurrentTool(kToolSelect3DMeshNodes);
  node(14)->flags |= NODE_SELECTED;
  whenModal([&](QWidget* w) {
    auto* d = dynamic_cast<CDlgTable*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Point Source/Sink BC");
    // Here the flow condition is a check box held as an integer, unlike the face table, where the
    // same column holds the name of a kind.
    d->GetWorkingTable()->SetIntValueByName(0, fwcol::kFlowBc, 1);
    d->GetWorkingTable()->SetDoubleValueByName(0, fwcol::kFlowConst, -2.0);
    ok(w);
  });
  EXPECT_EQ(fwiAssignPointSourceBC(), 0);
  const fwwellrec* well = me3DMesh().fwWells;
  ASSERT_TRUE(well);
  // The well refers to the mesh's own node record, so the pointers themselves are compared.
  EXPECT_EQ(well->node, node(14));
  EXPECT_FALSE(well->selected) << "the node tool leaves no well selected";
  ASSERT_TRUE(well->flow);
  EXPECT_EQ(well->flow->value, -2.0);
}

}  // namespace

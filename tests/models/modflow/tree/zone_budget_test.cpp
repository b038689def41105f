// The zone-budget ids: one dataset of the simulation with its node under "MODFLOW", carried through
// the grid's edits; a click on the node shows them as the grid's active dataset.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ModflowTreeFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/TreeEditing.h"
#include "geom/grid/GridInterfaceInsert.h"
#include "geom/grid/GridInterfaceMerge.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/tree/ZoneBudgetIds.h"

namespace {

// Checks that the zone ids stay one dataset of the simulation while the grid shows them through a
// dataset of its own. The tests build a small simulation, reach the ids through mfGetZoneBudgetIds
// and mfSetZoneBudgetIds or through the tree node, then edit the grid or activate nodes and
// compare the values again. Edits go through a shared editor hook that answers in place of a
// dialog, so a test that installs one clears it with mfSetArrayEditors({}) after its last edit.
class ZoneBudgetTest : public ModflowTreeFixture {
 protected:
  // Gives null when there is no such node or it is of another class, so callers assert on the
  // result before using it.
  ETreeItemDataSetMF* idsNode() const {
    return dynamic_cast<ETreeItemDataSetMF*>(ptFindDescendantOfKind(modflowNode(), TI_FUNCMF, true));
  }
  // Reads the first time step and drops the activity flags. A null dataset gives an empty vector,
  // so a comparison fails instead of crashing.
  static std::vector<float> valuesOf(functionrec* dataset) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    if (dataset) dataset->GetScalarValues(0, values, active);
    return values;
  }
  static int countNamed(functionlisttype& list, const std::string& name) {
    int n = 0;
    for (functionrec* d = list.head(); d; d = d->next.get()) n += d->GetName() == name;
    return n;
  }
  // Installs an editor that overwrites the ids and returns true, as an accepted edit. The lambda
  // runs after this function has returned, so it captures the value by copy.
  static void editIdsTo(int32_t value) {
    mfSetArrayEditors({[value](ArrayEditRequest& request) {
                         for (auto& layer : request.integers)
                           for (auto& row : layer)
                             for (int32_t& id : row) id = value;
                         return true;
                       },
                       {}});
  }
};

TEST_F(ZoneBudgetTest, TheTreeBuildMakesOneDatasetOfOnesAndASecondCallAddsNothing) {
  newSimulation(20, 10, 3);
  ASSERT_TRUE(mfSimulation()->HasZoneBudgetIds());
  functionrec* ids = mfSimulation()->datasets->head();
  EXPECT_EQ(ids->GetName(), "Zone Budget IDs");
  EXPECT_EQ(ids->GetNumTimesteps(), 1);
  EXPECT_EQ(ids->GetTime(0), 0.0);
  std::vector<int> read;
  ASSERT_TRUE(mfGetZoneBudgetIds(read));
  // 20 * 10 * 3 cells give 600 ids, one for each cell.
  EXPECT_EQ(read, std::vector<int>(600, 1));
  ETreeItem* node = ptFindDescendantOfKind(modflowNode(), TI_FUNCMF, true);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->GetName(), "Zone Budget IDs");

  // The call still reports 1 when the dataset exists already; the counts below show that neither
  // it nor a rebuilt tree adds a second one.
  EXPECT_EQ(mfEnsureZoneBudgetIds(), 1);
  ptBuildModflowItems();
  EXPECT_EQ(mfSimulation()->datasets->count(), 1);
  EXPECT_EQ(ptCountChildrenOfKind(modflowNode(), TI_FUNCMF), 1);
  // Building the ids node must not make it the current dataset.
  EXPECT_FALSE(mfGetCurrentCCFFunction());
}

TEST_F(ZoneBudgetTest, IdsWrittenThroughTheCellsFollowThemThroughAnInsertAndAMerge) {
  newSimulation(3, 3, 3);
  // Remembers the id by cell position, because cell ids are renumbered when the grid gains a
  // layer. The values tell the cells apart: cell (1, 1, 2) gets 100 + 10 + 2 = 112.
  std::map<std::vector<int>, int> zone;
  std::vector<int> ids(27);
  for (const gridcellrec* c : ge3DGrid().cells)
    ids[c->id() - 1] = zone[{c->i(), c->j(), c->k()}] = 100 * c->i() + 10 * c->j() + c->k();
  mfSetZoneBudgetIds(ids);

  gridcellrec* picked = geGet3DCell(1, 1, 2);
  // Splits layer 2 at its middle, which adds nine cells to the 27.
  ASSERT_TRUE(geiInsertGridInterface(false, 2, *picked, geiSliceMiddle(false, 2, *picked)));
  ASSERT_TRUE(mfGetZoneBudgetIds(ids));
  ASSERT_EQ(ids.size(), 36u);
  for (const gridcellrec* c : ge3DGrid().cells) {
    const int k = c->k() <= 2 ? c->k() : c->k() - 1;  // the new layer 3 repeats layer 2
    const std::vector<int> from = {c->i(), c->j(), k};
    // Cell (1, 1, 4) was in layer 3 before the insert, so it must hold 113. Cell ids start at 1,
    // hence the index one lower.
    EXPECT_EQ(ids[c->id() - 1], zone[from]) << c->i() << c->j() << c->k();
  }
  EXPECT_EQ(mfSimulation()->datasets->count(), 1) << "the old dataset made way";

  // Joining two layers takes nine cells away again; the ids must shrink from 36 to 27 with them.
  ASSERT_TRUE(geiMergeGridSlices(false, 2, 1, 2));
  ASSERT_TRUE(mfGetZoneBudgetIds(ids));
  EXPECT_EQ(ids.size(), 27u);
}

TEST_F(ZoneBudgetTest, PropertiesOpenTheIntegerArrayEditorAndTheMenuOffersNoRenameOrDelete) {
  newSimulation(2, 2, 1);
  auto* node = dynamic_cast<ETreeItemDataSetMF*>(ptFindDescendantOfKind(modflowNode(), TI_FUNCMF, true));
  ASSERT_TRUE(node);
  bool integer = false;
  mfSetArrayEditors({[&integer](ArrayEditRequest& request) {
                       integer = request.integer;
                       for (auto& layer : request.integers)
                         for (auto& row : layer)
                           for (int32_t& id : row) id = 7;
                       return true;
                     },
                     {}});
  EXPECT_TRUE(node->ShowProperties());
  // The editor holds a reference to the local flag, so it is removed as soon as the edit is done.
  mfSetArrayEditors({});
  EXPECT_TRUE(integer);
  std::vector<int> ids;
  ASSERT_TRUE(mfGetZoneBudgetIds(ids));
  EXPECT_EQ(ids, std::vector<int>(4, 7)) << "the edited ids are the dataset's";

  std::vector<int> hidden;
  // The call fills the list, and the four commands below must be in it.
  node->GetMainMenuCommands(hidden, 1);
  for (int id : {38308, 37355, 38306, 38683})
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), id), hidden.end()) << id;
}

// The ids node takes no drop, whatever its siblings are; the array nodes take one from their package.
TEST_F(ZoneBudgetTest, NothingCanBeDroppedOnTheIdsNode) {
  newSimulation(2, 2, 1);
  ETreeItem* ids = idsNode();
  ETreeItem* lpf = package("LPF");
  ETreeItem* hk = array("LPF", "HK");
  ETreeItem* hani = array("LPF", "HANI");
  ASSERT_TRUE(ids && lpf && hk && hani);
  // The last case is a drop that is accepted, which shows that the refusals come from the ids node
  // and not from ptCanDrop refusing everything.
  const struct {
    ETreeItem* target;
    ETreeItem* dragged;
    bool dropped;
  } cases[] = {{ids, lpf, false}, {ids, package("Global"), false}, {hk, hani, true}};
  for (const auto& c : cases)
    EXPECT_EQ(ptCanDrop(c.target, c.dragged, {c.dragged}), c.dropped) << c.target->GetName() << " <- "
                                                                        << c.dragged->GetName();
}

TEST_F(ZoneBudgetTest, ClickingTheNodeShowsTheIdsOnTheGridUntilAnotherDatasetIsClicked) {
  newSimulation(3, 2, 2);
  std::vector<int> ids(12);
  // The ids run 1, 2, 3, 1 and so on, so the shown range must be 1 to 3.
  for (size_t c = 0; c < ids.size(); ++c) ids[c] = static_cast<int>(c % 3) + 1;
  mfSetZoneBudgetIds(ids);
  EDataSetNodePool pool;
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {std::vector<float>(12, 50.0f)};
  functionlisttype& grid = ge3DGrid().scalarData;
  functionrec* head = grid.NewScalarDataSet(MK_GRID3D, steps, root, pool.Make(false));
  // The new dataset is active from the start, so the click on the ids has something to displace.
  ASSERT_TRUE(head && grid.GetActive(false) == head);
  ETreeItemDataSetMF* node = idsNode();
  ASSERT_TRUE(node);

  node->MakeActive();
  functionrec* shown = grid.GetActive(false);
  // The grid shows a dataset other than "head", and the node's GetDataSet now leads to that one.
  ASSERT_TRUE(shown && shown != head);
  EXPECT_EQ(shown, node->GetDataSet());
  EXPECT_TRUE(ptIsActiveItem(node));
  EXPECT_EQ(shown->GetName(), "Zone Budget IDs");
  EXPECT_EQ(valuesOf(shown), std::vector<float>(ids.begin(), ids.end()));
  EXPECT_EQ(shown->minimum, 1.0f);
  EXPECT_EQ(shown->maximum, 3.0f);
  EXPECT_EQ(mfSimulation()->datasets->count(), 1) << "the ids stay where the simulation keeps them";

  // Ids edited while they are shown are shown at once; the copy is replaced, not added to.
  editIdsTo(7);
  EXPECT_TRUE(node->ShowProperties());
  // The active dataset is fetched again instead of reusing the earlier pointer, which the edit may
  // have left without an object.
  EXPECT_EQ(valuesOf(grid.GetActive(false)), std::vector<float>(12, 7.0f));
  EXPECT_EQ(grid.GetActive(false), node->GetDataSet());

  dynamic_cast<ETreeItemFunc*>(head->GetTreeItem())->MakeActive();
  EXPECT_EQ(grid.GetActive(false), head);
  EXPECT_FALSE(ptIsActiveItem(node));

  // Ids changed while another dataset is shown come with the next click.
  editIdsTo(4);
  EXPECT_TRUE(node->ShowProperties());
  mfSetArrayEditors({});
  // Editing the ids must not take the display away from "head".
  EXPECT_EQ(grid.GetActive(false), head);
  node->MakeActive();
  EXPECT_EQ(valuesOf(grid.GetActive(false)), std::vector<float>(12, 4.0f));
  // After two clicks and two edits the grid still holds two datasets: "head" and one copy of the
  // ids.
  EXPECT_EQ(countNamed(grid, "Zone Budget IDs"), 1);
  EXPECT_EQ(grid.count(), 2);
  std::vector<int> kept;
  // The simulation's own dataset must have received the edit too, not just the copy on the grid.
  ASSERT_TRUE(mfGetZoneBudgetIds(kept));
  EXPECT_EQ(kept, std::vector<int>(12, 4));
}

}  // namespace

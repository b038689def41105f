/*
 * Checks what the installed attribute layer does when features are created, copied and deleted,
 * and when its hooks are suspended. The tests cover the two things a feature carries: its row in
 * the coverage's table and the property block inside the record. Suspension is one global state,
 * which the tests set through a scope object, directly or through the busy hook, and put back
 * before they end. The later tests follow the heap arrays in the blocks, where it matters which
 * block owns which list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ConModFixture.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/SimulatorServices.h"
#include "map/features/CoverageSearch.h"
#include "map/features/MeshPolygonBlock.h"
#include "map/topology/FeatureDeletion.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "models/modflow/mapcells/CellsInfo.h"

namespace {

using AttributeHooksTest = ConModTest;

// The table starts with the point's id alone, as a node gets no point row. Deleting the node
// therefore must not touch the table, and deleting the point must empty it.
TEST_F(AttributeHooksTest, OnlyAFreePointsDeletionTakesARowAway) {
  CoverageBuilder b;
  fpointrec* point = b.Point('p', 0, 0);
  fpointrec* node = b.Node(1, 0);
  const ECovAtts& atts = *fcGetCoverageAtts(b.coverage);
  const std::vector<int> before = ids(*atts.GetTable(FK_POINT));
  ASSERT_EQ(before, (std::vector<int>{point->info->id}));
  feDeleteFeaturePoint(&b.coverage->nodes, node, 'n', nullptr);
  EXPECT_EQ(ids(*atts.GetTable(FK_POINT)), before);
  feDeleteFeaturePoint(&b.coverage->points, point, 'p', nullptr);
  EXPECT_EQ(atts.GetTable(FK_POINT)->GetNumRows(), 0);
}

TEST_F(AttributeHooksTest, WhileSuspendedArcsGetNoRowAndKeepTheAllocatorsBlock) {
  CoverageBuilder b;
  fpointrec* n1 = b.Node(0, 0);
  fpointrec* n2 = b.Node(1, 0);
  farcrec* arc = nullptr;
  {
    const feAttributeHookSuspension suspension;
    arc = b.Arc(n1, n2);
    // A direct call reports false as well, and the zeros checked below show that the block was
    // left untouched.
    EXPECT_FALSE(feiInitArcData(arc, b.coverage));
  }
  EXPECT_FALSE(feAttributeHooksSuspended());
  const ECovAtts& atts = *fcGetCoverageAtts(b.coverage);
  EXPECT_EQ(atts.FindRow(FK_ARC, arc->id), -1);
  EXPECT_EQ(arc->props.beginLayer, 0);
  EXPECT_EQ(arc->props.factor, 0.0);

  farcrec* attributed = b.Arc(n2, n1);
  EXPECT_NE(atts.FindRow(FK_ARC, attributed->id), -1);
  const farcproprec& p = attributed->props;
  // Without suspension the block gets its starting values: layers 1 to 1, values 1 and 0, and
  // factor 1.
  EXPECT_EQ((std::vector<int>{p.beginLayer, p.endLayer, p.values[0], p.values[1]}), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(p.factor, 1.0);

  // Copies are idle while suspended too.
  attributed->props.factor = 4.0;
  {
    const feAttributeHookSuspension suspension;
    feCopyArcAttributes(attributed, arc, b.coverage);
  }
  EXPECT_EQ(arc->props.factor, 0.0);
  // The same call outside the scope does copy, so it was the suspension that kept the factor at 0
  // before.
  feCopyArcAttributes(attributed, arc, b.coverage);
  EXPECT_EQ(arc->props.factor, 4.0);
}

// Unwinding from the throw has to end the suspension. A scope inside an already suspended state
// must put back true, not simply switch the hooks on.
TEST_F(AttributeHooksTest, ASuspensionPutsThePreviousStateBackOnEveryWayOut) {
  try {
    const feAttributeHookSuspension suspension;
    throw std::runtime_error("bulk edit failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(feAttributeHooksSuspended());
  feSetAttributeHooksSuspended(true);
  { const feAttributeHookSuspension nested; }
  EXPECT_TRUE(feAttributeHooksSuspended());
  // The state is global and would carry over into later tests.
  feSetAttributeHooksSuspended(false);
}

// A value of 1 suspends and 0 restores. Running it from both states shows that 0 brings back the
// earlier state and does not just clear it.
TEST_F(AttributeHooksTest, TheBusyHookSuspendsAroundARebuildAndPutsTheStateItFoundBack) {
  for (const bool before : {false, true}) {
    feSetAttributeHooksSuspended(before);
    feSetHookRoutine(feStoreHookValue);
    EXPECT_EQ(feCallBusyHook(1), 0);
    EXPECT_TRUE(feAttributeHooksSuspended()) << before;
    feCallBusyHook(0);
    EXPECT_EQ(feAttributeHooksSuspended(), before);
    feSetHookRoutine(nullptr);
  }
  feSetAttributeHooksSuspended(false);
}

// The ring's arcs are made before the suspension starts, so the polygon is the one feature built
// under it, and it still gets its row and its block.
TEST_F(AttributeHooksTest, PolygonsGetRowsAndBlocksEvenWhileSuspended) {
  CoverageBuilder b;
  const std::vector<farcrec*> ring = b.Ring({{0, 0}, {1, 0}, {1, 1}});
  fpolyrec* polygon = nullptr;
  {
    const feAttributeHookSuspension suspension;
    polygon = b.Polygon(CoverageBuilder::Along(ring));
  }
  const ECovAtts& atts = *fcGetCoverageAtts(b.coverage);
  EXPECT_EQ(ids(*atts.GetTable(FK_POLYGON)), (std::vector<int>{polygon->id}));  // never the universal polygon
  const fpolyproprec& p = polygon->props;
  EXPECT_GT(p.materialId, 0);
  EXPECT_EQ(p.factor, 1.0);
  EXPECT_EQ((std::vector<double>{p.base, p.size, p.ratios[0], p.ratios[1], p.ratios[2], p.limits[0], p.limits[1],
                                 p.limits[2]}),
            (std::vector<double>{0.0, 1000.0, 1.0, 1.0, 1.0, 100.0, 100.0, 100.0}));
  EXPECT_EQ(p.option, 0);
  EXPECT_EQ(p.meshType, 3) << "paving";
  EXPECT_EQ((std::vector<int>{p.flag, p.switches[0], p.switches[1], p.switches[2]}), (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(AttributeHooksTest, AMeshPolygonBlockKeepsItsCellsAndPointsAtTheActiveScatterDataset) {
  fpolyproprec block;
  double cells[2] = {1.0, 2.0};
  block.cellArrays[0] = cells;
  block.cellCount = 2;
  block.size = 5.0;
  // Any non-null pointer will do here: the initialisation must clear it when there is no scatter
  // set.
  block.sources[0] = &block;
  feiInitMeshPolygonModelBlock(block);
  EXPECT_EQ(block.cellArrays[0], cells);
  EXPECT_EQ(block.cellCount, 2);
  // The 5.0 set above gives way to the starting size, while the cell list and its count survive.
  EXPECT_EQ(block.size, 1000.0);
  EXPECT_GT(block.materialId, 0);
  for (const void* source : block.sources) EXPECT_EQ(source, nullptr);  // no scatter set

  scatterlisttype& list = scGet2DScatterList();
  scatterrec* set = scCreateScatterSet(list, false);
  feiInitMeshPolygonModelBlock(block);
  for (const void* source : block.sources) EXPECT_EQ(source, nullptr);  // a set without datasets

  vertexrec* v = nullptr;
  vrAddVertex(set->points, v, true);
  vrNumberVertices(set->points);
  EDataSetList::ScalarSteps steps;
  steps.name = "size";
  // One time step with one value, matching the single vertex just added.
  steps.values = {{3}};
  steps.times = {0};
  steps.minima = {3};
  steps.maxima = {3};
  const functionrec* dataSet = scNewScatterDataSet(*set, steps);
  feiInitMeshPolygonModelBlock(block);
  // The first two sources point at the set itself and the other four at its dataset.
  EXPECT_EQ((std::vector<const void*>(block.sources, block.sources + 6)),
            (std::vector<const void*>{set, set, dataSet, dataSet, dataSet, dataSet}));
  // The cells are a local array, so the block lets go of them and must not be given to a routine
  // that frees its lists.
  block.cellArrays[0] = nullptr;
  block.cellCount = 0;
  scDeleteAllScatterSets(list);
}

// The lists sit in different slots, 0 and 1, so a copied or a lost pointer would show. The size is
// copied while the target keeps its own list and its count of 3. Each block can then be freed by
// itself without deleting an array twice.
TEST_F(AttributeHooksTest, ABlockCopyLeavesTheCellListsWithTheirOwners) {
  fpolyproprec from, to;
  from.size = 5.0;
  from.cellArrays[0] = new double[2];
  from.cellCount = 2;
  to.cellArrays[1] = new double[3];
  to.cellCount = 3;
  feiCopyPolygonModelBlock(to, from);
  EXPECT_EQ(to.size, 5.0);
  EXPECT_EQ(to.cellArrays[0], nullptr);
  EXPECT_NE(to.cellArrays[1], nullptr);
  EXPECT_EQ(to.cellCount, 3);
  feiFreePolygonModelBlock(from);
  feiFreePolygonModelBlock(to);
  EXPECT_EQ(to.cellArrays[1], nullptr);
  EXPECT_EQ(to.cellCount, 0);
}

TEST_F(AttributeHooksTest, AnArcCopyTakesItsOwnCopyOfTheCellListThroughTheInstalledRoutine) {
  CoverageBuilder b;
  farcrec* source = b.Arc(b.Node(0, 0), b.Node(1, 0));
  farcrec* copy = b.Arc(b.Node(0, 1), b.Node(1, 1));
  source->props.arrayCount = 2;
  // Four lists of two values each; list 3, for example, holds 3.0 and 3.5.
  for (int i = 0; i < 4; ++i) source->props.arrays[i] = new double[2]{double(i), double(i) + 0.5};
  feCopyArcAttributes(source, copy, b.coverage);
  EXPECT_EQ(copy->props.arrays[0], nullptr) << "nothing installed: the list stays with its owner";
  fcSetCellsInfoCopy(mfCopyCellsInfo);
  feCopyArcAttributes(source, copy, b.coverage);
  // The routine is global, so it is taken out again before the checks, where a failed ASSERT would
  // leave the test early.
  fcSetCellsInfoCopy(nullptr);
  ASSERT_EQ(copy->props.arrayCount, 2);
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(copy->props.arrays[i], nullptr);
    // A different pointer with the same contents shows a deep copy.
    EXPECT_NE(copy->props.arrays[i], source->props.arrays[i]);
    EXPECT_EQ(copy->props.arrays[i][1], i + 0.5);
  }
}

}  // namespace

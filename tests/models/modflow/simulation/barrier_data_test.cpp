// The barrier lists per layer and how they follow the grid's layers.
#include <gtest/gtest.h>

#include <vector>

#include "ModflowFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/simulation/BarrierCells.h"

namespace {

// Follows the barrier lists, one for each layer, through additions, deletions and layer edits.
// Each check reads the lists again from the current simulation, since an edit can free barriers
// and move lists. Layer numbers count from 1, and the total in the barrier data is checked apart
// from the counts of the layers.
class BarrierDataTest : public ModflowFixture {
 protected:
  static std::vector<int> counts() {
    std::vector<int> n;
    for (int k = 1; k <= mfNumHFBLayerEntries(); ++k) n.push_back(mfHFBLayerEntry(k)->numBarriers);
    return n;
  }
  static std::vector<const gridcellrec*> firstCells(int k) {
    std::vector<const gridcellrec*> cells;
    // The list owns its barriers through the next pointers, so the walk only borrows them.
    for (const mfbarrierrec* b = mfHFBLayerEntry(k)->first.get(); b; b = b->next.get()) cells.push_back(b->cell1);
    return cells;
  }
};

TEST_F(BarrierDataTest, BarriersOfALayerKeepTheirOrderAndGoWithTheirLayer) {
  newSimulation(3, 3, 3);
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
  gridcellrec *a = geGet3DCell(1, 1, 2), *b = geGet3DCell(2, 2, 2);
  mfAddNewBarrier(a, geGet3DCell(1, 2, 2), 0.5, "first");
  mfAddNewBarrier(b, geGet3DCell(2, 3, 2), 0.25, nullptr);
  mfAddNewBarrier(geGet3DCell(1, 1, 1), geGet3DCell(1, 2, 1), 1.0, nullptr);
  EXPECT_EQ(mfBarrierData()->numBarriers, 3);
  EXPECT_EQ(counts(), (std::vector<int>{1, 2, 0}));
  // New barriers go to the end of their layer's list, not to its head.
  EXPECT_EQ(firstCells(2), (std::vector<const gridcellrec*>{a, b}));
  // This reference is good only until layer 2 is deleted below.
  const mfbarrierrec& first = *mfHFBLayerEntry(2)->first;
  EXPECT_EQ(first.hydraulicCharacteristic, 0.5);
  EXPECT_EQ(first.factor, 1.0);
  EXPECT_EQ(first.text, "first");

  // The two barriers of layer 2 go with it, so the total falls from 3 to 1, and the empty third
  // list becomes the second.
  mfDeleteHFBLayer(2);
  EXPECT_EQ(counts(), (std::vector<int>{1, 0}));
  EXPECT_EQ(mfBarrierData()->numBarriers, 1);
}

TEST_F(BarrierDataTest, LayerInsertionsAndDeletionsOutsideTheListChangeNothing) {
  newSimulation(2, 2, 2);
  struct Case {
    const char* name;
    void (*edit)();
    std::vector<int> counts;
  } cases[] = {
      {"insert after layer 0", [] { mfInsertHFBLayer(0); }, {0, 0}},
      {"insert after the list", [] { mfInsertHFBLayer(3); }, {0, 0}},
      {"delete layer 3", [] { mfDeleteHFBLayer(3); }, {0, 0}},
      {"insert after the last", [] { mfInsertHFBLayer(2); }, {0, 0, 0}},
  };
  // The cases share one simulation and run in order. The insertion that succeeds comes last, since
  // it would change the counts the others expect.
  for (const Case& c : cases) {
    c.edit();
    EXPECT_EQ(counts(), c.counts) << c.name;
  }
}

// Guards a grid and barrier data out of step: a barrier whose layer has no list is not filed under
// another layer.
TEST_F(BarrierDataTest, ABarrierBeyondTheLayerListIsNotAddedAndIsReported) {
  newSimulation(2, 2, 3);
  // This shortens the barrier lists alone; the grid still has its layer 3.
  mfDeleteHFBLayer(3);
  mfAddNewBarrier(geGet3DCell(1, 1, 3), geGet3DCell(1, 2, 3), 1.0, nullptr);
  EXPECT_EQ(counts(), (std::vector<int>{0, 0}));
  EXPECT_EQ(mfBarrierData()->numBarriers, 0);
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(BarrierDataTest, ImportedBarriersByIndicesAndSingleDeletes) {
  newSimulation(3, 3, 2);
  mfhfblayerrec& entry = *mfHFBLayerEntry(2);
  const double value = 2.0;
  // The return value is the number of barriers in the layer's list after the addition.
  EXPECT_EQ(mfAddBarrier(entry, 2, 1, 1, 1, 2, &value), 1);
  EXPECT_EQ(mfAddBarrier(entry, 2, 2, 1, 2, 2, nullptr), 2);
  EXPECT_EQ(mfBarrierData()->numBarriers, 0) << "the importer sets the total";
  // Setting the total by hand lets the single delete below count it down from 2 to 1.
  mfBarrierData()->numBarriers = 2;
  EXPECT_EQ(entry.first->cell1, geGet3DCell(1, 1, 2));
  EXPECT_EQ(entry.first->hydraulicCharacteristic, 2.0);
  // The next barrier becomes the head of the list, so entry.first now points to another record.
  mfDeleteBarrier(entry.first.get());
  EXPECT_EQ(firstCells(2), (std::vector<const gridcellrec*>{geGet3DCell(2, 1, 2)}));
  EXPECT_EQ(mfBarrierData()->numBarriers, 1);
  mfDeleteBarriers(mfBarrierData());
  EXPECT_FALSE(mfBarrierData());
  // A repeated call with the pointer already empty has to be accepted.
  mfDeleteBarriers(mfBarrierData());
}

}  // namespace

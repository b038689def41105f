// The borehole list: default names, contact order, copies, vertical test and deletion, which cuts a
// borehole's slice out of every sample dataset.
#include <cmath>

#include "base/geom/Tolerance.h"
#include "BoreholeFixture.h"

namespace {

TEST_F(BoreholeTest, NewBoreholesTakeTheNextDefaultName) {
  boreholerec* first = nullptr;
  boreholerec* second = nullptr;
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), first, false, nullptr, nullptr, false));
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), second, false, nullptr, nullptr, false));
  EXPECT_EQ(first->name, "borehole (1)");
  EXPECT_EQ(second->name, "borehole (2)");
  // New boreholes go to the end of the list, so the first one stays its head.
  EXPECT_EQ(bhGetBoreholeList(), first);
  EXPECT_EQ(first->next, second);
  EXPECT_NE(first->guid, second->guid);
  // -1 stands for a borehole that has no slice in the sample datasets yet.
  EXPECT_EQ(first->firstSampleIndex, -1);
  // As a set of bits -1 has every bit on, so a new borehole starts with all its display lists
  // marked for recording.
  EXPECT_EQ(first->rebuildFlags, -1);
}

TEST_F(BoreholeTest, ContactsAreSortedTopDownAndRepeatedElevationsDropped) {
  // Repeated elevations are dropped only when sorting is needed: 10, 10, 0 never rises and stays
  // as it is, while 0, 10, 10 is reordered and loses one 10.
  struct Case {
    std::vector<double> read, sorted;
  } cases[] = {
      {{10, 0, 5}, {10, 5, 0}},
      {{10, 10, 0}, {10, 10, 0}},  // already in order: nothing changes
      {{0, 10, 10}, {10, 0}},
      {{5}, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.read));
    bhDeleteAllBoreholes();
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, nullptr, false);
    for (double z : c.read) bhAddContact(b, 1, 2, z, 1, 1, 0);
    // Set before sorting on purpose: for 0, 10, 10 the end points are the wrong way round at this
    // stage, so the checks below show that bhSortContacts sets them again.
    bhSetEndPoints(b);
    bhSortContacts(b);
    EXPECT_EQ(elevations(b), c.sorted);
    EXPECT_EQ(b->top.z, c.sorted.front());
    EXPECT_EQ(b->bottom.z, c.sorted.back());
    // Sorting relinks the contacts, and the upward links have to mirror the downward ones.
    for (const contactrec* k = b->contacts; k && k->below; k = k->below) EXPECT_EQ(k->below->above, k);
  }
}

TEST_F(BoreholeTest, ACopyMovesContactsAndSamplesButKeepsTheWaterTable) {
  boreholerec* source = addBorehole("A", 0, 0, {10, 0});
  source->hasWaterTable = 1;
  source->waterTableElevation = 7;
  bhiAddSamplePoints({{0, 0, 9}, {0, 0, 1}}, source);
  source->firstSampleIndex = 0;
  boreholerec* copy = nullptr;
  bhNewBorehole(bhGetBoreholeList(), copy, false, nullptr, nullptr, false);
  // The numbers are the place for the copy's top, not an offset. The top goes from 10 to 5, so
  // everything moves by -5 and the sample at 1 ends at -4.
  ASSERT_TRUE(bhiCopyBorehole(0, 0, 5, source, copy));
  EXPECT_EQ(elevations(copy), (std::vector<double>{5, -5}));
  EXPECT_EQ(copy->samplePoints[1].z, -4);
  EXPECT_EQ(copy->hasWaterTable, 1);
  // The water table keeps its elevation of 7, although the top of the copy is now at 5.
  EXPECT_EQ(copy->waterTableElevation, 7);
  EXPECT_EQ(copy->name, "A copy");
  EXPECT_NE(copy->guid, source->guid);
}

TEST_F(BoreholeTest, IsVerticalComparesEachContactRelativeToTheLocation) {
  const double t = gmTolerance;
  // At 100 the limit is about 200 t, so a shift of 150 t passes and 250 t does not. At the origin
  // the limit shrinks along with cx: 1e-300 is more than 1e-300 times t.
  struct Case {
    double bx, cx;
    bool vertical;
  } cases[] = {
      {100, 100, true},
      {100, 100 + 150 * t, true},   // within |(cx + bx) t|
      {100, 100 + 250 * t, false},  // beyond it
      {0, 0, true},
      {0, 1e-300, false},  // at the origin only the exact location counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cx);
    bhDeleteAllBoreholes();
    boreholerec* b = addBorehole("B", c.bx, 0, {10});
    bhAddContact(b, c.cx, 0, 0, 1, 1, 0);
    EXPECT_EQ(b->IsVertical(), c.vertical);
  }
  // A borehole without contacts counts as vertical.
  boreholerec none;
  EXPECT_TRUE(none.IsVertical());
}

TEST_F(BoreholeTest, DeletingABoreholeCutsItsSliceOutOfEverySampleDataset) {
  boreholerec* a = addBorehole("A", 0, 0, {10, 0});
  boreholerec* b = addBorehole("B", 5, 5, {10, 0});
  bhiAddSamplePoints(samplesDown(a, 3), a);
  bhiAddSamplePoints(samplesDown(b, 4), b);
  // Places 0 to 2 of each dataset belong to a and places 3 to 6 to b.
  b->firstSampleIndex = 3;
  ASSERT_TRUE(bhAddSampleDataSets(a, {{0, 1, 2, 3, 4, 5, 6}, {10, 11, 12, 13, 14, 15, 16}}, {"p", "q"}));
  functionlisttype& datasets = bhGetSampleDataSets();
  // The second dataset is made active, so that the check after the deletion can tell a kept choice
  // from a fall back to the first.
  datasets.SetActive(fnGetDataSetAt(&datasets, 1));

  bhDeleteBorehole(a, bhGetBoreholeList(), &datasets);
  EXPECT_EQ(bhGetBoreholeList(), b);
  // With the three values of a gone, the slice of b moves up from 3 to 0. An index left at 3 would
  // point past its first values.
  EXPECT_EQ(b->firstSampleIndex, 0);
  ASSERT_EQ(datasets.count(), 2);
  EXPECT_EQ(values(fnGetDataSetAt(&datasets, 0)), (std::vector<float>{3, 4, 5, 6}));
  EXPECT_EQ(values(fnGetDataSetAt(&datasets, 1)), (std::vector<float>{13, 14, 15, 16}));
  EXPECT_EQ(fnGetDataSetAt(&datasets, 0)->GetName(), "p");
  EXPECT_EQ(datasets.GetActive(false), fnGetDataSetAt(&datasets, 1));

  // The last borehole with sample points takes every dataset with it.
  bhDeleteBorehole(b, bhGetBoreholeList(), &datasets);
  EXPECT_EQ(datasets.count(), 0);
  EXPECT_EQ(bhGetBoreholeList(), nullptr);
}

TEST_F(BoreholeTest, ACopyGetsASliceOfItsOwnAtTheEnd) {
  boreholerec* a = addBorehole("A", 0, 0, {10, 0});
  bhiAddSamplePoints(samplesDown(a, 2), a);
  ASSERT_TRUE(bhAddSampleDataSets(a, {{1, 2}}, {"p"}));
  boreholerec* copy = nullptr;
  bhNewBorehole(bhGetBoreholeList(), copy, false, nullptr, nullptr, false);
  ASSERT_TRUE(bhiCopyBorehole(20, 0, 10, a, copy));
  // Copying the borehole does not extend the datasets; this step does. It appends the values of
  // the source, so 1, 2 becomes 1, 2, 1, 2 and the copy's slice starts at 2.
  ASSERT_TRUE(bhiCopyBoreholeDataSets(copy, bhGetBoreholeList(), bhGetSampleDataSets()));
  EXPECT_EQ(copy->firstSampleIndex, 2);
  EXPECT_EQ(values(bhGetSampleDataSets().head()), (std::vector<float>{1, 2, 1, 2}));
  // Fills each borehole's sampleValues from its slice; for the copy these are places 2 and 3.
  ASSERT_TRUE(bhFillCurrentSampleDataScalarArrays(bhGetBoreholeList()));
  EXPECT_EQ(copy->sampleValues, (std::vector<float>{1, 2}));
}

TEST_F(BoreholeTest, BoreholesWithoutVerticalExtentAreRemovedAndNamed) {
  // Two contacts at one elevation have no extent either, so this borehole goes the same way as the
  // one with a single contact.
  addBorehole("flat", 0, 0, {3, 3});
  boreholerec* kept = addBorehole("deep", 5, 0, {3, 0});
  addBorehole("single", 9, 0, {2});
  bhDeleteSingleContactBoreholes(bhGetBoreholeList(), &bhGetSampleDataSets());
  // The removed boreholes were the head and the tail, so both the list's start and the end link of
  // the remaining one are checked.
  EXPECT_EQ(bhGetBoreholeList(), kept);
  EXPECT_EQ(kept->next, nullptr);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "KVX doesn't support boreholes with only one contact. The following boreholes have been deleted: "
            "flat, single");
}

}  // namespace

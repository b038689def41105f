// The soil and HGU of selected borehole regions: the ids they share, and what OK gives them.
#include <vector>

#include "BoreholeFixture.h"
#include "geom/borehole/RegionMaterials.h"

namespace {

// A region is passed as the contact at its top, so a borehole with three contacts has two regions
// and its bottom contact starts none.
class RegionMaterialsTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    // Three contacts each: two regions, soils and HGUs 1 and 2, the bottom contact 3.
    north = addBorehole("north", 0, 0, {10, 5, 0});
    south = addBorehole("south", 50, 0, {8, 3, -2});
    south->contacts->soilId = 7;  // south's top region has another soil than north's
    // North's upper region has soil and HGU 1, south's lower one has 2 and 2, so the pair shares
    // neither ID.
    regions = {north->contacts, south->contacts->below};
  }
  boreholerec *north = nullptr, *south = nullptr;
  std::vector<contactrec*> regions;
};

TEST_F(RegionMaterialsTest, IdsTheRegionsDoNotShareAreMinusOne) {
  const bhRegionIds mixed = bhSharedRegionIds(regions);
  EXPECT_EQ(mixed.soil, -1);
  EXPECT_EQ(mixed.hgu, -1);
  const bhRegionIds shared = bhSharedRegionIds({north->contacts, south->contacts});
  EXPECT_EQ(shared.soil, -1) << "soils 1 and 7";
  EXPECT_EQ(shared.hgu, 1);
  EXPECT_EQ(bhSharedRegionIds({}).soil, -1);
}

TEST_F(RegionMaterialsTest, AnIdLeftAsAtStartKeepsEachRegionsOwn) {
  const bhRegionIds atStart = bhSharedRegionIds(regions);
  // Cleared so that a flag seen afterwards can only come from applying the IDs.
  south->rebuildFlags = north->rebuildFlags = 0;
  // An ID equal to its starting value counts as untouched. Here both are -1, which must not be
  // written into the contacts.
  EXPECT_FALSE(bhApplyRegionIds(regions, atStart, atStart));
  EXPECT_EQ(north->contacts->soilId, 1);
  EXPECT_EQ(south->contacts->below->soilId, 2);
  EXPECT_EQ(north->rebuildFlags, 0u);
}

TEST_F(RegionMaterialsTest, AChangedIdGoesToEveryRegionAndToABottomContactBelowIt) {
  const bhRegionIds atStart = bhSharedRegionIds(regions);
  // Only the HGU differs from its start, -1 against 9. The soil is passed on as the same -1, so
  // the regions keep their soils 1 and 2.
  ASSERT_TRUE(bhApplyRegionIds(regions, atStart, {atStart.soil, 9}));
  EXPECT_EQ(north->contacts->hguId, 9);
  EXPECT_EQ(south->contacts->below->hguId, 9);
  EXPECT_EQ(north->contacts->below->hguId, 2) << "north's lower contact is no bottom contact";
  EXPECT_EQ(south->contacts->below->below->hguId, 9) << "south's region closes on the bottom contact";
  EXPECT_EQ(north->contacts->soilId, 1) << "the soils stay";
  EXPECT_EQ(south->contacts->below->soilId, 2);
  EXPECT_EQ(south->rebuildFlags, BH_REBUILD_ALL);
}

}  // namespace

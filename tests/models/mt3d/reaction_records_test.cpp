// The two chemical reaction records: their defaults for the layers and species of the moment, the
// resizing when the species change, and the RT3D reaction model codes.
#include <gtest/gtest.h>

#include "TransportFixture.h"
#include "models/mt3d/simulation/ReactionPackages.h"

namespace {

// Creates the MT3DMS and RT3D reaction records on small grids and checks their defaults and table
// sizes. The records take their dimensions from the grid's layers and the species list, so both
// are set before a record is initialized, and a later species change needs an explicit reset call.
// The MT3DMS tables count all species, the RT3D tables only the mobile ones.
class ReactionRecordsTest : public TransportFixture {
 protected:
  void newTransport(int flavour) {
    mtSimulation().flavour = flavour;
    mtNewSimulation();
    ASSERT_TRUE(mtSimulation().basic);
  }
};

TEST_F(ReactionRecordsTest, Mt3dmsRecordStartsEmptyWithSorptionOnlyForSeam3dBiodegradation) {
  // Either package alone turns sorption on, but only under SEAM3D; the first row has
  // biodegradation with MT3DMS and stays at 0.
  struct {
    int flavour;
    bool bio, napl;
    int sorption;
  } const cases[] = {{kMt3dms, true, false, 0}, {kSeam3d, true, false, 1}, {kSeam3d, false, true, 1},
                     {kSeam3d, false, false, 0}};
  newSimulation(2, 2, 2);
  for (const auto& c : cases) {
    mtSpecies() = speciesOf({{"a", true}, {"b", false}, {"c", true}});
    newTransport(c.flavour);
    // The packages are set after the simulation is created and before the reaction record is
    // initialized, since that call picks the sorption type from them.
    mtSimulation().packages[mtpkg::bio] = c.bio;
    mtSimulation().packages[mtpkg::npl] = c.napl;
    ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
    const chemicalrec& r = *mtSimulation().mt3dmsReaction;
    EXPECT_EQ(r.sorptionType, c.sorption) << c.flavour << c.bio << c.napl;
    EXPECT_EQ(r.fileName, "filename.rct");
    EXPECT_EQ(r.isDefault, 1);
    EXPECT_EQ(r.bulkDensity, (std::vector<double>{0.0, 0.0}));
    // The plain tables are indexed by layer, then species (2 x 3), and the array records the other
    // way round, by species, then layer (3 x 2). Swapping the indices would overrun one of them.
    ASSERT_EQ(r.rateConstSorbed.size(), 2u);
    EXPECT_EQ(r.rateConstSorbed[1].size(), 3u);
    ASSERT_EQ(r.sorptionConst2Arrays.size(), 3u);
    EXPECT_EQ(r.sorptionConst2Arrays[2].size(), 2u);
    EXPECT_DOUBLE_EQ(r.sorptionConst2Arrays[2][1].value, 1.0);
    mtDeleteSimulation();
  }
}

TEST_F(ReactionRecordsTest, SpeciesChangesResizeTheTablesAndRt3dKeepsOnlyMobileSpecies) {
  mtSpecies() = speciesOf({{"a", true}});
  newSimulation(2, 2, 3);
  newTransport(kRt3d);
  ASSERT_EQ(mtrtInitializeChemical(), 1);
  ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
  rt3dchemicalrec& rt = *mtSimulation().rt3dReaction;
  EXPECT_EQ(rt.bulkDensity, (std::vector<double>(3, 1600000.0)));
  EXPECT_EQ(rt.sorptionType + rt.solver + rt.cellByCell, 0);
  // A value other than the default shows that the reset clears the table as well as resizing it.
  rt.sorptionConst1[0][0] = 7.0;
  mtSpecies() = speciesOf({{"a", true}, {"b", true}, {"c", false}});
  mtResetRt3dReactionLayerArrays();
  mtResetMt3dmsReactionLayerArrays();
  // Three layers by two mobile species, all zero: the immobile c gets no column here, while the
  // MT3DMS table below has three.
  EXPECT_EQ(rt.sorptionConst1, (mtlayerspecies(3, std::vector<double>(2, 0.0))));
  EXPECT_EQ(rt.sorptionConst2Arrays.size(), 2u);
  EXPECT_EQ(mtSimulation().mt3dmsReaction->initialPhaseConc[2].size(), 3u);
  mtDeleteSimulation();
  // The reference rt belongs to the deleted simulation and must not be read from here on; the
  // reset itself accepts a missing record and returns 1.
  EXPECT_EQ(mtResetRt3dReactionLayerArrays(), 1);  // nothing to resize
}

TEST(ReactionModelCodeTest, NamesGiveTheirCodesAndAnythingElseZero) {
  const std::pair<const char*, int> cases[] = {
      {"No reaction (tracer transport)", 0}, {"Inst. Aerobic Deg. of BTEX", 1}, {"Rate-Limited Sorption Reactions", 4},
      {"User-defined Reaction", 10}, {"user-defined reaction", 0}, {"", 0}};
  // The match is exact, including case. Since 0 is also the code for no reaction, a caller cannot
  // tell an unknown name from that choice.
  for (const auto& [name, code] : cases) EXPECT_EQ(mtGetReactionModelCode(name), code) << name;
}

}  // namespace

// The Basic Transport dialog's working copies and their storing at OK: the flavour's switches, the
// package records created, kept or deleted, the starting concentrations zeroed by a species change
// only, and the headings cut to 80 characters.
#include <gtest/gtest.h>

#include "TransportFixture.h"
#include "models/mt3d/simulation/BasicTransportEdit.h"

namespace {

class BasicTransportEditTest : public TransportFixture {
 protected:
  void SetUp() override {
    TransportFixture::SetUp();
    newSimulation(3, 2, 2);
    mtNewSimulation();
  }
};

TEST_F(BasicTransportEditTest, FlavoursSetTheirSwitchesAndOkCreatesTheRecords) {
  ASSERT_TRUE(mtSimulation().basic);
  mtbasictransportcopy copy = mtCopyBasicTransport();
  copy.species = speciesOf({{"a", true}});
  mtSetBasicTransportFlavour(copy, kMt3dms);
  EXPECT_TRUE(copy.species.empty());
  EXPECT_TRUE(copy.packages[mtpkg::gcg]);
  mtStoreBasicTransport(copy);
  EXPECT_TRUE(mtSimulation().gcg);

  copy = mtCopyBasicTransport();
  copy.packages[mtpkg::tob] = true;
  mtSetBasicTransportFlavour(copy, kSeam3d);
  EXPECT_TRUE(copy.packages[mtpkg::rct] && copy.packages[mtpkg::bio] && copy.packages[mtpkg::tob]);
  EXPECT_FALSE(copy.packages[mtpkg::gcg]);
  mtStoreBasicTransport(copy);
  const mtsimulationrec& sim = mtSimulation();
  EXPECT_EQ(sim.flavour, kSeam3d);
  EXPECT_TRUE(mtSeam3DDefineSpecies());
  EXPECT_TRUE(sim.mt3dmsReaction);
  EXPECT_TRUE(sim.biodegradation);
  EXPECT_TRUE(sim.transportObservation);
  EXPECT_FALSE(sim.gcg);
}

TEST_F(BasicTransportEditTest, SwitchingOffKeepsAdvectionAndDeletesDispersion) {
  mtbasictransportcopy copy = mtCopyBasicTransport();
  copy.packages[mtpkg::adv] = copy.packages[mtpkg::dsp] = true;
  mtStoreBasicTransport(copy);
  ASSERT_TRUE(mtSimulation().advection && mtSimulation().dispersion);
  copy = mtCopyBasicTransport();
  copy.packages[mtpkg::adv] = copy.packages[mtpkg::dsp] = false;
  mtStoreBasicTransport(copy);
  EXPECT_TRUE(mtSimulation().advection);
  EXPECT_FALSE(mtSimulation().dispersion);
}

// A rename is a species change and zeroes the cells' starting concentrations; a mobile flag alone
// keeps them, and so does an edit of the working arrays.
TEST_F(BasicTransportEditTest, StartingConcentrationsFollowTheSpecies) {
  mtbasictransportcopy copy = mtCopyBasicTransport();
  mtTakeEditedSpecies(copy, speciesOf({{"a", true}, {"b", true}}));
  ASSERT_EQ(copy.startConc.size(), 2u);
  copy.startConc[1][1][2][1] = 7.0;  // cell (2, 3, 2)
  copy.startConcMultipliers[1][1] = 2.0;
  mtStoreBasicTransport(copy);
  EXPECT_EQ(transport(2, 3, 2).sconc(), (std::vector<double>{0.0, 7.0}));
  EXPECT_EQ(mtSimulation().basic->layers[1].sconc[1].value, 2.0);

  copy = mtCopyBasicTransport();
  EXPECT_EQ(copy.startConc[1][1][2][1], 7.0);
  EXPECT_EQ(copy.startConcMultipliers[1][1], 2.0);
  mtTakeEditedSpecies(copy, speciesOf({{"a", true}, {"b", false}}));
  mtStoreBasicTransport(copy);
  EXPECT_EQ(transport(2, 3, 2).sconc()[1], 7.0) << "a mobile flag alone";

  copy = mtCopyBasicTransport();
  mtTakeEditedSpecies(copy, speciesOf({{"a", true}, {"c", false}}));
  mtStoreBasicTransport(copy);
  EXPECT_EQ(transport(2, 3, 2).sconc(), (std::vector<double>{0.0, 0.0})) << "a rename";
}

// A changed SEAM3D definition resizes the biodegradation record even when the species stay: the
// methanotrophs alone add a starting-concentration row and their nutrient and rate values.
TEST_F(BasicTransportEditTest, ADefinitionChangeResizesBiodegradation) {
  mtbasictransportcopy copy = mtCopyBasicTransport();
  mtSetBasicTransportFlavour(copy, kSeam3d);
  EMtSeam3DDefineSpecies d;
  d.numNutrients = 1;
  copy.seam3dSpecies = d;
  mtSetSeam3DDefaultSpecies(d, copy.species);
  mtStoreBasicTransport(copy);
  ASSERT_TRUE(mtSimulation().biodegradation);
  EXPECT_EQ(mtSimulation().biodegradation->startConcArrays[0].size(), 1u);  // Aerobes

  copy = mtCopyBasicTransport();
  copy.seam3dSpecies->methanotrophs = 1;
  mtStoreBasicTransport(copy);
  const biodegradationrec& bio = *mtSimulation().biodegradation;
  EXPECT_EQ(bio.startConcArrays[1].size(), 2u);
  EXPECT_EQ(bio.akhalfn, (std::vector<double>{0.0}));
  EXPECT_EQ(bio.methanotrophRateArrays.size(), 2u);
  EXPECT_EQ(transport(1, 1, 1).populations().size(), 2u);
}

TEST_F(BasicTransportEditTest, HeadingsAreCutTo80Characters) {
  mtbasictransportcopy copy = mtCopyBasicTransport();
  copy.title = std::string(81, 't');
  copy.subtitle = "short";
  copy.cinact = -1.5;
  mtStoreBasicTransport(copy);
  EXPECT_EQ(mtSimulation().basic->title, std::string(80, 't'));
  EXPECT_EQ(mtSimulation().basic->subtitle, "short");
  EXPECT_EQ(mtSimulation().basic->cinact, -1.5);
}

}  // namespace

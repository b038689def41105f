// The SEAM3D species cards of older map files: the species list and column count that the definition
// implies, the numbers each card keeps, the species counts a card may not ask for, and the species kept
// in a map file of the coverage.
#include <gtest/gtest.h>

#include <sstream>

#include "MapFileFixture.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "map/conmod/ConceptModel.h"
#include "platform/RecordingUserInterface.h"

namespace {

struct Read {
  std::string species;
  int count = 0, columns = 0;
};

Read ReadCards(const std::string& cards) {
  MapReadState state;
  std::istringstream lines(cards);
  for (std::string line; std::getline(lines, line);) {
    const int card = feiReadMapCardToken(line);
    EXPECT_TRUE(feiReadTransportCard(state, card, line)) << line;
  }
  Read read{"", state.transport.speciesCount, state.transport.seamExtraCount};
  for (const EMtSpecies& s : state.transport.species) read.species += s.name + (s.mobile ? " " : "- ");
  return read;
}

TEST(MapSeam3dCards, TheDefinitionGivesTheSpecies) {
  struct Case {
    std::string cards, species;
    int count, columns;
  } cases[] = {
      {"s3dspec 1 2 0 0\ns3dmcol 1 1 0 0 0 0\ns3dprod 1 0 0 0\n", "Tracer_1 Substrate_1 Substrate_2 O2 NO3 NOX ", 6, 2},
      {"s3dspec 0 0 0 0\ns3dmcol 0 1 0 0 0 0\ns3dprod\n", "O2 NO3 ", 2, 1},  // NO3 reduction alone brings O2
      {"s3dspec 0 0 0 0\ns3dmcol 0 0 1 0 0 0\ns3dprod 0 1 0 0\n", "Mn (II) ", 1, 2},
      {"s3dmcol 0 0 0 0 0 0\ns3dprod 0 1 0 0\n", "", 0, 0},  // Mn(II) tracked, Mn(IV) reduction off
      {"s3dspec 0 0 0 0 2 1\ns3dprod\n", "Recalcitrant1 Recalcitrant2 PCE TCE DCE VC Ethene Chloride ", 8, 0},
      {"s3dspec 0 0 0 0 2\ns3dspec 1 0 0 0\ns3dprod\n", "Tracer_1 Recalcitrant1 Recalcitrant2 ", 3, 0},  // four keep the rest
      {"s3dspec 0 0 1 1\ns3dmcol 0 0 0 0 1 1 7\ns3dprod 0 0 0 1\n", "SO4 Nutrient_1 H2S CH4 Daughter_1 ", 5, 2},
      {"s3dspec 0 0 0 0\ns3dmcol 256 0 0 0 0 0\ns3dprod\n", "", 0, 0},  // a flag is the number's lowest byte
      {"s3dspec 1 0 0 0\ns3dmcol 1 0 0 0 0 0\n", "", 0, 0},  // no s3dprod: no species
      // A second s3dprod builds the same again, and the column count stays that of the definition.
      {"s3dspec 0 1 0 0\ns3dmcol 1 0 0 0 0 0\ns3dprod\ns3dprod\n", "Substrate_1 O2 ", 2, 1},
      {"tranmod 0\nmt3dspecies 1 1\nspc P 1 1\ns3dspec 1 0 0 0\ns3dprod\n", "Tracer_1 ", 1, 0},
  };
  for (const Case& c : cases) {
    const Read read = ReadCards(c.cards);
    EXPECT_EQ(read.species, c.species) << c.cards;
    EXPECT_EQ(read.count, c.count) << c.cards;
    EXPECT_EQ(read.columns, c.columns) << c.cards;
  }
}

// A count below 0 or above the bound ends the card with a warning; the earlier numbers stay.
TEST(MapSeam3dCards, ImpossibleCountsEndTheCard) {
  for (const char* card : {"s3dspec -1 0 0 0", "s3dspec 0 100000000 0 0", "s3dspec 0 0 0 0 -3"}) {
    RecordingUserInterface ui;
    const Read read = ReadCards(std::string("s3dspec 1 0 0 0\n") + card + "\ns3dprod\n");
    EXPECT_EQ(read.species, "Tracer_1 ") << card;
    ASSERT_EQ(ui.messages.size(), 1u) << card;
  }
}

}  // namespace

// The species the definition gives reach the coverage's model, and a map file of it keeps them.
TEST_F(MapFileTest, Seam3dSpeciesSurviveSavingAsAMapFile) {
  ASSERT_TRUE(ReadText("MAP\ntranmod 2\ns3dspec 1 1 0 0\ns3dmcol 1 1 0 0 0 0\ns3dprod 1 0 0 0\nBEGCOV\nCOVATTS mflocal\n"
                       "ENDCOV\n"));
  const auto species = [] {
    std::string names;
    for (const mtspeciesrec& s : fcGetCoverageAtts(feCoverageList.head)->GetConMod()->GetSpecies()) names += s.name + " ";
    return names;
  };
  ASSERT_EQ(species(), "Tracer_1 Substrate_1 O2 NO3 NOX ");
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(species(), "Tracer_1 Substrate_1 O2 NO3 NOX ");
}

// The transport cards of older map files: the species and reaction-parameter lists they build card
// by card, with the naming and ordering rules those lists keep.
#include <gtest/gtest.h>

#include <sstream>

#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Runs the cards, one a line, through the transport handler as the readers dispatch them.
maptransportrec MapTransportReadCards(const std::string& cards) {
  MapReadState state;
  std::istringstream lines(cards);
  for (std::string line; std::getline(lines, line);) {
    const int card = feiReadMapCardToken(line);
    EXPECT_TRUE(feiReadTransportCard(state, card, line)) << line;
  }
  return state.transport;
}

std::string Species(const maptransportrec& t) {
  std::string out;
  for (const EMtSpecies& s : t.species) out += s.name + (s.mobile ? "+ " : "- ");
  return out;
}

std::string Parameters(const maptransportrec& t) {
  std::string out;
  for (const EMtReactionParameter& p : t.rt3dReactionParams) out += p.name + (p.spatiallyVaried ? "* " : " ");
  return out;
}

TEST(MapTransportCards, SpeciesListsFollowTheModelCode) {
  const std::string pqr = "mt3dspecies 3 1\nspc P 1 0\nspc Q 2 0\nspc R 3 1\n";
  struct Case {
    std::string cards, species;
  } cases[] = {
      {"tranmod 0\n" + pqr, "P+ Q+ R+ "},
      {"TRANMOD 1\n" + pqr, "R+ P- Q- "},  // RT3D keeps the cards' mobility and sorts mobile first
      {"tranmod 0\nmt3dspecies 4 2\n", "speciesleak+ speciesleak+ speciesleak- speciesleak- "},
      {"tranmod 0\nmt3dspecies 3 3\nspc P 1 1\nspc Q 2 1\nspc S 7 1\n", "P+ Q+ S+ "},  // far index appends
      {"tranmod 0\nspc speciesleak 1 1\n", ""},
      {"tranmod 2\nmt3dspecies 3 1\n", ""},  // SEAM3D species come from their own cards
      {"tranmod 0\nspc\nspc P\n", "P+ "},    // a card without a name changes nothing
  };
  for (const Case& c : cases) EXPECT_EQ(Species(MapTransportReadCards(c.cards)), c.species) << c.cards;
  EXPECT_EQ(MapTransportReadCards("tranmod 0\n" + pqr).speciesCount, 3);
}

TEST(MapTransportCards, DuplicateNamesGetAnIndexAndOneWarning) {
  RecordingUserInterface ui;
  EXPECT_EQ(Species(MapTransportReadCards("tranmod 0\nspc P 1 1\nspc Q 2 1\nspc P 3 1\nspc P 4 1\n")), "P+ Q+ P_1+ P_2+ ");
  // A species renamed in place is compared with the species before it only.
  EXPECT_EQ(Species(MapTransportReadCards("tranmod 0\nspc P 1 1\nspc Q 2 1\nspc P 2 1\n")), "P+ P_1+ ");
  EXPECT_EQ(Species(MapTransportReadCards("tranmod 0\nspc P 1 1\nspc Q 2 1\nspc Q 1 1\n")), "Q+ Q+ ");
  ASSERT_LE(ui.messages.size(), 1u);  // a run shows it once at most, and earlier tests may have shown it
}

TEST(MapTransportCards, ReactionParametersAndReactionTypes) {
  struct Case {
    std::string cards, parameters;
  } cases[] = {
      {"tranmod 1\nreacttype 10\nrt3drxnparam 3 1\n", "parameterleak* parameterleak parameterleak "},
      // Named parameters are appended and keep variable ones first.
      {"tranmod 1\nreacttype 10\nrt3drxnparam 3 1\nrxnparam k1 1 1\nrxnparam k2 2 0\n",
       "parameterleak* k1* parameterleak parameterleak k2 "},
      // A count card that describes the list leaves it; once the list is defined, one flags the first entries.
      {"tranmod 1\nreacttype 10\nrt3drxnparam 2 1\nrt3drxnparam 2 1\n", "parameterleak* parameterleak "},
      {"tranmod 1\nreacttype 10\nrt3drxnparam 3 1\nrt3drxnparam 2 2\n", "parameterleak* parameterleak* "},
      {"tranmod 1\nreacttype 10\nrt3drxnparam 3 1\nreacttype 10\nrt3drxnparam 2 2\n",
       "parameterleak* parameterleak* parameterleak "},
      {"tranmod 0\nrt3drxnparam 3 1\n", ""},  // placeholders only for a user-defined RT3D reaction
  };
  for (const Case& c : cases) EXPECT_EQ(Parameters(MapTransportReadCards(c.cards)), c.parameters) << c.cards;

  const maptransportrec again = MapTransportReadCards("tranmod 1\nreacttype 10\nspc P 1 1\nreacttype 10\nreacttype 5\n");
  EXPECT_TRUE(again.speciesDefined);
  EXPECT_FALSE(again.parametersDefined);
  EXPECT_EQ(again.reactionType, 5);
  EXPECT_EQ(Species(again), "P+ ");
  const maptransportrec missing = MapTransportReadCards("tranmod 1\ntranmod x\nmt3dspecies\nreacttype\n");
  EXPECT_EQ(missing.tranModel, 1);
  EXPECT_EQ(missing.reactionType, 0);
}

TEST(MapTransportCards, PredefinedReactionsLayOutTheirDefaults) {
  struct Case {
    std::string cards, species, parameters;
  } cases[] = {
      {"tranmod 1\nreacttype 1\n", "BTEX+ Oxygen+ ", "F1 "},
      {"tranmod 1\nreacttype 4\nmt3dspecies 2 1\n", "Aqueous conc+ Solid conc- ",
       "mass_transfer coeff. partitioning coeff. "},  // the counts lay out no placeholders
      // Lists the cards defined stay through later reaction types.
      {"tranmod 1\nreacttype 1\nspc P 1 1\nreacttype 1\nreacttype 4\n", "P+ Oxygen+ ", "F1 "},
      {"tranmod 1\nreacttype 1\nreacttype 10\nreacttype 0\n", "BTEX+ Oxygen+ ", "F1 "},
      {"tranmod 1\nreacttype 1\nreacttype 12\n", "", ""},  // a type without defaults empties the lists
  };
  for (const Case& c : cases) {
    const maptransportrec t = MapTransportReadCards(c.cards);
    EXPECT_EQ(Species(t), c.species) << c.cards;
    EXPECT_EQ(Parameters(t), c.parameters) << c.cards;
  }
}

TEST(MapTransportCards, ParameterNamesAreMatchedInTheTransportSimulation) {
  std::vector<EMtReactionParameter>& simulation = mtReactionParameters();
  const std::vector<EMtReactionParameter> kept = simulation;
  simulation.assign(1, EMtReactionParameter{});
  simulation[0].name = "k1";
  const std::string cards = "tranmod 1\nreacttype 10\nrt3drxnparam 3 1\nrxnparam k1 1 1\n";
  // The simulation's first k1 is its parameter 1, so the card names the read's first parameter.
  EXPECT_EQ(Parameters(MapTransportReadCards(cards)), "k1* parameterleak parameterleak ");
  simulation.clear();
  EXPECT_EQ(Parameters(MapTransportReadCards(cards)), "parameterleak* k1* parameterleak parameterleak ");
  simulation = kept;
}

}  // namespace

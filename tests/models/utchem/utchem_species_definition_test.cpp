// What Define Species edits: entries per species, counts per kind, names and their application.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/UtchemSpeciesDefinition.h"
#include "plots/series/XYSeries.h"

namespace {

// Each test takes the entry list from a simulation with chSpeciesEntries, edits it by kind count,
// name or used flag, and where the result matters writes it back with chApplySpeciesEntries. The
// list starts with the eight standard components, indexed by their CH_ constants, and species of
// the other kinds follow.
class UtchemSpeciesDefinitionTest : public GridFixture {};

// Unused entries are skipped, so a place in this result can be lower than the place of the same
// species in the entry list.
std::vector<std::string> usedNames(const std::vector<chspeciesdef>& entries) {
  std::vector<std::string> names;
  for (const chspeciesdef& e : entries)
    if (e.used) names.push_back(e.name);
  return names;
}

TEST_F(UtchemSpeciesDefinitionTest, RaisingACountAddsNamedSpeciesThatOkStoresWithTheirSuffix) {
  build3D(2, 3, 1);
  chsimrec sim;
  std::vector<chspeciesdef> entries = chSpeciesEntries(sim);
  ASSERT_EQ(entries.size(), 8u);
  EXPECT_EQ(entries[CH_POLYMER].used, 0);
  chSetKindCount(entries, CH_NAPL, 2);
  chSetKindCount(entries, CH_OTHER, 1);
  EXPECT_EQ(usedNames(entries).back(), "bio1");
  // Polymer is unused, so seven standard names fill places 0 to 6 here, while NAPL1 stands at 8 in
  // the full list, as the last check shows.
  EXPECT_EQ(usedNames(entries)[7], "NAPL1");
  EXPECT_EQ(usedNames(entries)[8], "NAPL2");
  chApplySpeciesEntries(sim, entries);
  ASSERT_EQ(sim.napl.size(), 2u);
  EXPECT_EQ(sim.napl[0].SPNAME, "NAPL1_nl");
  EXPECT_EQ(sim.napl[1].SPNAME, "NAPL2_nl");
  EXPECT_EQ(sim.otherSpecies[0].SPNAME, "bio1_bo");
  EXPECT_EQ(sim.napl[1].aqueous.size(), 1u) << "new species are fitted to the grid";
  const std::vector<chspeciesdef> again = chSpeciesEntries(sim);
  EXPECT_EQ(again[8].name, "NAPL1_nl") << "reopening shows the whole names";
}

TEST_F(UtchemSpeciesDefinitionTest, LoweringACountDestroysTheLastSpeciesOfTheKindOnly) {
  chsimrec sim;
  std::vector<chspeciesdef> entries = chSpeciesEntries(sim);
  chSetKindCount(entries, CH_NAPL, 2);
  chSetKindCount(entries, CH_WATER_TRACER, 1);
  chApplySpeciesEntries(sim, entries);
  const double x[] = {0.0}, y[] = {1.0};
  // The species own their series through these entries, so a series has to disappear together with
  // its species.
  sim.napl[0].injected[0].emplace_back(xyNewSeries("no list", x, y, 1, "kept"));
  sim.napl[1].injected[0].emplace_back(xyNewSeries("no list", x, y, 1, "gone"));
  const int kept = sim.napl[0].injected[0][0].id(), gone = sim.napl[1].injected[0][0].id();
  chmetcomborec combination;
  // One reference points to the species about to go and the other to the one that stays, both by
  // id.
  combination.substrate.species = sim.napl[1].id;
  combination.acceptor.species = sim.napl[0].id;
  sim.biology.combinations.push_back(combination);

  entries = chSpeciesEntries(sim);
  chSetKindCount(entries, CH_NAPL, 1);
  // The tracer is still the last used entry, so lowering the NAPL count took nothing from the kind
  // listed after it.
  EXPECT_EQ(usedNames(entries).back(), "wot1_wo");
  chApplySpeciesEntries(sim, entries);
  ASSERT_EQ(sim.napl.size(), 1u);
  EXPECT_EQ(sim.napl[0].SPNAME, "NAPL1_nl");
  EXPECT_TRUE(xySeriesExists(kept));
  EXPECT_FALSE(xySeriesExists(gone));
  // The combination itself survives; only the lookup of the vanished id falls back to this text.
  EXPECT_EQ(chSpeciesRefName(sim, sim.biology.combinations[0].substrate), "not defined");
  EXPECT_EQ(chSpeciesRefName(sim, sim.biology.combinations[0].acceptor), "NAPL1_nl");
}

TEST_F(UtchemSpeciesDefinitionTest, NamesAreCleanedCutAndMadeUnique) {
  struct Case {
    std::string typed, stored;
    bool invalid;
  };
  // Ten letters are cut to eight without a warning, while a removed character sets the flag. A
  // name held by another entry gets a number, but an entry typed with its own present name does
  // not clash with itself.
  for (const Case& c : std::vector<Case>{{"abcdefghij", "abcdefgh", false},
                                         {"tc/e", "tce", true},
                                         {"oil", "oil (2)", false},
                                         {"water", "water", false}}) {
    chsimrec sim;
    std::vector<chspeciesdef> entries = chSpeciesEntries(sim);
    bool invalid = false;
    EXPECT_EQ(chRenameEntry(entries, CH_WATER, c.typed, invalid), c.stored) << c.typed;
    EXPECT_EQ(invalid, c.invalid) << c.typed;
    EXPECT_EQ(entries[CH_WATER].name, c.stored);
  }
}

TEST_F(UtchemSpeciesDefinitionTest, AnUnusedComponentIsKeptAndShowsItsDefaultNameAgain) {
  chsimrec sim;
  sim.standard[CH_OIL].SPNAME = "crude";
  std::vector<chspeciesdef> entries = chSpeciesEntries(sim);
  EXPECT_EQ(entries[CH_OIL].name, "crude");
  entries[CH_OIL].used = 0;
  chApplySpeciesEntries(sim, entries);
  EXPECT_EQ(sim.standard[CH_OIL].ICF, 0);
  EXPECT_EQ(chSpeciesEntries(sim)[CH_OIL].name, "oil");
  // The argument counts used entries only, while the result is a place in the full list, unused
  // oil included.
  EXPECT_EQ(chUsedEntryIndex(chSpeciesEntries(sim), 2), CH_SURFACTANT);
}

}  // namespace

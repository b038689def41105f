// The species and reaction parameters taken from the SPC and RXNPARAM cards of a super file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/mt3d/files/SuperFileListCards.h"

namespace {

// Writes small super files by hand and checks what the two list importers put into the global
// species and reaction parameter lists. Each importer picks out its own kind of card and passes
// over the rest. The lists are global and are not reset by these tests' imports, so the species
// tests clear them before each run. Comparisons cover the whole list, since the order of the
// entries is part of the result.
constexpr const char* kDuplicateWarning = "Duplicate species name exists: An index will be added to the species name";

class SuperFileListsTest : public TransportFilesFixture {
 protected:
  // Reduces each species to its name and mobile flag, so that a whole list can be compared in one
  // step, order included.
  static std::vector<std::pair<std::string, bool>> species() {
    std::vector<std::pair<std::string, bool>> list;
    for (const EMtSpecies& s : mtSpecies()) list.push_back({s.name, s.mobile != 0});
    return list;
  }
};

TEST_F(SuperFileListsTest, SpeciesCardsByFlavourWithPlaceholdersDroppedAndDuplicatesRenamed) {
  write("rt.rts",
        "RT3DSUP\nBTN \"rt.btn\"\nSPC \"benzene\" 1 1\nSPC \"sorbed phase\" 2 0\nSPC \"oxygen\" 3 1\n"
        "SPC \"speciesleak\" 4 1\nRXNPARAM \"k\" 1 0\n");
  // For RT3D the immobile "sorbed phase" moves behind the mobile species; for MT3DMS the card's 0
  // is ignored and file order is kept. The entry "speciesleak" is dropped in both.
  const struct {
    int flavour;
    std::vector<std::pair<std::string, bool>> expected;
  } cases[] = {{kRt3d, {{"benzene", true}, {"oxygen", true}, {"sorbed phase", false}}},
               {kMt3dms, {{"benzene", true}, {"sorbed phase", true}, {"oxygen", true}}}};
  for (const auto& c : cases) {
    mtSimulation().flavour = c.flavour;
    mtSpecies().clear();
    ASSERT_TRUE(mtImportSpeciesFromSuperFile(path("rt.rts")));
    EXPECT_EQ(species(), c.expected) << c.flavour;
  }

  write("twice.mts", "MT3DSUP\nSPC \"tracer\" 1 1\nSPC \"tracer\" 2 1\n");
  mtSimulation().flavour = kMt3dms;
  int warnings = 0;
  for (int run = 0; run < 2; ++run) {
    mtSpecies().clear();
    ui.messages.clear();
    ASSERT_TRUE(mtImportSpeciesFromSuperFile(path("twice.mts")));
    EXPECT_EQ(species(), (std::vector<std::pair<std::string, bool>>{{"tracer", true}, {"tracer_1", true}}));
    const std::vector<std::string> t = texts();
    // The warning is given once per process, so an earlier import may already have used it up. The
    // first run may therefore warn or not, while the second must be silent, and the total is
    // checked as at most 1.
    warnings += static_cast<int>(std::count(t.begin(), t.end(), kDuplicateWarning));
    if (run == 1) { EXPECT_TRUE(t.empty()) << "once per program run"; }
  }
  EXPECT_LE(warnings, 1);

  // A file without SPC cards is a success with an empty list; only a file that cannot be found
  // returns false.
  write("none.mts", "MT3DSUP\nBTN \"x.btn\"\n");
  mtSpecies().clear();
  EXPECT_TRUE(mtImportSpeciesFromSuperFile(path("none.mts")));
  EXPECT_TRUE(mtSpecies().empty());
  ui.messages.clear();
  EXPECT_FALSE(mtImportSpeciesFromSuperFile(path("missing.mts")));
  EXPECT_EQ(texts(), std::vector<std::string>{"File does not exist"});
  EXPECT_TRUE(mtSpecies().empty());
}

TEST_F(SuperFileListsTest, ParameterCardsAppendUniqueNamesAndKeepTheVariedFirst) {
  write("p.rts",
        "RT3DSUP\nSPC \"a\" 1 1\nRXNPARAM \"rate\" 1 0\nRXNPARAM \"yield\" 2 1\nRXNPARAM \"yield\" 1 0\n"
        "RXNPARAM \"parameterleak\" 3 0\nRXNPARAM \"rate\" 1 1\n");
  // Step by step: "rate" is added, then "yield" as varied moves ahead of it. The third card finds
  // "yield" at position 1 and clears its flag, and "parameterleak" is dropped. The last card finds
  // "yield" rather than "rate" at position 1, so it adds "rate_1", which is varied and goes first.
  ASSERT_TRUE(mtImportReactionParametersFromSuperFile(path("p.rts")));
  std::vector<std::pair<std::string, bool>> read;
  for (const EMtReactionParameter& p : mtReactionParameters()) read.push_back({p.name, p.spatiallyVaried != 0});
  // The third card names the parameter at its position, which only takes the flag; the last names
  // another's and so adds a parameter under a new name.
  EXPECT_EQ(read, (std::vector<std::pair<std::string, bool>>{{"rate_1", true}, {"yield", false}, {"rate", false}}))
      << ::testing::PrintToString(read);
  EXPECT_TRUE(mtSpecies().empty()) << "no other card is read";
  EXPECT_FALSE(mtImportReactionParametersFromSuperFile(path("missing.rts")));
}

}  // namespace

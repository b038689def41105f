// The UTCHEM simulation record: its component list, deep copies that own their series, species rules
// and the fitting of its cell arrays to the 3D grid.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemSpecies.h"
#include "plots/series/XYSeries.h"

namespace {

// Works on chsimrec objects that each test makes for itself, with no global simulation involved.
// The two helpers feed the tests: one turns the list from chCollectSpecies into plain names, the
// other builds a species through chSetSpeciesName so that its name and kind agree. Species are
// tied to the rest of the record by id, which is why copying, renaming and replacing them are
// checked together with the references that point at them. Only the last test builds a grid; until
// then the cell arrays have nothing to be fitted to.
class UtchemRecordTest : public GridFixture {};

// The count goes both in and out: the call may raise it, and a null pointer asks for the standard
// components in use only.
std::vector<std::string> names(chsimrec& sim, int* standardCount) {
  std::vector<chspeciesrec*> list;
  std::vector<std::string> result;
  chCollectSpecies(sim, list, standardCount, &result, false, nullptr);
  return result;
}

chspeciesrec named(const std::string& name, int kind) {
  chspeciesrec s;
  chSetSpeciesName(s, name, kind);
  return s;
}

TEST_F(UtchemRecordTest, TheComponentListFollowsTheStandardCount) {
  const std::vector<std::string> all{"water",   "oil",      "surfact",  "polymer",
                                     "chloride", "calcium", "alcohol1", "alcohol2"};
  chsimrec fresh;
  // Starts at 1 so that the 8 checked below can only come from the call.
  int count = 1;
  EXPECT_EQ(names(fresh, &count), all);
  EXPECT_EQ(count, 8);
  std::vector<std::string> usedOnly = all;
  // Polymer is the one component a new record leaves unused, so without a count seven names
  // remain.
  usedOnly.erase(usedOnly.begin() + CH_POLYMER);
  EXPECT_EQ(names(fresh, nullptr), usedOnly);

  chsimrec waterOnly;
  // The comparison gives ICF 1 for water and 0 for the other seven.
  for (chspeciesrec& s : waterOnly.standard) s.ICF = s.kind == CH_WATER;
  count = 1;
  EXPECT_EQ(names(waterOnly, &count), std::vector<std::string>{"water"});
  count = 8;
  EXPECT_EQ(names(waterOnly, &count), all) << "a count of 8 lists every standard component";

  chsimrec withNapl;
  for (chspeciesrec& s : withNapl.standard) s.ICF = 0;
  // One further species brings back all eight standard components ahead of it, although none of
  // them is in use, and lifts the count from 1 to 8.
  withNapl.napl.push_back(named("NAPL1", CH_NAPL));
  count = 1;
  std::vector<std::string> expected = all;
  expected.push_back("NAPL1");
  EXPECT_EQ(names(withNapl, &count), expected);
  EXPECT_EQ(count, 8);
  std::vector<chspeciesrec*> list;
  std::vector<std::string> full;
  // Without a count the unused components drop out again. The true asks for stored names, hence
  // NAPL1_nl where the calls with false gave NAPL1.
  chCollectSpecies(withNapl, list, nullptr, &full, true, nullptr);
  EXPECT_EQ(full, std::vector<std::string>{"NAPL1_nl"});
}

// A record holds its series by id and deletes them when it goes. A copy must therefore make new
// series with the same points; sharing the id would let the first holder to go delete the other's
// data.
TEST_F(UtchemRecordTest, CopiesOwnCopiesOfTheirSeries) {
  const double x[] = {0.0, 1.0}, y[] = {2.0, 3.0};
  chspeciesrec first;
  first.injected[1].emplace_back(xyNewSeries("no list", x, y, 2, "c"));
  const int original = first.injected[1][0].id();
  {
    // The block ends the copy's life before the original series is looked for again.
    chspeciesrec copy = first;
    ASSERT_EQ(copy.injected[1].size(), 1u);
    EXPECT_NE(copy.injected[1][0].id(), original);
    EXPECT_EQ(xyGetYValue(copy.injected[1][0].id(), 1), 3.0);
    EXPECT_EQ(copy.id, first.id) << "a working copy stands for the same species";
  }
  EXPECT_TRUE(xySeriesExists(original));
  chwellrec well;
  well.PWF.reset(xyNewSeries("no list", x, y, 2, "p"));
  chwellrec other;
  other.PWF.reset(xyNewSeries("no list", x, y, 2, "q"));
  // Noted before the assignment, because other.PWF holds a different id afterwards.
  const int replaced = other.PWF.id();
  other = well;
  EXPECT_FALSE(xySeriesExists(replaced)) << "assigning over a record deletes the series it held";
  EXPECT_NE(other.PWF.id(), well.PWF.id());
}

// A known suffix on the given name is taken off before the one for the kind is added: wot1_nl as a
// water tracer becomes wot1_wo, and tce_bo as oil becomes plain tce. A kind outside the known
// ones, here 42, leaves the name as given.
TEST_F(UtchemRecordTest, SpeciesNamesCarryTheSuffixOfTheirPlace) {
  struct Case {
    std::string given;
    int kind;
    std::string stored, shown;
  };
  for (const Case& c : std::vector<Case>{{"NAPL1", CH_NAPL, "NAPL1_nl", "NAPL1"},
                                         {"wot1_nl", CH_WATER_TRACER, "wot1_wo", "wot1"},
                                         {"tce_bo", CH_OIL, "tce", "tce"},
                                         {"ogt2", CH_OIL_TRACER, "ogt2_og", "ogt2"},
                                         {"bio", CH_OTHER, "bio_bo", "bio"},
                                         {"x", 42, "x", "x"}}) {
    chspeciesrec s;
    chSetSpeciesName(s, c.given, c.kind);
    EXPECT_EQ(chGetSpeciesName(s, true), c.stored) << c.given;
    EXPECT_EQ(chGetSpeciesName(s, false), c.shown) << c.given;
  }
  chsimrec sim;
  // Stored as tce_bo at first; the list it stands in then decides both suffix and kind.
  sim.napl.push_back(named("tce", CH_OTHER));
  chRefreshSpeciesNames(sim);
  // The second call must change nothing, or suffixes would pile up with each refresh.
  chRefreshSpeciesNames(sim);
  EXPECT_EQ(sim.napl[0].SPNAME, "tce_nl");
  EXPECT_EQ(sim.napl[0].kind, CH_NAPL);
}

TEST_F(UtchemRecordTest, ApplyingTheSpeciesListKeepsReferencesValidOrClearsThem) {
  chsimrec sim;
  sim.napl.push_back(named("tce", CH_NAPL));
  sim.otherSpecies.push_back(named("bug", CH_OTHER));
  chmetcomborec combination;
  combination.substrate.species = sim.napl[0].id;
  combination.biomass.species = sim.otherSpecies[0].id;
  combination.products.push_back({{sim.otherSpecies[0].id}, 0.5});
  sim.biology.combinations.push_back(combination);

  // The copies keep their ids, so references to them still resolve after the list is applied. The
  // bug species is left out, which removes it from the record.
  std::vector<chspeciesrec> edited{sim.standard[0], sim.napl[0]};
  edited[0].ICF = 0;
  ASSERT_TRUE(chApplySpeciesList(sim, edited));
  EXPECT_EQ(sim.standard[0].ICF, 0);
  ASSERT_EQ(sim.napl.size(), 1u);
  EXPECT_TRUE(sim.otherSpecies.empty());
  const chmetcomborec& c = sim.biology.combinations[0];
  EXPECT_EQ(chSpeciesRefName(sim, c.substrate), "tce_nl");
  EXPECT_EQ(chSpeciesRefName(sim, c.biomass), "not defined");
  // A reference to a removed species is set to id 0, which reads as "not defined".
  EXPECT_EQ(c.products[0].species.species, 0);
}

TEST_F(UtchemRecordTest, AnUnknownKindChangesNothingAndAnUnsetKindIsSkipped) {
  chsimrec sim;
  sim.napl.push_back(named("tce", CH_NAPL));
  chspeciesrec wrong = named("odd", CH_NAPL);
  wrong.kind = 12;
  // The valid pce stands before the wrong entry, so this also shows that nothing is taken over
  // until the whole list has passed.
  EXPECT_FALSE(chApplySpeciesList(sim, {named("pce", CH_NAPL), wrong}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unhandled error, species type not defined");
  ASSERT_EQ(sim.napl.size(), 1u);
  EXPECT_EQ(sim.napl[0].SPNAME, "tce_nl");

  chspeciesrec unset;
  EXPECT_TRUE(chApplySpeciesList(sim, {unset, named("pce", CH_NAPL)}));
  // One message from the refused list and one more for the unset species, which does not stop the
  // rest from being applied.
  EXPECT_EQ(ui.messages.size(), 2u);
  ASSERT_EQ(sim.napl.size(), 1u);
  EXPECT_EQ(sim.napl[0].SPNAME, "pce_nl");
}

TEST_F(UtchemRecordTest, ANewRecordUsesEveryStandardComponentButPolymer) {
  chsimrec sim;
  ASSERT_EQ(sim.standard.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    // Position and kind agree, which is what lets the record be indexed as standard[CH_OIL].
    EXPECT_EQ(sim.standard[k].kind, k);
    EXPECT_EQ(sim.standard[k].ICF, k == CH_POLYMER ? 0 : 1);
  }
  EXPECT_EQ(sim.time.periods.size(), 1u);
  EXPECT_EQ(sim.title.dispersionMethod, 2);
  EXPECT_EQ(sim.importedFlags[5], kChNotImported);
  EXPECT_FALSE(chHasBiologicalSpecies(sim));
  sim.standard[CH_POLYMER].bio.ITYPE = 2;
  EXPECT_FALSE(chHasBiologicalSpecies(sim)) << "an unused standard component is not listed";
  sim.otherSpecies.push_back(named("bug", CH_OTHER));
  sim.otherSpecies[0].bio.ITYPE = 2;
  EXPECT_TRUE(chHasBiologicalSpecies(sim));
  EXPECT_FALSE(chHasChemicalSpecies(sim));
}

// Cells are compared with the value handed back, not with each other: 2.0 + 0.9e-6 and 2.0 -
// 0.9e-6 lie 1.8e-6 apart and still pass, while 2.0 + 2e-6 fails. An empty array counts as uniform
// with value 0.
TEST_F(UtchemRecordTest, UniformValuesAllowADifferenceOfOneMillionth) {
  struct Case {
    chcellarray array;
    bool uniform;
    double value;
  };
  for (const Case& c : std::vector<Case>{{{}, true, 0.0},
                                         {{{{2.0, 2.0 + 0.9e-6}}, {{2.0 - 0.9e-6, 2.0}}}, true, 2.0},
                                         {{{{2.0, 2.0 + 2e-6}}}, false, 2.0},
                                         {{{{5.0}}}, true, 5.0}}) {
    // No case expects -1, so a call that reports a uniform array without setting the value fails.
    double value = -1.0;
    EXPECT_EQ(chUniformArrayValue(c.array, value), c.uniform);
    if (c.uniform) {
      EXPECT_EQ(value, c.value);
    }
  }
}

// chFitArrayToGrid answers 0 without a grid, 1 when it has sized and filled the array, and -1 when
// the array already fits and is left alone.
TEST_F(UtchemRecordTest, ArraysFitTheGridAndKeepTheirValuesWhileItStays) {
  chsimrec sim;
  chcellarray array;
  EXPECT_EQ(chFitArrayToGrid(3.0, array), 0) << "no grid";
  EXPECT_TRUE(array.empty());
  build3D(3, 2, 4);
  EXPECT_EQ(chFitArrayToGrid(3.0, array), 1);
  int rows = 0, cols = 0, layers = 0;
  ge3DGrid().GetDimensions(&rows, &cols, &layers);
  // Cells are addressed as layer, column, row, the reverse of the order in which GetDimensions
  // returns its counts.
  ASSERT_EQ(static_cast<int>(array.size()), layers);
  ASSERT_EQ(static_cast<int>(array[0].size()), cols);
  ASSERT_EQ(static_cast<int>(array[0][0].size()), rows);
  array[0][0][0] = 7.0;
  EXPECT_EQ(chFitArrayToGrid(3.0, array), -1);
  EXPECT_EQ(array[0][0][0], 7.0);
  daDelete3DGridData(0);
  // Going from 3 to 5 in one direction is enough for a refill, so the 7.0 set above is gone.
  build3D(5, 2, 4);
  EXPECT_EQ(chFitArrayToGrid(3.0, array), 1);
  double value = 0.0;
  EXPECT_TRUE(chUniformArrayValue(array, value));
  EXPECT_EQ(value, 3.0);

  ASSERT_TRUE(chFitSimulationArrays(sim));
  EXPECT_TRUE(chUniformArrayValue(sim.standard[CH_WATER].aqueous, value));
  EXPECT_EQ(value, 1.0);
  EXPECT_TRUE(chUniformArrayValue(sim.standard[CH_OIL].aqueous, value));
  EXPECT_EQ(value, 0.0);
  EXPECT_TRUE(chUniformArrayValue(sim.reservoir.SWI, value));
  EXPECT_EQ(value, 1.0);
  EXPECT_FALSE(sim.physical.relPerm.E4RW.empty());
  // Both groups were sized by chFitSimulationArrays just before, so there is nothing left to fit.
  EXPECT_EQ(chFitSpeciesArrays(sim), -1);
  EXPECT_EQ(chFitRelPermArrays(sim), -1);
}

}  // namespace

// The chemical reaction file's readers and the RT3D writer: the MT3DMS layout stored layer by layer
// or cell by cell, the arrays each sorption type reads, the old MT3D layout behind its question,
// and the RT3D records of tolerances and reaction parameters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/modflow/checker/TransportFiles.h"
#include "models/mt3d/Rt3dReactions.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/arrays/TransportArrays.h"
#include "models/mt3d/files/ReactionFile.h"
#include "models/mt3d/simulation/ReactionPackages.h"

namespace {

// Writes and reads chemical reaction files in the MT3DMS, old MT3D and RT3D layouts and compares
// the records before and after. simulation() builds the grid, sets the species and creates the
// reaction record of the chosen flavour; rct() and rt() then reach into that record, so they can
// be used only after it. Tests either export a file or write its text by hand, then clear or
// change the values in memory and import, so that what they find came from the file.
class ChemicalReactionFileTest : public TransportFilesFixture {
 protected:
  // A simulation of 2 columns, 2 rows and 2 layers with the species given.
  void simulation(std::initializer_list<std::pair<const char*, bool>> species, int flavour = kMt3dms) {
    mtSimulation().flavour = flavour;
    transportSimulation(2, 2, 2);
    // The species must be set before the reaction record is initialized, since the record holds
    // values per species. A failed ASSERT leaves only this helper, which is why the tests call it
    // inside ASSERT_NO_FATAL_FAILURE.
    mtSpecies() = speciesOf(species);
    if (flavour == kRt3d)
      ASSERT_EQ(mtrtInitializeChemical(), 1);
    else
      ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
  }
  static chemicalrec& rct() { return *mtSimulation().mt3dmsReaction; }
  static rt3dchemicalrec& rt() { return *mtSimulation().rt3dReaction; }
  // A file of the first line and list arrays of the layers' values, one list per entry.
  void listFile(const std::string& name, const std::string& first, const std::vector<std::vector<double>>& lists) const {
    std::FILE* f = std::fopen(path(name).c_str(), "w");
    std::fputs(first.c_str(), f);
    // Each list has one value per layer, in the order in which the reader expects the arrays.
    for (const std::vector<double>& list : lists) mtWriteRealArray(f, list.data(), static_cast<int>(list.size()));
    std::fclose(f);
  }
};

TEST_F(ChemicalReactionFileTest, UniformArraysAreKeptLayerByLayerAndOthersInTheCells) {
  ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}, {"b", true}}));
  rct().sorptionType = 1;
  rct().kineticReaction = 1;
  for (int k = 0; k < 2; ++k) {
    rct().bulkDensity[static_cast<std::size_t>(k)] = 1.0 + k;
    for (int s = 0; s < 2; ++s) {
      // Each layer and species gets its own number, so swapped indices would show: the second
      // species in layer 2 has 10 + 10 + 1 = 21 here, and 61 in the sorbed rate.
      rct().sorptionConst1[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] = 10.0 + 10 * s + k;
      rct().rateConstSorbed[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] = 50.0 + 10 * s + k;
    }
  }
  ASSERT_EQ(mtExportMt3dmsChemical(path("a.rct")), 1);
  ASSERT_EQ(lines(path("a.rct"))[0], "         1         1         2         0") << "irctop 2";
  // A new record drops the exported values, so those checked below were read from the file.
  mtDeleteMt3dmsChemical();
  ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
  ASSERT_EQ(mtImportChemical(path("a.rct")), 1) << ::testing::PrintToString(texts());
  EXPECT_EQ(rct().cellByCell, 0);
  EXPECT_EQ(rct().isDefault, 0);
  EXPECT_EQ(rct().bulkDensity, (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(rct().sorptionConst1[1], (std::vector<double>{11.0, 21.0}));
  EXPECT_EQ(rct().rateConstSorbed[0], (std::vector<double>{50.0, 60.0}));
  EXPECT_FALSE(rct().sorptionConst1Arrays[1][1].hasValues()) << "the value buffers are released";

  // One cell of the second species' first sorption constant differs from its layer.
  rct().cellByCell = 1;
  // The cells repeat the layer values used above; k() counts from 1, hence the - 1. The lists are
  // assigned whole, so each has an entry for both species when the writer reads them.
  for (gridcellrec* cell : ge3DGrid().cells) {
    mtcellrec& t = *mtCellRecord(cell);
    t.rhob = 1.0 + (cell->k() - 1);
    t.sp1() = {10.0 + (cell->k() - 1), 20.0 + (cell->k() - 1)};
    t.sp2() = {0.0, 0.0};
    t.rc1() = {0.0, 0.0};
    t.rc2() = {0.0, 0.0};
  }
  transport(2, 1, 2).sp1()[1] = 99.0;
  ASSERT_EQ(mtExportMt3dmsChemical(path("b.rct")), 1);
  // Overwrites the odd value after the export, so the 99.0 found later must come from the file.
  transport(2, 1, 2).sp1()[1] = 0.0;
  ASSERT_EQ(mtImportChemical(path("b.rct")), 1) << ::testing::PrintToString(texts());
  EXPECT_EQ(rct().cellByCell, 1);
  EXPECT_EQ(transport(2, 1, 2).sp1()[1], 99.0);
  // A cell in the same layer as the odd one keeps the layer's 20 + 1 = 21.
  EXPECT_EQ(transport(1, 1, 2).sp1()[1], 21.0);
  EXPECT_EQ(transport(1, 2, 1).rhob, 1.0);
}

TEST_F(ChemicalReactionFileTest, TheSorptionTypeSaysWhichLayerArraysAreRead) {
  // Type 5 has no bulk density and type 1 no immobile porosity, while type 6 has both; the field
  // not read stays 0.0. Types 5 and 1 have equally many lines, so only the values tell whether the
  // first array went to the right field.
  const struct {
    int isothm;
    std::vector<const char*> constants;  // per layer array, both layers alike
    double bulk, immobile;
  } cases[] = {
      {5, {"0.3", "0.3", "2.0", "2.0", "3.0", "3.0"}, 0.0, 0.3},
      {6, {"1.5", "1.5", "0.3", "0.3", "2.0", "2.0", "3.0", "3.0"}, 1.5, 0.3},
      {1, {"1.5", "1.5", "2.0", "2.0", "3.0", "3.0"}, 1.5, 0.0},
  };
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}}));
    // The reaction field is 0, so no rate arrays follow the sorption constants.
    std::string text = "         " + std::to_string(c.isothm) + "         0         2         0\n";
    for (const char* value : c.constants) text += std::string("         0 ") + value + "\n";
    write("a.rct", text);
    ASSERT_EQ(mtImportChemical(path("a.rct")), 1) << c.isothm << ::testing::PrintToString(texts());
    // The second layer is checked because its value comes out right only if one line was read for
    // each layer of every array before it.
    EXPECT_EQ(rct().bulkDensity[1], c.bulk) << c.isothm;
    EXPECT_EQ(rct().immobilePorosity[1], c.immobile) << c.isothm;
    EXPECT_EQ(rct().sorptionConst1[1][0], 2.0) << c.isothm;
    EXPECT_EQ(rct().sorptionConst2[1][0], 3.0) << c.isothm;
    TearDown();
    SetUp();
  }
}

TEST_F(ChemicalReactionFileTest, AFirstLineOfIsothmAndIreactAsksForTheOldMt3dLayout) {
  ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}}));
  // The first line stops after two fields. The five lists are bulk density, the two sorption
  // constants and the two rates, each with a value for layer 1 and layer 2.
  listFile("old.rct", "         1         1\n", {{1.5, 2.5}, {2.0, 2.0}, {3.0, 3.0}, {4.0, 4.0}, {5.0, 6.0}});
  // A value other than the default makes the reset after the failed read visible.
  rct().sorptionType = 3;
  // No answer is queued, so the file is read in the current layout and fails at the third field,
  // which is not there.
  EXPECT_EQ(mtImportChemical(path("old.rct")), 0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Reading an old MT3D chemical reaction package file?",
                                               "Error reading old.rct at line 1. Failed reading irctop."}));
  EXPECT_EQ(rct().sorptionType, 0) << "back to the defaults";

  ui.messages.clear();
  // With a yes the same file is read in the old layout, and its values are kept by layer.
  ui.queueAnswer(IDYES);
  ASSERT_EQ(mtImportChemical(path("old.rct")), 1) << ::testing::PrintToString(texts());
  EXPECT_EQ(rct().sorptionType, 1);
  EXPECT_EQ(rct().kineticReaction, 1);
  EXPECT_EQ(rct().cellByCell, 0);
  EXPECT_EQ(rct().bulkDensity, (std::vector<double>{1.5, 2.5}));
  EXPECT_EQ(rct().sorptionConst2[1][0], 3.0);
  EXPECT_EQ(rct().rateConstSorbed[1][0], 6.0);
}

TEST_F(ChemicalReactionFileTest, Rt3dSolverToleranceAndParameterRecordsRoundTrip) {
  ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}, {"b", false}}, kRt3d));
  mtSpecies()[0].atol = 1e-6;
  mtSpecies()[1].rtol = 1e-10;
  rt().sorptionType = 1;
  rt().solver = 1;
  rt().bulkDensity = {1600.0, 1700.0};
  // One value per layer, for the mobile species only; b is immobile and has none.
  rt().sorptionConst1 = {{0.5}, {0.25}};
  mtSimulation().reactionModel = 10;
  mtReactionParameters() = {EMtReactionParameter("k1", 0, 0.125), EMtReactionParameter("k2", 0, 3.5)};
  ASSERT_EQ(mtExportChemical(path("a.rct")), 1);
  std::vector<std::string> file = lines(path("a.rct"));
  // The header, two lines each of the bulk density and the first sorption list, one constant line
  // of the second, then a tolerance line per species and a line per constant parameter.
  ASSERT_EQ(file.size(), 10u);
  // The third and fourth fields count the constant and the spatially varied parameters, 2 and 0
  // here. Solver 1 is written as 2 in the fifth field and read back as 1.
  EXPECT_EQ(file[0], "         1        10         2         0         2         1");
  // The absolute tolerance comes first and the relative one second, with exponents of three
  // digits.
  EXPECT_EQ(file[6], "1.0e-006 1.0e-009");
  EXPECT_EQ(file[7], "1.0e-010 1.0e-010");
  EXPECT_EQ(file[9], "3.5");

  mtSpecies()[0].atol = mtSpecies()[1].rtol = 0.0;
  mtSimulation().reactionModel = 0;
  // With true the reader takes over the file's reaction type, here 10 in place of 0. With false,
  // as further down, a different type is refused.
  ASSERT_EQ(mtImportRT3DChemical(path("a.rct"), true), 1) << ::testing::PrintToString(texts());
  EXPECT_EQ(mtSimulation().reactionModel, 10);
  EXPECT_EQ(rt().solver, 1);
  EXPECT_EQ(rt().bulkDensity, (std::vector<double>{1600.0, 1700.0}));
  EXPECT_EQ(rt().sorptionConst1[1][0], 0.25);
  EXPECT_EQ(mtSpecies()[0].atol, 1e-6);
  EXPECT_EQ(mtSpecies()[1].rtol, 1e-10);
  ASSERT_EQ(mtReactionParameters().size(), 2u);
  EXPECT_EQ(mtReactionParameters()[1].value, 3.5);
  EXPECT_FALSE(mtReactionParameters()[1].spatiallyVaried);

  mtSimulation().reactionModel = 1;
  ASSERT_EQ(mtExportChemical(path("b.rct")), 1);
  file = lines(path("b.rct"));
  EXPECT_EQ(file[0].substr(40, 10), "         0") << "reaction type 1 has no solver, whatever the choice";
  // The ten lines of the first file less the two tolerance lines.
  EXPECT_EQ(file.size(), 8u) << "no tolerance record between the sorption lists and the two values";
  mtSimulation().reactionModel = 0;
  EXPECT_EQ(mtImportRT3DChemical(path("b.rct"), false), 0);
  EXPECT_EQ(texts().back(),
            "Error reading b.rct at line 1. This file reaction type does not match the reaction currently defined "
            "in RT3D packages dialog.");
}

TEST_F(ChemicalReactionFileTest, Rt3dParameterCountsDecideTheParameterList) {
  ASSERT_NO_FATAL_FAILURE(simulation({{"a", true}}, kRt3d));
  std::vector<EMtReactionParameter> defaults;
  mtSetRT3DDefaultParameters(defaults, 6);
  ASSERT_FALSE(defaults.empty());
  // Switched on beforehand, so that the import can be seen to clear it.
  mtSimulation().variableParameters = true;
  // Both parameter counts are 0, so the list is filled with the defaults of reaction type 6 and no
  // values are read for it.
  write("a.rct", "         0         6         0         0         0         1\n         0 1.0\n");
  ASSERT_EQ(mtImportRT3DChemical(path("a.rct"), true), 1) << ::testing::PrintToString(texts());
  ASSERT_EQ(mtReactionParameters().size(), defaults.size());
  EXPECT_EQ(mtReactionParameters()[0].name, defaults[0].name);
  EXPECT_FALSE(mtSimulation().variableParameters) << "\"Spatially vary all\" cleared";

  const struct {
    const char* first;
    const char* message;
  } bad[] = {{"         0         6        -1         0         0         1\n",
              "Error reading a.rct at line 1. Failed reading number of reaction parameters."},
             {"         0         6         0        -3         0         1\n",
              "Error reading a.rct at line 1. Failed reading reaction parameters."},
             {"         0         6         0 999999999         0         1\n",
              "Error reading a.rct at line 1. Failed reading reaction parameters."}};
  for (const auto& b : bad) {
    // Set again in each pass, since every refusal puts it back to 0.
    rt().sorptionType = 2;
    write("a.rct", std::string(b.first) + "         0 1.0\n");
    EXPECT_EQ(mtImportRT3DChemical(path("a.rct"), true), 0) << b.first;
    EXPECT_EQ(texts().back(), b.message);
    // The reset must leave a record in place, because rt() dereferences it on the next line and in
    // the next pass.
    ASSERT_TRUE(mtSimulation().rt3dReaction);
    EXPECT_EQ(rt().sorptionType, 0) << "back to the defaults";
  }
}

}  // namespace

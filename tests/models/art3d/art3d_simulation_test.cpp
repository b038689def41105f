// The ART3D simulation's defaults and services, New Simulation with its grid checks and templates,
// and the widening of parameter ranges.
#include <gtest/gtest.h>

#include "Art3dFixture.h"
#include "core/project/DeleteAllData.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dSpeciesEdits.h"
#include "models/art3d/Art3dTemplates.h"

namespace {

using Art3dSimulationTest = Art3dFixture;

// Takes the shared simulation record through its life: made from defaults or a template on an
// existing grid, read and edited by services, and deleted with the grid or the project.
// artNewSimulation checks the grid first, asks the dialog when its argument is true, and replaces
// the old record once the dialog is accepted. The dialog is a replaceable function, so a test that
// sets one puts an empty one back at its end.
TEST_F(Art3dSimulationTest, DefaultsAndOutputTimes) {
  buildMeshCentred(10, 10, 4);
  ASSERT_TRUE(artNewSimulation(false));
  const artSimulationRecord& s = artSimulation();
  ASSERT_EQ(s.parameters.size(), 5u);
  EXPECT_EQ(s.parameters[ART_RETARD], (EArt3dParam{2.8, 2.6, 3.0, true, 0, 1.0}));
  EXPECT_EQ(s.parameters[ART_VELOCITY], (EArt3dParam{1.5, 1.0, 2.0, true, 0, 0.15}));
  EXPECT_EQ(*s.runOpts, EArt3dRunOpts{});
  EXPECT_TRUE(s.species.empty());

  struct Case {
    int steps;
    std::vector<double> times;
  };
  std::vector<double> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back(50.0 * i);
  for (const Case& c : {Case{20, twenty}, Case{0, {0.0}}, Case{-3, {0.0}}}) {
    // The reference is const, but outputControl is a pointer, so its target can be changed through
    // it. With 20 steps the times run from 0 to 950 in fifties; with none or a negative count
    // there is the single time 0.
    s.outputControl->numSteps = c.steps;
    std::vector<double> times;
    artGetOutputTimes(times);
    EXPECT_EQ(times, c.times) << c.steps << " steps";
  }
  artDeleteSimulation();
  std::vector<double> none;
  artGetOutputTimes(none);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(artGetReferenceDate().days, -9999999.0);
}

TEST_F(Art3dSimulationTest, GridsThatArt3dCannotUseAreRefusedBeforeAnythingChanges) {
  struct Case {
    int type, cellsY;
    const char* message;
  } cases[] = {
      {kMeshCentred, 9, "The grid must have an even number of cells in the Y direction."},
      {kCellCentred, 10, "You must use a mesh-centered grid in order to run ART3D."},
  };
  for (const Case& c : cases) {
    // The type is set before the grid is built. The second grid has an even 10 cells in Y, so its
    // refusal comes from the type alone.
    ge3DGrid().gridType = c.type;
    build3D(4, c.cellsY, 2);
    artResetSimulation();
    // The record is marked as existing by hand, because no simulation can be made on these grids,
    // and a refusal must leave it as it is.
    artSimulation().exists = true;
    artSimulation().name = "kept";
    bool asked = false;
    artSetNewSimulationDialog([&](int&) { return asked = true; });
    ui.messages.clear();
    EXPECT_FALSE(artNewSimulation(true));
    EXPECT_FALSE(asked) << "the dialog is not shown";
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_TRUE(artSimulationExists()) << "the simulation stays";
    daDelete3DGridData(0);
  }
  artSetNewSimulationDialog({});
}

TEST_F(Art3dSimulationTest, TemplatesGiveTheirSpeciesDecayRatesAndYields) {
  buildMeshCentred(4, 10, 2);
  artSetSimulationPath("/data/run/site.art");
  // The index comes in as the preselected template and goes out as the choice; returning true
  // stands for OK.
  artSetNewSimulationDialog([](int& index) {
    EXPECT_EQ(index, ART_USER_DEFINED) << "the dialog opens on User-defined";
    index = ART_ETHENES;
    return true;
  });
  ASSERT_TRUE(artNewSimulation(true));
  const std::vector<EArt3dSpecies>& species = artSimulation().species;
  ASSERT_EQ(species.size(), 4u);
  const char* names[] = {"PCE", "TCE", "DCE", "VC"};
  const double k[] = {2.3, 0.03, 0.015, 0.005};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(species[i].name, names[i]);
    EXPECT_EQ(species[i].speciesId, i + 1) << "ids 1 to n, so the species dialog tells them apart";
    EXPECT_EQ(species[i].decay.value, k[i]);
    EXPECT_EQ(species[i].decay.minValue, 0.0);
    EXPECT_EQ(species[i].sourceConc.value, i == 0 ? 100.0 : 0.0);
    EXPECT_EQ(species[i].yields.size(), 4u);
  }
  // The row is the product and the column its parent: 0.792 is the yield of TCE from PCE, while
  // the reverse entry, checked below, is 0.
  EXPECT_EQ(species[1].yields[0], 0.792);
  EXPECT_EQ(species[2].yields[1], 0.738);
  EXPECT_EQ(species[3].yields[2], 0.645);
  EXPECT_EQ(species[0].yields[1], 0.0);
  EXPECT_EQ(artGetSimulationPath(), "/data/run/site.art") << "name and folder stay";

  artSimulation().runOpts->simType = 2;
  artSetNewSimulationDialog([](int&) { return true; });
  ASSERT_TRUE(artNewSimulation(true));
  EXPECT_TRUE(artSimulation().species.empty()) << "User-defined has no species";
  EXPECT_EQ(artSimulation().runOpts->simType, 0) << "the options are replaced too";

  artSetNewSimulationDialog([](int&) { return false; });
  artSimulation().name = "after";
  EXPECT_FALSE(artNewSimulation(true));
  EXPECT_TRUE(artSimulationExists()) << "Cancel changes nothing";
  artSetNewSimulationDialog({});
}

TEST_F(Art3dSimulationTest, WideningRangesAroundTheValues) {
  buildMeshCentred(4, 2, 2);
  ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
  EArt3dSpecies& tce = artSimulation().species[1];
  EArt3dSpecies& vc = artSimulation().species[3];
  // Zero cannot be widened by a factor: 0 * 1.05 is still 0, so both ends stay at 0.
  vc.decay.value = 0.0;
  // Both ends are on the wrong side of the value 3, so they move to 3 * 0.95 = 2.85 and 3 * 1.05 =
  // 3.15.
  artSimulation().parameters[ART_RETARD] = {3.0, 3.5, 2.0, true, 0, 1.0};
  artClampParameterRanges();
  EXPECT_EQ(tce.decay.minValue, 0.0);
  // The new maximum is 0.03 * 1.05 = 0.0315, while the minimum of 0 is already below the value and
  // stays.
  EXPECT_DOUBLE_EQ(tce.decay.maxValue, 0.0315);
  EXPECT_EQ(vc.decay.minValue, 0.0);
  EXPECT_EQ(vc.decay.maxValue, 0.0);
  EXPECT_DOUBLE_EQ(artSimulation().parameters[ART_RETARD].minValue, 2.85);
  EXPECT_DOUBLE_EQ(artSimulation().parameters[ART_RETARD].maxValue, 3.15);
  EXPECT_EQ(artSimulation().parameters[ART_VELOCITY].minValue, 1.0) << "a range around its value stays";
}

TEST_F(Art3dSimulationTest, SpeciesNamesForTheMeasurementChoices) {
  std::vector<std::string> names{"old"};
  // Without a simulation the old entries are cleared and the extra name is not added.
  artListSpeciesNames(names, "X");
  EXPECT_TRUE(names.empty());
  buildMeshCentred(4, 2, 2);
  ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHANES));
  artListSpeciesNames(names, "other");
  EXPECT_EQ(names, (std::vector<std::string>{"TeCA", "TCA", "DCA", "CA", "other"}));
  names.clear();
  artListSpeciesNames(names, " ");
  EXPECT_EQ(names.size(), 4u);
}

TEST_F(Art3dSimulationTest, DeletingTheGridDeletesTheSimulationAndANewProjectForgetsItsFile) {
  buildMeshCentred(4, 2, 2);
  ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
  artSetSimulationPath("/old/site.art");
  daDelete3DGridData(0);
  EXPECT_FALSE(artSimulationExists());
  EXPECT_TRUE(artSimulation().species.empty());
  // Deleting the grid keeps the path; deleting the project's data, below, clears it.
  EXPECT_EQ(artGetSimulationPath(), "/old/site.art");

  daResetDeletions();
  artInstallSimulation();
  buildMeshCentred(4, 2, 2);
  ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
  daDeleteAllData(0);
  daResetDeletions();
  EXPECT_FALSE(artSimulationExists());
  EXPECT_EQ(artGetSimulationPath(), "") << "the next project's simulation is not saved over this file";
}

TEST_F(Art3dSimulationTest, SpeciesRowsDeleteAddAndRenameByIdKeepingTheirData) {
  buildMeshCentred(4, 2, 2);
  ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
  std::vector<Art3dSpeciesRow> rows = artSpeciesRows();
  rows.erase(rows.begin() + 1);  // TCE
  rows[0].name = "P";
  // The next id is one above the highest in use, 4 + 1 = 5; the 2 freed by TCE is not given out
  // again.
  rows.push_back({"new", artNextSpeciesId(rows)});
  EXPECT_EQ(rows.back().id, 5);
  // Rows are matched to the old species by id, so P keeps the decay rate 2.3 of id 1, and the new
  // id 5 starts with yields of zero.
  artApplySpeciesRows(rows);
  const std::vector<EArt3dSpecies>& s = artSimulation().species;
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].name, "P");
  EXPECT_EQ(s[0].decay.value, 2.3);
  EXPECT_EQ(s[1].name, "DCE");
  EXPECT_EQ(s[1].decay.value, 0.015);
  EXPECT_EQ(s[2].name, "VC");
  EXPECT_EQ(s[3].name, "new");
  EXPECT_EQ(s[3].speciesId, 5);
  // The second row and column are gone: DCE's yield from TCE went with them.
  EXPECT_EQ(s[1].yields, (std::vector<double>{0.0, 0.0, 0.0, 0.0}));
  // VC's yield from DCE moves from index 2 to index 1 when TCE's column goes.
  EXPECT_EQ(s[2].yields, (std::vector<double>{0.0, 0.645, 0.0, 0.0}));
  EXPECT_EQ(s[3].yields, (std::vector<double>(4, 0.0)));

  EXPECT_EQ(artNextSpeciesId({}), 1);
  EXPECT_FALSE(artAllSpeciesNamed({{"a", 1}, {"", 2}}));
}

}  // namespace

// The enabling of the MODFLOW menu's package, run-option and MODPATH items in the running program:
// each item waits for its package to be on, its run to be selected, its cells to be selected or the
// data it works on to be there.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "ModflowProgramFixture.h"
#include "core/commands/UpdateRules.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/particles/Particles.h"

namespace {

// Checks a table of program states against the enabled flag that cmUpdateCommand() reports for a
// menu item. One grid, one flow simulation and one MODPATH simulation serve the whole table;
// before a case the loop restores the package units, selection and run mode, then lets the case
// make its own change. No dialog is opened and no item is triggered. A second test follows one
// item from a bare grid to a grid with a simulation.
constexpr int kRiverPackage = 37644, kRechargePackage = 37643, kEtPackage = 37641,
              kSensitivity = 37496, kParameterEstimation = 37488,
              kStochastic = 37498, kIface = 37481, kItop = 37482, kRecomputePathlines = 37802,
              kReadModflowSolution = 37492;

class ModflowMenuEnablingProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    // The MODPATH simulation is removed before the base fixture takes down the rest of the model.
    mpDeleteSimulation();
    ModflowProgramFixture::TearDown();
  }
  // The pointer to member picks a package's index in iunit, and the reference lets a case write
  // there. Zero means the package is off, and a unit number such as 13 means it is on.
  static int& slot(int mfiunitslots::*which) { return mfPackages().basic->iunit[mfIunitSlots().*which]; }
  static void select(int i, int j, int k) { seSelectGridCells({geGet3DCell(i, j, k)}, false); }
};

TEST_F(ModflowMenuEnablingProgramTest, ItemsFollowTheirPackagesRunsAndSelection) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 3, 2, 30.0, 30.0, 20.0}));
  ASSERT_TRUE(mfNewSimulation());
  ASSERT_EQ(mpNewSimulation(), 1);
  // A well in the first cell; its package stays off until a case turns it on.
  const BcCellSeries rates = {{-5.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(3, {int(geGet3DCell(1, 1, 1)->id())}, {""}, {"well"}, {1.0}, {0}, &rates));
  // Taken after the well was added, so the restored state contains whatever that call did to the
  // units.
  std::array<int, kIunitSize> fresh{};
  std::copy(std::begin(mfPackages().basic->iunit), std::end(mfPackages().basic->iunit), fresh.begin());

  // Cases with an empty make test the restored state itself. The order matters where a change is
  // not undone by the loop: particles, recharge data and a deleted MODPATH simulation carry over,
  // so "no particles" comes before "a particle" and "recharge data" comes last.
  const struct {
    const char* state;
    int id;
    std::function<void()> make;
    bool enabled;
  } cases[] = {
      {"well package off", modflowmenu::kWellPackage, [] { slot(&mfiunitslots::wel1) = 0; }, false},
      {"well package on", modflowmenu::kWellPackage, [] { slot(&mfiunitslots::wel1) = 13; }, true},
      {"river package on, well's item", modflowmenu::kWellPackage, [] { slot(&mfiunitslots::riv1) = 15; }, false},
      {"river package on", kRiverPackage, [] { slot(&mfiunitslots::riv1) = 15; }, true},
      {"recharge off", kRechargePackage, [] { slot(&mfiunitslots::rch1) = 0; }, false},
      {"recharge on", kRechargePackage, [] { slot(&mfiunitslots::rch1) = 18; }, true},
      {"ET off", kEtPackage, [] { slot(&mfiunitslots::evt1) = 0; }, false},
      {"ET on", kEtPackage, [] { slot(&mfiunitslots::evt1) = 17; }, true},
      {"output control of a new simulation", modflowmenu::kOutputControl, [] {}, true},
      {"output control off", modflowmenu::kOutputControl, [] { slot(&mfiunitslots::out1) = 0; }, false},
      {"no cells selected", modflowmenu::kSourcesSinks, [] {}, false},
      {"a cell selected", modflowmenu::kSourcesSinks, [] { select(2, 2, 1); }, true},
      {"forward run", kSensitivity, [] {}, false},
      {"sensitivity run", kSensitivity, [] { mfSimulation()->SetRunMode(1); }, true},
      {"sensitivity run, estimation item", kParameterEstimation, [] { mfSimulation()->SetRunMode(1); }, false},
      {"estimation run", kParameterEstimation, [] { mfSimulation()->SetRunMode(2); }, true},
      {"estimation run, stochastic item", kStochastic, [] { mfSimulation()->SetRunMode(2); }, false},
      {"stochastic run", kStochastic, [] { mfSimulation()->SetRunMode(3); }, true},
      {"stochastic inverse run", kParameterEstimation, [] { mfSimulation()->SetRunMode(4); }, true},
      {"no particles", kRecomputePathlines, [] {}, false},
      {"a particle", kRecomputePathlines, [] {
         // A set is created first, for the particle to go into.
         mpModflowParticles().NewSet(true, true);
         mpModflowParticles().AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), -1);
       }, true},
      {"no cells selected", kIface, [] {}, false},
      {"a cell without a boundary condition", kIface, [] { select(2, 2, 1); }, false},
      {"the well's cell", kIface, [] { select(1, 1, 1); }, true},
      {"the well's cell without MODPATH", kIface, [] {
         // The well's cell is selected as in the case before, so the missing MODPATH simulation is
         // the one difference that can disable the item.
         select(1, 1, 1);
         mpDeleteSimulation();
       }, false},
      {"neither recharge nor ET", kItop, [] { mpNewSimulation(); }, false},
      {"recharge data", kItop, [] {
         // MODPATH was deleted two cases earlier and is made anew, which leaves recharge as the
         // thing under test.
         mpNewSimulation();
         mfInitializeRecharge();
       }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    // Restoring comes before make(), which would otherwise have its change overwritten.
    std::copy(fresh.begin(), fresh.end(), mfPackages().basic->iunit);
    seClearSelectedGridCells(false);
    mfSimulation()->SetRunMode(0);
    c.make();
    // The rule is asked once the program takes commands again, so that a busy program is not
    // mistaken for a disabled item.
    ASSERT_TRUE(processUntil([] { return commandsAccepted(); }));
    EXPECT_EQ(cmUpdateCommand(c.id).enabled, c.enabled) << c.id;
  }
}

// Read Solution... waits for the simulation, not only for its grid.
TEST_F(ModflowMenuEnablingProgramTest, ReadSolutionWaitsForTheSimulation) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 3, 2, 30.0, 30.0, 20.0}));
  ASSERT_TRUE(processUntil([] { return commandsAccepted(); }));
  // The grid alone is not enough; the same query after mfNewSimulation() has to turn true, which
  // ties the item to the simulation.
  EXPECT_EQ(cmUpdateCommand(kReadModflowSolution).enabled, false) << "a grid without a simulation";
  ASSERT_TRUE(mfNewSimulation());
  ASSERT_TRUE(processUntil([] { return commandsAccepted(); }));
  EXPECT_EQ(cmUpdateCommand(kReadModflowSolution).enabled, true) << "a simulation";
}

}  // namespace

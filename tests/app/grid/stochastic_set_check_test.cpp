// Once a project is read, the folders of sets that its MODFLOW simulation's stochastic run names by
// tree path are checked against the tree the read built.
#include <memory>

#include "app/grid/GridModuleInstall.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridFixture.h"
#include "io/project/ProjectReader.h"
#include "models/modflow/simulation/Simulation.h"
#include "tree/TreeFixture.h"

namespace {

// The fixture leaves a simulation with its stochastic run switched on, and the test stores a path
// that leads nowhere. Finishing a project read is then tried twice: with no set folder in the tree
// the run is switched off, and with one present the stored path is changed to a set that exists.
class StochasticSetCheckTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
    build3D(2, 2, 1);
    mfSimulation() = std::make_unique<EMfSimulation>("site");
    mfSimulation()->runFlags[2] = true;
    mfSimulation()->sto1 = 1;
  }
  void TearDown() override {
    mfSimulation().reset();
    daResetProjectReaders();
    GridFixture::TearDown();
  }
};

TEST_F(StochasticSetCheckTest, TheEndOfAProjectReadChecksTheStoredFolders) {
  EMfSimulation& s = *mfSimulation();
  s.stoObjects[0].text = "3D Grid Data\\gone";
  daiFinishProjectRead("site.kvm", true);
  EXPECT_FALSE(s.runFlags[2]) << "no folder of material sets in the tree";
  EXPECT_EQ(s.sto1, 0);

  ETreeItem* folder = ptInsertItem(ptGetOrCreateRootItem(SLOT_GRID3D),
                                   std::make_unique<TestObjectNode>(TI_3DGRIDMATFOLDER, "Material Sets"), false, nullptr);
  ETreeItem* sets = ptInsertItem(folder, std::make_unique<TestObjectNode>(TI_3DGRIDMATSIM, "run"), false, nullptr);
  // The first pass cleared both settings, so they and the dead path are put back before the
  // second.
  s.runFlags[2] = true;
  s.sto1 = 1;
  s.stoObjects[0].text = "3D Grid Data\\gone";
  daiFinishProjectRead("site.kvm", true);
  EXPECT_TRUE(s.runFlags[2]);
  // The path now names the set inside the folder, not the folder itself.
  EXPECT_EQ(s.stoObjects[0].text, ptGetItemNamePath(sets));
  ptDeleteItem(folder, false);
}

}  // namespace

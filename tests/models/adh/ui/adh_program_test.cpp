// The ADH menu of the 3D mesh module in the running program: New Simulation enables the commands of
// a simulation, and File > Save writes the simulation's files into the model folder.
#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "models/adh/AdhMenu.h"
#include "models/adh/AdhSimulation.h"
#include "platform/process/FakeProgram.h"
#include "support/ModalDialogs.h"

namespace {

constexpr int kFileSave = 37450;

class AdhProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return FrameAcceptsCommands(); });
    adDeleteSimulation();
    RunningProgramFixture::TearDown();
  }
  bool enabled(int id) {
    app->frame()->actions().updateCommands();
    return command(id)->isEnabled();
  }
};

TEST_F(AdhProgramTest, NewSimulationEnablesItsCommandsAndSaveWritesItsFiles) {
  start({"zelt"});
  GlobalMesh mesh{me3DMesh()};
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  mesh->UpdateIds();
  tnSetCurrentModule(MODULE_3DMESH);
  ASSERT_TRUE(processUntil([this] { return FrameAcceptsCommands(); }));
  EXPECT_FALSE(enabled(AD_CMD_DELETE_SIMULATION));
  EXPECT_FALSE(enabled(AD_CMD_RUN));
  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DMESH, AD_CMD_NEW_SIMULATION));
  ASSERT_TRUE(processUntil([this] { return FrameAcceptsCommands() && adSimulationExists(); }));
  EXPECT_TRUE(enabled(AD_CMD_DELETE_SIMULATION));
  EXPECT_TRUE(enabled(AD_CMD_RUN));

  FakeProgramFolder dir;
  daSetProjectName(dir.folder(), "site");
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(kFileSave);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::filesystem::path model = std::filesystem::path(dir.folder()) / "site_ADH";
  for (const char* extension : {".ads", ".adb", ".3dm"})
    EXPECT_TRUE(std::filesystem::exists(model / (std::string("site") + extension))) << extension;
}

}  // namespace

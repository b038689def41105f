// The dialogs of the TIN, borehole, solid, 2D and 3D mesh and 2D and 3D scatter point modules, each
// opened from its menu command twice in the running program on a 1280 x 800 screen with a small project
// of each kind: it fits the screen's free area, shows its buttons, cuts none of its controls and opens
// again where it was left. Display Options shows each module's own pages, so it is opened in each.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <string>
#include <vector>

#include "DialogFitChecks.h"
#include "app/frame/ModflowProgramFixture.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileEntries.h"
#include "core/shell/CurrentModule.h"
#include "geom/solid/records/Solid.h"
#include "models/adh/AdhSimulation.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/wash123d/WashSimulation.h"
#include "platform/process/FakeProgram.h"
#include "support/EventWaits.h"
#include "support/SmallObjectFiles.h"

namespace {

struct commandkind {
  const char* name;
  int module;
  int id;
  std::vector<QString> buttons;
  bool modal = true;
  // A command run before each opening, such as Select All for a dialog of the selected objects (the
  // borehole editor clears the borehole selection as it opens); 0 for none.
  int firstCommand = 0;
};

constexpr int kSelectAll = 37358;

// Commands that open dialogs; those that ask for a file, run a program or track the mouse are left out.
const commandkind kCommands[] = {
    {"TIN Display Options", MODULE_TIN, kDisplayOptions, {"OK", "Cancel"}},
    {"TIN Data Calculator", MODULE_TIN, 37649, {"Done"}},
    {"TIN Contour Options", MODULE_TIN, 37652, {"OK", "Cancel"}},
    {"TIN Contour Label Options", MODULE_TIN, 37651, {"OK", "Cancel"}},
    {"TIN Vector Options", MODULE_TIN, 37657, {"OK", "Cancel"}},
    {"TIN Color Ramp Options", MODULE_TIN, 37650, {"OK", "Cancel"}},
    {"TIN Settings", MODULE_TIN, 38647, {"OK", "Cancel"}},
    {"Subdivide TIN", MODULE_TIN, 37939, {"OK", "Cancel"}},
    {"Borehole Display Options", MODULE_BOREHOLE, kDisplayOptions, {"OK", "Cancel"}},
    {"Borehole Color Ramp Options", MODULE_BOREHOLE, 37288, {"OK", "Cancel"}},
    {"Borehole Editor", MODULE_BOREHOLE, 37298, {"OK", "Cancel"}},
    {"Auto-Assign Horizons", MODULE_BOREHOLE, 38513, {"Run...", "Cancel"}},
    {"Solid Display Options", MODULE_SOLID, kDisplayOptions, {"OK", "Cancel"}},
    {"Cube", MODULE_SOLID, 37625, {"OK", "Cancel"}},
    {"Sphere", MODULE_SOLID, 37632, {"OK", "Cancel"}},
    {"Cylinder", MODULE_SOLID, 37626, {"OK", "Cancel"}},
    {"Solid Material Properties", MODULE_SOLID, 37628, {"OK", "Cancel"}},
    {"2D Mesh Display Options", MODULE_2DMESH, kDisplayOptions, {"OK", "Cancel"}},
    {"2D Mesh Data Calculator", MODULE_2DMESH, 37153, {"Done"}},
    {"2D Mesh Contour Options", MODULE_2DMESH, 37156, {"OK", "Cancel"}},
    {"2D Mesh Contour Label Options", MODULE_2DMESH, 37155, {"OK", "Cancel"}},
    {"2D Mesh Vector Options", MODULE_2DMESH, 37161, {"OK", "Cancel"}},
    {"2D Mesh Color Ramp Options", MODULE_2DMESH, 37154, {"OK", "Cancel"}},
    {"2D Mesh Settings", MODULE_2DMESH, 37879, {"OK", "Cancel"}},
    {"2D Mesh Find Element", MODULE_2DMESH, 37884, {"OK", "Cancel"}},
    {"2D Mesh Find Node", MODULE_2DMESH, 37885, {"OK", "Cancel"}},
    {"Relax Elements", MODULE_2DMESH, 37893, {"OK", "Cancel"}},
    {"SEEP2D New Simulation", MODULE_2DMESH, 37618, {"OK", "Cancel"}},
    {"SEEP2D Material Properties", MODULE_2DMESH, 37617, {"OK", "Cancel"}},
    {"SEEP2D Check Simulation", MODULE_2DMESH, 37612, {"Run Check", "Done"}, false},
    {"SEEP2D Analysis Options", MODULE_2DMESH, 37611, {"OK", "Cancel"}},
    {"SEEP2D Display Options", MODULE_2DMESH, 37615, {"OK", "Cancel"}},
    {"2D Scatter Display Options", MODULE_2DSCAT, kDisplayOptions, {"OK", "Cancel"}},
    {"2D Scatter Data Calculator", MODULE_2DSCAT, 37163, {"Done"}},
    {"2D Scatter Data Color Options", MODULE_2DSCAT, 37164, {"OK", "Cancel"}},
    {"2D Scatter Color Ramp Options", MODULE_2DSCAT, 37165, {"OK", "Cancel"}},
    {"2D Scatter Point Settings", MODULE_2DSCAT, 37776, {"OK", "Cancel"}},
    {"2D Scatter Find Point", MODULE_2DSCAT, 37180, {"OK", "Cancel"}},
    {"Bounding 2D Grid", MODULE_2DSCAT, 37179, {"OK", "Cancel"}},
    {"2D Scatter Bounding 3D Grid", MODULE_2DSCAT, 37762, {"OK", "Cancel"}},
    {"2D Interpolation Options", MODULE_2DSCAT, 37169, {"OK", "Cancel"}},
    {"2D Jackknifing", MODULE_2DSCAT, 37168, {"OK", "Cancel"}},
    {"2D Jackknifing Summary", MODULE_2DSCAT, 37171, {"Done"}},
    {"3D Mesh Display Options", MODULE_3DMESH, kDisplayOptions, {"OK", "Cancel"}},
    {"3D Mesh Data Calculator", MODULE_3DMESH, 37214, {"Done"}},
    {"3D Mesh Contour Options", MODULE_3DMESH, 37217, {"OK", "Cancel"}},
    {"3D Mesh Contour Label Options", MODULE_3DMESH, 37216, {"OK", "Cancel"}},
    {"3D Mesh Vector Options", MODULE_3DMESH, 37224, {"OK", "Cancel"}},
    {"3D Mesh Color Ramp Options", MODULE_3DMESH, 37215, {"OK", "Cancel"}},
    {"3D Mesh Iso-surface Options", MODULE_3DMESH, 37221, {"OK", "Cancel"}},
    {"3D Mesh Iso-surface Volumes", MODULE_3DMESH, 37222, {"Done"}},
    {"3D Mesh Find Element", MODULE_3DMESH, 37466, {"OK", "Cancel"}},
    {"3D Mesh Find Node", MODULE_3DMESH, 37467, {"OK", "Cancel"}},
    {"Refine Elements", MODULE_3DMESH, 37469, {"OK", "Cancel"}},
    {"FEMWATER Check Simulation", MODULE_3DMESH, 37414, {"Run Check", "Done"}, false},
    {"FEMWATER Geometry File", MODULE_3DMESH, 37418, {"OK", "Cancel"}},
    {"FEMWATER Titles", MODULE_3DMESH, 37436, {"OK", "Cancel"}},
    {"FEMWATER Run Options", MODULE_3DMESH, 37432, {"OK", "Cancel"}},
    {"FEMWATER Initial Conditions", MODULE_3DMESH, 37419, {"OK", "Cancel"}},
    {"FEMWATER Iteration Parameters", MODULE_3DMESH, 37420, {"OK", "Cancel"}},
    {"FEMWATER Output Control", MODULE_3DMESH, 37424, {"OK", "Cancel"}},
    {"FEMWATER Fluid Properties", MODULE_3DMESH, 37417, {"OK", "Cancel"}},
    {"FEMWATER Material Properties", MODULE_3DMESH, 37421, {"OK", "Cancel"}},
    {"FEMWATER BC Display Options", MODULE_3DMESH, 37410, {"OK", "Cancel"}},
    {"FEMWATER Variable BC Options", MODULE_3DMESH, 37437, {"OK", "Cancel"}},
    {"FEMWATER Particle Tracking", MODULE_3DMESH, 37425, {"OK", "Cancel"}},
    {"FEMWATER Time Control", MODULE_3DMESH, 37435, {"OK", "Cancel"}},
    {"WASH123D Stitch Meshes", MODULE_3DMESH, 38440, {"OK", "Cancel"}},
    {"WASH123D Global Options", MODULE_3DMESH, 37787, {"OK", "Cancel"}},
    {"WASH123D Solver Options", MODULE_3DMESH, 37789, {"OK", "Cancel"}},
    {"WASH123D Iteration Parameters", MODULE_3DMESH, 37790, {"OK", "Cancel"}},
    {"WASH123D Initial Conditions", MODULE_3DMESH, 37791, {"OK", "Cancel"}},
    {"WASH123D Mass Tracking", MODULE_3DMESH, 37792, {"OK", "Cancel"}},
    {"WASH123D Output Control", MODULE_3DMESH, 37794, {"OK", "Cancel"}},
    {"WASH123D Fluid Properties", MODULE_3DMESH, 37795, {"OK", "Cancel"}},
    {"WASH123D Material Properties", MODULE_3DMESH, 37796, {"OK", "Cancel"}},
    {"WASH123D Observations", MODULE_3DMESH, 38703, {"OK", "Cancel"}},
    {"ADH Display Options", MODULE_3DMESH, 38694, {"OK", "Cancel"}},
    {"ADH Analysis Options", MODULE_3DMESH, 38695, {"OK", "Cancel"}},
    {"Particle Display Options", MODULE_3DMESH, 37747, {"OK", "Cancel"}},
    {"Particle Sets", MODULE_3DMESH, 37748, {"OK", "Cancel"}},
    {"3D Scatter Display Options", MODULE_3DSCAT, kDisplayOptions, {"OK", "Cancel"}},
    {"3D Scatter Data Calculator", MODULE_3DSCAT, 37226, {"Done"}},
    {"3D Scatter Data Color Options", MODULE_3DSCAT, 37227, {"OK", "Cancel"}},
    {"3D Scatter Color Ramp Options", MODULE_3DSCAT, 37228, {"OK", "Cancel"}},
    {"3D Scatter Point Settings", MODULE_3DSCAT, 38205, {"OK", "Cancel"}},
    {"3D Scatter Find Point", MODULE_3DSCAT, 37242, {"OK", "Cancel"}},
    {"3D Scatter Bounding 3D Grid", MODULE_3DSCAT, 37241, {"OK", "Cancel"}},
    {"3D Interpolation Options", MODULE_3DSCAT, 37237, {"OK", "Cancel"}},
    {"3D Jackknifing", MODULE_3DSCAT, 37236, {"OK", "Cancel"}},
    {"3D Jackknifing Summary", MODULE_3DSCAT, 37239, {"Done"}},
    {"Borehole Properties", MODULE_BOREHOLE, kProperties, {"OK", "Cancel"}, true, kSelectAll},
};

class ModuleDialogFitProgramTest : public DialogFitFixture {
 protected:
  void TearDown() override {
    processUntil([] { return FrameAcceptsCommands(); });
    daDeleteAllData(0);
    ModflowProgramFixture::TearDown();
  }
  // A TIN, a 2D and a 3D mesh, boreholes, 2D and 3D scatter sets opened as a user opens their files,
  // a solid, FEMWATER, WASH123D and ADH simulations on the 3D mesh and a SEEP2D one on the 2D mesh.
  void openSmallProject() {
    bool written = false;
    std::vector<std::string> files = writeSmallObjectFiles(dir.folder(), written);
    ASSERT_TRUE(written);
    ASSERT_TRUE(daOpenFiles(files));
    soNewSolid(true, "", "", nullptr);
    // A new FEMWATER simulation edits its run options at once; they are taken as they come.
    whenReady([] { return shownDialog() != nullptr; }, [] { buttonNamed(shownDialog(), "OK")->click(); },
              "the FEMWATER run options did not come up");
    ASSERT_TRUE(fwNewSimulation());
    // Coupled flow and transport, transient, so that every FEMWATER dialog is offered.
    fwRecord().simulationType = 2;
    fwRecord().steadyTransient = 1;
    ASSERT_TRUE(wsNewSimulation(""));
    ASSERT_TRUE(adNewSimulation());
    ASSERT_TRUE(spNewSimulation());
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  }
  // Opens the command's dialog twice, each time after the first command when the row has one.
  void expectOpensWholeTwice(const commandkind& kind) {
    expectDialogOpensWholeTwice(
        kind.name,
        [&] {
          if (kind.firstCommand) runInModule(kind.module, kind.firstCommand);
          runInModule(kind.module, kind.id);
        },
        kind.buttons, kind.modal);
  }
  FakeProgramFolder dir;
};

TEST_F(ModuleDialogFitProgramTest, EveryModuleDialogFitsTheScreenAndShowsItsControlsWhole) {
  start({"zelt"});
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800)) << "the test's screen";
  ASSERT_NO_FATAL_FAILURE(openSmallProject());
  for (const commandkind& kind : kCommands) {
    SCOPED_TRACE(kind.name);
    ASSERT_NO_FATAL_FAILURE(expectOpensWholeTwice(kind));
  }
}

}  // namespace

// The ART3D menu in the running program: New Simulation on a mesh-centred grid shows "Default
// Simulation Options" on "User-defined"; after OK the other items are enabled.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenuBar>

#include "ModflowProgramFixture.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/ui/Art3dCommands.h"
#include "models/art3d/ui/CDlgART3DNewSim.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kOtherItems[] = {ART_CMD_DELETE_SIMULATION, ART_CMD_DEFINE_SPECIES, ART_CMD_GENERAL_OPTIONS,
                               ART_CMD_OUTPUT_CONTROL, ART_CMD_YIELD_COEFFICIENTS, ART_CMD_PARAMETERS};

class Art3dProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    artDeleteSimulation();
    ModflowProgramFixture::TearDown();
  }
  // The ART3D menu's item brought up to date, once the program takes commands.
  QAction* art3dItem(int id) {
    tnSetCurrentModule(MODULE_3DGRID);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "ART3D") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && commandsAccepted();
    });
    return item;
  }
};

TEST_F(Art3dProgramTest, NewSimulationShowsTheTemplatesAndEnablesTheMenu) {
  start({"zelt", "-dm", "3dgrid"});
  ge3DGrid().gridType = kMeshCentred;
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 2, 2, 40.0, 20.0, 20.0}));
  for (int id : kOtherItems) {
    QAction* item = art3dItem(id);
    ASSERT_TRUE(item) << id;
    EXPECT_FALSE(item->isEnabled()) << id;
  }
  static QString title;
  static bool userDefined = false;
  title.clear(), userDefined = false;
  whenModal([](QWidget* dialog) {
    title = dialog->windowTitle();
    const int last = CDlgART3DNewSim::IDC_FIRST_TEMPLATE + 4;
    userDefined = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, last))->isChecked();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, CDlgART3DNewSim::IDC_FIRST_TEMPLATE + 1))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  QAction* item = art3dItem(ART_CMD_NEW_SIMULATION);
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  ASSERT_TRUE(processUntil([] { return artSimulationExists() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Default Simulation Options");
  EXPECT_TRUE(userDefined);
  ASSERT_EQ(artSimulation().species.size(), 4u);
  EXPECT_EQ(artSimulation().species[0].name, "TeCA") << "Ethanes";
  for (int id : kOtherItems) EXPECT_TRUE(art3dItem(id)->isEnabled()) << id;
  art3dItem(ART_CMD_DELETE_SIMULATION)->trigger();
  EXPECT_TRUE(processUntil([] { return !artSimulationExists(); }));
}

}  // namespace

// The SEEP2D menu of the 2D mesh module in the running program: every command reaches its handler,
// New Simulation opens the analysis options and Node BC the node condition dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>

#include "RunningProgramFixture.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/seep2d/Seep2dMenu.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "platform/UserInterface.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

namespace {

class Seep2dProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    meClear2DNodeStrings();
    daDelete2DMeshData();
    RunningProgramFixture::TearDown();
  }
  // The SEEP2D menu's item brought up to date as opening the menu does, once the program takes commands.
  QAction* seep2dItem(int id) {
    tnSetCurrentModule(MODULE_2DMESH);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "SEEP2D") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
    });
    return item;
  }
  // Triggers the item and answers the modal window it opens (a kit button id, or IDOK, IDCANCEL, IDYES,
  // IDNO for a message box); its title, empty when none came.
  QString trigger(int id, int button) {
    static QString title;
    static std::vector<QString> labels;
    title.clear(), labels.clear();
    whenModal([button](QWidget* modal) {
      title = modal->windowTitle();
      for (int radio : {9, 10, 11})
        if (auto* b = qobject_cast<QAbstractButton*>(kitDialogItem(modal, radio))) labels.push_back(b->text());
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QMessageBox::StandardButton standard = button == IDOK       ? QMessageBox::Ok
                                                     : button == IDCANCEL ? QMessageBox::Cancel
                                                     : button == IDNO     ? QMessageBox::No
                                                                          : QMessageBox::Yes;
        if (QAbstractButton* answer = box->button(standard)) answer->click();
      } else if (auto* answer = qobject_cast<QAbstractButton*>(kitDialogItem(modal, button))) {
        answer->click();
      }
    });
    QAction* item = seep2dItem(id);
    EXPECT_TRUE(item && item->isEnabled()) << id;
    if (item) item->trigger();
    processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); });
    radioLabels = labels;
    return title;
  }
  // The project's 2D mesh: one quadrilateral.
  static void buildQuad() {
    meshrec& mesh = me2DMesh();
    noderec* corners[4];
    const double xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
      corners[i] = noNewNode(&mesh.nodes, true, false);
      corners[i]->x = xy[i][0], corners[i]->y = xy[i][1];
    }
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, 1, 4, -1);
    for (int i = 0; i < 4; ++i) e->nodes[i] = corners[i];
    noAddElementToNodes(e);
    elComputeCentroid(e);
  }

  std::vector<QString> radioLabels;
};

TEST_F(Seep2dProgramTest, EveryCommandReachesItsHandler) {
  start({"zelt", "-dm", "2dmesh"});
  for (int id : spMenuCommands()) {
    QAction* item = seep2dItem(id);
    ASSERT_TRUE(item) << id;
    EXPECT_EQ(item->isEnabled(), id == SP_CMD_MATERIAL_PROPERTIES) << id;
  }
  buildQuad();
  EXPECT_EQ(trigger(SP_CMD_NEW_SIMULATION, IDC_KIT_OK), "SEEP2D Analysis Options");
  ASSERT_TRUE(spSimulationExists());
  EXPECT_EQ(trigger(SP_CMD_ANALYSIS_OPTIONS, IDC_KIT_CANCEL), "SEEP2D Analysis Options");

  nsCreateNodeString(meGet2DNodeStrings(), {me2DMesh().nodes.first.get()});
  EXPECT_EQ(trigger(SP_CMD_NODE_BC, IDC_KIT_CANCEL), "Node BC");
  EXPECT_EQ(radioLabels, (std::vector<QString>{"Head", "Exit face", "Flowrate"}));
  ASSERT_TRUE(me2DMesh().nodes.first->seep2dBc);

  // Without node strings Flux BC tells so; Delete BC asks before deleting all.
  meClear2DNodeStrings();
  EXPECT_FALSE(trigger(SP_CMD_FLUX_BC, IDOK).isEmpty());
  EXPECT_FALSE(trigger(SP_CMD_DELETE_BC, IDCANCEL).isEmpty());
  EXPECT_TRUE(me2DMesh().nodes.first->seep2dBc) << "Cancel keeps the conditions";
  EXPECT_EQ(trigger(SP_CMD_MATERIAL_PROPERTIES, IDC_KIT_CANCEL), "Material Properties");

  // Flux BC set the unsaved-changes bit: deleting asks whether to save first.
  EXPECT_FALSE(trigger(SP_CMD_DELETE_SIMULATION, IDNO).isEmpty());
  EXPECT_TRUE(processUntil([] { return !spSimulationExists(); }));
}

}  // namespace

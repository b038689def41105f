// The WASH123D menu in the running program: New Simulation (with its Global Options) enables the
// commands it has, File > Save writes the simulation's input files beside the project, Material
// Properties opens the materials editor on its WASH123D page, each option item opens its dialog
// with the pages of the switched-on components, the time control reaches the global file, Delete
// Simulation disables the menu again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMenuBar>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <functional>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "models/wash123d/WashMenu.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/ui/WashOptionDialogs.h"
#include "platform/process/FakeProgram.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "wingui/events/EventWait.h"

namespace {

constexpr int kWashProgramFileSave = 37450;

class WashProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    setProjectModifiedFlags(PM_ALL, 0);
    wsSimulation.reset();
    RunningProgramFixture::TearDown();
  }
  // The WASH123D menu's item, brought up to date as opening the menu does, once the program takes
  // commands.
  QAction* washItem(int id) {
    tnSetCurrentModule(MODULE_3DMESH);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "WASH123D") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
    });
    return item;
  }
  // The commands that reach a handler follow the simulation; Chemicals and Time Control wait for
  // 3D transport and a transient run.
  void expectEnabling(bool simulation) {
    for (int id : wsMenuCommands()) {
      QAction* item = washItem(id);
      ASSERT_TRUE(item) << id;
      const bool handled = id != WS_CMD_CHEMICALS && id != WS_CMD_TIME_CONTROL;
      EXPECT_EQ(item->isEnabled(), id == WS_CMD_NEW_SIMULATION || (simulation && handled)) << id;
    }
  }
  // New Simulation, its Global Options dialog confirmed as it comes.
  void newSimulation(std::function<void(QWidget*)> options = {}) {
    whenModal([options](QWidget* dialog) {
      if (options) options(dialog);
      static_cast<CDialogZELT*>(dialog)->OnOK();
    });
    washItem(WS_CMD_NEW_SIMULATION)->trigger();
    ASSERT_TRUE(processUntil([] { return wsSimulationExists() && !QApplication::activeModalWidget(); }));
  }
  void save(const FakeProgramFolder& dir) {
    daSetProjectName(dir.folder(), "site");
    whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    triggerWhenAccepted(kWashProgramFileSave);
    ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  }
};

TEST_F(WashProgramTest, TheMenuMakesSavesEditsAndDeletesTheSimulation) {
  start({"zelt", "-dm", "3dmesh"});
  ASSERT_NO_FATAL_FAILURE(expectEnabling(false));
  ASSERT_NO_FATAL_FAILURE(newSimulation());
  ASSERT_NO_FATAL_FAILURE(expectEnabling(true));

  FakeProgramFolder dir;
  ASSERT_NO_FATAL_FAILURE(save(dir));
  const std::filesystem::path model = std::filesystem::path(dir.folder()) / "site_WASH123";
  for (const char* extension : {".wss", ".glb", ".3dm", ".3bc"})
    EXPECT_TRUE(std::filesystem::exists(model / (std::string("site") + extension))) << extension;
  EXPECT_EQ(wsSimulation->name, (model / "site").string());

  static QString page;
  page.clear();
  whenModal([](QWidget* editor) {
    if (auto* tabs = editor->findChild<QTabWidget*>()) page = tabs->tabText(tabs->currentIndex());
    static_cast<QDialog*>(editor)->reject();
  });
  washItem(WS_CMD_MATERIAL_PROPERTIES)->trigger();
  ASSERT_TRUE(processUntil([] { return !page.isEmpty() && !QApplication::activeModalWidget(); }));
  // With 3D flow on the transport page shows too, and the editor opens on the last WASH123D page.
  EXPECT_EQ(page, "WASH 3D Transport");

  washItem(WS_CMD_DELETE_SIMULATION)->trigger();
  ASSERT_TRUE(processUntil([] { return !wsSimulation; }));
  ASSERT_NO_FATAL_FAILURE(expectEnabling(false));
}

TEST_F(WashProgramTest, EachOptionItemOpensItsDialogAndTimeControlReachesTheGlobalFile) {
  start({"zelt", "-dm", "3dmesh"});
  ASSERT_NO_FATAL_FAILURE(newSimulation([](QWidget* options) {
    for (int id : {CDlgGlobalOptions::IDC_3D_TRANSPORT, CDlgGlobalOptions::IDC_1D_FLOW, CDlgGlobalOptions::IDC_TRANSIENT})
      qobject_cast<QAbstractButton*>(kitDialogItem(options, id))->click();
  }));
  ASSERT_EQ(wsSimulation->timeControl.periods.size(), 1u);
  struct Item {
    int id;
    QString title;
    QStringList pages;
  };
  const Item items[] = {
      {WS_CMD_GLOBAL_OPTIONS, "WASH123D Global Options", {}},
      {WS_CMD_CHEMICALS, "WASH123D Chemicals", {}},
      {WS_CMD_SOLVER_OPTIONS, "WASH123D Solver Options", {"3D Flow", "3D Transport", "1D Flow", "Nonlinear"}},
      {WS_CMD_ITERATION_PARAMETERS, "WASH Iteration Parameters", {"3D Flow", "3D Transport", "1D Flow"}},
      {WS_CMD_INITIAL_CONDITIONS, "WASH123D Initial Conditions", {"3D Flow", "3D Transport", "1D Flow"}},
      {WS_CMD_MASS_TRACKING, "WASH123D Mass Tracking", {}},
      {WS_CMD_TIME_CONTROL, "WASH123D Time Control", {}},
      {WS_CMD_OUTPUT_CONTROL, "WASH123D Output Control", {"3D Flow and Transport", "1D Flow"}},
      {WS_CMD_FLUID_PROPERTIES, "WASH123 Fluid Properties", {}},
      {WS_CMD_OBSERVATIONS, "Observations", {}},
  };
  for (const Item& item : items) {
    static QString title;
    static QStringList pages;
    title.clear();
    pages.clear();
    whenModal([](QWidget* dialog) {
      title = dialog->windowTitle();
      if (auto* tabs = dialog->findChild<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) pages << tabs->tabText(i);
      static_cast<QDialog*>(dialog)->reject();
    });
    QAction* action = washItem(item.id);
    ASSERT_TRUE(action && action->isEnabled()) << item.id;
    action->trigger();
    ASSERT_TRUE(processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); })) << item.id;
    EXPECT_EQ(title, item.title);
    EXPECT_EQ(pages, item.pages) << item.id;
  }

  whenModal([](QWidget* dialog) {
    auto* control = static_cast<CDlgTimeControl*>(dialog);
    control->SetCount(3);
    control->OnOK();
  });
  washItem(WS_CMD_TIME_CONTROL)->trigger();
  ASSERT_TRUE(processUntil([] { return wsSimulation->timeControl.periods.size() == 3; }));
  FakeProgramFolder dir;
  ASSERT_NO_FATAL_FAILURE(save(dir));
  std::ifstream glb(std::filesystem::path(dir.folder()) / "site_WASH123" / "site.glb");
  std::string line, tg1;
  while (std::getline(glb, line))
    if (line.rfind("TG1 ", 0) == 0) tg1 = line;
  EXPECT_EQ(tg1, "TG1 3 3.0");
}

}  // namespace

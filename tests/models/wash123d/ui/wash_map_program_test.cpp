// Map -> WASH123D in the running program: with a WASH123D simulation the Feature Objects item names
// WASH123D; choosing it shows the mapping's progress and the warning of arcs with mixed ends, and
// File > Save writes the mapped conditions as cards.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "map/features/CoverageBuilder.h"
#include "models/femwater/meshlookups/MeshMappingShapes.h"
#include "models/wash123d/WashSimulation.h"
#include "platform/process/FakeProgram.h"
#include "support/ModalDialogs.h"
#include "wingui/events/EventWait.h"

namespace {

// Command ids, used both for triggering the commands and for finding their menu entries.
constexpr int kFileSave = 37450, kWashMapProgramMapToMeshModel = 37400;

// The entry of the command in the menu or its submenus; null when none.
const MenuEntry* findEntry(const std::vector<MenuEntry>& entries, int id) {
  // Goes depth first: an entry is tested, then its children, then the next entry. The result
  // points into the given list and is good only as long as that list is left unchanged.
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Command && e.id == id) return &e;
    if (const MenuEntry* found = findEntry(e.children, id)) return found;
  }
  return nullptr;
}

// Read in binary so line ends stay as written; a card found after a line feed is matched with
// either kind of line end. A missing file gives an empty text, and the searches then fail.
std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WashMapProgramTest : public RunningProgramFixture, public MeshMappingShapes {
 protected:
  // Waits until the program takes commands again before the global simulation, coverages and
  // meshes are freed, and leaves the base class to end the program last.
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    setProjectModifiedFlags(PM_ALL, 0);
    wsSimulation.reset();
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    freeMesh(me3DMesh());
    freeMesh(me2DMesh());
    RunningProgramFixture::TearDown();
  }
  // The Feature Objects item of the command, brought up to date as opening the menu does.
  QAction* featureObjectsItem(int id) {
    tnSetCurrentModule(MODULE_MAP);
    QAction* item = nullptr;
    processUntil([&] {
      // Looked up anew on each pass, so a pointer from an earlier pass is not carried over. If the
      // last pass finds no item the result is null, which the caller has to check.
      item = nullptr;
      // The ampersand that marks the shortcut letter is taken out before the titles are compared.
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "Feature Objects") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && item->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
    });
    return item;
  }
};

TEST_F(WashMapProgramTest, FeatureObjectsMapsToWash123dAndTheSaveWritesTheCards) {
  start({"zelt"});
  ASSERT_TRUE(wsNewSimulation("site"));
  wsSimulation->model2DFlow = true;
  grid2D(me2DMesh(), 3);
  grid3D(2, {0, 1});
  ETreeItemConMod* model = washModel();
  model->GetModel()->m_flow2d = 1;
  coveragerec* overland = coverage(model, "2D", {"Specified Stage"});
  farcrec* stage = arc(overland, {{0, 0}, {2, 0}}, "spec. stage");
  // Gives the first end of the stage arc values over time while the second keeps the constant 3.0.
  // This mix is what brings up the warning checked below.
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{1.0, 2.0}, "tide");
  integer(overland, FK_ARC, stage->id, "Node1 Stage TS", series);
  real(overland, FK_ARC, stage->id, "Node2 Stage", 3.0);
  coveragerec* subsurface = coverage(model, "3D", {"Wells", "Flow BC"});
  fpointrec* well = point(subsurface, 1, 1, "well");
  // The screen runs from 2.0 down to -1.0 and so holds the nodes at z 0 and 1, which gives the two
  // well entries expected later.
  real(subsurface, FK_POINT, well->info->id, "Top scr.", 2.0);
  real(subsurface, FK_POINT, well->info->id, "Bot. scr.", -1.0);
  real(subsurface, FK_POINT, well->info->id, "Flow rate", -5.0);
  farcrec* head = arc(subsurface, {{0, 2}, {2, 2}}, "spec. head");
  real(subsurface, FK_ARC, head->id, "Node1 Head", 4.0);
  real(subsurface, FK_ARC, head->id, "Node2 Head", 4.0);

  QAction* item = featureObjectsItem(kWashMapProgramMapToMeshModel);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text().remove('&'), "Map -> WASH123D");
  // Static because the connection below has no receiver to end it and can still be called after
  // the test body has returned.
  static QStringList statusTexts;
  statusTexts.clear();
  QObject::connect(app->frame()->statusBar(), &QStatusBar::messageChanged,
                   [](const QString& text) { statusTexts << text; });
  static std::string warning;
  warning.clear();
  // Has to be in place before the item is triggered: the warning is modal, and the mapping goes on
  // only after it is accepted.
  whenModal([](QWidget* box) {
    warning = qobject_cast<QMessageBox*>(box)->text().toStdString();
    qobject_cast<QMessageBox*>(box)->accept();
  });
  item->trigger();
  // Waits for both the text and the closing of the box, so the checks start after the warning is
  // out of the way.
  ASSERT_TRUE(processUntil([] { return !warning.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(warning.rfind("The following arc(s) have constant values at one end and transient data", 0), 0u);
  EXPECT_FALSE(statusTexts.filter("Mapping 2D boundary conditions...").isEmpty())
      << statusTexts.join("|").toStdString();
  EXPECT_EQ(wsSimulation->bc3DFlow.Entries(WS3D_WELLS).size(), 2u) << "the well's nodes at z 0 and 1";

  FakeProgramFolder dir;
  // Points the project at the temporary folder, so the save writes there.
  daSetProjectName(dir.folder(), "site");
  // Accepts the dialog that the save brings up; it is registered first because that dialog is
  // modal.
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(kFileSave);
  // The cleared flags tell that the save has finished, so the files can be read.
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::filesystem::path files = std::filesystem::path(dir.folder()) / "site_WASH123";
  // The line feed in front ties the card to the start of a line, and the space behind keeps longer
  // card names from matching.
  EXPECT_NE(read(files / "site.2bc").find("\nOB1 "), std::string::npos);
  const std::string subsurfaceCards = read(files / "site.3bc");
  EXPECT_NE(subsurfaceCards.find("\nDB1 "), std::string::npos);
  EXPECT_NE(subsurfaceCards.find("\nPS1 "), std::string::npos);
}

TEST_F(WashMapProgramTest, TheCoveragesMapToItemNamesTheModelAndMaps) {
  start({"zelt"});
  grid2D(me2DMesh(), 3);
  coveragerec* c = coverage(washModel(), "2D", {"Specified Stage"});
  farcrec* stage = arc(c, {{0, 0}, {2, 0}}, "spec. stage");
  real(c, FK_ARC, stage->id, "Node1 Stage", 1.0);
  // The coverage's entry in the tree is selected by a click, as a user would do, before its menu
  // is asked for.
  app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(c->treeItem),
                                                      Qt::NoModifier);
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  ContextMenu menu = ptPrepareContextMenu(c->treeItem, 0, 0);
  const MenuEntry* item = findEntry(menu.entries, kWashMapProgramMapToMeshModel);
  ASSERT_NE(item, nullptr);
  // The one command id serves both models. Without a WASH123D simulation the entry reads FEMWATER
  // and is disabled.
  EXPECT_EQ(item->text, "FEMWATER");
  EXPECT_FALSE(item->enabled) << "no mesh-model simulation";

  ASSERT_TRUE(wsNewSimulation("site"));
  // The entries are made when the menu is prepared, so the new simulation shows only in a fresh
  // menu. The assignment replaces the old entries, and the item has to be found again.
  menu = ptPrepareContextMenu(c->treeItem, 0, 0);
  item = findEntry(menu.entries, kWashMapProgramMapToMeshModel);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text, "WASH123D");
  EXPECT_TRUE(item->enabled);
  ptRunContextCommand(menu, kWashMapProgramMapToMeshModel);
  // The arc from (0, 0) to (2, 0) meets three nodes of the mesh, one stage entry for each.
  EXPECT_TRUE(processUntil(
      [] { return wsSimulation->bc2D.HasKind(WS2D_STAGE) && wsSimulation->bc2D.Entries(WS2D_STAGE).size() == 3; }));
}

}  // namespace

// The running program: a WASH123D coverage's Map To > Visible 2D Mesh Elements gives the 2D mesh the
// polygons' materials, and after Map -> WASH123D of rainfall, a source and a discharge section the
// save writes their cards.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialZones.h"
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

// Command ids for the save, the mapping to the model and the mapping of materials to the visible
// 2D elements.
constexpr int kWashMapToProgramFileSave = 37450, kWashMapToProgramMapToMeshModel = 37400, kVisible2DElements = 38641;

// Searches an entry's submenu before going on to the next entry, and gives null when the command
// is nowhere. The pointer leads into the caller's menu, which therefore has to outlive it.
const MenuEntry* washMapToProgramFindEntry(const std::vector<MenuEntry>& entries, int id) {
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Command && e.id == id) return &e;
    if (const MenuEntry* found = washMapToProgramFindEntry(e.children, id)) return found;
  }
  return nullptr;
}

// Keeps the bytes as they are in the file. If the file is missing the text is empty, so a search
// for a card fails instead of throwing.
std::string washMapToProgramRead(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WashMapToProgramTest : public RunningProgramFixture, public MeshMappingShapes {
 protected:
  // The order matters: the program must be ready for commands before the data it works on is
  // freed, and the base class comes last.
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
  // Clicks the coverage in the tree and waits until the frame takes commands, since the menu is
  // prepared right after. A failed wait ends only this helper.
  void select(const coveragerec* c) {
    app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(c->treeItem),
                                                        Qt::NoModifier);
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  }
};

TEST_F(WashMapToProgramTest, VisibleMeshElementsFromTheCoveragesMenuTakeThePolygonsMaterials) {
  start({"zelt"});
  grid2D(me2DMesh(), 3);
  coveragerec* c = coverage(washModel(), "2D", {});
  // The coverage is made without attribute types, so this one is added and the tables are rebuilt
  // before the polygon's material is set.
  atts(c).SetArealTypes({"Meshing options"});
  atts(c).RebuildTables();
  // Reaches from x -1 to 1 over the full height of the mesh, which itself spans 0 to 2, so only
  // its left half lies inside.
  const fpolyrec* p = box(c, -1, -1, 1, 3, "left", "Name");
  integer(c, FK_POLYGON, p->id, "Material", 6);
  select(c);
  const ContextMenu menu = ptPrepareContextMenu(c->treeItem, 0, 0);
  const MenuEntry* item = washMapToProgramFindEntry(menu.entries, kVisible2DElements);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text, "Visible 2D Mesh Elements");
  ASSERT_TRUE(item->enabled);
  ptRunContextCommand(menu, kVisible2DElements);
  // The mapping has to make a zone for material 6 as well as mark the elements; its appearance is
  // the sign to go on.
  ASSERT_TRUE(processUntil([] { return mlFindMaterialzone(me2DMesh().materialZones, 6) != nullptr; }));
  int six = 0;
  // Walks the mesh's linked list to the end. Four of the eight triangles lie left of x = 1, so a
  // count of 8 would mean that the polygon's edge was ignored.
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) six += e->material == 6 ? 1 : 0;
  EXPECT_EQ(six, 4) << "the left column's triangles";
  // The mapping must mark the data as changed, so that the project counts as unsaved.
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
}

TEST_F(WashMapToProgramTest, TheSaveWritesTheMappedRainfallSourcesAndDischargeSections) {
  start({"zelt"});
  ASSERT_TRUE(wsNewSimulation("site"));
  wsSimulation->model2DFlow = true;
  grid2D(me2DMesh(), 3);
  grid3D(2, {0, 1});
  ETreeItemConMod* model = washModel();
  model->GetModel()->m_flow2d = 1;
  coveragerec* overland = coverage(model, "2D", {"Source/Sink", "Discharge Cross Section"});
  // Lies on the middle node of the mesh, which gives the single source entry expected below.
  fpointrec* source = point(overland, 1, 1, "source/sink");
  real(overland, FK_POINT, source->info->id, "Flow rate", 2.0);
  // Crosses the mesh along y = 1 from edge to edge. Its name is expected again, in quotes, in the
  // global file.
  farcrec* section = arc(overland, {{0, 1}, {2, 1}}, "discharge x-sect.");
  text(overland, FK_ARC, section->id, "Name", "middle");
  coveragerec* rain = coverage(model, "Rainfall", {});
  // This box lies around the whole mesh, so all eight triangles get rain.
  const fpolyrec* p = box(rain, -1, -1, 3, 3, "storm", "Name");
  real(rain, FK_POLYGON, p->id, "Rainfall rate", 0.5);

  select(overland);
  const ContextMenu menu = ptPrepareContextMenu(overland->treeItem, 0, 0);
  ASSERT_NE(washMapToProgramFindEntry(menu.entries, kWashMapToProgramMapToMeshModel), nullptr);
  ptRunContextCommand(menu, kWashMapToProgramMapToMeshModel);
  ASSERT_TRUE(processUntil([] {
    return wsSimulation->bc2D.HasKind(WS2D_RAINFALL) && !wsSimulation->bc2D.Entries(WS2D_RAINFALL).empty();
  }));
  // Rainfall is kept per element, hence eight entries, while the point source and the section give
  // one each.
  EXPECT_EQ(wsSimulation->bc2D.Entries(WS2D_RAINFALL).size(), 8u);
  EXPECT_EQ(wsSimulation->bc2D.Entries(WS2D_SOURCE_SINK).size(), 1u);
  ASSERT_EQ(wsSimulation->bc2D.Entries(WS2D_DISCHARGE_SECTION).size(), 1u);

  FakeProgramFolder dir;
  daSetProjectName(dir.folder(), "site");
  // Set up ahead of the save because its dialog is modal and has to be accepted for the save to go
  // on.
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(kWashMapToProgramFileSave);
  // Cleared change flags mean that the save is done; reading the files earlier could find them
  // absent or incomplete.
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::filesystem::path files = std::filesystem::path(dir.folder()) / "site_WASH123";
  const std::string overlandCards = washMapToProgramRead(files / "site.2bc");
  EXPECT_NE(overlandCards.find("\nRF1 "), std::string::npos);
  EXPECT_NE(overlandCards.find("\nSS1 "), std::string::npos);
  // The discharge section goes to the global file and not to the 2D conditions file, so it is
  // looked for there, with its name.
  const std::string global = washMapToProgramRead(files / "site.glb");
  EXPECT_NE(global.find("\nGC4 1"), std::string::npos);
  EXPECT_NE(global.find("\nGC5 1 3 \"middle\""), std::string::npos);
}

}  // namespace

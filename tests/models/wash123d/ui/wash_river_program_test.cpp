// The running program: a river with its two banks over the 2D mesh, mapped with Map -> WASH123D and
// saved, gives the map file its river links and the 1D file its reach, cross-section and gate cards.
#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "map/features/CoverageBuilder.h"
#include "models/femwater/meshlookups/MeshMappingShapes.h"
#include "models/wash123d/WashMeshes.h"
#include "models/wash123d/WashSimulation.h"
#include "platform/process/FakeProgram.h"
#include "support/ModalDialogs.h"
#include "wingui/events/EventWait.h"

namespace {

// The first id is sent through triggerWhenAccepted to save; the second is looked up in the
// coverage's context menu and run from there. Both have to match the program's own command
// numbers.
constexpr int kWashRiverProgramFileSave = 37450, kWashRiverProgramMapToMeshModel = 37400;

// Searches depth first through the submenus and gives null when nothing matches. Only entries of
// kind Command count, so another kind of entry that carries the same id is passed over. The result
// points into the given vector, which has to outlive it.
const MenuEntry* washRiverProgramFindEntry(const std::vector<MenuEntry>& entries, int id) {
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Command && e.id == id) return &e;
    if (const MenuEntry* found = washRiverProgramFindEntry(e.children, id)) return found;
  }
  return nullptr;
}

// A file that cannot be opened gives an empty string and no exception, so a file that was not
// written shows up as a failed count or search in the test.
std::string washRiverProgramRead(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WashRiverProgramTest : public RunningProgramFixture, public MeshMappingShapes {
 protected:
  // The simulation, coverages, attributes and meshes are program-wide, so they are emptied here
  // before the base class takes the program down; otherwise the next test would start with them.
  // The wait comes first, and its result is not checked, so the clearing runs even if the program
  // never became ready.
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    setProjectModifiedFlags(PM_ALL, 0);
    wsSimulation.reset();
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    freeMesh(me3DMesh());
    freeMesh(me2DMesh());
    meSet1DMesh(nullptr);
    RunningProgramFixture::TearDown();
  }
  // An arc between existing nodes of the coverage.
  static farcrec* link(coveragerec* c, fpointrec* from, fpointrec* to, const std::string& type) {
    farcrec* r = nullptr;
    feNewFeatureArc(c, &r);
    // Both ends are set before feLinkArcToNodes, which is given only the arc and has to find the
    // nodes in it.
    r->startNode = from, r->endNode = to;
    feLinkArcToNodes(r);
    atts(c).AddFeatureRow(r->id, FK_ARC);
    text(c, FK_ARC, r->id, "Flow bc", type);
    return r;
  }
  // Ties a new polygon to the arc in both directions: its outside points at the arc's side1, and
  // that side points back at the polygon. The caller hands the returned polygon to the river as
  // well.
  static fpolyrec* besides(coveragerec* c, farcrec* arc) {
    fpolyrec* p = nullptr;
    feNewFeaturePoly(c, &p);
    p->outside = &arc->side1;
    arc->side1.polygon = p;
    atts(c).AddFeatureRow(p->id, FK_POLYGON);
    return p;
  }
};

TEST_F(WashRiverProgramTest, AMappedRiverWithItsBanksIsSavedWithItsLinksReachSectionsAndGate) {
  start({"zelt"});
  ASSERT_TRUE(wsNewSimulation("site"));
  wsSimulation->model1DFlow = true;
  wsSimulation->model2DFlow = true;
  grid2D(me2DMesh(), 6);
  grid3D(5, {0, 1});
  // The river's 1D nodes at x = 0 .. 3 on y = 2, and a gate from its end to the overland plane.
  makeWash1DMesh({{0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}}, {{0, 1}, {1, 2}, {2, 3}}, {});
  E1DMeshStruct gate(0);
  // The point (3, 2, 0) is the river's last 1D node and (4, 2, 0) lies one unit further on; the
  // gate arc drawn in the coverage below joins the same two places.
  gate.SetHeadwater(1, 3, 2, 0, -1);
  gate.SetTailwater(2, 4, 2, 0, -1);
  ptGetWash1DMesh()->AddStructure(gate);

  ETreeItemConMod* model = washModel();
  // The model in the tree carries domain switches of its own beside those of the simulation, so 1D
  // and 2D flow are switched on in both.
  model->GetModel()->m_flow1d = 1;
  model->GetModel()->m_flow2d = 1;
  coveragerec* c = coverage(model, "1D", {"Structures"});
  farcrec* river = arc(c, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}, "river");
  // The attribute holds the number of a series, not its points; one section serves both ends of
  // the river.
  const int section = xyNewSeries("XS", std::vector<double>{0, 1}, std::vector<double>{0, 1}, "section");
  integer(c, FK_ARC, river->id, "Upstream XSection", section);
  integer(c, FK_ARC, river->id, "Downstream XSection", section);
  farcrec* north = arc(c, {{0, 3}, {3, 3}}, "river bank");
  farcrec* south = arc(c, {{0, 1}, {3, 1}}, "river bank");
  // Each polygon now touches one bank and one side of the river: north of y = 2 on side1, south of
  // it on side2.
  river->side1.polygon = besides(c, north);
  river->side2.polygon = besides(c, south);
  link(c, river->endNode, node(c, 4, 2), "single gate structure");

  app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(c->treeItem),
                                                      Qt::NoModifier);
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  // The menu stays in a local because the entry found below points into it and the command is run
  // from it.
  const ContextMenu menu = ptPrepareContextMenu(c->treeItem, 0, 0);
  const MenuEntry* item = washRiverProgramFindEntry(menu.entries, kWashRiverProgramMapToMeshModel);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->enabled);
  ptRunContextCommand(menu, kWashRiverProgramMapToMeshModel);
  // HasKind is asked before Entries, because Entries throws on a store that has no kinds yet, as
  // it is until the mapping has filled it.
  ASSERT_TRUE(processUntil([] {
    return !wsSimulation->linkageDataPath.empty() && wsSimulation->bc1D.HasKind(WS1D_SINGLE_GATES) &&
           !wsSimulation->bc1D.Entries(WS1D_SINGLE_GATES).empty();
  }));

  FakeProgramFolder dir;
  daSetProjectName(dir.folder(), "site");
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(kWashRiverProgramFileSave);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::filesystem::path files = std::filesystem::path(dir.folder()) / "site_WASH123";
  const std::string map = washRiverProgramRead(files / "site.wmap");
  // One CO1 line of four ids per 1D node of the river.
  std::istringstream lines(map);
  // regex_match has to match the whole line, so a CO1 line with fewer or more ids is not counted.
  // The nodes at x = 0, 1, 2 and 3 give 4.
  int riverLinks = 0;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_match(line, std::regex("CO1 \\d+ \\d+ \\d+ \\d+"))) ++riverLinks;
  EXPECT_EQ(riverLinks, 4) << map;
  const std::string channel = washRiverProgramRead(files / "site.1bc");
  // The newline in front makes a card count only at the start of a line.
  for (const char* card : {"\nRH1 ", "\nCS1 ", "\nST1 "}) EXPECT_NE(channel.find(card), std::string::npos) << card;
}

}  // namespace

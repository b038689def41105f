// The ADH symbols on the 3D mesh: set members and conditions go into their lists at nodes and face
// centroids, a condition on a missing set draws nothing, a list switched off is hidden unbuilt,
// Escape aborts after every list is drawn, and the attributes' defaults and stored keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "display/DisplaySettingsExchange.h"
#include "display/DispException.h"
#include "display/RecordingBackEnd.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "models/adh/AdhDisplayOptions.h"
#include "models/adh/AdhDrawing.h"
#include "models/adh/AdhSimulation.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/Attributes.h"

namespace {

// Draws the ADH symbols through recording callbacks and compares the recorded text with the sets,
// conditions and node flags placed in the simulation. A draw fills recordedCalls, listsBuilt sorts
// those calls by display list and empties the record, and symbols keeps just the symbol calls. The
// simulation, the mesh and the callbacks are global. SetUp therefore numbers the mesh and builds
// its boundary lists before it makes the simulation, and TearDown undoes this.
class AdhDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    adSimulation() = adhsimrec{};
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
    // Two unit cubes, 12 nodes with ids 1..12.
    cubes = mesh.stackedCubes();
    mesh->UpdateIds();
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    // Comes after the mesh has its 12 nodes, because the tests use the node flags by id up to 12
    // without sizing them first.
    adNewSimulation();
  }
  void TearDown() override {
    // Takes the same two switches as the build in SetUp, so what was built is what gets freed.
    bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    dpSetDrawingCallbacks(nullptr);
    adSimulation() = adhsimrec{};
  }
  // The drawing calls recorded into each list begun since the last call, by list name.
  static std::map<std::string, std::vector<std::string>> listsBuilt() {
    // Naming a list in the map creates its entry, so a list that was begun but drew nothing is
    // present and empty, while one never begun is absent. The tests rely on that difference.
    std::map<std::string, std::vector<std::string>> lists;
    std::vector<std::string>* open = nullptr;
    // A begin call reads "begin", the name and one more word, so the name is what lies between
    // position 6 and the last space. Calls made outside a list are dropped.
    for (const std::string& call : recordedCalls()) {
      if (call.rfind("begin ", 0) == 0)
        open = &lists[call.substr(6, call.rfind(' ') - 6)];
      else if (call == "end")
        open = nullptr;
      else if (open)
        open->push_back(call);
    }
    // Empties the record, so the next call returns only what was drawn since. A test can call this
    // just to discard an earlier draw.
    recordedCalls().clear();
    return lists;
  }
  static std::vector<std::string> symbols(const std::vector<std::string>& calls) {
    std::vector<std::string> found;
    for (const std::string& call : calls)
      if (call.rfind("symbol ", 0) == 0) found.push_back(call);
    return found;
  }
  // Has to match the recorder's line character for character, so the numbers are written with the
  // stream's default format.
  static std::string symbolAt(const Point3d& p, const EDispAttSymbol& att) {
    std::ostringstream line;
    line << "symbol " << p.x << ' ' << p.y << ' ' << p.z << ' ' << att.id << ' ' << att.size;
    return line.str();
  }

  RecordingUserInterface ui;
  GlobalMesh mesh{me3DMesh()};
  // The lower cube comes first, the upper one second.
  std::pair<elementrec*, elementrec*> cubes;
};

TEST_F(AdhDrawingTest, SetMembersAndConditionsAreDrawnAtTheirNodesAndFaces) {
  adhsimrec& sim = adSimulation();
  sim.nodeSets.push_back({{1, 2, 3}, 1, "a"});
  sim.nodeSets.push_back({{4, 5, 6, 7, 8}, 2, "b"});
  // Two boundary faces of the upper cube, and its bottom face, which the lower cube covers.
  std::vector<int> outer;
  // Picks two faces from the boundary list, which holds no face shared by the two cubes, so
  // neither can be the covered bottom face.
  for (const bdfacerec* f = mesh->boundaryFaces; f; f = f->next)
    if (f->element == cubes.second && outer.size() < 2) outer.push_back(f->face);
  ASSERT_EQ(outer.size(), 2u);
  const int upper = cubes.second->id;
  // Three faces go in, all of the upper cube. Face 0 is its covered bottom and draws nothing,
  // which leaves two symbols here and two for the natural condition on the set.
  sim.faceSets.push_back({{outer[0], 0, outer[1]}, {upper, upper, upper}, 1, "f"});
  adhbcrec pressure;
  pressure.type = 1;
  pressure.nodeSetId = 2;
  adhbcrec velocity;  // its set id names no set
  velocity.type = 0;
  velocity.nodeSetId = 9;
  adhbcrec natural;
  natural.type = 7;
  natural.faceSetId = 1;
  sim.bcs = {pressure, velocity, natural};
  adDrawADH(1);
  auto lists = listsBuilt();

  // Both node sets share one list: 3 + 5 = 8 symbols. The pressure condition names set 2 and so
  // draws 5.
  EXPECT_EQ(symbols(lists["ADH_NodeSets"]).size(), 8u);
  EXPECT_EQ(symbols(lists["ADH_NodeDirpres"]).size(), 5u);
  // Asked before the list is read with [], which would itself add a missing entry.
  ASSERT_TRUE(lists.count("ADH_NodeDirvel"));
  EXPECT_TRUE(symbols(lists["ADH_NodeDirvel"]).empty());
  const std::vector<std::string> expected = {
      symbolAt(mdGetFaceCentroid(cubes.second, outer[0]), sim.dispOpts.faceSets),
      symbolAt(mdGetFaceCentroid(cubes.second, outer[1]), sim.dispOpts.faceSets)};
  EXPECT_EQ(symbols(lists["ADH_FaceSets"]), expected);
  EXPECT_EQ(symbols(lists["ADH_FaceNatvel"]).size(), 2u);
  EXPECT_TRUE(lists["ADH_EdgeData"].empty());
  const char* const order[] = {"ADH_NodeSets",   "ADH_NodeDirvel",  "ADH_NodeDirpres", "ADH_NodeDirconc",
                               "ADH_NodeDirext", "ADH_NodeDirdisp", "ADH_NodeDirfs",   "ADH_NodeHead",
                               "ADH_NodeOvhead", "ADH_NodeBorder",  "ADH_NodeGhost",   "ADH_FaceSets",
                               "ADH_FaceNatpres", "ADH_FaceNatvel", "ADH_FaceNatconc", "ADH_FaceOuttran",
                               "ADH_FaceOutext", "ADH_FaceOut",     "ADH_FaceFlux",    "ADH_EdgeData"};
  for (const char* name : order) EXPECT_TRUE(lists.count(name)) << name;
  // With the names checked above, the equal count rules out any further list.
  EXPECT_EQ(lists.size(), std::size(order));
}

TEST_F(AdhDrawingTest, BorderAndGhostNodesFollowTheFlagOfTheirId) {
  // The mesh's list runs 12..1 after a reversal of ids: the flag of id n still marks node n.
  int id = me3DMesh().nodes.numNodes;
  // The first node in the list gets id 12 and the last gets id 1. The flag of id n sits at index n
  // - 1.
  for (noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get()) n->id = id--;
  (*adSimulation().nodeFlags)[0] = ADH_BORDER_NODE;
  (*adSimulation().nodeFlags)[11] = ADH_GHOST_NODE | ADH_BORDER_NODE;
  adDrawADH(1);
  auto lists = listsBuilt();
  const noderec* first = noFindNodeById(&me3DMesh().nodes, 1);
  const noderec* last = noFindNodeById(&me3DMesh().nodes, 12);
  const EDispAttSymbol& border = adSimulation().dispOpts.borderNodes;
  // Symbols follow the order of the mesh's list, so node 12 comes before node 1. Node 12 carries
  // both flags and is therefore drawn in the ghost list as well.
  EXPECT_EQ(symbols(lists["ADH_NodeBorder"]),
            (std::vector<std::string>{symbolAt({last->x, last->y, last->z}, border),
                                      symbolAt({first->x, first->y, first->z}, border)}));
  EXPECT_EQ(symbols(lists["ADH_NodeGhost"]).size(), 1u);
}

TEST_F(AdhDrawingTest, AListSwitchedOffIsHiddenWithoutARebuild) {
  adSimulation().nodeFlags->assign(12, ADH_BORDER_NODE);
  adDrawADH(1);
  // Throws away the first full draw, so that the next result holds only what the redraw builds.
  listsBuilt();
  adSimulation().dispOpts.borderNodes.SetOn(0);
  // Marks the lists dirty, the border list included. As that one is switched off it is not built
  // and stays dirty.
  adSetDisplayDirty(true);
  adDrawADH(0);
  auto lists = listsBuilt();
  EXPECT_FALSE(lists.count("ADH_NodeBorder"));
  EXPECT_TRUE(lists.count("ADH_NodeGhost")) << "the others are rebuilt";
  EXPECT_TRUE(adSimulation().dispOpts.borderNodes.IsDirty()) << "built when turned on again";
  // Nothing dirty: nothing is rebuilt.
  adDrawADH(0);
  EXPECT_TRUE(listsBuilt().empty());
}

TEST_F(AdhDrawingTest, EscapeAbortsAfterTheLastList) {
  // Escape counts as held from before the first list, yet the exception must come only after the
  // last one.
  ui.escapeHeld = true;
  EXPECT_THROW(adDrawADH(1), DispException);
  auto lists = listsBuilt();
  EXPECT_TRUE(lists.count("ADH_EdgeData")) << "every list is drawn before the abort";
}

TEST_F(AdhDrawingTest, WithoutASimulationTheListsAreEmpty) {
  adSimulation().nodeSets.push_back({{1, 2, 3}, 1, "a"});
  // The node set stays in the record, so the missing flag alone is what keeps its symbols from
  // being drawn.
  adSimulation().exists = false;
  adDrawADH(1);
  EXPECT_TRUE(symbols(listsBuilt()["ADH_NodeSets"]).empty());
}

TEST_F(AdhDrawingTest, DefaultsAndTheStoredKeys) {
  adhdispoptsrec& o = adSimulation().dispOpts;
  struct Case {
    int index;
    int color;
    int symbol;  // -1 for a line
  };
  for (const Case& c : {Case{0, 4, 0}, Case{10, 7, 0}, Case{14, 16, 4}, Case{15, 18, -1}, Case{16, 19, 5},
                        Case{19, 9, 8}, Case{20, 7, -1}}) {
    EDispAtt& att = o.At(c.index);
    EXPECT_TRUE(att.IsOn()) << c.index;
    // Compares the low three bytes only, which hold the colour.
    EXPECT_EQ(att.GetColorRef() & 0xFFFFFFu, drGetStandardColorPacked(c.color) & 0xFFFFFFu) << c.index;
    // The table's -1 decides which type the attribute is cast to, and static_cast does not check
    // it. A new row must therefore match the real type at that index.
    if (c.symbol < 0) {
      EXPECT_EQ(static_cast<EDispAttLine&>(att).width, 2) << c.index;
    } else {
      EXPECT_EQ(static_cast<EDispAttSymbol&>(att).id, c.symbol) << c.index;
      EXPECT_EQ(static_cast<EDispAttSymbol&>(att).size, 6) << c.index;
    }
  }
  // Through the display-settings exchange of the 3D mesh, to a text export and back.
  adInstallAdhDrawing();
  // Starts from an empty store, so that earlier settings cannot end up in the export.
  stClearSettings();
  o.ghostNodes.SetOn(0);
  o.edgeSets.width = 5;
  const std::string path = ::testing::TempDir() + "/adh-display-options.txt";
  ASSERT_TRUE(stOpenTextExport(path));
  dpExchangeDisplaySettings(1, nullptr);
  stCloseSettings();
  // Puts the defaults back in memory first, so the changed values seen after the read can only
  // have come from the file.
  adInitDisplayOptions(2);
  EXPECT_TRUE(o.ghostNodes.IsOn()) << "mode 2 resets";
  ASSERT_TRUE(stReadSettingsFile(path));
  adInitDisplayOptions(0);
  EXPECT_FALSE(o.ghostNodes.IsOn()) << "mode 0 reads what mode 1 stored";
  EXPECT_EQ(o.edgeSets.width, 5);
  // Starts at 1, the opposite of the stored value, so a key that is not found would show up as a
  // failure.
  int stored = 1;
  stExchangeInt("ADH Display Options", "Display Ghost Nodes", &stored, 0, 0);
  EXPECT_EQ(stored, 0);
  stClearSettings();
  // Restores the default options after clearing the store, so later tests do not inherit the
  // changed values.
  adInitDisplayOptions(2);
  std::filesystem::remove(path);
}

}  // namespace

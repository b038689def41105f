// The FEMWATER condition lists of the 3D mesh: each face kind goes into its own list, values stand
// beside their nodes, a kind switched off is hidden without being rebuilt, and wells draw their
// symbols and screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "display/RecordingBackEnd.h"
#include "display/SceneSteps.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterBcSymbols.h"

namespace {

// Draws through a recording back end instead of a real one: each drawing call becomes a line of
// text, and the tests compare those lines list by list. The mesh is a single cube, so all its
// corners and faces lie on the boundary and the expected coordinates can be worked out by hand.
class FemwaterBcSymbolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A list left over from an earlier test would count as built and merely be shown again, so
    // nothing would be recorded.
    fwResetBcLists();
    dpSetDrawingCallbacks(&withTextDepth());
    recordedCalls().clear();
    // A unit cube whose first corner stands at (10, 10, 5).
    std::vector<Point3d> corners = unitCubeCorners(5);
    for (Point3d& p : corners) p.x += 10, p.y += 10;
    nodes = mesh.nodes(corners);
    mesh.element(nodes, 1);
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    // The vector keeps the faces in list order, so faces[0] is the head of the mesh's face list.
    for (bdfacerec* f = mesh->boundaryFaces; f; f = f->next) f->flags |= BD_SHOWN, faces.push_back(f);
  }
  void TearDown() override {
    fwFreeWells();
    bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    dpSetDrawingCallbacks(nullptr);
    fwResetBcLists();
  }
  // The recording table, with the texts' z as well.
  static const dpDrawingCallbacks& withTextDepth() {
    // Filled once and kept for the whole program, because the drawing code is handed its address
    // and goes on using it until TearDown.
    static dpDrawingCallbacks table = [] {
      dpDrawingCallbacks t = recordingCallbacks();
      t.text = [](const char* text, const Point3d* p, const drColor*, const double*, FontHandle, int, int) {
        // Default stream formatting drops trailing zeros, which is why the expected lines read 9
        // and not 9.0.
        std::ostringstream line;
        line << "text " << text << ' ' << p->x << ' ' << p->y << ' ' << p->z;
        recordedCalls().push_back(line.str());
      };
      return t;
    }();
    return table;
  }
  // The drawing calls recorded into each list begun since the last call, by list name.
  static std::map<std::string, std::vector<std::string>> listsBuilt() {
    // A list that was begun but stayed empty has an entry with no calls, while one never begun has
    // no entry. Tests check the latter with count, since indexing would create the entry.
    std::map<std::string, std::vector<std::string>> lists;
    std::vector<std::string>* open = nullptr;
    for (const std::string& call : recordedCalls()) {
      // The name lies between the leading word and the last space, so the final word of the line
      // is cut off. The pointer stays good while more lists are added, because map entries do not
      // move.
      if (call.rfind("begin ", 0) == 0)
        open = &lists[call.substr(6, call.rfind(' ') - 6)];
      else if (call == "end")
        open = nullptr;
      else if (open)
        open->push_back(call);
    }
    // Emptying the record makes each call report only what was drawn since the one before, so call
    // this exactly once per drawing step and keep the result if it is needed twice.
    recordedCalls().clear();
    return lists;
  }
  static std::size_t symbols(const std::vector<std::string>& calls) {
    std::size_t n = 0;
    for (const std::string& call : calls) n += call.rfind("symbol ", 0) == 0;
    return n;
  }
  // Compares node pointers and returns null when the node has no boundary record.
  bdnoderec* boundaryNodeOf(const noderec* node) {
    for (bdnoderec* b = mesh->boundaryNodes; b; b = b->next)
      if (b->node == node) return b;
    return nullptr;
  }

  GlobalMesh mesh{me3DMesh()};
  std::vector<noderec*> nodes;
  std::vector<bdfacerec*> faces;
};

TEST_F(FemwaterBcSymbolsTest, EachFaceConditionIsDrawnInTheListOfItsKind) {
  // The last two numbers come back in reverse order at the end of the recorded symbol line, as 17
  // and then 4.
  fwDispAtts().flux.SetAll(1, 0, 4, 17);
  faces[0]->flowBc = fwNewConstantBc(FW_FLUX, 1.0);
  // A face with a flow and a concentration value is drawn once in each group.
  faces[1]->flowBc = fwNewConstantBc(FW_RAIN_SEEP, 2.0);
  faces[1]->concBc = fwNewConstantBc(FW_GRAD_FLUX, 3.0);
  faces[2]->flowBc = fwNewConstantBc(FW_FLUX, 1.0);
  // This face carries a flux value as well, so the expected count of one in FW_Flux holds only if
  // hidden faces are passed over.
  faces[2]->flags &= ~BD_SHOWN;
  mdDrawFemwaterFaceBcs(mesh->boundaryFaces, true);
  auto lists = listsBuilt();
  const std::pair<const char*, std::size_t> expected[] = {{"FW_RainSeep", 1}, {"FW_Flux", 1},
                                                          {"FW_GradFlux", 0}, {"FW_RainSeepConc", 0},
                                                          {"FW_FluxConc", 0}, {"FW_GradFluxConc", 1}};
  for (const auto& [name, count] : expected) {
    ASSERT_TRUE(lists.count(name)) << name << " is begun even when empty";
    EXPECT_EQ(symbols(lists[name]), count) << name;
  }
  const Point3d center = mdGetBoundaryFaceCenter(*faces[0]);
  std::ostringstream symbol;
  symbol << "symbol " << center.x << ' ' << center.y << ' ' << center.z << " 17 4";
  EXPECT_NE(std::find(lists["FW_Flux"].begin(), lists["FW_Flux"].end(), symbol.str()), lists["FW_Flux"].end())
      << "at the face centre with the flux symbol";
}

TEST_F(FemwaterBcSymbolsTest, FaceCentreIsTheMeanOfItsCorners) {
  for (bdfacerec* face : faces) {
    const Point3d c = mdGetBoundaryFaceCenter(*face);
    // The cube's middle is (10.5, 10.5, 5.5). The face at x = 10 has its centre at (10, 10.5,
    // 5.5), so the squared distance is 0.25; a corner taken by mistake would give 0.75.
    const double sum = (c.x - 10.5) * (c.x - 10.5) + (c.y - 10.5) * (c.y - 10.5) + (c.z - 5.5) * (c.z - 5.5);
    EXPECT_DOUBLE_EQ(sum, 0.25) << "face " << face->face << " lies half a unit from the cube's middle";
  }
}

TEST_F(FemwaterBcSymbolsTest, ValuesStandOneLeftOneBackTwoBelowTheirNode) {
  bdnoderec* corner = boundaryNodeOf(nodes[0]);
  ASSERT_NE(corner, nullptr);
  corner->headBc = fwNewConstantBc(0, 2.5);
  corner->concBc = fwNewConstantBc(0, 0.125);
  fwdispoptsrec& a = fwDispAtts();
  a.bcValues.autoformat = 1;
  a.bcValues.SetOn(1);

  // Only the head-concentration symbols on: the values are not written.
  a.head.SetOn(0);
  a.fluxConc.SetOn(0);
  mdDrawFemwaterBcValues(false);
  EXPECT_FALSE(listsBuilt().count("FW_BCValues"));

  a.head.SetOn(1);
  mdDrawFemwaterBcValues(false);
  // The node stands at (10, 10, 5), and the offsets of one, one and two put the text at (9, 9, 3).
  EXPECT_EQ(listsBuilt()["FW_BCValues"], (std::vector<std::string>{"color 0,0,0", "text 2.5 9 9 3"}));

  a.fluxConc.SetOn(1);
  // The list exists by now, so true is passed to have it built again with the second value.
  mdDrawFemwaterBcValues(true);
  const std::vector<std::string> both = listsBuilt()["FW_BCValues"];
  EXPECT_EQ(both.back(), "text 0.125 9 9 3") << "the concentration after the head";

  // Assigning the new value frees the constant one. The list is still begun and its colour set,
  // but no text follows.
  corner->headBc = fwNewTransientBc(0, -1);
  a.fluxConc.SetOn(0);
  mdDrawFemwaterBcValues(true);
  EXPECT_EQ(listsBuilt()["FW_BCValues"], (std::vector<std::string>{"color 0,0,0"})) << "a curve has no one value";
}

TEST_F(FemwaterBcSymbolsTest, SwitchingAKindOffHidesItsListWithoutRebuildingIt) {
  boundaryNodeOf(nodes[0])->headBc = fwNewConstantBc(0, 1.0);
  boundaryNodeOf(nodes[1])->concBc = fwNewConstantBc(0, 1.0);
  bdnoderec* list = mesh->boundaryNodes;
  EDispAttSymbol& att = fwDispAtts().head;
  // No rebuild is asked for, yet both lists are built, because none exists after the reset in
  // SetUp.
  mdDrawFemwaterNodeBcs(list, false);
  auto built = listsBuilt();
  EXPECT_EQ(symbols(built["FW_Head"]), 1u);
  EXPECT_EQ(symbols(built["FW_HeadConc"]), 1u);

  att.SetOn(0);
  // Dirty while switched off: drawing must leave the mark standing, or the pending rebuild would
  // be lost when the kind is switched on again.
  att.SetDirty(1);
  mdDrawFemwaterHeadBcs(list, false);
  EXPECT_FALSE(listsBuilt().count("FW_Head")) << "switched off, the list is only hidden";
  EXPECT_TRUE(att.IsDirty());

  att.SetOn(1);
  // Cleared by hand, so that an absent list here means the old one was reused; a dirty mark would
  // call for a rebuild.
  att.SetDirty(0);
  mdDrawFemwaterHeadBcs(list, false);
  EXPECT_FALSE(listsBuilt().count("FW_Head")) << "on again, the old list is shown";

  mesh->visible = false;
  fwSetDisplayAttsDirty(1);
  mdDrawFemwaterNodeBcs(list, false);
  EXPECT_TRUE(listsBuilt().empty()) << "a hidden mesh builds nothing";
  // The argument overrides the hidden mesh, and the two lists are those of the head and the
  // concentration at the nodes.
  mdDrawFemwaterNodeBcs(list, true);
  EXPECT_EQ(listsBuilt().size(), 2u) << "a rebuild asked for builds even so";
  mesh->visible = true;
}

TEST_F(FemwaterBcSymbolsTest, TheSceneStepBuildsFaceListsThenNodeListsThenValuesThenWells) {
  mdInstallFemwaterDrawing();
  fwSetDisplayAttsDirty(1);
  // The same step is given as first and last, so no other scene step runs.
  dpRunSceneSteps(dpSceneStep::Femwater, dpSceneStep::Femwater, 1, false);
  std::vector<std::string> begun;
  // Reads the raw record because listsBuilt sorts its result by name and would lose the order
  // being tested.
  for (const std::string& call : recordedCalls())
    if (call.rfind("begin ", 0) == 0) begun.push_back(call.substr(6, call.rfind(' ') - 6));
  recordedCalls().clear();
  const std::vector<std::string> expected{"FW_RainSeep",     "FW_Flux",     "FW_GradFlux", "FW_RainSeepConc",
                                          "FW_FluxConc",     "FW_GradFluxConc", "FW_Head", "FW_HeadConc",
                                          "FW_BCValues",     "FW_WellBC"};
  std::vector<std::string> femwater;
  // Other lists begun during the step are dropped, but a FEMWATER list that is missing, repeated
  // or out of order still breaks the comparison.
  std::copy_if(begun.begin(), begun.end(), std::back_inserter(femwater), [&expected](const std::string& name) {
    return std::find(expected.begin(), expected.end(), name) != expected.end();
  });
  EXPECT_EQ(femwater, expected);
}

TEST_F(FemwaterBcSymbolsTest, WellsDrawTheirSymbolsThenTheirScreens) {
  fwdispoptsrec& a = fwDispAtts();
  a.wells.SetAll(1, 0, 3, 5);
  a.wellConc.SetAll(1, 0, 3, 6);
  a.wellSuperNode.SetOn(1);
  a.wellSuperNode.width = 4;
  nodes[7]->flags &= ~NODE_SHOWN;
  // Made last to first, as the list puts each new well at its head.
  const struct {
    noderec* node;
    bool flow, conc, superNode;
  } made[] = {{nodes[7], true, false, false}, {nodes[0], false, true, true}, {nodes[4], true, true, true}};
  for (const auto& m : made) {
    fwwellrec* well = nullptr;
    fwNewWell(well);
    well->node = m.node;
    if (m.flow) well->flow = fwNewConstantBc(0, -5.0);
    if (m.conc) well->conc = fwNewConstantBc(0, 1.0);
    // All three wells share one name, but only two are super nodes, so a single line from z = 6 to
    // z = 5 is expected.
    well->SetName("W");
    well->SetSuperNode(m.superNode);
  }
  // Called directly, the wells are recorded without any begin or end line, so the entire record
  // can be compared.
  mdDrawFemwaterWells(mesh->fwWells);
  const std::vector<std::string> expected = {"color 0,0,0", "symbol 10 10 6 5 3", "color 0,0,0",  "symbol 10 10 6 6 3",
                                             "color 255,0,0", "line-style 0 4",     "move 10 10 6", "draw 10 10 5"};
  EXPECT_EQ(recordedCalls(), expected)
      << "a well without a rate, and a hidden node, draw no symbol; the screen joins the super node's wells";
}

}  // namespace

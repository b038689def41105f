// Map -> WASH123D as a whole: the dispatcher's choice and its mixed-end warning, the subdomain passes,
// the checks of the conceptual model and the river-end test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/project/ProjectState.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "geom/mesh/record/SubdomainMeshBuilder.h"
#include "models/femwater/maptomesh/MapToMeshModel.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/wash123d/maptowash/SubdomainPasses.h"
#include "models/wash123d/maptowash/WashMapConceptualModel.h"
#include "models/wash123d/maptowash/WashMapDrivers.h"
#include "models/wash123d/maptowash/WashMapFixture.h"
#include "support/SubdomainMeshes.h"

namespace {

// Runs the mapping as a whole, where state outside the coverages counts too: the SEEP2D flag, the
// messages shown and which subdomains are visible.
class WashMapModel : public WashMapFixture {
 protected:
  void TearDown() override {
    // Cleared here and not in the test that sets it, so that it is reset even when an ASSERT ends
    // that test early. Left on, it would send the coverages of the next test to SEEP2D.
    spSetSimulationExists(false);
    WashMapFixture::TearDown();
  }
  // An arc along y with a series at its start and a constant at its end.
  farcrec* mixedArc(coveragerec* c, double y, int series) {
    farcrec* a = arc(c, {{0, y}, {2, y}}, "spec. stage");
    integer(c, FK_ARC, a->id, "Node1 Stage TS", series);
    real(c, FK_ARC, a->id, "Node2 Stage", 1.0);
    return a;
  }
  // Three unit squares side by side as subdomains "A", "B", "C" of the 2D mesh, all shown.
  static void threeSubdomains(meshrec& mesh, const std::vector<std::string>& names = {"A", "B", "C"}) {
    ESubDomainMeshBuilder builder(true);
    for (int piece = 0; piece < static_cast<int>(names.size()); ++piece) {
      meshrec part(3);
      addSquare(part, piece, 1);
      // A failed ASSERT leaves this helper only; the test that called it goes on.
      ASSERT_TRUE(builder.AddMesh(&part, names[static_cast<std::size_t>(piece)]));
    }
    // The pieces become subdomains of the mesh here, so showing them by index has to come after.
    // Indexes start at 0 and follow the order of the names.
    mesh.AdoptSubdomainBuilder(&builder, false);
    for (int i = 0; i < static_cast<int>(names.size()); ++i) mesh.ShowSubdomain(i);
  }
  static std::vector<bool> shown(const meshrec& mesh) {
    std::vector<bool> visible;
    mesh.GetSubdomainVisibility(visible);
    return visible;
  }
};

TEST_F(WashMapModel, TheDispatcherListsMixedEndArcsOncePerRunByPath) {
  grid2D(me2DMesh(), 3);
  ETreeItemConMod* model = washModel("WASH");
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{5.0, 6.0}, "s");
  coveragerec* b = coverage(model, "2D", {"Specified Stage"});
  b->SetName("b cov");
  const farcrec* b1 = mixedArc(b, 0, series);
  const farcrec* b2 = mixedArc(b, 2, series);
  // Made after "b cov" but expected before it in the warning, which goes by path and not by the
  // order in which the coverages were made.
  coveragerec* a = coverage(model, "2D", {"Specified Stage"});
  a->SetName("a cov");
  const farcrec* a1 = mixedArc(a, 1, series);
  ASSERT_TRUE(fmMapToMeshModel({}));
  const std::string expected =
      "The following arc(s) have constant values at one end and transient data on the "
      "other.\n\nCoverage path:\tWASH\\a cov\n          Arc id(s):\t" +
      std::to_string(a1->id) + "\nCoverage path:\tWASH\\b cov\n          Arc id(s):\t" + std::to_string(b1->id) +
      ",  " + std::to_string(b2->id) + "\n";
  EXPECT_EQ(warnings(), (std::vector<std::string>{expected}));
  // The arcs along y = 0, 1 and 2 each pass over three nodes, which together are the 9 nodes of
  // the grid.
  EXPECT_EQ(wsSimulation->bc2D.Entries(WS2D_STAGE).size(), 9u);

  ui.messages.clear();
  // A series of -1 means none, so both ends of each arc are constant now. The silent run that
  // follows also shows that arcs noted in the run before are not carried over.
  for (const farcrec* arc : {b1, b2}) integer(b, FK_ARC, arc->id, "Node1 Stage TS", -1);
  integer(a, FK_ARC, a1->id, "Node1 Stage TS", -1);
  ASSERT_TRUE(fmMapToMeshModel({}));
  EXPECT_TRUE(ui.messages.empty());

  // With a SEEP2D simulation the coverages go to SEEP2D: nothing reaches WASH123D and no arc-end
  // warning is shown.
  spSetSimulationExists(true);
  // One more arc with mixed ends, which would bring the warning back if the coverages still went
  // to WASH123D.
  mixedArc(a, 1, series);
  EXPECT_TRUE(fmMapToMeshModel({}));
  EXPECT_TRUE(ui.messages.empty());
  // These are the entries left by the first two runs; the SEEP2D run neither clears nor adds to
  // them.
  EXPECT_EQ(wsSimulation->bc2D.Entries(WS2D_STAGE).size(), 9u);
}

TEST_F(WashMapModel, EverySubdomainIsMappedInItsOwnPassAndTheActivationIsKept) {
  meshrec& mesh = me2DMesh();
  threeSubdomains(mesh);
  // Index 1 is the middle square. Being hidden must not keep it from being mapped, and the mapping
  // must leave it hidden.
  mesh.HideSubdomain(1);
  coveragerec* c = coverage(washModel(), "2D", {"Specified Stage"});
  fpolyrec* all = box(c, -1, -1, 4, 2, "spec. stage");
  real(c, FK_POLYGON, all->id, "Stage", 5.0);
  ASSERT_TRUE(fmMapWash2DBoundaryConditions({c->treeItem}, wsSimulation->bc2D));
  // Neighbouring squares share the two nodes of their common edge, so the three have 4 * 2 = 8
  // nodes. A pass that repeated the shared nodes would give 12 entries.
  EXPECT_EQ(wsSimulation->bc2D.Entries(WS2D_STAGE).size(), 8u) << "every node once, the hidden square's too";
  EXPECT_EQ(shown(mesh), (std::vector<bool>{true, false, true}));

  // However a pass ends, the activation returns.
  try {
    // The constructor hides every subdomain and the destructor puts back the state it found. The
    // throw unwinds this block, so the destructor has run before the handler is entered, even
    // though subdomain 1 was active.
    FmSubdomainPasses passes(mesh);
    EXPECT_EQ(shown(mesh), (std::vector<bool>{false, false, false}));
    passes.Activate(1);
    throw std::out_of_range("kind");
  } catch (const std::out_of_range&) {
  }
  EXPECT_EQ(shown(mesh), (std::vector<bool>{true, false, true}));

  // The 3D mesh has no subdomains: the mapping stops before it changes anything.
  wsSimulation->bc2D.Reset(1);
  EXPECT_FALSE(wsMapToWASH123D());
  EXPECT_EQ(warnings().back(), "The current 2D and 3D meshes must have matching subdomains. Aborting.");
  // The count of 1 was set by the Reset above as a marker; a mapping that got as far as the 2D
  // pass would have replaced it with the full number of 2D kinds.
  EXPECT_EQ(wsSimulation->bc2D.KindCount(), 1u);
}

TEST_F(WashMapModel, TheModelsCoveragesAndChemicalsAreChecked) {
  meSet1DMesh(std::make_unique<E1DMeshWASH>());
  ETreeItemConMod* model = washModel();
  // The first names agree and the second differ, Z against Y, which is enough for the warning. The
  // mapping still goes on and returns true.
  model->GetModel()->m_chemicals = {wschemicalrec{"X", "Not Specified", 0.5}, wschemicalrec{"Z"}};
  wsSimulation->chemicals = {EWsChemical{"X"}, EWsChemical{"Y"}};
  coverage(model, "1D", {});
  coverage(model, "1D", {});
  coveragerec* rain = coverage(model, "Rainfall", {});
  // Cleared beforehand, so that PM_DATA below can only have been set by the mapping.
  setProjectModifiedFlags(PM_ALL, 0);
  ASSERT_TRUE(wsMapToWASH123D());
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA)) << "the mapped conditions are saved with the project";
  EXPECT_EQ(warnings(), (std::vector<std::string>{
                            "The chemicals defined in the WASH123D conceptual model must have the same names and be "
                            "in the same order as the 3D mesh WASH123D input.  Boundary condition data won't be saved.",
                            "Only one 1D Wash coverage can be used with each conceptual model. The first 1D coverage "
                            "that was found will be used."}));
  // X takes its decay constant from the model although the lists differ further on.
  EXPECT_DOUBLE_EQ(wsSimulation->chemicals[0].decayConst, 0.5);
  EXPECT_EQ(wsSimulation->bc1D.KindCount(), kWs1DKinds);
  EXPECT_TRUE(std::filesystem::exists(wsSimulation->linkageDataPath)) << "the link file";

  // Rainfall alone still makes a 1D pass that runs to its end.
  EXPECT_TRUE(fmMapWash1DBoundaryConditions({rain->treeItem}, wsSimulation->bc1D));
}

TEST_F(WashMapModel, ARiverEndNodeMeetsAtMostOneRiverArc) {
  coveragerec* c = coverage(washModel(), "1D", {});
  farcrec* first = arc(c, {{0, 0}, {1, 0}}, "river");
  farcrec* second = arc(c, {{1, 0}, {2, 0}}, "river");
  // Join the two arcs at one node: the second starts where the first ends.
  second->startNode = first->endNode;
  // Arcs meet by sharing a node record, not by having equal coordinates. After the pointer is
  // changed, the arc must be linked again so that the node knows both rivers.
  feLinkArcToNodes(second);
  const int end = first->startNode->info->id, joint = first->endNode->info->id;
  EXPECT_TRUE(wsIsRiverEndNode(c, end, "river"));
  // Two rivers meet at the joint, so it is the end of neither; the start of the first arc has one
  // river only.
  EXPECT_FALSE(wsIsRiverEndNode(c, joint, "river"));
  // A type that is not the river's, an id that no node has and a null coverage give false instead
  // of failing.
  EXPECT_FALSE(wsIsRiverEndNode(c, end, "NONE"));
  EXPECT_FALSE(wsIsRiverEndNode(c, 999, "river"));
  EXPECT_FALSE(wsIsRiverEndNode(nullptr, end, "river"));
}

TEST_F(WashMapModel, ANewLinkFileNameRemovesTheFileNamedBefore) {
  const std::string first = wsiRenewLinkFileName();
  // The stream is a temporary that closes at the end of this statement, so the file is on disk
  // before it is looked for.
  std::ofstream(first) << "links";
  ASSERT_TRUE(std::filesystem::exists(first));
  // Asking for a new name is what deletes the old file, so anything still needed from it must be
  // read before this call.
  const std::string second = wsiRenewLinkFileName();
  EXPECT_NE(second, first);
  EXPECT_FALSE(std::filesystem::exists(first));
}

}  // namespace

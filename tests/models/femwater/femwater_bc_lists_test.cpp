// The FEMWATER values and wells on the 3D mesh: Delete BC over a selection, freeing everything
// (twice), the symbol legend, the selected-node lookup, the fluid-properties sheet and particles
// around wells.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "FemwaterFixture.h"
#include "core/properties/PropertyItem.h"
#include "edit/selection/BoundaryNodeSelections.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "hexahedron_lattice.h"
#include "models/femwater/FemwaterBcDeletion.h"
#include "models/femwater/FemwaterBcLegend.h"
#include "models/femwater/FemwaterFluidProperties.h"
#include "models/femwater/FemwaterParticlesAtWells.h"
#include "models/modpath/particles/Particle.h"
#include "plots/series/XYSeries.h"

namespace {

// Each test runs on the global 3D mesh holding a small lattice of cubes whose boundary nodes and
// faces are all marked shown. Tests hang values on the records found by node id, call one FEMWATER
// operation, then walk the same mesh lists to see what is left. TearDown empties the values,
// particles and sheet runner that outlive a single test.
class FemwaterBcListsTest : public FemwaterFixture {
 protected:
  void SetUp() override {
    FemwaterFixture::SetUp();
    // Two by two by two unit cubes: node 14 at (1, 1, 1) is the one interior node.
    buildHexahedronLattice(*mesh, 2, 2, 2);
    mesh->UpdateIds();
    // The tests reach boundary records both through these lists and through each node's
    // boundaryLink, so this has to run before any value is assigned. An interior node has no such
    // record.
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    // The legend test hides one face by clearing this flag, which tells something only if
    // everything else starts out shown.
    for (bdnoderec* b = mesh->boundaryNodes; b; b = b->next) b->flags |= BD_SHOWN;
    for (bdfacerec* f = mesh->boundaryFaces; f; f = f->next) f->flags |= BD_SHOWN;
  }
  void TearDown() override {
    // The values and wells hang on the mesh, so they are released before the base fixture is torn
    // down.
    fwFreeBcData();
    mpFemwaterParticles().Clear();
    // A runner installed by a test captures that test's locals by reference and must not stay
    // installed after they are gone.
    seSetPropertySheetRunner({});
    FemwaterFixture::TearDown();
  }
  // Walks the owning node chain and returns null for an unknown id. The helpers below dereference
  // or store the result unchecked, so pass only ids of the lattice.
  noderec* node(int id) {
    for (noderec* n = mesh->nodes.first.get(); n; n = n->next.get())
      if (n->id == id) return n;
    return nullptr;
  }
  // Null for an interior node such as 14, while an id that does not exist would crash here.
  bdnoderec* boundaryNode(int id) { return static_cast<bdnoderec*>(node(id)->boundaryLink); }
  // The new well goes to the head of the mesh's list, so wells made later come first. It takes
  // over both values, and a null one means the well lacks that kind. The returned pointer does not
  // own the well.
  fwwellrec* well(int at, std::unique_ptr<fwbcrec> rate, std::unique_ptr<fwbcrec> conc = nullptr) {
    fwwellrec* w = nullptr;
    fwNewWell(w);
    w->node = node(at);
    w->flow = std::move(rate);
    w->conc = std::move(conc);
    return w;
  }
  int wellCount() const {
    int n = 0;
    for (const fwwellrec* w = me3DMesh().fwWells; w; w = w->next) ++n;
    return n;
  }

  GlobalMesh mesh{me3DMesh()};
};

TEST_F(FemwaterBcListsTest, DeleteTakesTheSelectedValuesAndTheFirstWellAtASelectedNode) {
  ASSERT_EQ(boundaryNode(14), nullptr);
  // This one flag serves two checks: the node has no boundary record to offer, yet it still
  // selects a well standing on it.
  node(14)->flags |= NODE_SELECTED;
  EXPECT_EQ(seGetFirstSelectedBoundaryNode(), nullptr) << "an interior node is no boundary node";
  boundaryNode(1)->headBc = fwNewConstantBc(0, 1.0);
  boundaryNode(1)->concBc = fwNewConstantBc(0, 2.0);
  boundaryNode(2)->headBc = fwNewConstantBc(0, 3.0);
  node(1)->flags |= NODE_SELECTED;
  EXPECT_EQ(seGetFirstSelectedBoundaryNode(), boundaryNode(1));
  bdfacerec* selectedFace = mesh->boundaryFaces;
  selectedFace->flowBc = fwNewConstantBc(FW_FLUX, 4.0);
  selectedFace->flags |= BD_SELECTED;
  mesh->boundaryFaces->next->flowBc = fwNewConstantBc(FW_FLUX, 5.0);
  // Made before the other well at node 14, so it sits behind it in the list and is the one that
  // survives.
  fwwellrec* second = well(14, fwNewConstantBc(0, -1.0));
  well(14, fwNewConstantBc(0, -2.0));  // first in list order
  fwwellrec* elsewhere = well(3, fwNewConstantBc(0, 1.0));
  // Selected in its own right while node 3 is not, so this well goes too: three wells less two
  // leaves one.
  elsewhere->selected = true;

  fwDeleteSelectedBcs();
  EXPECT_EQ(boundaryNode(1)->headBc, nullptr);
  EXPECT_EQ(boundaryNode(1)->concBc, nullptr);
  EXPECT_NE(boundaryNode(2)->headBc, nullptr);
  EXPECT_EQ(selectedFace->flowBc, nullptr);
  EXPECT_FALSE(selectedFace->flags & BD_SELECTED);
  EXPECT_NE(mesh->boundaryFaces->next->flowBc, nullptr);
  ASSERT_EQ(wellCount(), 1);
  EXPECT_EQ(mesh->fwWells, second) << "the second well at the node is not selected by it";
  EXPECT_FALSE(node(1)->flags & NODE_SELECTED);
  EXPECT_NE(testProjectModifiedFlags(PM_FEMWATER), 0);
}

TEST_F(FemwaterBcListsTest, FreeingEverythingTwiceIsHarmless) {
  // The curve starts outside the FEMWATER list. The checks below find it listed there once a well
  // uses it, and deleted together with that well's value.
  const int curve = xyNewSeries("no list", {0.0, 1.0}, {1.0, 2.0}, "rate");
  well(1, fwNewTransientBc(0, curve), fwNewConstantBc(0, 1.0));
  boundaryNode(2)->concBc = fwNewConstantBc(0, 2.0);
  mesh->boundaryFaces->concBc = fwNewConstantBc(FW_RAIN_SEEP, 3.0);
  std::vector<int> listed;
  xyGetSeriesInList("fg_fwBcList", listed);
  EXPECT_EQ(listed, std::vector<int>{curve});
  fwFreeBcData();
  fwFreeBcData();
  EXPECT_EQ(mesh->fwWells, nullptr);
  EXPECT_EQ(boundaryNode(2)->concBc, nullptr);
  EXPECT_EQ(mesh->boundaryFaces->concBc, nullptr);
  EXPECT_FALSE(xySeriesExists(curve));
  // The vector still holds the curve from the first call, so an empty result also shows that the
  // call clears its output.
  xyGetSeriesInList("fg_fwBcList", listed);
  EXPECT_TRUE(listed.empty());
}

TEST_F(FemwaterBcListsTest, TheLegendListsTheKindsShownInItsOrder) {
  std::vector<EDispAtt*> atts;
  std::vector<std::string> labels{"stale"};
  fwBuildBcLegend(atts, labels);
  EXPECT_TRUE(labels.empty());
  boundaryNode(1)->headBc = fwNewConstantBc(0, 1.0);
  mesh->boundaryFaces->flowBc = fwNewConstantBc(FW_FLUX, 2.0);
  mesh->boundaryFaces->next->concBc = fwNewConstantBc(FW_RAIN_SEEP, 2.0);
  // The only rain and seepage value sits on this face, so hiding the face takes that kind out of
  // the legend.
  mesh->boundaryFaces->next->flags &= ~BD_SHOWN;
  well(14, nullptr, fwNewConstantBc(0, 1.0));
  fwDispAtts().wellConc.SetOn(0);
  fwBuildBcLegend(atts, labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"Flux", "Head"}));
  // The pointers run parallel to the labels and lead into the shared display record. Flux comes
  // before Head although the head value was assigned first.
  EXPECT_EQ(atts, (std::vector<EDispAtt*>{&fwDispAtts().flux, &fwDispAtts().head}));
  EXPECT_EQ(fwGetBcLegendTitle(), "FEMWATER BC Symbols");
}

TEST_F(FemwaterBcListsTest, ParticlesCircleTheChosenWellsInsideTheMesh) {
  // The first y is zero and the next is 3, so the well using this curve counts as positive in
  // spite of the later -1.
  const int rising = xyNewSeries("no list", {0.0, 1.0, 2.0}, {0.0, 3.0, -1.0}, "rising");
  well(14, fwNewConstantBc(0, 5.0));
  well(15, fwNewTransientBc(0, rising));  // (2, 1, 1) on the mesh's side: half its circle lies outside
  well(11, nullptr, fwNewConstantBc(0, 9.0));
  well(13, fwNewConstantBc(0, -5.0));  // (0, 1, 1) on the other side
  int positive = 0, negative = 0;
  fwCountWellsByRate(positive, negative);
  EXPECT_EQ(positive, 2) << "a curve counts by its first y that is not zero";
  EXPECT_EQ(negative, 1) << "a well with only a concentration counts for neither";

  fwiGenerateParticlesAtWells(2, 0, 0.5);
  EParticles& particles = mpFemwaterParticles();
  ASSERT_EQ(particles.GetNumSets(), 1);
  EXPECT_EQ(particles.GetDirection(-1), 0);
  // The x of each particle, by the node it circles.
  auto placed = [&particles] {
    // Rounding to nine decimals removes the trigonometric noise, so the positions can be compared
    // exactly. The lambda reads the set anew at each call and therefore sees every regeneration.
    std::map<int, std::vector<double>> xs;
    for (const EParticle& p : particles.GetSet(-1).particles) {
      EXPECT_NEAR(p.GetStoredLocation().y, 1.0, 1e-12);
      xs[p.node].push_back(std::round(p.GetStoredLocation().x * 1e9) / 1e9);
    }
    return xs;
  };
  EXPECT_EQ(placed(), (std::map<int, std::vector<double>>{{14, {1.5, 0.5}}, {15, {1.5}}}))
      << "angles 0 and pi; the point outside the mesh gets none";

  // Well 14 at x = 1 gets 1.25 and 0.75. Well 15 at x = 2 would get 2.25 and 1.75, and the first
  // lies beyond the mesh.
  fwiGenerateParticlesAtWells(2, 0, 0.25);
  EXPECT_EQ(placed(), (std::map<int, std::vector<double>>{{14, {1.25, 0.75}}, {15, {1.75}}}))
      << "the wells' earlier particles went first";
  // The second argument now picks the well with the negative rate. Around x = 0 the angle 0 gives
  // 0.5, while pi gives -0.5, which is outside. Only node 13's entry is checked.
  fwiGenerateParticlesAtWells(2, 1, 0.5);
  EXPECT_EQ(particles.GetDirection(-1), 1);
  EXPECT_EQ(placed()[13], std::vector<double>{0.5});
}

// New circles replace those around the chosen wells only: a particle the user selected elsewhere
// stays, still selected, while a selected one of an old circle goes with it.
TEST_F(FemwaterBcListsTest, ParticlesAtWellsLeaveTheSelectedParticlesElsewhere) {
  well(14, fwNewConstantBc(0, 5.0));
  EParticles& particles = mpFemwaterParticles();
  particles.NewSet(false, true);
  particles.AddParticle(EParticle(1.5, 1.0, 1.0, 1, -1, 14, kParticleNearNode), -1);
  particles.AddParticle(EParticle(0.2, 1.0, 1.0, 1, -1, -1, 0), -1);
  EParticleSet& set = particles.GetSet(-1);
  set.SelectParticle(0);
  set.SelectParticle(1);
  // One old particle at node 14 goes, the one without a node stays and two new ones are appended,
  // which makes three.
  fwiGenerateParticlesAtWells(2, 0, 0.5);
  ASSERT_EQ(set.particles.size(), 3u);
  EXPECT_EQ(set.particles[0].node, -1) << "the particle elsewhere stays, first";
  EXPECT_TRUE(set.particles[0].IsSelected());
  EXPECT_EQ(set.particles[1].node, 14);
  EXPECT_EQ(set.particles[2].node, 14);
}

TEST_F(FemwaterBcListsTest, FluidPropertiesShowGravityAndTakeBackTheEditableRows) {
  femwaterrec& r = fwRecord();
  r.steadyTransient = 0;
  r.simulationType = 0;
  std::vector<PropertyItem> shown;
  std::string title;
  // Stands in for the dialog: it keeps a copy of the rows as first shown, then overwrites each
  // one, read-only rows included, and returns true as if the user had accepted.
  seSetPropertySheetRunner([&](std::vector<PropertyItem>& items, const std::string& t) {
    shown = items, title = t;
    for (PropertyItem& item : items) item.realValue = 2.0;
    return true;
  });
  ASSERT_TRUE(fwEditFluidProperties());
  EXPECT_EQ(title, "FEMWATER Fluid Properties");
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(shown[3].label, "Acceleration of gravity:");
  // 7464960000 is 86400 squared, turning feet per second squared into feet per day squared.
  EXPECT_EQ(shown[3].realValue, 32.1740485564 * 7464960000.0) << "feet and days";
  std::vector<bool> readOnly;
  for (const PropertyItem& item : shown) readOnly.push_back(item.readOnly);
  EXPECT_EQ(readOnly, (std::vector<bool>{false, true, true, true, true, true, true, true, true, true, true, true}))
      << "a steady flow-only run with conductivities edits only the density";
  EXPECT_EQ(r.waterDensity, 2.0);
  EXPECT_EQ(r.gravity, 32.1740485564 * 7464960000.0) << "gravity is never taken from the sheet";
  EXPECT_EQ(r.coeffA[7], 2.0);
  EXPECT_NE(testProjectModifiedFlags(PM_FEMWATER), 0);
}

}  // namespace

// Particle sets through a project file: both containers saved, cleared and read back, the MODFLOW
// sets with their explorer nodes.
#include <gtest/gtest.h>

#include <vector>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/modpath/particles/ParticleSetItems.h"
#include "models/modpath/particles/Particles.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZopaFile.h"

namespace {

// Fills the MODFLOW and FEMWATER particle containers, saves a project, reads it back and compares
// the result with copies taken before the save. The fixture empties both containers whenever the
// project's objects are dropped, so what is found after a read came from the file. The containers
// themselves outlive the clearing: references to them taken before the save are used again after
// the read, while the sets inside them are looked up anew.
class ParticleProjectTest : public ProjectRoundTripTest {
 protected:
  ParticleProjectTest() : ProjectRoundTripTest("particles") {}
  void dropObjects() override {
    mpModflowParticles().Clear();
    mpFemwaterParticles().Clear();
  }
  void installObjects() override { daInstallProjectGroups(); }
  // Looks into the saved file directly, without reading the project. H5Lexists gives a negative
  // value on failure, so only a positive one counts as present. The handle closes the file on
  // return.
  bool hasParticlesGroup(const std::string& file) {
    hid_t id = -1;
    xfOpenFile(file.c_str(), true, &id);
    const H5Handle owner(id, H5Fclose);
    return H5Lexists(id, "Particles", H5P_DEFAULT) > 0;
  }
};

TEST_F(ParticleProjectTest, SetsTheirParticlesAndNodesRoundTrip) {
  EParticles& modflow = mpModflowParticles();
  modflow.NewSet(true, false);
  modflow.NewSet(true, false);
  EParticleSet& first = modflow.GetSet(0);
  first.SetName("wells");
  first.particles = {EParticle(0.5, 0.5, 0.25, 3, -1, -1, kParticleModflow)};
  EParticleSet& second = modflow.GetSet(1);
  second.SetName("back");
  second.direction = 1, second.startTime = 12.0, second.trackingTimeMode = 1, second.duration = 3.0;
  second.visible = false;
  second.particles = {EParticle(0.1, 0.9, 0.5, 8, -1, -1, kParticleModflow)};
  modflow.SetActiveSet(1, false);
  EParticles& femwater = mpFemwaterParticles();
  femwater.NewSet(false, true);
  femwater.GetSet(0).particles = {EParticle(1.0, 2.0, 3.0, 5, 2, -1, 0)};
  // Copies, because the read replaces the sets in the containers and the comparison below needs
  // the values from before it.
  const EParticles savedModflow = modflow.EditingCopy(), savedFemwater = femwater.EditingCopy();

  ASSERT_TRUE(save(path("sets.zpj")));
  ASSERT_TRUE(read(path("sets.zpj")));
  ASSERT_EQ(modflow.GetNumSets(), 2);
  EXPECT_EQ(modflow.GetActiveSet(), 1);
  for (const auto& [container, saved] : {std::pair{&modflow, &savedModflow}, std::pair{&femwater, &savedFemwater}}) {
    ASSERT_EQ(container->GetNumSets(), saved->GetNumSets());
    // Walks the read sets in step with the saved ones. The counts were asserted equal first, so
    // this iterator cannot run past the end.
    auto read = container->sets.begin();
    for (const EParticleSet& s : saved->sets) {
      EXPECT_EQ(read->GetName(), s.GetName());
      EXPECT_EQ(read->guid, s.guid);
      EXPECT_EQ(read->direction, s.direction);
      EXPECT_EQ(read->startTime, s.startTime);
      EXPECT_EQ(read->duration, s.duration);
      EXPECT_EQ(read->visible, s.visible);
      // Checked against false and not against the saved set: after a read the pathlines must count
      // as out of date.
      EXPECT_FALSE(read->pathlinesCurrent);
      ASSERT_EQ(read->particles.size(), 1u);
      const EParticle& p = read->particles[0];
      EXPECT_EQ((std::vector<double>{p.x, p.y, p.z}), (std::vector<double>{s.particles[0].x, s.particles[0].y, s.particles[0].z}));
      EXPECT_EQ(p.cell, s.particles[0].cell);
      EXPECT_EQ(p.face, s.particles[0].face);
      EXPECT_EQ(p.node, s.particles[0].node);
      ++read;
    }
  }
  ETreeItem* folder = ptGetParticleSetFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->GetName(), "Particle Sets");
  EXPECT_EQ(ptGetParentItem(folder), ptGetRootItem(SLOT_GRID3D));
  // Three sets were read but the folder has two nodes, those of the MODFLOW container.
  ASSERT_EQ(ptCountChildrenOfKind(folder, TI_PARTSET), 2);
  auto* node = static_cast<ETreeItemPartSet*>(ptGetFirstChildItem(folder));
  EXPECT_EQ(node->Set(), &modflow.GetSet(0));
  EXPECT_EQ(node->GetName(), "wells");
}

TEST_F(ParticleProjectTest, AProjectWithoutParticlesHasNoGroup) {
  // The container does hold a set, but one given no particles, and that must not be enough to
  // create the group.
  mpModflowParticles().NewSet(false, true);
  ASSERT_TRUE(save(path("empty.zpj")));
  EXPECT_FALSE(hasParticlesGroup(path("empty.zpj")));
}

}  // namespace

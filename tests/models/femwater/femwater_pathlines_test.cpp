// The FEMWATER pathlines: pore velocities from a solution read back (velocity 0.5, moisture 0.5 and
// an effective porosity ratio of 1 give 1), the tracker's callbacks over the 3D mesh, particles at
// selected elements and faces, and the update that tracks them along a row of ten unit cubes.
#include "models/femwater/FemwaterPathlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FemwaterFixture.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "data/tree/ProjectTree.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "models/femwater/FemwaterPoreVelocities.h"
#include "models/femwater/FemwaterSolution.h"
#include "models/femwater/FemwaterTrackingCallbacks.h"

namespace {

// Eleven positions along x times two along y times two along z.
constexpr int kNodes = 44;

// The id of the node at a grid position, valid only while nodes are created with k fastest, then
// j, then i, as SetUp does. The last node, (10, 1, 1), gets 1 + 40 + 2 + 1 = 44.
int nodeId(int i, int j, int k) { return 1 + i * 4 + j * 2 + k; }

// Writes one time step at time 1.0 with one value to a line. ND follows the number of values,
// while NC is fixed at the ten cubes of the row.
std::string scalarFile(const std::string& name, const std::vector<double>& values) {
  std::string text = "DATASET\nOBJTYPE \"mesh3d\"\nBEGSCL\nND " + std::to_string(values.size()) + "\nNC 10\nNAME \"" +
                     name + "\"\nTS 0 1.0\n";
  for (double v : values) text += std::to_string(v) + "\n";
  return text + "ENDDS\n";
}

// The flow is the same at every node and runs along x only, so a particle keeps its y and z and
// its travel time can be worked out by hand.
std::string velocityFile(double vx) {
  std::string text = "DATASET\nOBJTYPE \"mesh3d\"\nBEGVEC\nVECTYPE 0\nND 44\nNC 10\nNAME \"velocity\"\nTS 0 1.0\n";
  for (int i = 0; i < kNodes; ++i) text += std::to_string(vx) + " 0.0 0.0\n";
  return text + "ENDDS\n";
}

class FemwaterPathlinesTest : public FemwaterFixture {
 protected:
  void SetUp() override {
    FemwaterFixture::SetUp();
    ptResetTree();
    meInstallMeshDataSetOwners();
    mlDeleteAllMaterials();
    mlNewFemwaterMatRec(mlGetMaterialById(1)->femwater);
    mlGetMaterialById(1)->femwater->effPorosityRatio = 1.0;
    // The nesting order decides the ids, since nodes are numbered as they are made; nodeId and the
    // lookup by index below rely on it.
    for (int i = 0; i <= 10; ++i)
      for (int j = 0; j <= 1; ++j)
        for (int k = 0; k <= 1; ++k) mesh.nodes({{double(i), double(j), double(k)}});
    std::vector<noderec*> n;
    for (noderec* p = mesh->nodes.first.get(); p; p = p->next.get()) n.push_back(p);
    auto at = [&](int i, int j, int k) { return n[static_cast<size_t>(nodeId(i, j, k) - 1)]; };
    for (int i = 0; i < 10; ++i)
      mesh.element({at(i, 0, 0), at(i + 1, 0, 0), at(i + 1, 1, 0), at(i, 1, 0), at(i, 0, 1), at(i + 1, 0, 1),
                    at(i + 1, 1, 1), at(i, 1, 1)},
                   1);
    mesh->UpdateIds();
    noBuildNodeElevationFunction(&*mesh);
    mdGet3DMeshDispOpts().contours.SetOn(0);
    fwInstallPathlines();
  }
  void TearDown() override {
    // The callbacks are installed globally and answer from this mesh, so they are taken out before
    // the mesh and its materials go.
    mpSetTrackingCallbacks({});
    mlDeleteAllMaterials();
    FemwaterFixture::TearDown();
    ptResetTree();
  }

 public:
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  // A solution of the given velocity and moisture; the pressure head is made active.
  void readSolution(double vx, const std::vector<double>& moisture, bool withMoisture = true) {
    write("run.phd", scalarFile("pressure head", std::vector<double>(kNodes, 0.0)));
    write("run.vel", velocityFile(vx));
    // Leaving the file out only works if no run.mcn was written earlier in the same folder,
    // because the files are searched for there by name.
    if (withMoisture) write("run.mcn", scalarFile("moisture", moisture));
    fwsolutionfiles files;
    fwFindSolutionFiles((folder / "run.fws").string(), files);
    fwReadFWSolutionFiles(files, mesh->GetTreeItem());
  }
  static void activateOtherDataSet() {
    // This data set belongs to no solution. Once it is active, no velocity can be found beside it,
    // which two tests use to make the computation fail.
    functionrec* d = fnNewFunctionToScalarListFromVectors(&me3DMesh().nodes.scalarDataSets, 6, "other", DATASET_NONE,
                                                          {std::vector<float>(kNodes, 1.0f)}, {-1}, {1}, {0.0}, {},
                                                          nullptr, nullptr);
    me3DMesh().nodes.scalarDataSets.SetActive(d);
  }
  static std::vector<double> moistureOf(double theta) { return std::vector<double>(kNodes, theta); }

 protected:

  GlobalMesh mesh{me3DMesh()};
};

TEST_F(FemwaterPathlinesTest, EachMissingPieceOfThePoreVelocitiesWarnsAndFails) {
  const std::string noVelocity = "Could not compute pathlines because no nodal velocity data set exists.";
  struct Case {
    const char* what;
    // The steps receive the fixture as a reference to its own class. The test body belongs to a
    // derived class, which may not use protected members through such a reference, so the helpers
    // called here are public.
    std::function<void(FemwaterPathlinesTest&)> prepare;
    std::string warning;
  };
  // The order matters, as all cases share one fixture. The case without moisture comes before
  // those that write a moisture file, and the porosity ratio set to 0 at the end is not restored.
  const Case cases[] = {
      {"an active dataset outside a solution", [](FemwaterPathlinesTest&) { activateOtherDataSet(); }, noVelocity},
      {"no moisture file", [](FemwaterPathlinesTest& t) { t.readSolution(0.5, {}, false); },
       "Could not compute pathlines because no moisture content data set exists."},
      {"moisture 0 everywhere", [](FemwaterPathlinesTest& t) { t.readSolution(0.5, moistureOf(0.0)); },
       "Cannot compute pathlines because moisture content values are all 0.0."},
      {"effective porosity ratio 0",
       [](FemwaterPathlinesTest& t) {
         mlGetMaterialById(1)->femwater->effPorosityRatio = 0.0;
         t.readSolution(0.5, moistureOf(0.5));
       },
       "Cannot compute pathlines because Effective porosity values are all 0.0.  Change the value in the "
       "'Edit|Materials|FEMWATER Transport' tab."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare(*this);
    EXPECT_FALSE(fwComputePoreVelocities());
    EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{c.warning});
  }
}

TEST_F(FemwaterPathlinesTest, ANodeWithoutMoistureGetsNoPoreVelocity) {
  std::vector<double> moisture = moistureOf(0.5);
  // Index 6 is node 7. Its neighbour in the list at index 5 keeps moisture 0.5 and gets 0.5 / (0.5
  // * 1) = 1, while a zero moisture has to give a zero vector and not a division by zero.
  moisture[6] = 0.0;
  readSolution(0.5, moisture);
  ASSERT_TRUE(fwComputePoreVelocities());
  const std::vector<std::array<float, 3>>& v = fwPoreVelocities();
  ASSERT_EQ(v.size(), static_cast<size_t>(kNodes));
  EXPECT_EQ(v[6], (std::array<float, 3>{0, 0, 0}));
  EXPECT_EQ(v[5], (std::array<float, 3>{1, 0, 0}));
  // The velocities are global and only a pathline update frees them, so they are emptied by hand
  // here.
  fwPoreVelocities() = {};
}

TEST_F(FemwaterPathlinesTest, ParticlesAtTheSelectedElementsFollowTheSolutionToTheMeshEnd) {
  readSolution(0.5, moistureOf(0.5));
  elFindElementById(&me3DMesh().elements, 1)->flags |= ELEMENT_SELECTED;
  fwGenerateParticlesAtElements();
  EParticles& particles = mpFemwaterParticles();
  ASSERT_EQ(particles.GetNumSetParticles(-1), 1);
  EXPECT_TRUE(testProjectModifiedFlags(PM_MODPATH));
  // A reference into the set and not a copy, so the checks after each update see the tracked
  // points of the same particle.
  const EParticle& p = particles.GetSet(-1).particles[0];
  EXPECT_EQ(p.cell, 1);
  // No face: the particle starts inside the element, at its centre.
  EXPECT_EQ(p.face, -1);
  fwSetPathlinesDirty(true);
  bool stop = false;
  fwUpdatePathlines(stop);
  EXPECT_FALSE(stop);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_GT(p.numPoints, 1);
  const Point3d end = p.GetLocation(true);
  EXPECT_NEAR(end.x, 10.0, 1e-9);
  EXPECT_NEAR(end.y, 0.5, 1e-9);
  // From the centre of the first cube, x = 0.5, to the end of the row at x = 10 is 9.5 units,
  // travelled at a pore velocity of 1.
  EXPECT_NEAR(p.GetTrackingTime(), 9.5, 9.5e-9);
  EXPECT_TRUE(particles.AllPathlinesCurrent());
  EXPECT_FALSE(fwGetPathlinesDirty());
  EXPECT_TRUE(fwPoreVelocities().empty()) << "freed after the update";
  // Update Pathlines forgets them; a failing update stops and keeps the set as it was.
  fwRequestPathlineUpdate();
  EXPECT_EQ(p.numPoints, 0);
  EXPECT_TRUE(fwGetPathlinesDirty());
  // Takes the active data set out of the solution, so the pore velocities cannot be computed and
  // the update has to stop with one message.
  activateOtherDataSet();
  fwUpdatePathlines(stop);
  EXPECT_TRUE(stop);
  EXPECT_FALSE(particles.AllPathlinesCurrent());
  EXPECT_EQ(ui.takeMessageTexts().size(), 1u);
}

TEST_F(FemwaterPathlinesTest, FacesSelectedOrNotFlagTheSetAndMarkTheProject) {
  mpFemwaterParticles().NewSet(false, true);
  // Marked current first, so that the flag found cleared below is the work of the call, even
  // though nothing is selected and no particle is made.
  mpFemwaterParticles().SetPathlinesCurrent(-1);
  fwGenerateParticlesAtFaces();
  EXPECT_EQ(mpFemwaterParticles().GetNumSetParticles(-1), 0);
  EXPECT_FALSE(mpFemwaterParticles().GetSet(-1).pathlinesCurrent);
  EXPECT_TRUE(testProjectModifiedFlags(PM_MODPATH));
  bdBuildBoundarySelectionLists(me3DMesh().boundaryNodes, me3DMesh().boundaryFaces, false, false);
  bdfacerec* face = me3DMesh().boundaryFaces;
  ASSERT_NE(face, nullptr);
  face->flags |= BD_SELECTED;
  fwGenerateParticlesAtFaces();
  ASSERT_EQ(mpFemwaterParticles().GetNumSetParticles(-1), 1);
  const EParticle& p = mpFemwaterParticles().GetSet(-1).particles[0];
  // The particle remembers the element behind the boundary face and the number of that face within
  // it, and it starts at the face's centroid.
  EXPECT_EQ(p.cell, face->element->id);
  EXPECT_EQ(p.face, face->face);
  const Point3d c = mdGetFaceCentroid(face->element, face->face);
  EXPECT_EQ(p.GetStoredLocation().x, c.x);
  // The lists were built in this test and the fixture's TearDown does not free them.
  bdFreeBoundarySelectionLists(me3DMesh().boundaryNodes, me3DMesh().boundaryFaces, false, false);
}

TEST_F(FemwaterPathlinesTest, TheCallbacksAnswerByPositionAndFlagWhatIsOutOfRange) {
  // The callbacks answer from these arrays, so they are built before the first query. The
  // velocities are filled in directly, without reading a solution.
  fwBuildTrackingArrays();
  fwPoreVelocities().assign(kNodes, {1, 2, 3});
  // The ids start as zeros and have room for sixty, so a 51st id written by mistake would show up
  // and not run past the array.
  int32_t count = 0, error = -1, ids[60] = {};
  double x = 7, y = 7, z = 7;
  fwTrackGetNodeVelocity(kNodes, &x, &y, &z, &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(z, 3.0);
  // Set to 7 again so that a call that writes despite the error changes the sum from 21.
  x = y = z = 7;
  fwTrackGetNodeVelocity(kNodes + 1, &x, &y, &z, &error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(x + y + z, 21.0) << "nothing written";
  // Starts at -1, because 0 is the answer for a face without a neighbour and has to be seen
  // arriving.
  int32_t neighbour = -1;
  fwTrackGetFaceNeighbour(1, 1, &neighbour, &error);  // the bottom face
  EXPECT_EQ(neighbour, 0);
  EXPECT_EQ(error, 0);
  fwTrackGetFaceNeighbour(11, 1, &neighbour, &error);
  EXPECT_EQ(error, 1);
  // The edge of element 1 between its local nodes 2 and 3 (x = 1) is shared with element 2; the
  // number of ids comes back in the fourth argument.
  fwTrackGetEdgeElements(1, 2, 3, &count, ids, &error);
  EXPECT_EQ(error, 0);
  ASSERT_EQ(count, 2);
  std::sort(ids, ids + 2);
  EXPECT_EQ(std::vector<int32_t>(ids, ids + 2), (std::vector<int32_t>{1, 2}));
  // A cube has eight local nodes, so 9 is out of range.
  fwTrackGetEdgeElements(1, 2, 9, &count, ids, &error);
  EXPECT_EQ(error, 1);
  fwTrackGetElementNodes(10, &count, ids, &error);
  EXPECT_EQ(count, 8);
  // The eighth node of the last cube lies at (9, 1, 1), which is id 1 + 36 + 2 + 1 = 40.
  EXPECT_EQ(ids[7], nodeId(9, 1, 1));
  // 51 elements around node 1.
  std::vector<noderec*> extra = mesh.nodes(std::vector<Point3d>(153, {5, 5, 5}));
  noderec* centre = me3DMesh().nodes.first.get();
  for (int e = 0; e < 51; ++e)
    mesh.element({centre, extra[static_cast<size_t>(3 * e)], extra[static_cast<size_t>(3 * e + 1)],
                  extra[static_cast<size_t>(3 * e + 2)]},
                 1);
  // The arrays describe the mesh as it was when they were built, so they are built again to
  // include the new tetrahedra.
  fwBuildTrackingArrays();
  fwTrackGetNodeElements(1, &count, ids, &error);
  // Element 1 of the row touches node 1 as well as the new tetrahedra do. The count comes back as
  // 51, one more than the ids written, and error 1 marks the list as cut.
  EXPECT_EQ(count, 51);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(ids[50], 0) << "only 50 ids written";
  fwFreeTrackingArrays();
  fwPoreVelocities() = {};
}

}  // namespace

// The particle tracker over its mesh callbacks, and the pathlines of the 3D mesh particle sets: a row
// of ten unit cubes (as hexahedra or as six tetrahedra each) with a pore velocity of (1, 0, 0).
#include "models/modpath/particles/ParticleTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/mesh/ElementShapes3D.h"
#include "models/modpath/particles/ParticleSet.h"
#include "models/modpath/particles/Particles.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The mesh the callbacks answer from.
struct TestMesh {
  // Node and element ids count from 1, as the callbacks take them: node n is at nodes[n - 1] with
  // its velocity at velocities[n - 1], and element e is at elements[e - 1]. The two node vectors
  // must keep the same length, because validNode checks against nodes alone.
  std::vector<Point3d> nodes;
  std::vector<Point3d> velocities;
  std::vector<std::vector<int>> elements;  // node ids
  // Zero matches no node, since ids begin at 1, so a fresh mesh has no failing velocity.
  int failingVelocityNode = 0;             // the velocity of this node fails
  // Raised by each callback on entry, failed calls included, so a test can prove that the mesh was
  // not asked at all.
  int calls = 0;
};

// Shared by the fixtures and the callbacks: the callback signatures have no context argument, so
// they can reach the mesh only through a global.
TestMesh mesh;

// Follows the order in which buildRow pushes the nodes: k runs fastest, then j, then i, with four
// nodes in each plane of constant x. The first node is nodeId(0, 0, 0) = 1, the last nodeId(10, 1,
// 1) = 1 + 40 + 2 + 1 = 44.
int nodeId(int i, int j, int k) { return 1 + i * 4 + j * 2 + k; }

// Leaves 44 nodes and either 10 hexahedra or 60 tetrahedra. Hexahedron i + 1 spans x from i to i +
// 1, so the element numbers in the tests can be read off the x coordinate.
void buildRow(bool tetrahedra) {
  // Also puts failingVelocityNode and calls back to 0, so nothing is carried over from an earlier
  // mesh.
  mesh = {};
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 1; ++j)
      for (int k = 0; k <= 1; ++k) mesh.nodes.push_back({double(i), double(j), double(k)});
  mesh.velocities.assign(mesh.nodes.size(), {1, 0, 0});
  for (int i = 0; i < 10; ++i) {
    if (!tetrahedra) {
      // Round the face at k = 0 first, then round the one at k = 1 from the same corner. The order
      // matters: faceNeighbour picks corners by their position in this list.
      mesh.elements.push_back({nodeId(i, 0, 0), nodeId(i + 1, 0, 0), nodeId(i + 1, 1, 0), nodeId(i, 1, 0),
                               nodeId(i, 0, 1), nodeId(i + 1, 0, 1), nodeId(i + 1, 1, 1), nodeId(i, 1, 1)});
      continue;
    }
    // Six tetrahedra along the cube's diagonal, one per order of the axes; neighbours conform.
    const std::array<std::array<int, 3>, 6> orders{{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (const auto& order : orders) {
      // Each tetrahedron walks from corner (i, 0, 0) to (i + 1, 1, 1), one axis at a time, and
      // takes the four corners it passes. For i = 0 and the order {1, 0, 2} these are (0,0,0),
      // (0,1,0), (1,1,0) and (1,1,1), which are nodes 1, 3, 7 and 8.
      int at[3] = {0, 0, 0};
      std::vector<int> tet{nodeId(i, 0, 0)};
      for (int axis : order) {
        at[axis] = 1;
        tet.push_back(nodeId(i + at[0], at[1], at[2]));
      }
      mesh.elements.push_back(tet);
    }
  }
}

// Id 0, which faceNeighbour gives for no neighbour, is refused along with negative ids and those
// past the end.
bool validElement(int32_t e) { return e >= 1 && e <= static_cast<int32_t>(mesh.elements.size()); }
bool validNode(int32_t n) { return n >= 1 && n <= static_cast<int32_t>(mesh.nodes.size()); }

void elementCount(int32_t* count, int32_t* error) {
  ++mesh.calls;
  *count = static_cast<int32_t>(mesh.elements.size());
  *error = 0;
}
void nodeCount(int32_t* count, int32_t* error) {
  ++mesh.calls;
  *count = static_cast<int32_t>(mesh.nodes.size());
  *error = 0;
}
void elementNodes(int32_t e, int32_t* count, int32_t* nodes, int32_t* error) {
  ++mesh.calls;
  *error = validElement(e) ? 0 : 1;
  // On a bad id, count and nodes are left as the caller had them; the error has to be looked at
  // first.
  if (*error) return;
  const std::vector<int>& ids = mesh.elements[static_cast<size_t>(e - 1)];
  *count = static_cast<int32_t>(ids.size());
  // No size comes with the array, so the caller must have room for the eight nodes of a
  // hexahedron.
  std::copy(ids.begin(), ids.end(), nodes);
}
void nodeCoordinates(int32_t n, double* x, double* y, double* z, int32_t* error) {
  ++mesh.calls;
  *error = validNode(n) ? 0 : 1;
  if (*error) return;
  const Point3d& p = mesh.nodes[static_cast<size_t>(n - 1)];
  *x = p.x, *y = p.y, *z = p.z;
}
// The failing node gives the same error as an id outside the mesh, which lets a test break a path
// at a chosen place while the geometry stays whole.
void nodeVelocity(int32_t n, double* x, double* y, double* z, int32_t* error) {
  ++mesh.calls;
  *error = validNode(n) && n != mesh.failingVelocityNode ? 0 : 1;
  if (*error) return;
  const Point3d& v = mesh.velocities[static_cast<size_t>(n - 1)];
  *x = v.x, *y = v.y, *z = v.z;
}
// The other element holding every corner of the face.
void faceNeighbour(int32_t e, int32_t face, int32_t* neighbour, int32_t* error) {
  ++mesh.calls;
  *error = validElement(e) ? 0 : 1;
  *neighbour = 0;
  if (*error) return;
  const std::vector<int>& ids = mesh.elements[static_cast<size_t>(e - 1)];
  // Faces count from 1 in the callback and from 0 in the table. The number of nodes, 4 or 8, tells
  // the table which shape is meant.
  const int* corners = elFaceNodeTable(static_cast<int>(ids.size()), face - 1);
  // A plain search through the whole mesh. In a conforming mesh at most one other element shares a
  // face, so it does not matter that a later match would overwrite an earlier one; without a match
  // the neighbour stays 0, the edge of the mesh.
  for (size_t other = 0; other < mesh.elements.size(); ++other) {
    if (static_cast<int32_t>(other) == e - 1) continue;
    const std::vector<int>& o = mesh.elements[other];
    bool all = true;
    // A face has up to four corners; a triangle's list is ended early by kNoFaceCorner.
    for (int c = 0; c < 4 && corners[c] != kNoFaceCorner; ++c)
      all = all && std::find(o.begin(), o.end(), ids[static_cast<size_t>(corners[c])]) != o.end();
    if (all) *neighbour = static_cast<int32_t>(other + 1);
  }
}
void nodeElements(int32_t n, int32_t* count, int32_t* elements, int32_t* error) {
  ++mesh.calls;
  *count = 0;
  *error = validNode(n) ? 0 : 1;
  // A bad node id ends the loop before its first pass, leaving a count of 0. At most 50 elements
  // are written, and further ones are dropped without an error; a node of this row touches far
  // fewer.
  for (size_t e = 0; e < mesh.elements.size() && !*error; ++e)
    if (std::find(mesh.elements[e].begin(), mesh.elements[e].end(), n) != mesh.elements[e].end() && *count < 50)
      elements[(*count)++] = static_cast<int32_t>(e + 1);
}
// Ignores its arguments and reports no elements as a success.
void edgeElements(int32_t, int32_t, int32_t, int32_t* count, int32_t*, int32_t* error) {
  ++mesh.calls;
  *count = 0;
  *error = 0;
}

// The same eight functions in the same order as ParticleTrackerTest hands one by one to
// SET_CALLBACKS.
constexpr ptcallbacks kCallbacks{elementCount, nodeCount,     elementNodes, nodeCoordinates,
                                 nodeVelocity, faceNeighbour, nodeElements, edgeElements};

struct Path {
  std::vector<double> x, y, z, t;
  int32_t count = 0, element = 0, face = 0, reason = 0, entered = 0, steps = 0, error = 0;
  // The vectors are as long as the capacity, not the path, so the last point is found by count and
  // not by back(). Both end functions need a count of at least 1.
  double endX() const { return x[static_cast<size_t>(count - 1)]; }
  double endT() const { return t[static_cast<size_t>(count - 1)]; }
};

// Takes the start by value because BUILD_PATH wants an address for each argument. The face,
// reason, counters and error come back in the Path beside the points.
Path build(Point3d start, double duration, int32_t direction, int32_t cell, int32_t capacity = 10000) {
  Path p;
  // At least one entry, so that data() points at real storage even for a capacity of 0; the
  // capacity itself is passed on unchanged.
  p.x.resize(static_cast<size_t>(std::max(capacity, 1)));
  p.y = p.z = p.t = p.x;
  const int32_t zero = 0;
  ptrack::BUILD_PATH(&start.x, &start.y, &start.z, &duration, &direction, &zero, &cell, &zero, &capacity, &p.count,
                     p.x.data(), p.y.data(), p.z.data(), p.t.data(), &p.element, &p.face, &p.reason, &p.entered,
                     &p.steps, &p.error);
  return p;
}

// Takes either an error code or the handle of a run: the first gives the message of that error,
// the second the errors collected under the run.
std::string text(int32_t code) {
  char buffer[3000];
  const int32_t length = sizeof buffer;
  ptrack::ERROR_STRING(&code, buffer, &length);
  return buffer;
}

class ParticleTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildRow(false);
    ptrack::SET_CALLBACKS(elementCount, nodeCount, elementNodes, nodeCoordinates, nodeVelocity, faceNeighbour,
                          nodeElements, edgeElements);
    // Fills run with the handle under which failures are collected; the failure test reads them
    // back through text(run).
    ptrack::PTRACE_INIT(&run);
  }
  void TearDown() override { ptrack::PTRACE_FINISH(&run); }
  int32_t run = 0;
};

TEST_F(ParticleTrackerTest, PathsEndAtTheBoundaryOrTheDurationInHexahedraAndTetrahedra) {
  struct Case {
    bool tetrahedra;
    int32_t direction;
    double duration, endX, endT;
    int32_t reason;
  };
  // At speed 1 from x = 0.5, the way forward to x = 10 takes 9.5 and the way back to x = 0 takes
  // 0.5. A duration of 2 ends the path inside the row, at 0.5 + 2 = 2.5.
  const Case cases[] = {
      {false, 0, DBL_MAX, 10.0, 9.5, PT_STOP_BOUNDARY}, {false, 1, DBL_MAX, 0.0, 0.5, PT_STOP_BOUNDARY},
      {false, 0, 2.0, 2.5, 2.0, PT_STOP_DURATION},      {true, 0, DBL_MAX, 10.0, 9.5, PT_STOP_BOUNDARY},
      {true, 1, DBL_MAX, 0.0, 0.5, PT_STOP_BOUNDARY},   {true, 0, 2.0, 2.5, 2.0, PT_STOP_DURATION},
  };
  for (const Case& c : cases) {
    // Swaps the mesh under the callbacks set in SetUp. They read the global at each call, so they
    // need not be set again.
    buildRow(c.tetrahedra);
    const Path p = build({0.5, 0.5, 0.5}, c.duration, c.direction, 1);
    SCOPED_TRACE(testing::Message() << "tetrahedra " << c.tetrahedra << " direction " << c.direction << " duration "
                                    << c.duration);
    ASSERT_EQ(p.error, PT_OK);
    ASSERT_GE(p.count, 2);
    // The tolerance grows with the expected value but not below 1e-9: for the paths ending at x =
    // 0 a purely relative one would demand an exact zero.
    EXPECT_NEAR(p.endX(), c.endX, 1e-9 * std::max(1.0, c.endX));
    EXPECT_NEAR(p.endT(), c.endT, 1e-9 * c.endT);
    EXPECT_NEAR(p.y[static_cast<size_t>(p.count - 1)], 0.5, 1e-9);
    EXPECT_EQ(p.reason, c.reason);
    EXPECT_EQ(p.t[0], 0.0);
    // Times count up from 0 along the path for backward tracking too.
    for (int32_t i = 1; i < p.count; ++i) EXPECT_GE(p.t[static_cast<size_t>(i)], p.t[static_cast<size_t>(i - 1)]);
  }
}

TEST_F(ParticleTrackerTest, ZeroSpeedTheFullArraysAndAWrongStartElementEndOrSteerThePath) {
  // Room for three points cannot hold the way through ten elements, so the path stops full, with
  // the points it has.
  Path full = build({0.5, 0.5, 0.5}, DBL_MAX, 0, 1, 3);
  EXPECT_EQ(full.count, 3);
  EXPECT_EQ(full.reason, PT_STOP_POINT_LIMIT);
  // The start element is searched for when the one given does not hold the point.
  Path searched = build({7.5, 0.5, 0.5}, DBL_MAX, 0, 2);
  EXPECT_EQ(searched.error, PT_OK);
  // x = 7.5 lies in element 8, not in the given element 2, and 10 - 7.5 = 2.5 is left to the
  // boundary.
  EXPECT_NEAR(searched.endT(), 2.5, 1e-9);
  mesh.velocities.assign(mesh.nodes.size(), {0, 0, 0});
  Path still = build({0.5, 0.5, 0.5}, DBL_MAX, 0, 1);
  // The starting point is stored even though the particle never moves.
  EXPECT_EQ(still.count, 1);
  EXPECT_EQ(still.reason, PT_STOP_ZERO_SPEED);
}

TEST_F(ParticleTrackerTest, FailuresKeepTheirPointsAndAreCollectedUnderTheRun) {
  EXPECT_EQ(text(run), "");
  const Path outside = build({20, 0.5, 0.5}, DBL_MAX, 0, 1);
  EXPECT_EQ(outside.error, PT_ERROR_OUTSIDE_MESH);
  EXPECT_EQ(outside.count, 0);
  // Node 21 at x = 5 is a corner of elements 5 and 6. Element 5, from x = 4 to 5, is the first the
  // particle meets that needs it, so the path ends where element 4 does.
  mesh.failingVelocityNode = nodeId(5, 0, 0);
  const Path broken = build({0.5, 0.5, 0.5}, DBL_MAX, 0, 1);
  EXPECT_EQ(broken.error, PT_ERROR_CALLBACK_FAILED);
  EXPECT_NEAR(broken.endX(), 4.0, 1e-9) << "the points up to the element that failed are kept";
  // Both failures are kept in the order of the calls, one line each, named by the starting point
  // and not by the place where the path broke.
  EXPECT_EQ(text(run), "Particle at (20, 0.5, 0.5): " + text(PT_ERROR_OUTSIDE_MESH) + "\nParticle at (0.5, 0.5, 0.5): " +
                           text(PT_ERROR_CALLBACK_FAILED) + "\n");
  // Cut to the buffer, zero-terminated.
  char small[8];
  // Eight bytes hold seven characters and the closing zero.
  const int32_t length = sizeof small;
  ptrack::ERROR_STRING(&run, small, &length);
  EXPECT_EQ(std::string(small), "Particl");
}

class ParticleSetTrackingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildRow(false);
    mpSetTrackingCallbacks(kCallbacks);
  }
  // Empty callbacks replace the test's own, so later tests do not track over this mesh.
  void TearDown() override { mpSetTrackingCallbacks({}); }
  // The particles share one start, the middle of element 1, so a test that needs different ones
  // moves them afterwards.
  static EParticleSet setWith(int mode, double duration, int particles) {
    EParticleSet set(false, kSetNoOwner);
    set.trackingTimeMode = mode;
    set.duration = duration;
    for (int i = 0; i < particles; ++i) set.particles.emplace_back(0.5, 0.5, 0.5, 1, -1, -1, 0);
    return set;
  }
  RecordingUserInterface ui;
};

TEST_F(ParticleSetTrackingTest, OnlyAPositiveDurationOfTrackingModeOneLimitsThePaths) {
  struct Case {
    int mode;
    double duration, endX;
  };
  // Mode 0 ignores the duration of 2, and in mode 1 a duration of 0 sets no limit: both run to x =
  // 10. Only the last case stops at 0.5 + 2 = 2.5.
  for (const Case& c : {Case{0, 2.0, 10.0}, Case{1, 0.0, 10.0}, Case{1, 2.0, 2.5}}) {
    EParticleSet set = setWith(c.mode, c.duration, 1);
    bool abort = false;
    set.ComputePathlines(abort);
    const EParticle& p = set.particles[0];
    ASSERT_GT(p.numPoints, 1);
    EXPECT_NEAR(p.GetLocation(true).x, c.endX, 1e-9) << c.mode << " " << c.duration;
    EXPECT_EQ(p.capacity, p.numPoints) << "the path is allocated at its size";
    EXPECT_TRUE(set.pathlinesCurrent);
    EXPECT_FALSE(abort);
  }
}

TEST_F(ParticleSetTrackingTest, AnEmptySetAsksTheMeshNothingAndEndsCurrent) {
  EParticleSet set = setWith(0, 0.0, 0);
  // Set after the particle set is made, so that just the calls of ComputePathlines are counted.
  mesh.calls = 0;
  bool abort = false;
  set.ComputePathlines(abort);
  EXPECT_EQ(mesh.calls, 0);
  EXPECT_TRUE(set.pathlinesCurrent);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ParticleSetTrackingTest, AFailingParticleKeepsItsPointsAndTheErrorsShowOnce) {
  EParticleSet set = setWith(0, 0.0, 2);
  // Only the coordinate moves; the particle still names element 1, so the outside position has to
  // be found out by the search.
  set.particles[1].x = 50.0;  // outside the mesh
  mesh.failingVelocityNode = nodeId(5, 0, 0);
  bool abort = false;
  set.ComputePathlines(abort);
  EXPECT_NEAR(set.particles[0].GetLocation(true).x, 4.0, 1e-9);
  EXPECT_EQ(set.particles[1].numPoints, 0);
  EXPECT_FALSE(set.pathlinesCurrent);
  // Two particles failed, each in its own way, yet one message box carries both errors.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Pathline Errors");
  EXPECT_NE(ui.messages[0].text.find("Particle at (50, 0.5, 0.5)"), std::string::npos);
}

// Escape held stops the tracking after the first particle: the set is not current, so the next
// update tracks it again instead of showing its cut paths as done. The sets then go away with Escape
// still held, which empties their lists without meeting the stop.
TEST_F(ParticleSetTrackingTest, ASetStoppedBeforeItsLastParticleIsNotCurrent) {
  EParticleSet set = setWith(0, 0.0, 3);
  ui.escapeHeld = true;
  bool abort = false;
  set.ComputePathlines(abort);
  EXPECT_TRUE(abort);
  // Escape is held from the start, yet the first particle is still tracked: the stop takes effect
  // after a particle, not before it.
  EXPECT_GT(set.particles[0].numPoints, 1);
  EXPECT_EQ(set.particles[1].numPoints, 0);
  EXPECT_FALSE(set.pathlinesCurrent);
  // Stopped at the last particle: every particle has its path.
  EParticleSet one = setWith(0, 0.0, 1);
  abort = false;
  one.ComputePathlines(abort);
  EXPECT_TRUE(abort);
  // An abort alone does not make a set out of date; what counts is whether a particle was left
  // without its path.
  EXPECT_TRUE(one.pathlinesCurrent);
}

TEST_F(ParticleSetTrackingTest, ANewPathReplacesTheEarlierOne) {
  EParticle p(0.5, 0.5, 0.5, 1, -1, -1, 0);
  std::string error;
  // A duration of 0 means no limit here as well, so this path crosses the whole row and the next,
  // limited to 2, must have fewer points.
  ASSERT_TRUE(p.BuildPath(0.0, 0, error));
  const int whole = p.numPoints;
  ASSERT_TRUE(p.BuildPath(2.0, 0, error));
  EXPECT_LT(p.numPoints, whole);
  EXPECT_EQ(p.capacity, p.numPoints);
  EXPECT_NEAR(p.GetLocation(true).x, 2.5, 1e-9);
  p.x = 50.0;
  EXPECT_FALSE(p.BuildPath(0.0, 0, error));
  EXPECT_EQ(error, "The starting point lies outside the mesh.");
  // A start outside the mesh leaves no path at all: the points of the earlier build are gone, not
  // kept beside the error.
  EXPECT_EQ(p.numPoints, 0);
}

}  // namespace

// Meshing map polygons into the 2D mesh: arc spacing by size, paving rows, relaxation, the driver's
// messages and a table of polygons whose meshes must be valid and conforming.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/NodeRelaxation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/TopologyLinks.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/meshgen/Paving.h"
#include "map/meshgen/SizeRedistribution.h"
#include "map/topology/PolygonBuilding.h"
#include "base/Messages.h"
#include "data/materials/MaterialZones.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<SizePoint> straight(double length, double size, int points = 2) {
  std::vector<SizePoint> p;
  for (int i = 0; i < points; ++i) p.push_back({length * i / (points - 1), 0.0, 0.0, size});
  return p;
}

TEST(SizeRedistribution, StraightArcsTakeWholeSegmentsOfTheSize) {
  const struct {
    double size;
    std::vector<double> inner;  // x of the new vertices
  } cases[] = {{2.0, {2, 4, 6, 8}}, {4.0, {10.0 / 3, 20.0 / 3}}, {4.2, {5.0}}, {12.0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    std::vector<Point3d> out;
    ASSERT_TRUE(myiPlaceBySize(straight(10.0, c.size), false, out));
    ASSERT_EQ(out.size(), c.inner.size() + 2);
    EXPECT_DOUBLE_EQ(out.front().x, 0.0);
    EXPECT_DOUBLE_EQ(out.back().x, 10.0);
    if (c.size == 4.2) continue;  // the one vertex takes the first size, then the scale
    for (size_t i = 0; i < c.inner.size(); ++i) EXPECT_NEAR(out[i + 1].x, c.inner[i], 1e-9);
  }
}

TEST(SizeRedistribution, AClosedArcKeepsTwoProfilePoints) {
  std::vector<SizePoint> ring;
  for (int k = 0; k <= 6; ++k) ring.push_back({std::cos(k * kPi / 3), std::sin(k * kPi / 3), 0.0, 100.0});
  std::vector<Point3d> out;
  ASSERT_TRUE(myiPlaceBySize(ring, true, out));
  ASSERT_EQ(out.size(), 4u);
  EXPECT_DOUBLE_EQ(out[1].x, ring[7 / 3].x);
  EXPECT_DOUBLE_EQ(out[2].y, ring[14 / 3].y);
  EXPECT_FALSE(myiPlaceBySize({ring[0], ring[0]}, true, out));
}

// The row point of a clockwise loop's reflex corner at the origin with arms of length 2 along
// -x and along the direction at the angle.
std::vector<Point3d> cornerRow(double theta) {
  // E on +x, F the corner's region angle counter-clockwise from E (the loop runs clockwise).
  const Point3d corner{0, 0, 0}, e{2, 0, 0}, f{2 * std::cos(theta), 2 * std::sin(theta), 0};
  const Point3d far{(e.x + f.x) * 4, (e.y + f.y) * 4, 0};
  return meiPaveRow({e, corner, f, far});
}

TEST(Paving, ReflexCornersGetFanPoints) {
  const auto fan = [](double theta) {
    std::vector<Point3d> near;
    // The apexes on the two arms lie 2 from the corner, the fan points nearer.
    for (const Point3d& p : cornerRow(theta))
      if (std::hypot(p.x, p.y) < 1.9) near.push_back(p);
    return near;
  };
  const std::vector<Point3d> one = fan(240.0 * kPi / 180);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(std::hypot(one[0].x, one[0].y), 4 * 0.4330127019, 1e-9);
  EXPECT_NEAR(std::atan2(one[0].y, one[0].x), 120.0 * kPi / 180, 1e-9);
  EXPECT_EQ(fan(270.0 * kPi / 180).size(), 2u);
}

class MeshGenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    feResetCoverageList(nullptr, false);
    feResetPolygonBuildState();
    feSetActiveCoverage(b.coverage, false);
    meiSetRefinePointSource([this](const coveragerec*) { return refines; });
    me2DMesh().Reset();
  }
  void TearDown() override {
    me2DMesh().Reset();
    feSetActiveCoverage(nullptr, false);
  }
  // A closed ring of straight arcs through the corners, each segment split into pieces of about one.
  void Ring(const std::vector<std::pair<double, double>>& corners) {
    std::vector<fpointrec*> nodes;
    for (const auto& [x, y] : corners) nodes.push_back(Node(x, y));
    for (size_t i = 0; i < nodes.size(); ++i) Edge(nodes[i], nodes[(i + 1) % nodes.size()]);
  }
  fpointrec* Node(double x, double y) {
    for (fpointrec* p = b.coverage->nodes.head; p; p = p->next)
      if (p->type == 'n' && p->x == x && p->y == y) return p;
    return b.Node(x, y);
  }
  void Edge(fpointrec* a, fpointrec* c) {
    if (feFindArcBetweenNodes(a, c)) return;  // the side two rings share
    const int pieces = std::max(1, static_cast<int>(std::lround(std::hypot(c->x - a->x, c->y - a->y))));
    farcrec* arc = b.Arc(a, c);
    fvertexlink* last = nullptr;
    for (int k = 1; k < pieces; ++k) {
      const double t = double(k) / pieces;
      auto* link = new fvertexlink{b.Point('v', a->x + t * (c->x - a->x), a->y + t * (c->y - a->y)), nullptr, last};
      (last ? last->next : arc->vertices) = link;
      last = link;
    }
  }
  void Build(int type, int material = 1) {
    ASSERT_GE(feBuildPolygonsFromArcs(true, b.coverage), 1);
    for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next)
      if (p->outside) {
        p->selected = 1;
        p->props.count = type;
        p->props.materialId = material;
      }
  }
  double PolygonArea() {
    double area = 0;
    for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next)
      if (p->outside) area += feGetPolygonNetArea(p);
    return area;
  }
  RecordingUserInterface ui;
  CoverageBuilder b;
  std::vector<MeshRefinePoint> refines;
};

struct Quality {
  double minAngle = 180, maxAngle = 0, meanRadiusRatio = 0;
};

Quality quality(const meshrec& mesh) {
  Quality q;
  int count = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    const noderec* n[3] = {e->nodes[0], e->nodes[1], e->nodes[2]};
    double side[3];
    for (int k = 0; k < 3; ++k) side[k] = std::hypot(n[(k + 1) % 3]->x - n[k]->x, n[(k + 1) % 3]->y - n[k]->y);
    for (int k = 0; k < 3; ++k) {
      const double a = side[(k + 1) % 3], bb = side[(k + 2) % 3], c = side[k];
      const double angle = std::acos(std::clamp((a * a + bb * bb - c * c) / (2 * a * bb), -1.0, 1.0)) * 180 / kPi;
      q.minAngle = std::min(q.minAngle, angle);
      q.maxAngle = std::max(q.maxAngle, angle);
    }
    const double s = (side[0] + side[1] + side[2]) / 2, area = elComputeArea2D(e);
    q.meanRadiusRatio += 2.0 * (area / s) / (side[0] * side[1] * side[2] / (4 * area));
    ++count;
  }
  if (count) q.meanRadiusRatio /= count;
  return q;
}

// Every element sound, none overlapping a neighbour, every boundary segment an element edge, the
// mesh boundary made of those segments only, the area that of the polygons, no node twice or unused.
void expectValidMesh(const meshrec& mesh, const coveragerec* coverage, double area) {
  double sum = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    EXPECT_FALSE(elIsIllFormed(e)) << "element " << e->id;
    EXPECT_FALSE(elOverlapsNeighbors(e)) << "element " << e->id;
    sum += elComputeArea2D(e);
  }
  EXPECT_NEAR(sum, area, 1e-9 * area);
  std::set<std::pair<long long, long long>> places;
  std::map<std::pair<long long, long long>, const noderec*> byPlace;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    EXPECT_NE(n->elementUses, nullptr) << "unused node " << n->id;
    const std::pair<long long, long long> key{std::llround(n->x * 1e6), std::llround(n->y * 1e6)};
    EXPECT_TRUE(places.insert(key).second) << "two nodes at " << n->x << " " << n->y;
    byPlace[key] = n;
  }
  std::set<std::pair<const noderec*, const noderec*>> segments;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    std::vector<Point3d> points{{arc->startNode->x, arc->startNode->y, 0}};
    for (const fvertexlink* v = arc->vertices; v; v = v->next) points.push_back({v->vertex->x, v->vertex->y, 0});
    points.push_back({arc->endNode->x, arc->endNode->y, 0});
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const auto a = byPlace.find({std::llround(points[i].x * 1e6), std::llround(points[i].y * 1e6)});
      const auto c = byPlace.find({std::llround(points[i + 1].x * 1e6), std::llround(points[i + 1].y * 1e6)});
      ASSERT_TRUE(a != byPlace.end() && c != byPlace.end()) << "boundary point without node";
      EXPECT_TRUE(elNodesShareEdge(a->second, c->second) || elNodesShareEdge(c->second, a->second))
          << points[i].x << " " << points[i].y;
      segments.insert(std::minmax(a->second, c->second));
    }
  }
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    for (int k = 0; k < 3; ++k)
      if (!elGetEdgeNeighbor(e, k))
        EXPECT_TRUE(segments.count(std::minmax<const noderec*>(e->nodes[k], e->nodes[(k + 1) % 3])))
            << "mesh boundary edge off the polygon boundary";
}

TEST_F(MeshGenTest, ValidMeshesOfATableOfPolygons) {
  const struct {
    const char* name;
    std::vector<std::vector<std::pair<double, double>>> rings;
    std::vector<MeshRefinePoint> refines;
  } cases[] = {
      {"square", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {}},
      {"L-shape", {{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}}, {}},
      {"square with a hole", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}}, {}},
      {"30 degree wedge", {{{0, 0}, {10, 0}, {10 * std::cos(kPi / 6), 10 * std::sin(kPi / 6)}}}, {}},
      {"square with a refine point", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {{5, 5, 1}}},
      {"two squares sharing an arc", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}}, {}},
  };
  for (int type : {MESH_TESSELLATE, MESH_PAVE})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (type == MESH_PAVE ? " paved" : " tessellated"));
      CoverageBuilder::Free(b.coverage);
      b.coverage = nullptr;
      feNewFeatureCoverage(&b.coverage, nullptr, false, nullptr);
      feSetActiveCoverage(b.coverage, false);
      me2DMesh().Reset();
      refines = c.refines;
      for (const auto& ring : c.rings) Ring(ring);
      Build(type);
      const bool hole = std::string(c.name).find("hole") != std::string::npos;
      if (hole)  // the hole's own polygon is of type None: it adds nothing
        for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next)
          if (p->outside && feGetPolygonNetArea(p) < 5) p->props.count = MESH_NONE;
      const double area = hole ? 96.0 : PolygonArea();
      ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
      ASSERT_GT(me2DMesh().elements.count, 0);
      expectValidMesh(me2DMesh(), b.coverage, area);
      const Quality q = quality(me2DMesh());
      std::printf("%-28s %-12s elements %5d  min angle %6.2f  max angle %6.2f  mean radius ratio %.4f\n", c.name,
                  type == MESH_PAVE ? "paving" : "tessellation", me2DMesh().elements.count, q.minAngle, q.maxAngle,
                  q.meanRadiusRatio);
    }
}

struct SilentProgress : ProgressControl {
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};

bool shown(const RecordingUserInterface& ui, const std::string& text) {
  for (const auto& s : ui.statusTexts)
    if (s.text.find(text) != std::string::npos) return true;
  return false;
}

TEST_F(MeshGenTest, StepTextsBelowFivePolygonsAndACountFromFive) {
  SilentProgress bar;
  utSetProgressWindow(&bar);
  for (int count : {4, 5}) {
    SCOPED_TRACE(count);
    CoverageBuilder::Free(b.coverage);
    b.coverage = nullptr;
    feNewFeatureCoverage(&b.coverage, nullptr, false, nullptr);
    feSetActiveCoverage(b.coverage, false);
    me2DMesh().Reset();
    ui.statusTexts.clear();
    for (int k = 0; k < count; ++k) Ring({{4.0 * k, 0}, {4.0 * k + 4, 0}, {4.0 * k + 4, 4}, {4.0 * k, 4}});
    Build(MESH_PAVE);
    ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
    EXPECT_EQ(shown(ui, "Creating Mesh..."), count < 5);
    EXPECT_EQ(shown(ui, "Meshing polygon 1 of 5..."), count == 5);
    EXPECT_EQ(shown(ui, "Meshing polygon 5 of 5..."), count == 5);
    expectValidMesh(me2DMesh(), b.coverage, 16.0 * count);
  }
  utSetProgressWindow(nullptr);
}

TEST_F(MeshGenTest, MaterialsTypeNoneAndRefinePoints) {
  Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  refines = {{5, 5, 1.0}, {5.5, 5, 1.0}};
  Build(MESH_PAVE, 5);
  ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
  const meshrec& mesh = me2DMesh();
  for (const elementrec* e = mesh.elements.head; e; e = e->next) EXPECT_EQ(e->material, 5);
  EXPECT_NE(mlFindMaterialzone(mesh.materialZones, 5), nullptr);
  const auto nodeAt = [&](double x, double y) {
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      if (std::fabs(n->x - x) < 1e-9 && std::fabs(n->y - y) < 1e-9) return true;
    return false;
  };
  EXPECT_TRUE(nodeAt(6.0, 5.0));
  EXPECT_TRUE(nodeAt(5.5, 5.0 - 0.8660254037844386));
  EXPECT_TRUE(nodeAt(5.0, 5.0));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Refine point #2 is too close to the boundary or another refine point. The point will be ignored.");
  int arcs = 0;
  for (const farcrec* a = b.coverage->arcs.head; a; a = a->next) ++arcs;
  EXPECT_EQ(arcs, 4) << "the refine loops are gone again";

  for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next) p->props.count = MESH_NONE;
  me2DMesh().Reset();
  ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
  EXPECT_EQ(me2DMesh().elements.count, 0) << "a polygon of type None adds nothing";
}

TEST_F(MeshGenTest, AFailedRedistributionFailsTheRun) {
  Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  Build(MESH_PAVE_SIZED);
  EXPECT_FALSE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Problem redistributing polygon boundaries.  Try cleaning feature objects.");
  EXPECT_EQ(me2DMesh().nodes.numNodes, 0);
  for (const fpolyrec* p = b.coverage->polygons.head; p; p = p->next)
    if (p->outside) EXPECT_EQ(p->selected, 1) << "the marks come back";
}

}  // namespace

// Refining the 2D mesh: grids of triangles, quadrilaterals or both, linear or quadratic, with one,
// some or all elements selected.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "geom/mesh/ElementTopology2D.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/meshrefine/MeshConformity.h"
#include "geom/meshrefine/Refine2D.h"
#include "geom/meshrefine/RefineFixture.h"

namespace {

enum class Cells { Triangles, Quadrilaterals, Mixed };

class Refine2DTest : public ::testing::Test {
 protected:
  void TearDown() override {
    mriFreeWorldNodesHashing();
    mriEmptyTransitionArray();
  }

  // nx x ny unit cells; each cell two triangles (cut from its lower left corner), a quadrilateral, or
  // either in a chequered pattern. Quadratic elements share one midside node per side.
  void build(int nx, int ny, Cells cells, bool quadratic) {
    mesh->Reset();
    std::vector<Point3d> places;
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) places.push_back({double(i), double(j), 0.1 * i});
    const std::vector<noderec*> grid = mesh.nodes(places);
    auto at = [&](int i, int j) { return grid[static_cast<std::size_t>(i + (nx + 1) * j)]; };
    std::map<std::pair<noderec*, noderec*>, noderec*> midsides;
    auto element = [&](std::vector<noderec*> corners) {
      if (!quadratic) return mesh.element(corners, 1);
      std::vector<noderec*> nodes;
      for (std::size_t k = 0; k < corners.size(); ++k) {
        noderec* a = corners[k];
        noderec* b = corners[(k + 1) % corners.size()];
        noderec*& middle = midsides[std::minmax(a, b)];
        if (!middle) {
          middle = mesh.nodes({{(a->x + b->x) / 2, (a->y + b->y) / 2, (a->z + b->z) / 2}})[0];
          middle->flags |= NODE_MIDSIDE;
        }
        nodes.push_back(a);
        nodes.push_back(middle);
      }
      return mesh.element(nodes, 1);
    };
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const bool quad = cells == Cells::Quadrilaterals || (cells == Cells::Mixed && (i + j) % 2 == 0);
        if (quad) {
          element({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        } else {
          element({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
          element({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
      }
    area = totalArea();
    width = nx, height = ny;
  }

  double totalArea() const {
    double sum = 0;
    for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) sum += elComputeArea2D(e);
    return sum;
  }
  int countOf(int corners) const {
    int count = 0;
    for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) count += elNumCorners(e) == corners;
    return count;
  }
  void selectCentroidIn(double x0, double y0, double x1, double y1) {
    for (elementrec* e = mesh->elements.head; e; e = e->next)
      if (e->centroid.x > x0 && e->centroid.x < x1 && e->centroid.y > y0 && e->centroid.y < y1)
        e->flags |= ELEMENT_SELECTED;
  }

  // One line per fault: a side that is neither shared the other way round nor on the outline (a
  // hanging node leaves such sides), a side whose two elements hold different midside nodes, a
  // midside node off its side's middle or without its flag, a corner with the flag, two nodes at one
  // place, a node id out of 1..n, an element missing from its nodes' use lists, an inverted element,
  // a stale or misplaced link.
  std::vector<std::string> faults() const {
    const meshrec& mesh = me2DMesh();
    std::vector<std::string> found;
    std::map<std::pair<const noderec*, const noderec*>, const noderec*> sides;
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      if (elComputeArea2D(e) <= 0) found.push_back("inverted element " + std::to_string(e->id));
      const int stride = elIsLinear2D(e) ? 1 : 2;
      for (int k = 0; k < e->numNodes; k += stride) {
        const noderec* a = e->nodes[k];
        const noderec* b = e->nodes[(k + stride) % e->numNodes];
        const noderec* middle = stride == 2 ? e->nodes[k + 1] : nullptr;
        if (a->flags & NODE_MIDSIDE) found.push_back("corner flagged as midside " + std::to_string(a->id));
        if (middle && (!(middle->flags & NODE_MIDSIDE) || std::abs(middle->x - (a->x + b->x) / 2) > 1e-12 ||
                       std::abs(middle->y - (a->y + b->y) / 2) > 1e-12))
          found.push_back("midside node " + std::to_string(middle->id) + " misplaced or unflagged");
        sides[{a, b}] = middle;
      }
      for (const noderec* n : e->nodes) {
        bool linked = false;
        for (const elementlinkrec* use = n->elementUses; use; use = use->next) linked |= use->element == e;
        if (!linked) found.push_back("element " + std::to_string(e->id) + " not in its nodes' use lists");
      }
    }
    for (const auto& [side, middle] : sides) {
      const auto reverse = sides.find({side.second, side.first});
      const bool outline = (side.first->x == side.second->x && (side.first->x == 0 || side.first->x == width)) ||
                           (side.first->y == side.second->y && (side.first->y == 0 || side.first->y == height));
      if (reverse == sides.end() && !outline)
        found.push_back("unshared side " + std::to_string(side.first->id) + "-" + std::to_string(side.second->id));
      if (reverse != sides.end() && reverse->second != middle) found.push_back("two midside nodes on one side");
    }
    std::set<std::pair<double, double>> places;
    int id = 0;
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
      if (!places.insert({n->x, n->y}).second) found.push_back("two nodes at one place");
      if (n->id != ++id) found.push_back("node id " + std::to_string(n->id) + " at " + std::to_string(id));
    }
    for (std::string& fault : linkFaults(mesh)) found.push_back(std::move(fault));
    return found;
  }

  RecordingUserInterface ui;
  GlobalMesh mesh{me2DMesh()};
  double area = 0;
  int width = 0, height = 0;
};

TEST_F(Refine2DTest, TransitionsAroundOneSelectedElementFollowTheirMarkedCorners) {
  struct Case {
    const char* name;
    int nx, ny;
    Cells cells;
    double box[4];  // the selected element's centroid lies inside
    int triangles, quadrilaterals;
  } cases[] = {
      // The selected triangle and its two edge neighbours give four triangles each, the two corner
      // neighbours a quadrilateral and a triangle each, the far triangle stays.
      {"triangle in a strip", 3, 1, Cells::Triangles, {1, 0, 2, 0.5}, 3 * 4 + 2 + 1, 2},
      // The centre quadrilateral gives four, each edge neighbour two quadrilaterals and three
      // triangles, each corner neighbour one quadrilateral and four triangles.
      {"quadrilateral amid quadrilaterals", 3, 3, Cells::Quadrilaterals, {1, 1, 2, 2}, 4 * 3 + 4 * 4, 4 + 4 * 2 + 4},
  };
  for (const Case& c : cases) {
    for (const bool quadratic : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (quadratic ? ", quadratic" : ""));
      build(c.nx, c.ny, c.cells, quadratic);
      selectCentroidIn(c.box[0], c.box[1], c.box[2], c.box[3]);
      ASSERT_EQ(mrRefine2DM(), 0);
      EXPECT_EQ(countOf(3), c.triangles);
      EXPECT_EQ(countOf(4), c.quadrilaterals);
      EXPECT_NEAR(totalArea(), area, 1e-9);
      for (const std::string& fault : faults()) ADD_FAILURE() << fault;
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

TEST_F(Refine2DTest, EveryMeshAndSelectionStaysConformingWithItsArea) {
  std::mt19937 random(56);
  for (const Cells cells : {Cells::Triangles, Cells::Quadrilaterals, Cells::Mixed})
    for (const bool quadratic : {false, true})
      for (const int share : {1, 3, 100}) {
        SCOPED_TRACE(std::to_string(int(cells)) + (quadratic ? " quadratic" : " linear") + " share " +
                     std::to_string(share));
        build(4, 3, cells, quadratic);
        std::vector<elementrec*> elements;
        for (elementrec* e = mesh->elements.head; e; e = e->next) elements.push_back(e);
        std::shuffle(elements.begin(), elements.end(), random);
        const std::size_t chosen = std::max<std::size_t>(1, elements.size() * share / 100);
        for (std::size_t i = 0; i < chosen && i < elements.size(); ++i) elements[i]->flags |= ELEMENT_SELECTED;
        const int before = mesh->elements.count;
        ASSERT_EQ(mrRefine2DM(), 0) << (ui.messages.empty() ? "" : ui.messages.back().text);
        EXPECT_GT(mesh->elements.count, before);
        EXPECT_NEAR(totalArea(), area, 1e-9);
        for (const std::string& fault : faults()) ADD_FAILURE() << fault;
        for (const elementrec* e = mesh->elements.head; e; e = e->next) {
          ASSERT_EQ(elIsLinear2D(e), !quadratic);
          ASSERT_FALSE(e->flags & ELEMENT_SELECTED);
        }
      }
}

TEST_F(Refine2DTest, WithoutASelectionTheWholeMeshIsRefinedOnlyAfterOk) {
  build(2, 2, Cells::Quadrilaterals, false);
  EXPECT_EQ(mrRefine2DM(), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No elements are selected.  Do you want to refine the entire mesh?");
  EXPECT_EQ(mesh->elements.count, 4);
  EXPECT_EQ(mesh->nodes.numNodes, 9);

  ui.queueAnswer(1);
  EXPECT_EQ(mrRefine2DM(), 0);
  EXPECT_EQ(countOf(4), 16);
  EXPECT_EQ(mesh->nodes.numNodes, 25);
}

// A pass that runs out of memory keeps what it split, and still leaves a mesh whose elements are
// linked to their nodes and whose nodes are numbered 1.. without two at one place.
TEST_F(Refine2DTest, APassThatRunsOutOfMemoryStillLinksTheMesh) {
  int failures = 0;
  for (long n = 1; n < 400; n += 7) {
    build(3, 2, Cells::Mixed, n % 2 == 0);
    for (elementrec* e = mesh->elements.head; e; e = e->next) e->flags |= ELEMENT_SELECTED;
    failAllocationAfter(n);
    const int result = mrRefine2DM();
    const bool failed = allocationFailed();
    failAllocationAfter(0);
    if (!failed) break;
    ++failures;
    EXPECT_EQ(result, 1);
    // The split elements meet unsplit neighbours, so sides and midside nodes may disagree there.
    for (const std::string& fault : faults())
      if (fault.find("side") == std::string::npos && fault.find("corner flagged") == std::string::npos)
        ADD_FAILURE() << "failure at allocation " << n << ": " << fault;
  }
  EXPECT_GT(failures, 3);
}

}  // namespace

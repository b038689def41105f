// The checks of the element tools: 2D corners put counter-clockwise or refused as ill-formed, and 3D
// elements refused when flat or turned inside out.
#include <gtest/gtest.h>

#include <vector>

#include "edit/tools/ElementCreationTools.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"

namespace {

// Holds one element in a list of its own, on nodes it owns, so that the orientation and validity
// checks can run without a mesh. The element points into the nodes vector, which must therefore
// not be resized after construction. A test builds it from points, runs a check, and reads the
// result from the flag or from order().
struct LooseElement {
  std::vector<noderec> nodes;
  elementrec* element = nullptr;
  elementlisttype list;

  explicit LooseElement(const std::vector<Point3d>& points) : nodes(points.size()) {
    elNewElement(&list, &element, 1, static_cast<int>(points.size()), -1);
    for (std::size_t k = 0; k < points.size(); ++k) {
      nodes[k].x = points[k].x, nodes[k].y = points[k].y, nodes[k].z = points[k].z;
      element->nodes[k] = &nodes[k];
    }
  }
  ~LooseElement() { elFreeAllElements(&list); }
  // Positions of the element's nodes in the order the points were given.
  std::vector<int> order() const {
    std::vector<int> positions;
    for (int k = 0; k < element->numNodes; ++k)
      positions.push_back(static_cast<int>(element->nodes[static_cast<std::size_t>(k)] - nodes.data()));
    return positions;
  }
};

TEST(ElementCreation, CornersAreTurnedCounterClockwiseOrRefusedWhenCrossing) {
  struct Case {
    const char* name;
    std::vector<Point3d> points;
    bool illFormed;
    std::vector<int> order;
  };
  // Turning keeps the first node and reverses the rest, so 0 1 2 becomes 0 2 1. In the quadratic
  // triangle this leaves corners at even and midside nodes at odd positions. The bow-tie has a
  // signed area of zero and is reordered even though it is refused.
  const Case cases[] = {
      {"clockwise triangle", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, false, {0, 2, 1}},
      {"counter-clockwise quadrilateral", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, false, {0, 1, 2, 3}},
      {"bow-tie", {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, true, {0, 3, 2, 1}},
      {"clockwise quadratic triangle",
       {{0, 0, 0}, {0, 0.5, 0}, {0, 1, 0}, {0.5, 0.5, 0}, {1, 0, 0}, {0.5, 0, 0}},
       false,
       {0, 5, 4, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LooseElement e(c.points);
    // Starting from the opposite of the expected answer makes the test fail if the check never
    // writes the flag.
    bool illFormed = !c.illFormed;
    bmiOrient2DElement(e.element, &illFormed);
    EXPECT_EQ(illFormed, c.illFormed);
    EXPECT_EQ(e.order(), c.order);
  }
}

TEST(ElementCreation, ThreeDElementsAreRefusedWhenFlatOrInsideOut) {
  const std::vector<Point3d> cubeBottom = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const std::vector<Point3d> cubeTop = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  const auto joined = [](std::vector<Point3d> a, const std::vector<Point3d>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* name;
    std::vector<Point3d> points;
    bool refused;
  };
  // A hexahedron is accepted with either face first, while a pyramid with its apex below the base
  // is refused.
  const Case cases[] = {
      {"tetrahedron", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, false},
      {"flat tetrahedron", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, true},
      {"pyramid", joined(cubeBottom, {{0.5, 0.5, 1}}), false},
      {"pyramid clicked from the wrong side", joined(cubeBottom, {{0.5, 0.5, -1}}), true},
      {"hexahedron bottom first", joined(cubeBottom, cubeTop), false},
      {"hexahedron top first", joined(cubeTop, cubeBottom), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LooseElement e(c.points);
    bool refused = !c.refused;
    bmiCheck3DElement(e.element, &refused);
    EXPECT_EQ(refused, c.refused);
  }
}

}  // namespace

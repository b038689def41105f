// The 2D and 3D mesh summaries of the module roots: element counts by shape and order, the rows'
// order, and the note that only visible subdomains count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/display/MeshStatistics.h"
#include "support/SubdomainMeshes.h"

namespace {

std::vector<std::string> labels(const std::vector<PropertyItem>& rows) {
  std::vector<std::string> result;
  for (const PropertyItem& row : rows) result.push_back(row.label);
  return result;
}

int count(const std::vector<PropertyItem>& rows, const std::string& label) {
  for (const PropertyItem& row : rows)
    if (row.label == label) return row.intValue;
  ADD_FAILURE() << "no row " << label;
  return -1;
}

}  // namespace

// Element types by node count: 2D 3 and 6 triangles, 4 and 8 quadrilaterals, 3 and 4 linear, 6 and 8
// quadratic; 3D 4 tetrahedra, 5 pyramids, 6 wedges, 8 hexahedra.
TEST(MeshStatistics, ElementsAreCountedByShapeAndOrder) {
  const struct {
    bool is2D;
    std::vector<int> elementNodes;
    std::vector<std::pair<std::string, int>> expected;
  } cases[] = {
      {true,
       {3, 3, 3, 8, 8},
       {{"Num triangular elements:", 3},
        {"Num quadrilateral elements:", 2},
        {"Num linear elements:", 3},
        {"Num quadratic elements:", 2},
        {"Number of elements:", 5}}},
      {true,
       {6, 4},
       {{"Num triangular elements:", 1},
        {"Num quadrilateral elements:", 1},
        {"Num linear elements:", 1},
        {"Num quadratic elements:", 1}}},
      {false,
       {4, 5, 6, 8, 8},
       {{"Num tetrahedral elements:", 1},
        {"Num pyramid elements:", 1},
        {"Num wedge elements:", 1},
        {"Num hexahedral elements:", 2},
        {"Number of elements:", 5}}},
  };
  for (const auto& c : cases) {
    GlobalMesh mesh(c.is2D ? me2DMesh() : me3DMesh());
    const std::vector<noderec*> nodes =
        mesh.nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    for (int n : c.elementNodes) mesh.element(std::vector<noderec*>(nodes.begin(), nodes.begin() + n), 1);
    const auto rows = meGetMeshStatisticsRows(c.is2D);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(count(*rows, "Number of nodes:"), 8);
    for (const auto& [label, expected] : c.expected) EXPECT_EQ(count(*rows, label), expected) << label;
  }
}

// The note on visible subdomains stands before the node count, and only in a mesh of subdomains; a
// mesh whose subdomains are all hidden still has its summary, of the element counts alone.
TEST(MeshStatistics, AMeshOfSubdomainsCountsItsVisibleSubdomainsUnderANote) {
  const std::vector<std::string> shapes = {"Num triangular elements:", "Num quadrilateral elements:",
                                           "Num linear elements:", "Num quadratic elements:"};
  const std::vector<std::string> counts = {"Number of nodes:", "Max node half band width:", "Minumum z:",
                                           "Maximum z:",       "Minumum scalar:",           "Maximum scalar:",
                                           "Number of elements:"};
  const struct {
    const char* name;
    bool subdomains;
    std::vector<int> shown;
    bool note;
    int elements;
  } cases[] = {
      {"plain", false, {}, false, 2},
      {"both shown", true, {0, 1}, true, 4},
      {"one shown", true, {1}, true, 2},
      {"all hidden", true, {}, false, 0},
  };
  for (const auto& c : cases) {
    GlobalMesh mesh(me2DMesh());
    if (c.subdomains)
      buildTwoSquares(*mesh, "west", "east");
    else
      addSquare(*mesh, 0, 1);
    // Adopting loads nothing; showing loads a subdomain's elements and nodes.
    for (int index : c.shown) mesh->subdomains->Show(index, &*mesh);
    const auto rows = meGetMeshStatisticsRows(true);
    ASSERT_TRUE(rows.has_value()) << c.name;
    std::vector<std::string> expected;
    if (c.elements > 0) {
      expected = {"Max node ID:", "Max element ID:"};
      if (c.note) expected.push_back("Note");
      expected.insert(expected.end(), counts.begin(), counts.end());
    }
    expected.insert(expected.end(), shapes.begin(), shapes.end());
    EXPECT_EQ(labels(*rows), expected) << c.name;
    EXPECT_EQ(count(*rows, "Num triangular elements:"), c.elements) << c.name;
  }
}

TEST(MeshStatistics, AnEmptyMeshHasNoSummary) {
  for (const bool is2D : {true, false}) {
    GlobalMesh mesh(is2D ? me2DMesh() : me3DMesh());
    EXPECT_FALSE(meGetMeshStatisticsRows(is2D).has_value()) << is2D;
  }
}

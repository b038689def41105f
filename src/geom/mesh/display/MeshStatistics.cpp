/*
 * Gathers figures about the meshes into property rows and hands them to the statistics display.
 * The row builders return an empty optional when there is no mesh to describe, and the show
 * functions pass that on together with the message for it. Ranges are read from the datasets at
 * their current time step, while shape counts come from a single walk over the element list.
 */
#include "geom/mesh/display/MeshStatistics.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/properties/StatisticsRows.h"
#include "geom/mesh/display/DrawingHelpers.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

// A missing dataset still gives both rows, each with 0.0.
void addRange(std::vector<PropertyItem>& rows, functionrec* dataset, const char* minLabel, const char* maxLabel) {
  double low = 0.0, high = 0.0;
  if (dataset) {
    const int step = dataset->GetCurrentTimestep();
    low = dataset->GetTimestepMin(step), high = dataset->GetTimestepMax(step);
  }
  rows.push_back(seLengthRow(minLabel, low));
  rows.push_back(seLengthRow(maxLabel, high));
}

// The element counts by shape: 2D triangles and quadrilaterals, each linear or quadratic; 3D by
// corner count.
void addShapeCounts(std::vector<PropertyItem>& rows, const meshrec& mesh, bool is2D) {
  // Elements are tallied by node count and the rows add up the tallies. Ten 3-node, four 6-node
  // and five 4-node elements in a 2D mesh give 14 triangular, 5 quadrilateral, 15 linear and 4
  // quadratic.
  std::map<int, int> byNodes;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) ++byNodes[e->numNodes];
  // Checks for the key first, because at() throws for a node count that no element has.
  auto count = [&byNodes](int nodes) { return byNodes.count(nodes) ? byNodes.at(nodes) : 0; };
  if (is2D) {
    rows.push_back(seCountRow("Num triangular elements:", count(3) + count(6)));
    rows.push_back(seCountRow("Num quadrilateral elements:", count(4) + count(8)));
    rows.push_back(seCountRow("Num linear elements:", count(3) + count(4)));
    rows.push_back(seCountRow("Num quadratic elements:", count(6) + count(8)));
    return;
  }
  // The same node count means another shape than in 2D: 6 is a wedge here and not a quadratic
  // triangle, 8 a hexahedron and not a quadratic quadrilateral. An element with a count not listed
  // enters none of these rows.
  const std::pair<const char*, int> shapes[] = {{"Num tetrahedral elements:", 4},
                                                {"Num pyramid elements:", 5},
                                                {"Num wedge elements:", 6},
                                                {"Num hexahedral elements:", 8}};
  for (const auto& [label, nodes] : shapes) rows.push_back(seCountRow(label, count(nodes)));
}

}  // namespace

std::optional<std::vector<PropertyItem>> meGetMeshStatisticsRows(bool is2D) {
  meshrec& mesh = is2D ? me2DMesh() : me3DMesh();
  // A mesh of subdomains exists with every subdomain hidden: it loads no nodes or elements then.
  if (mesh.nodes.numNodes == 0 && mesh.elements.count == 0 && !mesh.subdomains) return std::nullopt;
  std::vector<PropertyItem> rows;
  // For a mesh with subdomains but no loaded nodes this block is skipped, and the result holds the
  // shape counts alone.
  if (mesh.nodes.numNodes > 0) {
    int maxNode = 0, maxElement = 0;
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) maxNode = std::max(maxNode, n->id);
    for (const elementrec* e = mesh.elements.head; e; e = e->next) maxElement = std::max(maxElement, e->id);
    rows.push_back(seCountRow("Max node ID:", maxNode));
    rows.push_back(seCountRow("Max element ID:", maxElement));
    if (mesh.subdomains)
      rows.push_back(PropertyItem::Text("Note", "Data below is taken from visible subdomains", "", true));
    rows.push_back(seCountRow("Number of nodes:", mesh.nodes.numNodes));
    rows.push_back(seCountRow("Max node half band width:", dpComputeMaxHalfBandWidth(mesh.elements)));
    addRange(rows, mesh.nodes.scalarDataSets.secondActive(), "Minumum z:", "Maximum z:");
    addRange(rows, mesh.nodes.scalarDataSets.GetActive(true), "Minumum scalar:", "Maximum scalar:");
    rows.push_back(seCountRow("Number of elements:", mesh.elements.count));
  }
  addShapeCounts(rows, mesh, is2D);
  return rows;
}

void dpShowMeshStatistics(bool is2D) {
  seShowStatistics(meGetMeshStatisticsRows(is2D), is2D ? "No 2D Mesh exists." : "No 3D Mesh exists.");
}

std::optional<std::vector<PropertyItem>> meGet1DMeshStatisticsRows() {
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return std::nullopt;
  std::vector<PropertyItem> rows;
  // A 1D mesh that exists but has no points, segments or elevation gives an empty list, which is
  // distinct from the empty optional above.
  if (!mesh->points.empty()) rows.push_back(seCountRow("Number of nodes:", static_cast<int>(mesh->points.size())));
  if (!mesh->segments.empty())
    rows.push_back(seCountRow("Number of elements:", static_cast<int>(mesh->segments.size())));
  // The scalar range hangs on the elevation as well: without an elevation dataset neither range is
  // added, whereas the 2D and 3D rows show zeros.
  if (functionrec* elevation = mesh->nodeDataSets.secondActive()) {
    addRange(rows, elevation, "Minumum z:", "Maximum z:");
    addRange(rows, mesh->nodeDataSets.GetActive(true), "Minumum scalar:", "Maximum scalar:");
  }
  return rows;
}

void dpShow1DMeshStatistics() { seShowStatistics(meGet1DMeshStatisticsRows(), "No 1D Mesh exists."); }

/*
 * Builds small conceptual models and meshes with coordinates and ids that a test can work out by
 * hand. A test makes a model, puts a coverage on it and adds arcs, boxes or points, each of which
 * writes its type into the coverage's attribute table. The meshes are filled separately from
 * shared node and element helpers. The functions are static and keep no state of their own:
 * results live in the global meshes, the map tree and the coverage list, so a fixture has to empty
 * these between tests. Failed attribute writes are reported as non-fatal test failures.
 */
#pragma once
// Coverages of a WASH123D conceptual model over small 2D and 3D meshes: grids of unit cells (2D
// triangles, 3D hexahedra in layers) and features with their attribute rows.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tree/TreeLookups.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/MixedEndArcs.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "plots/series/XYSeries.h"

struct MeshMappingShapes {
  static void freeMesh(meshrec& mesh) {
    // The boundary entries refer to mesh nodes, so they are released before Reset() empties the
    // mesh.
    bdFreeBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
    mesh.FreeSubdomains();
    mesh.Reset();
  }
  // A WASH123D conceptual model under the map root.
  static ETreeItemConMod* washModel(const std::string& name = "WASH") {
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = "WASH123D";
    item->GetModel()->m_name = name;
    return item;
  }
  // A coverage of the type ("2D", "3D", ...) with the boundary types, made active.
  static coveragerec* coverage(ETreeItemConMod* model, const std::string& type, std::set<std::string> bcs) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, model);
    // Attributes are created only if the new coverage has none yet; atts() dereferences the result
    // without a check and relies on this.
    if (!fcGetCoverageAtts(c)) fcNewCoverageAtts(c);
    ECovAtts& a = atts(c);
    a.m_coverageType = type;
    a.SetBcTypes(std::move(bcs));
    // The tables follow the type and boundary types set just above, so a caller that changes the
    // types later has to rebuild them again before writing values.
    a.RebuildTables();
    feSetActiveCoverage(c, false);
    return c;
  }
  static ECovAtts& atts(const coveragerec* c) { return *fcGetCoverageAtts(c); }

  static void text(coveragerec* c, int kind, int id, const std::string& column, const std::string& value) {
    EXPECT_TRUE(atts(c).SetStringValue(kind, id, column, value)) << column;
  }
  static void real(coveragerec* c, int kind, int id, const std::string& column, double value) {
    EXPECT_TRUE(atts(c).SetDoubleValue(kind, id, column, value)) << column;
  }
  static void integer(coveragerec* c, int kind, int id, const std::string& column, int value) {
    EXPECT_TRUE(atts(c).SetIntValue(kind, id, column, value)) << column;
  }

  static fpointrec* node(coveragerec* c, double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, 'n', &at);
    return p;
  }
  // An arc through the points (start node, vertices, end node) of the given "Flow bc" (or the column given).
  static farcrec* arc(coveragerec* c, const std::vector<std::pair<double, double>>& points, const std::string& type,
                      const std::string& column = "Flow bc") {
    // Needs at least one point, since front and back are read unconditionally. A single point
    // gives both ends the same place and no vertices.
    farcrec* r = nullptr;
    feNewFeatureArc(c, &r);
    r->startNode = node(c, points.front().first, points.front().second);
    r->endNode = node(c, points.back().first, points.back().second);
    fvertexlink* last = nullptr;
    // Runs over the interior points only: {0,0}, {2,0}, {2,2} gives one vertex at (2, 0), and two
    // points give none.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      fpointrec* v = nullptr;
      const Point3d at{points[i].first, points[i].second, 0.0};
      feNewFeaturePoint(c, &v, 'v', &at);
      // Each link points back to the one before; the first hangs on the arc itself and later ones
      // on their predecessor's next.
      auto* link = new fvertexlink{v, nullptr, last};
      (last ? last->next : r->vertices) = link;
      last = link;
    }
    feLinkArcToNodes(r);
    // The row has to exist before text() can write a value under the arc's id.
    atts(c).AddFeatureRow(r->id, FK_ARC);
    text(c, FK_ARC, r->id, column, type);
    return r;
  }
  // A polygon over the box of the given "Flow bc" (or the column given), its loop run counter-clockwise.
  static fpolyrec* box(coveragerec* c, double x0, double y0, double x1, double y1, const std::string& type,
                       const std::string& column = "Flow bc") {
    std::vector<fpointrec*> corners;
    // Corners run counter-clockwise from the lower left, so box(0, 0, 1, 2) visits (0,0), (1,0),
    // (1,2), (0,2).
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) corners.push_back(node(c, x, y));
    farcsiderec* head = nullptr;
    // Points at the link to fill next: first head, then the next field of the last side, so the
    // sides keep the corner order without a special first case.
    farcsiderec** next = &head;
    fpolyrec* polygon = nullptr;
    feNewFeaturePoly(c, &polygon);
    for (std::size_t n = 0; n < corners.size(); ++n) {
      farcrec* a = nullptr;
      feNewFeatureArc(c, &a);
      a->startNode = corners[n];
      // The modulus closes the loop: for the fourth arc, n = 3 gives (3 + 1) % 4 = 0, the first
      // corner.
      a->endNode = corners[(n + 1) % corners.size()];
      feLinkArcToNodes(a);
      atts(c).AddFeatureRow(a->id, FK_ARC);
      a->side1.polygon = polygon;
      a->side1.direction = kSideAlong;
      *next = &a->side1;
      next = &a->side1.next;
    }
    polygon->outside = head;
    atts(c).AddFeatureRow(polygon->id, FK_POLYGON);
    text(c, FK_POLYGON, polygon->id, column, type);
    return polygon;
  }
  static fpointrec* point(coveragerec* c, double x, double y, const std::string& type) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, 'p', &at);
    // A point's row is addressed by the id in its info record, whereas arcs and polygons use their
    // own id.
    text(c, FK_POINT, p->info->id, "Type", type);
    return p;
  }

  // Nodes (x, y) for x, y = 0 .. n - 1, ids row by row from 1, and two triangles per unit cell.
  static void grid2D(meshrec& mesh, int n) {
    std::vector<noderec*> nodes;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) nodes.push_back(newNode(mesh, i, j, 0.0));
    for (int j = 0; j + 1 < n; ++j)
      for (int i = 0; i + 1 < n; ++i) {
        // Corners of the cell, counter-clockwise from the lower left. For n = 3 the first cell
        // takes list positions 0, 1, 4 and 3, and its triangles share the diagonal a-c. The grid
        // has 2 * (n - 1) * (n - 1) triangles, 8 for n = 3.
        noderec* a = nodes[j * n + i];
        noderec* b = nodes[j * n + i + 1];
        noderec* c = nodes[(j + 1) * n + i + 1];
        noderec* d = nodes[(j + 1) * n + i];
        element(mesh, 1, {a, b, c});
        element(mesh, 1, {a, c, d});
      }
  }
  // Hexahedra of unit plan size over n x n cells between the levels (ascending), the materials by layer.
  static void grid3D(int n, const std::vector<double>& levels, const std::vector<int>& materials = {}) {
    meshrec& mesh = me3DMesh();
    // Here n counts cells per side, unlike grid2D, where it counts nodes; n = 2 gives 3 x 3 nodes
    // per level.
    const int side = n + 1;
    std::vector<noderec*> nodes;
    for (double z : levels)
      for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) nodes.push_back(newNode(mesh, i, j, z));
    // Matches the push order above, x fastest and level slowest: with n = 2, at(1, 1, 1) is 1 * 9
    // + 1 * 3 + 1 = 13.
    auto at = [&](int i, int j, int k) { return nodes[static_cast<std::size_t>(k * side * side + j * side + i)]; };
    for (int k = 0; k + 1 < static_cast<int>(levels.size()); ++k)
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
          element(mesh, materials.empty() ? 1 : materials[static_cast<std::size_t>(k)],
                  {at(i, j, k), at(i + 1, j, k), at(i + 1, j + 1, k), at(i, j + 1, k), at(i, j, k + 1),
                   at(i + 1, j, k + 1), at(i + 1, j + 1, k + 1), at(i, j + 1, k + 1)});
    // Built last, once the elements are in place and attached to their nodes.
    bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  }
  static noderec* newNode(meshrec& mesh, double x, double y, double z) {
    noderec* node = noNewListNode(&mesh.nodes, true, true);
    node->x = x, node->y = y, node->z = z;
    return node;
  }
  static void element(meshrec& mesh, int material, const std::vector<noderec*>& nodes) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, material, static_cast<int>(nodes.size()), -1);
    // The corner slots are filled first, because both attaching the element to its nodes and
    // computing its centroid work from them.
    for (std::size_t k = 0; k < nodes.size(); ++k) e->nodes[k] = nodes[k];
    noAddElementToNodes(e);
    elComputeCentroid(e);
  }
  // Compares coordinates exactly, so a node that is off by a rounding error is not found. Of
  // several nodes at one place the first in the list is returned, and null if there is none.
  static noderec* meshNode(meshrec& mesh, double x, double y, double z = 0.0) {
    for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      if (n->x == x && n->y == y && n->z == z) return n;
    return nullptr;
  }
};

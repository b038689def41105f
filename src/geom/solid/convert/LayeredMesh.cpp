/*
 * Turns the 2D mesh and the solids into a 3D mesh, in stages that each need the one before.
 * goSolidToFemwater checks the node numbering, asks the user, builds the triangle index and lets
 * buildLayeredMesh fill a separate record. There, the crossings under each 2D node become one
 * column of vertices in a table indexed by layer and node, which is smoothed and then extruded
 * into nodes and elements. Materials come last, because they are looked up at the centroids of the
 * finished elements. The mesh mode is a shared switch that the command turns on for the build and
 * the material stage turns off for its own duration.
 */
#include "geom/solid/convert/LayeredMesh.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/New3DMeshFinish.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/natneigh/PlanarTriangulation.h"
#include "geom/solid/convert/ColumnLayering.h"
#include "geom/solid/convert/LayeredMeshSmoothing.h"
#include "geom/solid/intersect/SolidIntersectList.h"
#include "geom/solid/intersect/SolidTriangleIndex.h"
#include "geom/solid/records/Solid.h"
#include "wingui/dialogs/UserQuestions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kFloatMax = 3.4028234663852886e38;
const char* const kLayerError =
    "Error in solid layer assignments. Can not complete Solids->Layered Mesh command. Aborting.";

// The extrusion finds each node's vertices by its id, so the ids must run 1, 2, 3, ... in list order.
bool nodesNumberedInOrder(const meshrec& mesh) {
  // The last comparison also rejects a list whose length differs from the stored node count.
  int position = 0;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (n->id != ++position) return false;
  return position == mesh.nodes.numNodes;
}

// Moves i on to the next layer with each vertex, and fails instead of writing past the last layer.
bool appendVertex(layervertextable& layers, int& i, double x, double y, double z, unsigned flags) {
  if (i > static_cast<int>(layers.size()) - 1) return false;
  layervertexrec& v = goiAppendLayerVertex(i++, layers);
  // The elevation is rounded to single precision here, although the field is a double.
  v.x = x, v.y = y, v.z = static_cast<float>(z), v.flags = flags;
  return true;
}

// Layers share their plan positions, so one triangulation gives every layer's neighbours.
std::vector<std::vector<int>> layerNeighbours(const std::vector<layervertexrec>& layer, std::size_t nodes) {
  std::vector<Point3d> points;
  for (std::size_t j = 0; j < nodes; ++j) points.push_back({layer[j].x, layer[j].y, 0.0});
  // Sets, because an edge shared by two triangles would otherwise enter its neighbour twice and
  // double its weight in the smoothing.
  std::vector<std::set<int>> around(nodes);
  PlanarTriangulation triangulation;
  // If the triangulation fails, the neighbour lists stay empty and the smoothing moves nothing.
  if (gmTriangulatePoints(points, triangulation))
    for (const auto& t : triangulation.corners)
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
          if (a != b) around[static_cast<std::size_t>(t[a])].insert(t[b]);
  std::vector<std::vector<int>> neighbours(nodes);
  for (std::size_t j = 0; j < nodes; ++j) neighbours[j].assign(around[j].begin(), around[j].end());
  return neighbours;
}

int solidCount(ETreeItem* root) {
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(root, TI_SOLID, items);
  return static_cast<int>(items.size());
}

// The node layer count: one more than the deepest end layer; 0 when a solid item has lost its solid.
int nodeLayerCount() {
  // Solids ending at layers 3 and 5 give 6 node layers, since n element layers need n + 1 layers
  // of nodes. The result is at least 1.
  int deepest = 0;
  for (solidrec* solid : soGetSolids()) deepest = std::max(deepest, solid->endLayer);
  return deepest + 1;
}

// One vertex per node layer under every 2D node; false after the user was told why.
bool placeNodeVertices(const meshrec& mesh2D, layervertextable& layers, int solids) {
  EProgress progress;
  progress.Begin("Intersecting with solids", 0.01);
  const int w = static_cast<int>(layers.size());
  int position = 0;
  for (const noderec* node = mesh2D.nodes.first.get(); node; node = node->next.get(), ++position) {
    progress.Update(static_cast<double>(position) / mesh2D.nodes.numNodes);
    solidintersectlist list;
    if (goiBuildSolidIntersectList(list, node->x, node->y) == 0) {
      // Must be read before the vertices are distributed, because that step merges crossings and
      // frees the list. The limit allows two crossings, one in and one out, per solid.
      const bool tooMany = list.count > 2 * solids;
      if (tooMany) utMessage(MSG_WARNING, "More Layers are needed in your mesh for this command to function properly.");
      if (goiDistributeNodeVertices(list, layers, w, node->x, node->y)) {
        if (tooMany) return false;
        continue;
      }
    }
    goiFreeIntersectList(list);
    utMessage(MSG_WARNING, "Node " + std::to_string(node->id) +
                               " had trouble intersecting the solids. Check for gaps or errors in the solids at this "
                               "node. Aborting Solids->Layered Mesh command.");
    return false;
  }
  return true;
}

// Builds the layered mesh into the fresh record; false after the user was told why.
bool buildLayeredMesh(meshrec& fresh, double tolerance, int solids) {
  const meshrec& mesh2D = me2DMesh();
  const int w = nodeLayerCount();
  layervertextable layers(static_cast<std::size_t>(w));
  if (!placeNodeVertices(mesh2D, layers, solids)) return false;
  const std::size_t nodes = static_cast<std::size_t>(mesh2D.nodes.numNodes);
  for (const auto& layer : layers)
    if (layer.size() < nodes) {
      utMessage(MSG_WARNING, "Error in the created nodes. Check layer assignments for solids.");
      return false;
    }
  // Entry j must belong to the 2D node with id j + 1 in every layer, so the rows are cut to
  // exactly the node count.
  for (auto& layer : layers) layer.resize(nodes);
  goiSmoothMeshVerts(layers, layerNeighbours(layers[0], nodes), tolerance);
  // Extrusion goes first: the materials need the elements' centroids and their adjacency.
  return goiExtrudeMesh(fresh, mesh2D, layers) && goiAssignLayeredMeshMaterials(fresh, solids);
}

}  // namespace

bool goSolidToFemwater() {
  ETreeItem* root = ptGetModuleRoot(MK_SOLID);
  if (!root) return false;
  // Checked before any question is asked, as the extrusion would index the wrong vertices with ids
  // that have gaps or another order.
  if (!nodesNumberedInOrder(me2DMesh())) {
    utMessage(MSG_ERROR, "You must renumber your 2D mesh before executing this command. Aborting.");
    return false;
  }
  if (me3DMesh().nodes.numNodes > 0 || me3DMesh().elements.count > 0) {
    bool replace = false;
    utMessageOkCancel(MSG_QUESTION, "Only one 3D mesh can be defined at once; delete existing mesh?", &replace);
    if (!replace) return false;
  }
  double tolerance = 1.0;
  if (!utAskReal(tolerance, -1, -kFloatMax, kFloatMax, "Enter the mesh smoothing tolerance", "Smoothing Tolerance", 0,
                 4))
    return false;
  EWaitCursor busy;
  busy.Begin();
  goiSetMeshMode(true);
  meshrec fresh(MK_MESH3D);
  // The build starts only if the index exists. The mode and the index are reset below before the
  // result is tested, so a failed build leaves neither behind.
  const bool built = goiBuildSolidTriangleIndex(root) && buildLayeredMesh(fresh, tolerance, solidCount(root));
  goiSetMeshMode(false);
  goiFreeSolidTriangleIndex();
  // The fresh record is local, so returning here drops whatever was built and leaves the project's
  // mesh alone.
  if (!built) return false;
  meFinishNew3DMesh(daReplaceMeshWith(false, fresh));
  // The models' boundary-condition symbols were drawn on the old mesh.
  mdMarkMeshModelDisplaysDirty(false);
  drRequestRedraw(0);
  setProjectModifiedFlags(1, 1);
  return true;
}

// For a thin interval between r and n, r takes over the solid below n, and n is deleted. Crossings
// at 10, 9.5 and 5 with a minimum of 1 for the first solid become 10 and 5, filled by the second
// solid. r keeps its layer number, so the node layers of both intervals spread over the merged
// one.
bool goiMergeThinMeshIntervals(solidintersectlist& list) {
  for (solidintersectrec* r = list.head; r && r->next; r = r->next) {
    solidintersectrec* n = r->next;
    // Gaps between solids have no minimum, and an interval exactly at the minimum is kept.
    if (!r->solidBelow || !(r->z - n->z < r->solidBelow->minCellThickness)) continue;
    // A lone interval has no other to merge with, so the column cannot be built.
    if (r == list.head && !n->next) {
      utMessage(MSG_WARNING, "Minimum thickness can not be honored for solid " + r->solidBelow->name +
                                 "aborting Solids->Layered Mesh command. Adjust the minimum thickness for this solid.");
      return false;
    }
    r->solidBelow = n->solidBelow;
    // When n is the last crossing, r moves down to it instead, so that the column's bottom
    // elevation is kept and the interval above grows.
    if (!n->next) r->z = n->z, r->layer = n->layer, list.tail = r;
    r->next = n->next;
    delete n;
    --list.count;
    if (!r->next) break;
  }
  return true;
}

// Crossings at layer 1, z 100 and layer 4, z 70 give vertices at 100, 90, 80 and 70. The first
// vertex of each crossing is marked as boundary and those between are free for smoothing. Fails
// when the list is empty, does not start at layer 1 or needs more than w layers.
bool goiDistributeNodeVertices(solidintersectlist& list, layervertextable& layers, int w, double x, double y) {
  int count = 0;
  goiAssignIntersectionLayers(list, count);
  if (!goiMergeThinMeshIntervals(list)) {
    goiFreeIntersectList(list);
    return false;
  }
  bool ok = list.head && list.head->layer == 1;
  int i = 0;
  for (const solidintersectrec* r = list.head; r && ok; r = r->next) {
    const int e = r->layer, f = r->next ? r->next->layer : e + 1;
    const double top = r->z, bottom = r->next ? r->next->z : r->z;
    const int n = f - e;
    const double dz = n > 1 ? (top - bottom) / n : 0.0;
    // A crossing gets one vertex even if the next one has the same layer number; the last crossing
    // gets exactly one.
    for (int s = 0; s < std::max(n, 1) && ok; ++s)
      ok = appendVertex(layers, i, x, y, top - s * dz, s == 0 ? LAYER_VERTEX_ON_BOUNDARY : 0u);
  }
  const double bottom = list.tail ? list.tail->z : 0.0;
  while (ok && i < w) ok = appendVertex(layers, i, x, y, bottom, 0u);
  if (!ok) utMessage(MSG_WARNING, kLayerError);
  goiFreeIntersectList(list);
  return ok;
}

bool goiExtrudeMesh(meshrec& mesh, const meshrec& mesh2D, const layervertextable& layers) {
  const int w = static_cast<int>(layers.size());
  const int n2 = mesh2D.nodes.numNodes;
  std::vector<noderec*> nodes;
  for (int L = 0; L < w; ++L)
    for (int j = 0; j < n2; ++j) {
      noderec* node = noNewListNode(&mesh.nodes, true, true);
      if (!node) {
        utOutOfMemory("goiExtrudeMesh");
        return false;
      }
      const layervertexrec& v = layers[static_cast<std::size_t>(L)][static_cast<std::size_t>(j)];
      node->flags &= static_cast<unsigned char>(~NODE_MIDSIDE);
      // Layer L holds the ids L * n2 + 1 to (L + 1) * n2: with 100 nodes per layer, index 4 in
      // layer 2 gets id 205. The lookup of element corners below relies on this order.
      node->id = L * n2 + j + 1;
      node->x = v.x, node->y = v.y, node->z = v.z;
      nodes.push_back(node);
    }
  EProgress progress;
  progress.Begin("Extruding Mesh", 0.01);
  // Both factors are at least 1, so the progress division has no zero divisor.
  const double total = static_cast<double>(std::max(w - 1, 1)) * std::max(mesh2D.elements.count, 1);
  int made = 0;
  const int defaultMaterial = mlGetDefaultMaterialId();
  for (int L = 1; L < w; ++L)
    for (const elementrec* e = mesh2D.elements.head; e; e = e->next) {
      progress.Update(++made / total);
      // Six- and eight-node elements list corners and midside nodes in turn, so their corners sit
      // at 0, 2, 4 and so on. The solids are built from corners alone.
      const bool quadratic = e->numNodes == 6 || e->numNodes == 8;
      const int corners = quadratic ? e->numNodes / 2 : e->numNodes;
      elementrec* solid = nullptr;
      elNewElement(&mesh.elements, &solid, defaultMaterial, 2 * corners, -1);
      if (!solid) return false;
      for (int k = 0; k < corners; ++k) {
        const int id = e->nodes[static_cast<std::size_t>(quadratic ? 2 * k : k)]->id;
        // The lower face comes first, from layer L, followed by the upper face from layer L - 1 in
        // the same corner order.
        solid->nodes[static_cast<std::size_t>(k)] = nodes[static_cast<std::size_t>(L * n2 + id - 1)];
        solid->nodes[static_cast<std::size_t>(corners + k)] = nodes[static_cast<std::size_t>((L - 1) * n2 + id - 1)];
      }
      noAddElementToNodes(solid);
      elComputeCentroid(solid);
    }
  mesh.nodes.maxNodeId = w * n2;
  elResetLastElementId(&mesh.elements);
  return true;
}

// Scans downward for the interval that holds the centroid. With crossings at 10, 6 and 2, a
// centroid at 7 falls in the first interval; one at 12 also takes the first, and one at 1 takes
// the last. In a gap the element stays unmarked, which leaves it to the final pass over the mesh.
bool goiAssignElementMaterial(meshrec& mesh, elementrec* element, const solidintersectrec* first) {
  const double zc = element->centroid.z;
  for (const solidintersectrec* r = first; r && r->next; r = r->next) {
    const solidintersectrec* n = r->next;
    if (!((r->z > zc && zc >= n->z) || zc > r->z || (zc < n->z && !n->next))) continue;
    if (!r->solidBelow) return true;
    element->material = r->solidBelow->material;
    element->mark = 1;
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, element->material);
    return true;
  }
  return true;
}

// Walks to the bottom of the column first and then up through all of it, so any element of the
// column may be passed in. count covers the elements visited, including those left unmarked in a
// gap.
bool goiAssignColumnMaterials(meshrec& mesh, const solidintersectlist& list, elementrec* element, int& count) {
  count = 0;
  // No column can hold more elements than the mesh, so this bound ends both walks even if the
  // adjacency should loop.
  const int limit = mesh.elements.count;
  for (int steps = 0; steps < limit; ++steps) {
    elementrec* below = elGetAdjacentElement(element, 0);
    if (!below) break;
    element = below;
  }
  for (int steps = 0; element && steps < limit; ++steps, element = elGetAdjacentElement(element, 1)) {
    goiAssignElementMaterial(mesh, element, list.head);
    ++count;
  }
  return true;
}

bool goiAssignLayeredMeshMaterials(meshrec& mesh, int solidCount) {
  EProgress progress;
  progress.Begin("Assigning Materials", 0.01);
  // The mark means that a solid has supplied the material. Old marks would make the loop below
  // skip elements.
  for (elementrec* e = mesh.elements.head; e; e = e->next) e->mark = 0;
  // A centroid with no solid below is told about here rather than failing the list.
  const bool meshMode = goiIsMeshMode();
  goiSetMeshMode(false);
  bool ok = true, outsideShown = false;
  int done = 0;
  for (elementrec* e = mesh.elements.head; e && ok; e = e->next) {
    // Reached earlier through another element of its column; one list of crossings serves the
    // whole column.
    if (e->mark) continue;
    solidintersectlist list;
    if (goiBuildSolidIntersectList(list, e->centroid.x, e->centroid.y) == 1) {
      goiFreeIntersectList(list);
      ok = false;
      break;
    }
    if (list.count > 2 * solidCount) {
      utMessage(MSG_WARNING, "More Layers are needed in your mesh for this command to function properly.");
      ok = false;
    } else if (!list.head) {
      if (!outsideShown)
        utMessage(MSG_WARNING,
                  "The centroid of an element in your 3D mesh is not intersecting any solid.  Check the centroids of "
                  "the elements in your 2D mesh to verify they are enclosed by the solids in plan view.");
      outsideShown = true;
    } else {
      int count = 0;
      goiAssignColumnMaterials(mesh, list, e, count);
      done += count;
      progress.Update(static_cast<double>(done) / std::max(mesh.elements.count, 1));
    }
    goiFreeIntersectList(list);
  }
  // Comes before the test of ok so that the caller's mode returns after a failure too.
  goiSetMeshMode(meshMode);
  if (!ok) return false;
  progress.SetMessage("Creating Material Zones");
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    if (e->mark) continue;
    // Going forward, the previous element already has its final material, so a run of unmarked
    // elements inherits from the last one before it. The first element has to look at the next
    // one.
    const elementrec* from = e->previous ? e->previous : e->next;
    if (from) e->material = from->material;
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, e->material);
  }
  return true;
}

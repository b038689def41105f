/*
 * Fills the space between two selected TINs with layers of 3D elements that follow the pattern of
 * the 2D mesh. bmFillBetweenTinsTo3DMesh orders the TINs, asks for the options and calls buildPart
 * for the whole mesh or for one 2D subdomain after another. For a part, generate fills a table of
 * nodes by level and 2D node id, first the two surfaces, then the levels between, and joins
 * neighbouring levels into elements. New nodes and elements are noted in lists so that a failure
 * can be undone. Finished subdomain parts gather in a builder, from which assembleParts takes
 * them.
 */
#include "app/mesh/FillBetweenTins.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "app/tin/TinCommands.h"
#include "base/Messages.h"
#include "base/numerics/HashTables.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/display/New3DMeshFinish.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "geom/mesh/record/SubdomainMeshBuilder.h"
#include "geom/scatter/interp/TrianglePatches.h"
#include "geom/tin/Tin.h"
#include "models/observations/FlowObservationFiles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

const char* const kPinchOut = "The selected area cannot be meshed, a pinch out zone has been detected.";

FillBetweenTinsDialog& optionsDialog() {
  static FillBetweenTinsDialog dialog;
  return dialog;
}

// "Assign material from 2D mesh": a program-wide choice, off at start.
bool g_materialFrom2DMesh = false;

// The loops over the 2D nodes pass over marked nodes, whose entries in the node table stay null.
bool isActive(const noderec* node) { return (node->flags & NODE_MARKED_FOR_REMOVAL) == 0; }

// This is the plain mean over the vertices, not weighted by area, and it decides which TIN is the
// upper one. A TIN without vertices counts as 0.
double meanZ(const tinrec& tin) {
  double sum = 0.0;
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) sum += v->z;
  return tin.vertices.count > 0 ? sum / tin.vertices.count : 0.0;
}

// The node is noted in made so that removeMade can delete it. A node reused from the old mesh must
// not get into that list, or a failed generation would take it away too.
noderec* newNode(meshrec& mesh, double x, double y, double z, std::vector<noderec*>& made) {
  noderec* node = noNewListNode(&mesh.nodes, true, true);
  if (!node) return nullptr;
  node->x = x, node->y = y, node->z = z;
  made.push_back(node);
  return node;
}

// The corners of a 2D element: all its nodes when linear, every other one when quadratic.
std::vector<noderec*> cornersOf(const elementrec* element) {
  std::vector<noderec*> corners;
  // An element of 6 nodes gives corners 0, 2 and 4, one of 8 gives 0, 2, 4 and 6; with 3 or 4
  // nodes each one is a corner.
  const int step = element->numNodes > 4 ? 2 : 1;
  for (int k = 0; k < element->numNodes; k += step) corners.push_back(element->nodes[static_cast<std::size_t>(k)]);
  return corners;
}

// Takes away what a failed generation added, so the 3D mesh is as the user had it.
void removeMade(meshrec& mesh, std::vector<elementrec*>& elements, std::vector<noderec*>& nodes) {
  // Elements hold pointers to their nodes, so they are unlinked and deleted before the nodes are.
  for (elementrec* e : elements) {
    meUnlinkElementFromNodes(e);
    elDeleteElement(&mesh.elements, &e);
  }
  for (noderec* n : nodes) noDeleteNode(&mesh.nodes, &n);
  elements.clear();
  nodes.clear();
}

// The existing 3D nodes in a point hash, so that a new node falling on one reuses it.
class ExistingNodes {
 public:
  // Finds the box around the nodes of both meshes, which the hash needs, and then enters the 3D
  // nodes. The 2D nodes count because the points looked up later take their x and y from them.
  // False means that the table could not be made or a store failed.
  bool Build(const meshrec& mesh2D, const meshrec& mesh3D) {
    Point3d lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    const auto widen = [&lo, &hi](const noderec* n) {
      lo = {std::min(lo.x, n->x), std::min(lo.y, n->y), std::min(lo.z, n->z)};
      hi = {std::max(hi.x, n->x), std::max(hi.y, n->y), std::max(hi.z, n->z)};
    };
    for (const noderec* n = mesh2D.nodes.first.get(); n; n = n->next.get())
      if (isActive(n)) widen(n);
    for (const noderec* n = mesh3D.nodes.first.get(); n; n = n->next.get())
      if (isActive(n)) widen(n);
    minima_ = lo;
    extents_ = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
    table_ = utHashTableInit(mesh2D.nodes.numNodes);
    if (!table_) return false;
    bool reported = false;
    for (noderec* n = mesh3D.nodes.first.get(); n; n = n->next.get()) {
      int found = 0;
      const int index = Store(n, {n->x, n->y, n->z}, found);
      if (index < 0) return false;
      // Two old nodes on one spot are reported once for the whole build; the first keeps the entry
      // and the build goes on.
      if (found && !reported) {
        utMessage(MSG_ERROR, "Error in bmiCreateNodesFromTin. There should be no duplicate elements.");
        reported = true;
      }
    }
    return true;
  }
  // The node standing at p, or null after p was stored for the node the caller makes next.
  noderec* Find(const Point3d& p, bool& failed) {
    // A miss has already entered the point, with a null node, and pending_ holds its index. The
    // caller must pass the new node to Remember before the next Find, which moves pending_ on;
    // otherwise the entry stays null.
    int found = 0;
    pending_ = Store(nullptr, p, found);
    failed = pending_ < 0;
    return found && !failed ? nodes_[static_cast<std::size_t>(pending_)] : nullptr;
  }
  void Remember(noderec* node) { nodes_[static_cast<std::size_t>(pending_)] = node; }

 private:
  int Store(noderec* node, const Point3d& p, int& found) {
    // nodes_ runs parallel to points_, so that one index serves both: a new point gets an entry in
    // each, a point already known gets none.
    const int index = utHashStoreNode(*table_, points_, p, extents_, minima_, found);
    if (index < 0 || found) return index;
    try {
      nodes_.push_back(node);
    } catch (const std::bad_alloc&) {
      utOutOfMemory("bmiCreateNodesFromVertexlist");
      return -1;
    }
    return index;
  }

  std::unique_ptr<utHashTable> table_;
  std::vector<Point3d> points_;
  std::vector<noderec*> nodes_;
  Point3d minima_, extents_;
  int pending_ = -1;
};

bool generate(const tinrec& upper, const tinrec& lower, int layers, int material, std::vector<noderec*>& madeNodes,
              std::vector<elementrec*>& madeElements) {
  meshrec& mesh2D = me2DMesh();
  meshrec& mesh3D = me3DMesh();
  LayerNodeTable table;
  try {
    // There is one row per level and one column per possible 2D node id. With 3 layers there are 4
    // rows, row 0 for the upper TIN and row 3 for the lower. The ids index the columns directly,
    // hence maxNodeId + 1 of them, and unused ids stay null.
    table.assign(static_cast<std::size_t>(layers) + 1,
                 std::vector<noderec*>(static_cast<std::size_t>(mesh2D.nodes.maxNodeId) + 1, nullptr));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bmiGenerate3DMesh");
    return false;
  }
  // Both surfaces come first, because the levels between are interpolated from the first and last
  // rows.
  if (!bmiCreateNodesFromTin(upper, table.front(), madeNodes) || !bmiCreateNodesFromTin(lower, table.back(), madeNodes))
    return false;
  if (layers > 1) {
    for (int level = 1; level < layers; ++level)
      if (!bmiCreateInterpolatedLayer(table, layers, level, madeNodes)) return false;
  } else {
    // With a single layer no level is interpolated, so the depth test made there would not run; it
    // is done here instead.
    for (const noderec* n = mesh2D.nodes.first.get(); n; n = n->next.get()) {
      const auto id = static_cast<std::size_t>(n->id);
      if (isActive(n) && table.front()[id]->z - table.back()[id]->z <= 0.0) {
        utMessage(MSG_WARNING, kPinchOut);
        return false;
      }
    }
  }
  for (int layer = 1; layer <= layers; ++layer)
    for (const elementrec* e2 = mesh2D.elements.head; e2; e2 = e2->next) {
      const std::vector<noderec*> corners = cornersOf(e2);
      const int count = static_cast<int>(corners.size());
      elementrec* e = nullptr;
      // The element has two nodes per corner: a triangle gives 6 nodes, a quadrilateral 8.
      elNewElement(&mesh3D.elements, &e, g_materialFrom2DMesh ? e2->material : material, 2 * count, -1);
      if (!e) return false;
      madeElements.push_back(e);
      for (int k = 0; k < count; ++k) {
        const auto id = static_cast<std::size_t>(corners[static_cast<std::size_t>(k)]->id);
        // The lower level fills the first half of the nodes and the upper level the second, corner
        // k + count standing over corner k. For a triangle in layer 1, nodes 0 to 2 come from row
        // 1 and nodes 3 to 5 from row 0.
        e->nodes[static_cast<std::size_t>(k)] = table[static_cast<std::size_t>(layer)][id];
        e->nodes[static_cast<std::size_t>(k + count)] = table[static_cast<std::size_t>(layer - 1)][id];
      }
      noAddElementToNodes(e);
      elComputeCentroid(e);
    }
  noComputeMaxNodeId(&mesh3D.nodes);
  elResetLastElementId(&mesh3D.elements);
  return true;
}

// The parts the mesh is built in: one, or one per subdomain of the 2D mesh.
struct Parts {
  int count = 1;
  std::vector<bool> shown2D, shown3D;
  std::vector<std::string> names;
  // Stays null when the 2D mesh has no subdomains; otherwise prepareParts makes it and
  // assembleParts deletes it.
  ESubDomainMeshBuilder* builder = nullptr;
};

bool prepareParts(meshrec& mesh2D, meshrec& mesh3D, Parts& parts) {
  // Without subdomains the defaults of Parts stand: one part and no builder.
  if (!mesh2D.subdomains) return true;
  mesh2D.GetSubdomainVisibility(parts.shown2D);
  mesh2D.GetSubdomainNames(parts.names);
  // A 3D mesh with nodes but no subdomains has no part to match with a 2D one, so the run stops
  // before anything is hidden.
  if (mesh3D.nodes.numNodes > 0 && !mesh3D.subdomains) {
    utMessage(MSG_WARNING, std::string("The subdomains on the existing 3D mesh must match the ") +
                               "subdomains on the current 2D mesh. Aborting.");
    return false;
  }
  if (mesh3D.subdomains) {
    mesh3D.GetSubdomainVisibility(parts.shown3D);
    for (int i = 0; i < static_cast<int>(parts.shown3D.size()); ++i)
      if (parts.shown3D[static_cast<std::size_t>(i)]) mesh3D.HideSubdomain(i);
  }
  if (!meCreateSubdomainBuilder(&parts.builder, false)) return false;
  // buildPart shows the parts one at a time, so those on show are hidden first; shown2D remembers
  // them for assembleParts.
  for (int i = 0; i < static_cast<int>(parts.shown2D.size()); ++i)
    if (parts.shown2D[static_cast<std::size_t>(i)]) mesh2D.HideSubdomain(i);
  parts.count = static_cast<int>(parts.shown2D.size());
  return true;
}

void addMaterialZones(meshrec& mesh3D, const meshrec& mesh2D, int material) {
  if (!g_materialFrom2DMesh) {
    mlNewMaterialzone(mesh3D.materialZones, mesh3D.numMaterialZones, material);
    return;
  }
  // Elements may then carry the id of any zone of the 2D mesh, so each zone gets its counterpart
  // in the 3D mesh.
  for (const materialzone* z = mesh2D.materialZones.get(); z; z = z->next.get())
    mlNewMaterialzone(mesh3D.materialZones, mesh3D.numMaterialZones, z->id);
}

// Builds part i; with several parts the part is handed to the builder and the 3D mesh emptied.
void buildPart(int i, Parts& parts, const tinrec& upper, const tinrec& lower, int layers, int material) {
  meshrec& mesh2D = me2DMesh();
  meshrec& mesh3D = me3DMesh();
  const bool several = parts.count > 1;
  const bool several3D = mesh3D.subdomains && mesh3D.subdomains->SubdomainCount() > 1;
  if (several) mesh2D.ShowSubdomain(i);
  // Old elements of the same subdomain are brought in, so that they go to the builder together
  // with the new ones.
  if (several && several3D) mesh3D.ShowSubdomain(i);
  addMaterialZones(mesh3D, mesh2D, material);
  ENodeStoreObserver* store = mesh3D.nodes.store;
  mesh3D.nodes.store = nullptr;  // new nodes join a subdomain only through the builder
  const bool built = bmiGenerate3DMesh(upper, lower, layers, material);
  // The store is put back whether or not the generation succeeded.
  mesh3D.nodes.store = store;
  if (built && !several) {
    meFinishNew3DMesh(mesh3D);
  } else if (built) {
    mesh2D.HideSubdomain(i);
    // The boundary lists are made for the handover and freed before the elements and nodes go. The
    // mesh is then emptied, or this part would be handed over again with the next.
    bdBuildBoundarySelectionLists(mesh3D.boundaryNodes, mesh3D.boundaryFaces, false, false);
    meAddMeshToSubdomainBuilder(parts.builder, &mesh3D, parts.names[static_cast<std::size_t>(i)]);
    bdFreeBoundarySelectionLists(mesh3D.boundaryNodes, mesh3D.boundaryFaces, false, false);
    elDeleteAllElements(&mesh3D.elements);
    noDeleteAllNodes(&mesh3D.nodes);
  } else if (several) {
    mesh2D.HideSubdomain(i);
    if (several3D) mesh3D.HideSubdomain(i);
  }
}

void assembleParts(Parts& parts) {
  meshrec& mesh2D = me2DMesh();
  meshrec& mesh3D = me3DMesh();
  if (mesh3D.subdomains && mesh3D.subdomains->SubdomainCount() > 1) mesh3D.FreeSubdomains();
  // The adopted parts count the first as shown and none is loaded: it is, to be drawn and saved.
  const bool adopted = parts.builder->NodeCount() > 0;
  if (adopted) mesh3D.AdoptSubdomainBuilder(parts.builder, true);
  // The builder is released in both cases, whether its parts were adopted or it was empty.
  meDeleteSubdomainBuilder(&parts.builder);
  if (adopted) mesh3D.LoadAdoptedSubdomains();
  if (mesh3D.nodes.numNodes == 0) {
    elDeleteAllElements(&mesh3D.elements);
    noDeleteAllNodes(&mesh3D.nodes);
  }
  for (int i = 0; i < static_cast<int>(parts.shown2D.size()); ++i)
    if (parts.shown2D[static_cast<std::size_t>(i)]) mesh2D.ShowSubdomain(i);
}

}  // namespace

void bmSetFillBetweenTinsDialog(FillBetweenTinsDialog dialog) { optionsDialog() = std::move(dialog); }

// layers comes in as the number to propose and goes out as the one chosen. False means that the
// dialog was cancelled or none is set; the stored layer count and the 2D material choice are then
// unchanged, since the dialog works on a local copy of that choice.
bool bmiAsk3DMeshOptions(int& layers, int& material) {
  bool from2D = g_materialFrom2DMesh;
  material = mlGetDefaultMaterialId();
  if (!optionsDialog() || !optionsDialog()(layers, from2D, material)) return false;
  mdGetNumberOf3DMeshLayers() = layers;
  g_materialFrom2DMesh = from2D;
  drRequestRedraw(0);
  return true;
}

// Puts a node on the surface for each active 2D node and enters it in level under that node's id,
// so level must have maxNodeId + 1 entries. A 2D node outside the TIN ends the work with false;
// the nodes made so far are in made for the caller to remove.
bool bmiCreateNodesFromTin(const tinrec& surface, std::vector<noderec*>& level, std::vector<noderec*>& made) {
  const meshrec& mesh2D = me2DMesh();
  meshrec& mesh3D = me3DMesh();
  std::unique_ptr<ExistingNodes> existing;
  // While the 3D mesh has no elements, each active 2D node simply gets a new node. Otherwise the
  // hash is built anew for each surface, so that of the lower TIN already holds the nodes made for
  // the upper one.
  if (mesh3D.elements.head) {
    existing = std::make_unique<ExistingNodes>();
    if (!existing->Build(mesh2D, mesh3D)) return false;
  }
  for (const noderec* n = mesh2D.nodes.first.get(); n; n = n->next.get()) {
    if (!isActive(n)) continue;
    const tintrianglerec* triangle = tnFindTriangleContaining(surface, n->x, n->y);
    if (!triangle) {
      utMessage(MSG_ERROR, "Error in bmiCreateNodesFromTin. There shouldn't be nodes outside the TIN.");
      return false;
    }
    // The height is that of the triangle's plane at this spot; the 2D node's own z plays no part.
    const Point3d p{n->x, n->y, inTrianglePlaneZ(triangle, n->x, n->y)};
    noderec* node = nullptr;
    if (existing) {
      bool failed = false;
      node = existing->Find(p, failed);
      if (failed) return false;
    }
    if (!node) {
      node = newNode(mesh3D, p.x, p.y, p.z, made);
      if (!node) return false;
      if (existing) existing->Remember(node);
    }
    level[static_cast<std::size_t>(n->id)] = node;
  }
  return true;
}

// Levels count downwards from the upper TIN. level must lie from 1 to layers - 1, since rows 0 and
// layers hold the surfaces and must be filled already.
bool bmiCreateInterpolatedLayer(LayerNodeTable& table, int layers, int level, std::vector<noderec*>& made) {
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) {
    if (!isActive(n)) continue;
    const auto id = static_cast<std::size_t>(n->id);
    const noderec* top = table.front()[id];
    const noderec* bottom = table.back()[id];
    const double depth = top->z - bottom->z;
    // Where the surfaces touch or cross, the elements would have no height or be turned over, so
    // the whole generation is given up.
    if (depth <= 0.0) {
      utMessage(MSG_WARNING, kPinchOut);
      return false;
    }
    // With the top at 100, the bottom at 40 and 3 layers, level 1 lies at 100 - 60 * 1 / 3 = 80
    // and level 2 at 60. depth is a double, so the division keeps its fraction.
    noderec* node = newNode(me3DMesh(), top->x, top->y, top->z - depth * level / layers, made);
    if (!node) return false;
    table[static_cast<std::size_t>(level)][id] = node;
  }
  return true;
}

bool bmiGenerate3DMesh(const tinrec& upper, const tinrec& lower, int layers, int material) {
  std::vector<noderec*> madeNodes;
  std::vector<elementrec*> madeElements;
  if (generate(upper, lower, layers, material, madeNodes, madeElements)) return true;
  meshrec& mesh3D = me3DMesh();
  // Once the new nodes and elements are gone, the highest ids are worked out again from what
  // remains.
  removeMade(mesh3D, madeElements, madeNodes);
  noComputeMaxNodeId(&mesh3D.nodes);
  elResetLastElementId(&mesh3D.elements);
  return false;
}

void bmFillBetweenTinsTo3DMesh() {
  meshrec& mesh2D = me2DMesh();
  meshrec& mesh3D = me3DMesh();
  const std::vector<tinrec*> tins = tnGetSelectedTins();
  if (mesh2D.nodes.numNodes == 0) {
    utMessage(MSG_WARNING, "You must read in a 2D Mesh.");
    return;
  }
  if (tins.size() != 2) {
    utMessage(MSG_WARNING, "You must select two TINs.");
    return;
  }
  // When the means are equal, the second TIN counts as the upper one.
  const bool firstIsUpper = meanZ(*tins[0]) > meanZ(*tins[1]);
  const tinrec& upper = firstIsUpper ? *tins[0] : *tins[1];
  const tinrec& lower = firstIsUpper ? *tins[1] : *tins[0];
  // This must come before the options are asked for, because bmiAsk3DMeshOptions proposes the
  // default material.
  if (tins[1]->materialId > 0) mlSetDefaultMaterialId(tins[1]->materialId);
  int layers = mdGetNumberOf3DMeshLayers();
  int material = 0;
  if (!bmiAsk3DMeshOptions(layers, material)) return;
  EWaitCursor busy;
  busy.Begin();
  Parts parts;
  if (!prepareParts(mesh2D, mesh3D, parts)) return;
  if (mesh3D.nodes.numNodes == 0) {
    mesh3D.GetTreeItem();
    mesh3D.SetVisible(true, true);
  }
  // A part that cannot be built is passed over and the loop goes on with the next.
  for (int i = 0; i < parts.count; ++i) buildPart(i, parts, upper, lower, layers, material);
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(0);
  mdSet3DMeshDispAttsChanged(true);
  // The observation points' cached weights in the old elements no longer hold.
  obDeleteFlowObsFiles();
  // Without a builder there is nothing to assemble: the one part was finished in buildPart.
  if (parts.builder) assembleParts(parts);
  busy.End();
  seClearSelectedTins(true);
}

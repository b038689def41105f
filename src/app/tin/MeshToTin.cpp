#include "app/tin/MeshToTin.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/DataSetCopy.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/materials/MaterialList.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/Questions.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/cards/TinCentroids.h"
#include "geom/tin/items/TinProperties.h"
#include "map/commands/MapToTin.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMeshToTinTinModuleKind = 0;
constexpr int kMeshToTin = 38499;

struct VertexMaker {
  tinrec& tin;
  const std::unordered_map<const noderec*, int>* ranks;  // null: vertex ids are the node ids
  std::unordered_map<const noderec*, vertexrec*> made;

  vertexrec* of(const noderec* node) {
    if (auto found = made.find(node); found != made.end()) return found->second;
    vertexrec* v = nullptr;
    if (!vrAddVertex(tin.vertices, v, true) || !v) return nullptr;
    v->x = node->x, v->y = node->y, v->z = node->z;
    v->id = ranks ? ranks->at(node) : node->id;
    made[node] = v;
    return v;
  }
};

double planDistance(const vertexrec* a, const vertexrec* b) { return std::hypot(a->x - b->x, a->y - b->y); }

bool addTriangle(tinrec& tin, vertexrec* a, vertexrec* b, vertexrec* c) {
  tintrianglerec* t = nullptr;
  trNewTriangle(tin.triangles, t);
  if (!t) return false;
  t->corner[0] = a, t->corner[1] = b, t->corner[2] = c;
  if (trSignedArea2(*t) < 0) trReverseTriangle(*t);
  trLinkTriangleToVertices(t);
  return true;
}

// The corner nodes of an element: every node of a linear element, every second one of a quadratic
// element; null where the element lacks one.
std::vector<const noderec*> cornerNodes(const elementrec& element) {
  const bool quadratic = element.numNodes == 6 || element.numNodes == 8;
  const int corners = element.numNodes == 3 || element.numNodes == 6 ? 3 : 4;
  std::vector<const noderec*> nodes;
  for (int i = 0; i < corners; ++i) {
    const auto slot = static_cast<std::size_t>(quadratic ? 2 * i : i);
    nodes.push_back(slot < element.nodes.size() ? element.nodes[slot] : nullptr);
  }
  return nodes;
}

// The triangles of one element on its corner nodes.
bool addElement(tinrec& tin, VertexMaker& vertices, const elementrec& element) {
  const std::vector<const noderec*> nodes = cornerNodes(element);
  const std::size_t corners = nodes.size();
  vertexrec* c[4] = {nullptr, nullptr, nullptr, nullptr};
  for (std::size_t i = 0; i < corners; ++i)
    if (!nodes[i] || !(c[i] = vertices.of(nodes[i]))) return false;
  if (corners == 3) return addTriangle(tin, c[0], c[1], c[2]);
  if (planDistance(c[3], c[1]) < planDistance(c[2], c[0]))
    return addTriangle(tin, c[3], c[1], c[2]) && addTriangle(tin, c[3], c[0], c[1]);
  return addTriangle(tin, c[2], c[0], c[1]) && addTriangle(tin, c[3], c[0], c[2]);
}

// Copies the node datasets of one kind; a failed copy leaves the TIN without that kind, as it says.
void copyDataSets(tinrec& tin, functionlisttype& source, int count, bool vector, bool interactive) {
  if (!source.head()) return;
  functionlisttype& target = vector ? tin.vertices.vectors : tin.vertices.scalars;
  fnDeleteFunctionList(target);
  EDataSetNodePool pool;
  const bool copied =
      vector ? fnCopyVectorFunctionList(target, source, count, count, OBJECT_MESH2D, OBJECT_TIN, pool.Maker())
             : fnCopyScalarFunctionList(target, source, count, count, OBJECT_MESH2D, OBJECT_TIN, tin.treeItem,
                                        pool.Maker());
  if (!copied) {
    ouBeep();
    utMessage(MSG_WARNING, vector ? "Error copying vector data set(s) to new TIN. (TIN created without vector data sets)"
                                  : "Error copying scalar data set(s) to new TIN. (TIN created without scalar data sets)");
  }
  if (!interactive) return;
  fnRefreshActiveFunction(vector, kMeshToTinTinModuleKind);
}

}  // namespace

bool tnConvert2DMeshtoTin(tinrec** out, bool interactive) {
  meshrec& mesh = me2DMesh();
  if (mesh.elements.head) mlSetDefaultMaterialId(mesh.elements.head->material);
  tinrec* tin = tnNewTin(interactive, nullptr, "tin (1)");
  // A TIN that could not be made (the out-of-memory box is shown) leaves the others as they are.
  if (!tin || (interactive && tnEditNewTin(&tin))) return false;
  *out = tin;
  // Only corner nodes become vertices: midside nodes and nodes no element uses are left out, and
  // the vertices and the datasets' values then follow the nodes kept.
  std::unordered_set<const noderec*> used;
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    for (const noderec* n : cornerNodes(*e))
      if (n) used.insert(n);
  std::unordered_map<const noderec*, int> ranks;
  int kept = 0;
  bool excluded = false;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    if (!used.count(n))
      excluded = true;
    else
      ranks[n] = ++kept;
  }
  VertexMaker vertices{*tin, excluded ? &ranks : nullptr, {}};
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    if (!addElement(*tin, vertices, *e)) {
      utOutOfMemory("tnConvert2DMeshtoTin");
      return false;
    }
  }
  vrSortVertexList(tin->vertices);
  // The TIN becomes active before the refreshes read its datasets.
  if (interactive) {
    tin->vertices.changed = false;
    tnSetActiveTin(tin);
  }
  if (excluded) {
    functionlisttype scalars, vectors;
    DataSetStripServices services = noElevationStripServices(mesh);
    services.keepNode = [&ranks](const noderec& n) { return ranks.count(&n) > 0; };
    fnStripFunctionList(mesh.nodes, OBJECT_MESH2D, scalars, vectors, services);
    copyDataSets(*tin, scalars, kept, false, interactive);
    copyDataSets(*tin, vectors, kept, true, interactive);
    fnDeleteFunctionList(scalars);
    fnDeleteFunctionList(vectors);
  } else {
    copyDataSets(*tin, mesh.nodes.scalarDataSets, mesh.nodes.numNodes, false, interactive);
    copyDataSets(*tin, mesh.nodes.vectorDataSets, mesh.nodes.numNodes, true, interactive);
  }
  return true;
}

void tnMeshToTinCommand(bool askDelete) {
  if (!me2DMesh().elements.head) {
    utMessage(MSG_WARNING, "There must be 2D Mesh elements to perform this operation.");
    return;
  }
  fnUpdateElevationFunctions();
  seClearSelectedTins(true);
  tinrec* tin = nullptr;
  if (tnConvert2DMeshtoTin(&tin, true)) {
    // The new TIN's properties and its "Select TINs" marker show the centre of what was built.
    dpComputeTinCentroids();
    setProjectModifiedFlags(0x1, 1);
    // Once the user ticks "Don't ask me again." the answer given then stands for the rest of the run.
    static bool ask = true, remove = false;
    if (askDelete && ask) utAskYesNo(MSG_QUESTION, "Delete existing 2D mesh data?", &remove, &ask);
    if (askDelete && remove) daDelete2DMeshData();
  }
  drRequestRedraw(0);
}

void tnInstallMeshToTinCommand() {
  cmSetCommandHandler(kMeshToTin, [] { tnMeshToTinCommand(true); });
  // Offered for any 2D mesh: the command itself says when it has no elements to convert.
  cmSetEnableRule(kMeshToTin, [] { return me2DMesh().nodes.numNodes > 0; });
  feSetMeshToTinConverter([] { tnMeshToTinCommand(false); });
}

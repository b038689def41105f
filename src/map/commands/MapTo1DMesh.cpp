/*
 * Checks that the coverage is 1D and has a river arc, asks before replacing a mesh, then fills a
 * new mesh in three steps: the reaches, the structures, and the junctions from the coverage's
 * points and loops. River and gate arcs are told apart by the coverage's attributes, so an index
 * on the arc ids is held for just those steps. The finished mesh is handed to the project first
 * and gets its elevations afterwards.
 */
#include "map/commands/MapTo1DMesh.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshElevation.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/commands/RiverNetwork.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

namespace {

constexpr int k1DMeshRootSlot = 15;
enum { kSingleGate = 0, kMultipleGate = 1 };

// The points run from the start node through the vertices in list order to the end node, so the
// mesh arc keeps the direction of the feature arc.
E1DMeshArc meshArc(const farcrec* arc) {
  E1DMeshArc taken{{arc->startNode->x, arc->startNode->y, arc->startNode->z}, {}, {}};
  for (const fvertexlink* v = arc->vertices; v; v = v->next) taken.vertices.push_back({v->vertex->x, v->vertex->y, v->vertex->z});
  taken.end = {arc->endNode->x, arc->endNode->y, arc->endNode->z};
  return taken;
}

void addReaches(const coveragerec* coverage, const ECovAtts* atts, E1DMeshWASH& mesh) {
  std::vector<RiverReach> reaches;
  fmBuildRiverReaches(coverage, atts, reaches);
  for (const RiverReach& reach : reaches)
    for (const farcrec* arc : reach) {
      // The last argument picks the node: 1 for the start, 0 for the end.
      const bool startContinues = fmNodeContinuesReach(arc, atts, 1);
      const bool endContinues = fmNodeContinuesReach(arc, atts, 0);
      // Material 1 stands when the lookup writes nothing.
      int material = 1;
      atts->GetIntValue(FK_ARC, arc->id, "Material", material);
      mesh.AddArc(meshArc(arc), arc, startContinues, endContinues);
      // Resizing gives this material to the new entries only: if the mesh had 4 segments and the
      // arc added 3, entries 4 to 6 get it and 0 to 3 keep theirs. It has to follow AddArc for
      // each arc, or the next arc's material would cover these segments too.
      mesh.elementMaterials.resize(mesh.segments.size(), material);
    }
}

void addStructures(const coveragerec* coverage, const ECovAtts* atts, E1DMeshWASH& mesh) {
  const std::vector<Point3d> none;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (!fmIsGateStructureArc(atts, arc)) continue;
    std::string bc;
    atts->GetStringValue(FK_ARC, arc->id, "Flow bc", bc);
    // A gate arc whose "Flow bc" is not exactly "single gate structure" counts as a multiple gate.
    E1DMeshStruct structure(bc == "single gate structure" ? kSingleGate : kMultipleGate);
    fmSetGateStructureEnd(atts, structure, arc->startNode, none, 1);
    fmSetGateStructureEnd(atts, structure, arc->endNode, none, 0);
    mesh.AddStructure(structure);
  }
}

bool hasRiverArc(const coveragerec* coverage, const ECovAtts* atts) {
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (fmIsRiverArc(atts, arc)) return true;
  return false;
}

}  // namespace

bool feMapTo1DMesh(coveragerec* coverage) {
  if (!coverage) return false;
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!atts || atts->GetWashDimension() != "1D") {
    // Without attributes the coverage can hold no river arcs either.
    utMessage(MSG_WARNING, atts ? "\"" + coverage->name + "\" is not a 1D coverage."
                                : "\"" + coverage->name + "\" does not contain any river arcs.");
    return false;
  }
  // Tested before the replace question, so nobody is asked to give up a mesh for a coverage that
  // cannot make one.
  if (!hasRiverArc(coverage, atts)) {
    utMessage(MSG_WARNING, "\"" + coverage->name + "\" does not contain any river arcs.");
    return false;
  }
  if (ptRootItemExists(k1DMeshRootSlot)) {
    bool replace = false;
    utMessageOkCancel(MSG_QUESTION, "Only one 1D mesh can be displayed.  Delete existing mesh?", &replace);
    if (!replace) return false;
  }
  // Built aside: the project's mesh is replaced only by a whole new one.
  auto mesh = std::make_unique<E1DMeshWASH>();
  // The arc rows are looked up by id for every arc and every arc at a node.
  atts->BuildValueIndex(FK_ARC, "ID");
  bool built = true;
  try {
    addReaches(coverage, atts, *mesh);
    addStructures(coverage, atts, *mesh);
    fmGetCoveragePointsAndLoops(coverage, mesh->riverJunctions, mesh->storageJunctions);
  } catch (const std::exception&) {
    // The failure is noted instead of returned at once, so the index is cleared on this path too.
    // The half-filled mesh is freed with its unique_ptr.
    built = false;
  }
  atts->ClearValueIndex(FK_ARC, "ID");
  if (!built) {
    utMessage(MSG_ERROR, "The 1D mesh could not be built from \"" + coverage->name + "\"; the old mesh is kept.");
    return false;
  }
  // The reference is taken before the move, which leaves the pointer null; the mesh object itself
  // stays at its address.
  E1DMeshWASH& made = *mesh;
  meSet1DMesh(std::move(mesh));
  me1DMeshBuildElevation(made);
  return true;
}

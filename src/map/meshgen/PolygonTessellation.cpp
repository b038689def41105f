/*
 * Takes one polygon from its attributes to a finished scratch mesh. The stages share the state
 * behind myiState(): set up first, given type, sizes and bounds, then read while interior nodes
 * are laid and the boundary and interior strings forced in, and freed on every way out once setup
 * has succeeded. Size datasets are bound through untyped pointers in the polygon's attributes,
 * which are checked against the live scatter sets before use. A failure or Escape in one stage
 * skips the later ones.
 */
#include "map/meshgen/PolygonTessellation.h"

#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "data/materials/MaterialList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/edit/BreaklineInsertion.h"
#include "geom/mesh/edit/MeshTriangulation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "map/features/FeatureRecords.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshCompletion.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/meshgen/Paving.h"
#include "platform/UserInterface.h"

namespace {

void step(const char* text) {
  if (meiShowPolygonSteps()) userInterface().setStatusBarMessage(text, 1);
}

bool sized(int type) { return type == MESH_TESSELLATE_SIZED || type == MESH_PAVE_SIZED; }
bool paved(int type) { return type == MESH_PAVE || type == MESH_PAVE_SIZED; }

// Whether the set is still one of the 2D scatter sets (a deleted set leaves a stale binding).
bool isScatterSet(const scatterrec* set) {
  // Compares addresses only and reads nothing through the pointer, so a stale or null one can be
  // tested.
  for (const scatterrec* s = scGet2DScatterList().head; s; s = s->next)
    if (s == set) return true;
  return false;
}

// Reads the set, so isScatterSet must have accepted it first. A null dataset is never found.
bool holdsDataSet(const scatterrec& set, const functionrec* dataSet) {
  for (const functionrec* d = set.points.scalars.head(); d; d = d->next.get())
    if (d == dataSet) return true;
  return false;
}

}  // namespace

bool meiSizeDatasetExists(const fpolyproprec& attributes) {
  const auto* set = static_cast<const scatterrec*>(attributes.sources[0]);
  return isScatterSet(set) && holdsDataSet(*set, static_cast<const functionrec*>(attributes.sources[2]));
}

void meiBindSizeDataset(fpolyproprec& attributes) {
  if (!sized(attributes.meshType)) return;
  scatterrec* active = scGetActiveScatterSet(scGet2DScatterList());
  const functionrec* activeDataSet = active ? active->points.scalars.GetActive(true) : nullptr;
  // Tested before the bound set is looked at, so an earlier binding is cleared too. Both sized
  // types fall back to MESH_TESSELLATE, the paved one included.
  if (!activeDataSet) {
    for (const void*& source : attributes.sources) source = nullptr;
    attributes.meshType = MESH_TESSELLATE;
    return;
  }
  // A set bound before keeps its dataset while that is still one of its datasets.
  auto* set = static_cast<scatterrec*>(const_cast<void*>(attributes.sources[0]));
  if (!isScatterSet(set)) set = nullptr;
  const functionrec* dataSet = static_cast<const functionrec*>(attributes.sources[2]);
  if (!set) {
    set = active;
    dataSet = activeDataSet;
  } else if (!holdsDataSet(*set, dataSet)) {
    dataSet = set->points.scalars.GetActive(true);
  }
  // Slots 0 and 1 hold the set, slots 2 to 5 the dataset; meiSizeDatasetExists reads slots 0 and
  // 2.
  for (int i = 0; i < 2; ++i) attributes.sources[i] = set;
  for (int i = 2; i < 6; ++i) attributes.sources[i] = dataSet;
  // Only a kept set that lost its dataset and has no active one gets here with null.
  if (!dataSet) attributes.meshType = MESH_TESSELLATE;
}

bool meiTessellatePolygon(fpolyrec* polygon, double bias, int typeOverride, meshrec& scratch, coveragerec* coverage) {
  if (!myiSetUpMeshingPolygons(polygon, typeOverride, coverage)) return false;
  EWaitCursor busy;
  busy.Begin();
  step("Preparing for meshing...");
  MeshingState& state = myiState();
  // A bias of exactly 0 is used as given; only negative values take the polygon's factor.
  state.bias = bias < 0.0 ? polygon->props.factor : bias;
  // Can change the polygon's own type, so it comes before state.meshType is read below.
  meiBindSizeDataset(polygon->props);
  // Without sizes the smallest size of all would fill the polygon.
  if (!myiSetMeshType(polygon)) {
    myiFreeMeshingPolygons();
    return false;
  }
  const int type = state.meshType;
  if (sized(type)) {
    myiSetSizeLimitsFromDataset(polygon);
  } else {
    myiComputeBoundarySizes();
  }
  myiComputeBounds();
  bool ok = true;
  // With the quiet flag set no interior points are laid, and the mesh grows from the forced
  // strings alone.
  if (!myiGetQuietFlag()) {
    if (paved(type)) {
      ok = meiPavePolygon(scratch);
      // Rows cross the interior arcs, which paving does not follow.
      if (ok) myiRemoveNodesNearPolygons(scratch);
    } else {
      ok = myiMakeForegroundGrid(scratch);
      if (ok) {
        step("Making foreground mesh...");
        ok = myiMakeForegroundMesh(scratch);
        if (ok) myiRemoveNodesNearPolygons(scratch);
      }
      myiHashTable(false);
    }
  }
  bool escape = false, added = false;
  std::vector<MeshNodeString> boundary, interior;
  if (ok) {
    // Paving lays its rows from the boundary points, so it shows no step of its own for them.
    const char* forcing = paved(type) ? nullptr : "Forcing boundary points into mesh...";
    if (forcing) step(forcing);
    boundary = myiForcePolygonsIntoMesh(state.boundary, scratch, escape, added, forcing);
    // Skipped after an Escape during the boundary, so that one stop ends both.
    if (!escape) interior = myiForcePolygonsIntoMesh(state.interior, scratch, escape, added);
    ok = !escape;
  }
  if (ok) {
    step("Triangulating points...");
    meRetriangulateMeshNodes(scratch);
    // The outside is deleted by the boundary strings, so these are forced in first; the interior
    // strings follow in the mesh that remains.
    fpForceNodeStrings(boundary, scratch);
    step("Deleting geometry outside of polygon...");
    myiDeleteOutsideElements(boundary, scratch);
    if (!interior.empty()) {
      step("Forcing interior features...");
      fpForceNodeStrings(interior, scratch);
    }
    step("Relaxing mesh...");
    elComputeAllCentroids(scratch.elements.head);
    ok = myiImproveMesh(boundary, interior, true, scratch);
    if (ok) {
      // The strings may have gained nodes on their way; the hexagons take theirs back from the forcing.
      for (size_t i = 0; i < boundary.size() && i < state.boundary.size(); ++i) state.boundary[i].nodeString = boundary[i];
      myiFillRefineHexagons(scratch, mlGetDefaultMaterialId());
    }
  }
  // Also reached after a failure or Escape. The scratch mesh is then left as it stands, and only
  // the false result tells the caller.
  myiFreeMeshingPolygons();
  if (meiShowPolygonSteps()) userInterface().clearStatusBarMessage();
  return ok;
}

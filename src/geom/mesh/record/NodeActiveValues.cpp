/*
 * Carries dataset values over to a mesh, as current scalars or as node elevations, and drops
 * arrows that a vector dataset has outdated. Unreadable values leave the mesh untouched.
 */
#include "geom/mesh/record/NodeActiveValues.h"

#include <vector>

#include "core/geometry/TriList.h"
#include "data/DataSet.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"

void noSetNodeScalarsFromActiveFunction(meshrec* mesh) {
  functionrec* active = mesh ? mesh->nodes.scalarDataSets.GetActive(false) : nullptr;
  if (!active) return;
  std::vector<float> values;
  std::vector<unsigned char> flags;
  if (!active->GetShownScalarValues(values, flags)) return;
  mesh->SetCurrentValues(values);
}

void noApplyMeshElevations(meshrec* mesh, functionrec* dataset) {
  if (!mesh || !dataset) return;
  std::vector<float> values;
  std::vector<unsigned char> flags;
  if (!dataset->GetShownScalarValues(values, flags)) return;
  // Values are matched by id, not list position: node 5 takes values[4], and nodes beyond the
  // array keep their z.
  for (noderec* n = mesh->nodes.first.get(); n; n = n->next.get())
    if (n->id >= 1 && n->id <= static_cast<int>(values.size())) n->z = values[n->id - 1];
  // Centroids depend on node coordinates, so they are recomputed after the last z is set.
  elComputeAllCentroids(mesh->elements.head);
}

void noSetNodeVectorsFromActiveFunction(meshrec* mesh) {
  if (mesh && mesh->nodes.vectorDataSets.GetActive(false)) soFreeTriList(mesh->arrows);
}

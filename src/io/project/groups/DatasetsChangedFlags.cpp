/*
 * Sets two marks on the object that a module kind selects: one takes the caller's value, the other
 * is cleared only when a mapped dataset is present. TINs and scatter sets share one path through
 * their vertex list.
 */
#include "io/project/groups/DatasetsChangedFlags.h"

#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"

namespace {

// Any kind other than 0 is looked up as a scatter kind, so callers pass only 0 or a scatter kind;
// null when nothing is active.
vertexlistrec* activeVertices(int moduleKind) {
  if (moduleKind == 0) {
    tinrec* tin = tnGetActiveTin();
    return tin ? &tin->vertices : nullptr;
  }
  scatterrec* set = scGetActiveScatterSet(scGetScatterList(moduleKind));
  return set ? &set->points : nullptr;
}

}  // namespace

void daSetDatasetsChangedFlags(int moduleKind, bool hasMappedDataset, bool value, vertexlistrec* vertices) {
  switch (moduleKind) {
    case 0:
    case SCATTER_KIND_2D:
    case SCATTER_KIND_3D: {
      vertexlistrec* list = vertices ? vertices : activeVertices(moduleKind);
      if (!list) return;
      list->dataSetsCurrent = value;
      if (hasMappedDataset) list->changed = false;
      return;
    }
    case 3:
    case 6: {
      nodelistrec& nodes = (moduleKind == 3 ? me2DMesh() : me3DMesh()).nodes;
      nodes.datasetsCurrent = value;
      if (hasMappedDataset) nodes.elevationPending = false;
      return;
    }
    case kGridModule2D:
    case kGridModule3D:
      // A grid keeps its elevations in its nodes: no elevation dataset is rebuilt for it.
      geGrid(moduleKind == kGridModule2D).dataBound = value ? 1 : 0;
      return;
    default:
      return;
  }
}

/*
 * Rebuilds a polygon's property block from fresh defaults, the default material and the active 2D
 * scatter set with its dataset.
 */
#include "map/features/MeshPolygonBlock.h"

#include "data/materials/MaterialList.h"
#include "geom/scatter/ScatterSet.h"
#include "map/features/FeatureRecords.h"

void feiInitMeshPolygonModelBlock(fpolyproprec& block) {
  fpolyproprec defaults;
  // Carried over because assigning the whole block below would otherwise null these pointers.
  for (int i = 0; i < 4; ++i) defaults.cellArrays[i] = block.cellArrays[i];
  defaults.cellCount = block.cellCount;
  defaults.materialId = mlGetDefaultMaterialId();
  if (scatterrec* set = scGetActiveScatterSet(scGet2DScatterList()))
    if (const functionrec* dataSet = set->points.scalars.GetActive(true)) {
      for (int i = 0; i < 2; ++i) defaults.sources[i] = set;
      for (int i = 2; i < 6; ++i) defaults.sources[i] = dataSet;
    }
  block = defaults;
}

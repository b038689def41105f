#include "data/ObjectSizes.h"

#include "data/DataSetOwner.h"

namespace {

int (*samplePointCounter)() = nullptr;

}  // namespace

void fnSetSamplePointCounter(int (*count)()) { samplePointCounter = count; }

void fnGetShapeSizes(int objectType, const DataSetOwnerShape& shape, int& numValues, int& numActive) {
  if (!shape.isGrid) {
    numValues = shape.numPoints;
    numActive = shape.numCells;
    return;
  }
  const int layers = objectType == OBJECT_GRID3D ? shape.nk : 0;
  const int cells = shape.ni * shape.nj * (objectType == OBJECT_GRID3D ? shape.nk : 1);
  const int nodes = (shape.ni + 1) * (shape.nj + 1) * (layers + 1);
  numValues = shape.cellCentred ? cells : nodes;
  numActive = cells;
}

void fnGetObjectSizes(int objectType, int& numValues, int& numActive) {
  // Every sample point of every borehole carries one value and one flag.
  if (objectType == OBJECT_BOREHOLES) {
    if (samplePointCounter) numValues = numActive = samplePointCounter();
    return;
  }
  const bool layerOfGrid = objectType == OBJECT_GRID3D_LAYER;
  const EDataSetOwner* owner = fnGetDataSetOwner(layerOfGrid ? OBJECT_GRID3D : objectType);
  if (!owner) return;
  switch (objectType) {
    case OBJECT_TIN: case OBJECT_MESH2D: case OBJECT_GRID2D: case OBJECT_SCAT2D:
    case OBJECT_MESH3D: case OBJECT_GRID3D: case OBJECT_SCAT3D: case OBJECT_GRID3D_LAYER:
      // A layer of the 3D grid sizes like a 2D grid of the same rows and columns.
      fnGetShapeSizes(layerOfGrid ? OBJECT_GRID2D : objectType, owner->GetShape(), numValues, numActive);
      return;
    default:
      return;
  }
}

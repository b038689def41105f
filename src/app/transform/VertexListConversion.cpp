/*
 * Moves a vertex list through a conversion run and can turn the resulting z values into a new
 * active dataset.
 */
#include "app/transform/VertexListConversion.h"

#include <string>

#include "app/transform/ElevationDatasetName.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"

void gnConvertVertexList(vertexlistrec& list, PointConversionRun& run) {
  for (vertexrec* vertex = list.head; vertex && run.Ok(); vertex = vertex->next)
    run.Convert(vertex->x, vertex->y, vertex->z);
  // Done after a failure as well, because the vertices before it have moved.
  vrForgetExtents(list);
}

bool gnRebuildElevationDataset(vertexlistrec& list, int ownerKind, ETreeItem* parent) {
  std::string name;
  if (!gnNewElevationDatasetName(list.scalars, name)) return false;
  // The scalars have to hold the new z before the dataset is built from them.
  for (vertexrec* vertex = list.head; vertex; vertex = vertex->next)
    vertex->scalarValue = static_cast<float>(vertex->z);
  functionrec* elevations = vrBuildFuncFromScalars(list, name, ownerKind, parent);
  if (!elevations) return false;
  list.scalars.SetActive(elevations);
  return true;
}

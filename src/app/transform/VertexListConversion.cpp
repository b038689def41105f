#include "app/transform/VertexListConversion.h"

#include <set>
#include <string>

#include "base/text/UniqueName.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"

void gnConvertVertexList(vertexlistrec& list, PointConversionRun& run) {
  for (vertexrec* vertex = list.head; vertex && run.Ok(); vertex = vertex->next)
    run.Convert(vertex->x, vertex->y, vertex->z);
  vrForgetExtents(list);
}

bool gnRebuildElevationDataset(vertexlistrec& list, int ownerKind, ETreeItem* parent) {
  functionrec* active = list.scalars.GetActive(false);
  if (!active) return false;
  std::set<std::string> names;
  for (functionrec* dataset = list.scalars.head(); dataset; dataset = dataset->next.get())
    names.insert(dataset->GetName());
  std::string name = active->GetName();
  utMakeUniqueName(names, name);
  for (vertexrec* vertex = list.head; vertex; vertex = vertex->next)
    vertex->scalarValue = static_cast<float>(vertex->z);
  functionrec* elevations = vrBuildFuncFromScalars(list, name, ownerKind, parent);
  if (!elevations) return false;
  list.scalars.SetActive(elevations);
  return true;
}

#include "geom/mesh/record/NodeActiveValues.h"

#include <vector>

#include "core/geometry/TriList.h"
#include "data/DataSet.h"
#include "geom/mesh/record/MeshRecord.h"

void noSetNodeScalarsFromActiveFunction(meshrec* mesh) {
  functionrec* active = mesh ? mesh->nodes.scalarDataSets.GetActive(false) : nullptr;
  if (!active) return;
  std::vector<float> values;
  std::vector<unsigned char> flags;
  if (!active->GetShownScalarValues(values, flags)) return;
  mesh->SetCurrentValues(values);
}

void noSetNodeVectorsFromActiveFunction(meshrec* mesh) {
  if (mesh && mesh->nodes.vectorDataSets.GetActive(false)) soFreeTriList(mesh->arrows);
}

#include "io/datafiles/dataset/DatasetsReadFollowUp.h"

#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/NodeList.h"
#include "geom/grid/Grid2DNodeScalars.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "io/project/groups/DatasetsChangedFlags.h"

namespace {

// The nodes' z from the dataset's current step, each by its id; nothing when the step does not read.
void setNodeElevations(nodelistrec& nodes, functionrec& dataset) {
  std::vector<float> values;
  std::vector<unsigned char> flags;
  if (!dataset.GetScalarValues(dataset.GetCurrentTimestep(), values, flags)) return;
  for (noderec* node = nodes.first.get(); node; node = node->next.get())
    if (node->id >= 1 && node->id <= static_cast<int>(values.size())) node->z = values[node->id - 1];
}

}  // namespace

void daFollowDatasetsRead(int objectType, bool fileMapped) {
  EDataSetOwner* owner = fnGetDataSetOwner(objectType);
  if (!owner) return;
  functionrec* mapped = owner->GetScalarDataSetList().secondActive();
  // Module kinds follow the object types but for the TIN module (0).
  daSetDatasetsChangedFlags(objectType == OBJECT_TIN ? 0 : objectType, mapped != nullptr, true);
  if (!mapped) return;
  if (objectType == OBJECT_TIN && fileMapped) tnApplyElevationDataset(mapped, nullptr);
  if (objectType == OBJECT_MESH2D) setNodeElevations(me2DMesh().nodes, *mapped);
  if (objectType == OBJECT_GRID2D) noApply2DGridElevations(mapped);
  if (objectType == OBJECT_SCAT2D) scAddDataSet(mapped, nullptr);
}

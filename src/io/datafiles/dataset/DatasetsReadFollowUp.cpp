#include "io/datafiles/dataset/DatasetsReadFollowUp.h"

#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "io/project/groups/DatasetsChangedFlags.h"

void daFollowDatasetsRead(int objectType) {
  EDataSetOwner* owner = fnGetDataSetOwner(objectType);
  if (!owner) return;
  functionrec* mapped = owner->GetScalarDataSetList().secondActive();
  // Module kinds follow the object types but for the TIN module (0).
  daSetDatasetsChangedFlags(objectType == OBJECT_TIN ? 0 : objectType, mapped != nullptr, true);
  if (!mapped) return;
  if (objectType == OBJECT_TIN) tnApplyElevationDataset(mapped, nullptr);
  if (objectType == OBJECT_SCAT2D) scAddDataSet(mapped, nullptr);
}

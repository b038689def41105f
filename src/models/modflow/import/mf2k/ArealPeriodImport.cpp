/*
 * Stores a stress period's areal arrays and reuse flags in the model data. An array is read before
 * anything is changed, so a failed read leaves the period's flag and values alone.
 */
#include "models/modflow/import/mf2k/ArealPeriodImport.h"

#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"

void mf2kSetArealReuse(int period, int kind, bool reuse) {
  if (EMfModelData* data = mfModelData().get()) data->SetArealUseLast(period, kind, reuse);
}

bool mf2kReadArealArray(const mf2kpackagefile& in, int period, int kind) {
  mfRealLayer layer;
  double multiplier = 1.0;
  if (!in.realLayer(layer, multiplier)) return false;
  mf2kSetArealReuse(period, kind, false);
  if (EMfModelData* data = mfModelData().get()) data->SetArealPeriodArray(period, kind, layer, multiplier);
  return true;
}

/*
 * Passes every call on to the callbacks last installed, which all sit in one function-local
 * static. A callback left empty makes its call fail, do nothing or answer a fallback, instead of
 * throwing as an empty std::function would.
 */
#include "models/modflow/ModflowArrays.h"

#include <utility>

namespace {

ModflowArrayAccess& access() {
  static ModflowArrayAccess installed;
  return installed;
}

}  // namespace

void mfSetArrayAccess(ModflowArrayAccess given) { access() = std::move(given); }

bool mfModelExists() {
  if (access().exists) return access().exists();
  return static_cast<bool>(access().getIbound);
}

bool mfGetIboundList(std::vector<int>& ibound) {
  // Cleared first, so that without a callback the caller gets an empty list, not its old values.
  ibound.clear();
  return access().getIbound && access().getIbound(ibound);
}

bool mfGetArray(int array, std::vector<double>& values) {
  values.clear();
  return access().getArray && access().getArray(array, values);
}

void mfSetArray(int array, const std::vector<double>& values) {
  if (access().setArray) access().setArray(array, values);
}

int mfGetLayerGeometryFlag() { return access().layerGeometryFlag ? access().layerGeometryFlag() : 1; }

functionrec* mfGetStartingHeadsDataSet() {
  return mfModelExists() && access().startingHeadsDataSet ? access().startingHeadsDataSet() : nullptr;
}

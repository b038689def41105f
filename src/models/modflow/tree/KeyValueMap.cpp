#include "models/modflow/tree/KeyValueMap.h"

#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/tree/ModflowTreeItems.h"

int mfArrayParameterType(int arrayId) {
  switch (arrayId) {
    case kArrayHydraulicConductivity:
    case kArrayHorizontalK: return 0;
    case kArrayHorizontalAnisotropy: return 1;
    case kArrayVerticalK: return 2;
    case kArrayVerticalAnisotropy: return 3;
    case kArraySpecificStorage: return 4;
    case kArraySpecificYield: return 5;
    case kArrayRechargeRate: return 8;
    case kArrayEtRate: return 11;
    default: return -1;
  }
}

void ptBuildKeyValueMap(const ETreeItemArray& node, KeyValueMap& map) {
  map.clear();
  if (mfArrayParameterType(node.GetArrayId()) < 0) return;
}

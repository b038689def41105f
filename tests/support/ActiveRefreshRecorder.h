#pragma once
// The module kinds whose active scalar dataset was refreshed, recorded from the first call on (the
// recorder installs itself once and refreshes nothing itself).
#include <vector>

#include "data/tools/items/DataSetItems.h"

inline std::vector<int>& refreshedScalarModuleKinds() {
  static std::vector<int> refreshed;
  static const bool installed = [] {
    fnAddActiveRefresh([](bool vector, int moduleKind) {
      if (!vector) refreshed.push_back(moduleKind);
      return false;
    });
    return true;
  }();
  (void)installed;
  return refreshed;
}

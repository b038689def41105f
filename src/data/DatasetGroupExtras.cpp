/*
 * Holds one shared hook pair in a function-local static, built on first use, so even early callers
 * find it.
 */
#include "data/DatasetGroupExtras.h"

#include <utility>

namespace {
ScalarDatasetGroupExtras& extras() {
  static ScalarDatasetGroupExtras hooks;
  return hooks;
}
}  // namespace

void daSetScalarDatasetGroupExtras(ScalarDatasetGroupExtras hooks) { extras() = std::move(hooks); }
const ScalarDatasetGroupExtras& daGetScalarDatasetGroupExtras() { return extras(); }

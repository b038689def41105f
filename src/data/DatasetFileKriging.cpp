/*
 * Holds one process-wide set of hooks in a function-local static; installing replaces the whole
 * set at once.
 */
#include "data/DatasetFileKriging.h"

#include <utility>

namespace {
DatasetFileKrigingHooks& hooks() {
  static DatasetFileKrigingHooks installed;
  return installed;
}
}  // namespace

void fnSetDatasetFileKrigingHooks(DatasetFileKrigingHooks installed) { hooks() = std::move(installed); }
const DatasetFileKrigingHooks& fnGetDatasetFileKrigingHooks() { return hooks(); }

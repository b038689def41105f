#include "geom/tin/VertexDataSets.h"

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/tools/ElevationDataSetFile.h"
#include "data/tree/TreeKinds.h"
#include "geom/tin/Tin.h"

namespace {

constexpr const char* BUILDER = "vrBuildVertexElevationFunction";

// The dataset header names the TIN the values belong to: the one whose list this is, else the
// active TIN, else a new identity.
Guid ownerGuid(const vertexlistrec& list) {
  for (const tinrec* tin = tnGetFirstTin(); tin; tin = tin->next) {
    if (&tin->vertices == &list) return tin->guid;
  }
  if (const tinrec* active = tnGetActiveTin()) return active->guid;
  return newGuid();
}

bool currentStep(functionrec* dataset, int& step) {
  if (!dataset || dataset->GetNumTimesteps() < 1) return false;
  step = dataset->GetCurrentTimestep();
  return step >= 0;
}

}  // namespace

void vrBuildVertexElevationFunction(vertexlistrec& list, ETreeItem* parent) {
  vrNumberVertices(list);
  const int n = list.count;
  // Everything that can fail comes before the old dataset is emptied, so a failure keeps it.
  std::vector<float> values;
  try {
    values.assign(static_cast<std::size_t>(n), 0.0f);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(BUILDER);
    return;
  }
  const std::string path = ioUniqueFileName();
  FilePtr file = fnOpenElevationFile(path, OBJECT_TIN, BUILDER);
  if (!file) return;

  bool created = false;
  functionrec* dataset = fnPrepareElevationDataSet(list.scalars, MK_TIN, "default", n, n, created, parent);
  if (!dataset) {
    file.reset();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return;
  }
  dataset->SetFilePath(path);
  if (created) list.vectors.setSecondActive(list.vectors.head());

  double minimum = DBL_MAX, maximum = -DBL_MAX;
  for (vertexrec* v = list.head; v; v = v->next) {
    const float value = static_cast<float>(v->z);
    v->scalarValue = value;
    values[v->id - 1] = value;
    minimum = std::min(minimum, double(value));
    maximum = std::max(maximum, double(value));
  }
  if (!fnWriteElevationStep(*dataset, file.get(), values, {}, minimum, maximum, ownerGuid(list))) return;
  list.dataSetsCurrent = true;
  list.scalars.SetActive(dataset);
  vrSetElevationUpdateFlag(false);
}

void vrLoadScalarsFromFunction(vertexlistrec& list, functionrec* dataset) {
  if (!dataset) {
    for (vertexrec* v = list.head; v; v = v->next) v->scalarValue = 0.0f;
    return;
  }
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!dataset->GetScalarValues(dataset->GetCurrentTimestep(), values, active) || values.empty()) return;
  for (vertexrec* v = list.head; v; v = v->next) {
    const auto k = static_cast<std::size_t>(v->id - 1);
    if (v->id < 1 || k >= values.size()) continue;
    if (k < active.size()) {
      v->flags = static_cast<unsigned char>(active[k] ? v->flags | VERTEX_ACTIVE : v->flags & ~VERTEX_ACTIVE);
    }
    v->scalarValue = values[k];
  }
}

void vrLoadActiveScalars(vertexlistrec& list) { vrLoadScalarsFromFunction(list, list.scalars.GetActive(true)); }

void vrLoadActiveVectors(vertexlistrec& list) {
  functionrec* dataset = list.vectors.head() ? list.vectors.GetActive(true) : nullptr;
  if (!dataset) return;
  std::vector<EVector3f> vectors;
  std::vector<unsigned char> active;
  if (!dataset->GetVectorValues(dataset->GetCurrentTimestep(), vectors, active)) return;
  for (vertexrec* v = list.head; v; v = v->next) {
    const auto k = static_cast<std::size_t>(v->id - 1);
    if (v->id < 1 || k >= vectors.size()) continue;
    v->vectorValue[0] = vectors[k].x;
    v->vectorValue[1] = vectors[k].y;
    v->vectorValue[2] = vectors[k].z;
  }
}

void vrSetZFromFunction(functionrec* dataset, vertexlistrec& list) {
  int step = 0;
  if (!currentStep(dataset, step)) return;
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!dataset->GetScalarValues(step, values, active)) return;
  for (vertexrec* v = list.head; v; v = v->next) {
    const auto k = static_cast<std::size_t>(v->id - 1);
    if (v->id >= 1 && k < values.size()) v->z = values[k];
  }
}

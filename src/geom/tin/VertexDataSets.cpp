/*
 * Carries values between vertices and datasets under one rule: the vertex with id k has its value
 * at index k - 1. The two builders number the vertices first, gather a float array with its range
 * and pass both to the file writer. The loaders go the other way and take the ids as they stand,
 * leaving a vertex alone when its id falls outside the array, so ids changed since the dataset was
 * built would bring values to the wrong vertices.
 */
#include "geom/tin/VertexDataSets.h"

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "data/DataSet.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/tools/ElevationDataSetFile.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/tin/Tin.h"

namespace {

constexpr const char* BUILDER = "vrBuildVertexElevationFunction";

// The dataset header names the TIN the values belong to: the one whose list this is, else the
// active TIN, else a new identity.
Guid ownerGuid(const vertexlistrec& list) {
  for (const tinrec* tin = tnGetFirstTin(); tin; tin = tin->next) {
    // The list is recognised by its address, so a list that is not itself a TIN's member gets the
    // active TIN's identity.
    if (&tin->vertices == &list) return tin->guid;
  }
  if (const tinrec* active = tnGetActiveTin()) return active->guid;
  return newGuid();
}

// The value of every vertex at its id - 1 and their range; the vertices must be numbered 1..n.
struct VertexValues {
  std::vector<float> values;
  // The limits start the wrong way round so that the first value replaces both.
  double minimum = DBL_MAX, maximum = -DBL_MAX;
};

bool allocateValues(VertexValues& result, int n, const char* builder) {
  try {
    result.values.assign(static_cast<std::size_t>(n), 0.0f);
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory(builder);
    return false;
  }
}

template <class ValueOf>
void fillValues(VertexValues& result, vertexlistrec& list, ValueOf valueOf) {
  for (vertexrec* v = list.head; v; v = v->next) {
    // The range is taken from the value already narrowed to float, so it matches the stored
    // numbers exactly. The callback gets the vertex by reference and may change it. The index is
    // not checked, which is why both callers number the list and size the array from its count.
    const float value = valueOf(*v);
    result.values[v->id - 1] = value;
    result.minimum = std::min(result.minimum, double(value));
    result.maximum = std::max(result.maximum, double(value));
  }
}

bool currentStep(functionrec* dataset, int& step) {
  // A dataset without time steps is refused before its current step is asked for; a negative step
  // counts as none.
  if (!dataset || dataset->GetNumTimesteps() < 1) return false;
  step = dataset->GetCurrentTimestep();
  return step >= 0;
}

}  // namespace

void vrBuildVertexElevationFunction(vertexlistrec& list, ETreeItem* parent) {
  vrNumberVertices(list);
  const int n = list.count;
  // Everything that can fail comes before the old dataset is emptied, so a failure keeps it.
  VertexValues values;
  if (!allocateValues(values, n, BUILDER)) return;
  const std::string path = ioUniqueFileName();
  FilePtr file = fnOpenElevationFile(path, OBJECT_TIN, BUILDER);
  if (!file) return;

  bool created = false;
  functionrec* dataset = fnPrepareElevationDataSet(list.scalars, MK_TIN, "default", n, n, created, parent);
  if (!dataset) {
    // The file is released before it is removed, since some platforms refuse to delete an open
    // file. The error code overload keeps a failed removal from throwing.
    file.reset();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return;
  }
  dataset->SetFilePath(path);
  if (created) list.vectors.setSecondActive(list.vectors.head());

  // The assignment inside the return stores z as the vertex's scalar value and hands the same
  // float to the array, so vertices and dataset agree.
  fillValues(values, list, [](vertexrec& v) { return v.scalarValue = static_cast<float>(v.z); });
  if (!fnWriteElevationStep(*dataset, file.get(), values.values, {}, values.minimum, values.maximum,
                            ownerGuid(list))) {
    // On a failed write the list is not marked current, the active dataset is not switched and the
    // elevation flag is left as it was, though the vertices' scalar values have already been
    // replaced.
    return;
  }
  list.dataSetsCurrent = true;
  list.scalars.SetActive(dataset);
  // Clears the flag that adding a vertex or dropping the datasets raises.
  vrSetElevationUpdateFlag(false);
}

functionrec* vrBuildFuncFromScalars(vertexlistrec& list, const std::string& name, int ownerKind, ETreeItem* parent) {
  constexpr const char* builder = "vrBuildFuncFromScalars";
  vrNumberVertices(list);
  const int n = list.count;
  VertexValues values;
  if (!allocateValues(values, n, builder)) return nullptr;
  EDataSetNodePool pool;
  functionrec* dataset = fnNewFunction(list.scalars, pool.Make(false), parent ? parent : ptGetModuleRoot(ownerKind));
  if (!dataset) return nullptr;
  dataset->SetName(name);
  dataset->valueKind = VALUE_KIND_SCALAR;
  dataset->SetNumValues(n);
  dataset->SetNumActive(n);
  // fnInitializeBinaryFile tells of its own failure; the dataset then has no values.
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, fnGetBinaryObjectType(ownerKind), dataset->GetFilePath(), 4);
  // A null result therefore means that no dataset was made; a dataset without a file is still
  // returned.
  if (!file) return dataset;
  fillValues(values, list, [](vertexrec& v) { return v.scalarValue; });
  // Only a TIN is looked up through its vertex list; for the other kinds the identity comes from
  // the owner kind.
  const Guid owner = ownerKind == MK_TIN ? ownerGuid(list) : fnGetOwnerGuid(ownerKind);
  if (fnWriteElevationStep(*dataset, file.get(), values.values, {}, values.minimum, values.maximum, owner)) {
    list.dataSetsCurrent = true;
  }
  return dataset;
}

void vrLoadScalarsFromFunction(vertexlistrec& list, functionrec* dataset) {
  if (!dataset) {
    for (vertexrec* v = list.head; v; v = v->next) v->scalarValue = 0.0f;
    return;
  }
  std::vector<float> values;
  std::vector<unsigned char> active;
  // An unreadable or empty step leaves the vertices as they are, unlike a null dataset, which
  // zeroes them.
  if (!dataset->GetShownScalarValues(values, active) || values.empty()) return;
  for (vertexrec* v = list.head; v; v = v->next) {
    const auto k = static_cast<std::size_t>(v->id - 1);
    // With 100 values, ids 1 to 100 are served from indices 0 to 99. An id of 0 would wrap to a
    // huge index and is skipped, as is 101.
    if (v->id < 1 || k >= values.size()) continue;
    // The flags may be fewer than the values or absent; a vertex beyond them keeps its active bit
    // but still gets its value.
    if (k < active.size()) {
      v->flags = static_cast<unsigned char>(active[k] ? v->flags | VERTEX_ACTIVE : v->flags & ~VERTEX_ACTIVE);
    }
    v->scalarValue = values[k];
  }
}

void vrLoadActiveScalars(vertexlistrec& list) { vrLoadScalarsFromFunction(list, list.scalars.GetActive(true)); }

void vrLoadActiveVectors(vertexlistrec& list) {
  // The active dataset is asked for only when the list holds one, so a list without vectors keeps
  // the vertices' vectors untouched.
  functionrec* dataset = list.vectors.head() ? list.vectors.GetActive(true) : nullptr;
  if (!dataset) return;
  std::vector<EVector3f> vectors;
  std::vector<unsigned char> active;
  if (!dataset->GetShownVectorValues(vectors, active)) return;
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
  // Rejects a null dataset too, so the pointer may be used below.
  if (!currentStep(dataset, step)) return;
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!dataset->GetScalarValues(step, values, active)) return;
  for (vertexrec* v = list.head; v; v = v->next) {
    const auto k = static_cast<std::size_t>(v->id - 1);
    // The values are floats, so a z that has been through a dataset keeps about seven significant
    // digits.
    if (v->id >= 1 && k < values.size()) v->z = values[k];
  }
}

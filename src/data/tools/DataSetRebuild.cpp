/*
 * Copies a dataset step by step into a new file and swaps the copy in for the old one. Both public
 * functions run the same template: it finds the list that holds the old dataset, adds a new one
 * there and lets writeSteps fill it. Until the last step is written the old dataset is only read,
 * so a failure needs no more than deleting the new one. After that the node, the roles in the list
 * and, for vectors, the file path are carried over, and what is needed from the old dataset must
 * be taken before it is deleted.
 */
#include "data/tools/DataSetRebuild.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <string>

#include "base/Messages.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "data/DataSetOwner.h"
#include "data/DataSetSteps.h"
#include "data/tree/TreeKinds.h"

namespace {

template <typename Value>
using StepEdit = std::function<void(int, std::vector<Value>&, std::vector<unsigned char>&, timesteprec&)>;

// Removes one suffix at the very end: "Depth (active)" becomes "Depth", while "Depth (active) 2"
// stays.
std::string withoutActiveSuffix(std::string name) {
  static const std::string suffix = " (active)";
  if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
    name.erase(name.size() - suffix.size());
  }
  return name;
}

bool holds(const functionlisttype& list, const functionrec* dataset) {
  for (const functionrec* d = list.head(); d; d = d->next.get())
    if (d == dataset) return true;
  return false;
}

// Boreholes and scatter sets are absent although they carry scalar datasets, so a vector rebuild
// for them ends in null.
bool hasVectorDataSets(int moduleKind) {
  return moduleKind == MK_TIN || moduleKind == MK_MESH2D || moduleKind == MK_GRID2D || moduleKind == MK_MESH3D ||
         moduleKind == MK_GRID3D || moduleKind == MK_MESH1D;
}

// The list that holds the old dataset: its node's, else the object's of the module kind. A dataset
// that list does not hold is refused, so that nothing is added to or deleted from a foreign list.
functionlisttype* owningList(functionrec& old, int moduleKind, bool vector) {
  if (!(vector ? hasVectorDataSets(moduleKind) : fnModuleHasDataSets(moduleKind))) return nullptr;
  functionlisttype* list = old.GetTreeItem() ? old.GetTreeItem()->GetOwnerList() : nullptr;
  if (!list) {
    if (EDataSetOwner* owner = fnGetDataSetOwner(fnGetBinaryObjectType(moduleKind)))
      list = vector ? &owner->GetVectorDataSetList() : &owner->GetScalarDataSetList();
  }
  return list && holds(*list, &old) ? list : nullptr;
}

template <typename Value>
bool writeSteps(functionrec& old, functionrec& made, const RebuildOptions& options, const StepEdit<Value>& edit) {
  constexpr bool vector = isVectorValue<Value>;
  const int nd = options.numValues, nc = options.numCells;
  made.SetNumValues(nd);
  made.SetNumActive(nc);
  made.valueKind = vector ? VALUE_KIND_VECTOR : VALUE_KIND_SCALAR;
  made.guid = old.guid;
  made.headerTag = old.headerTag;
  made.id = old.id;
  made.dataCode = old.dataCode;
  made.SetName(withoutActiveSuffix(old.GetName()));
  made.SetRefTime(old.GetRefTime());
  const int steps = old.GetNumTimesteps();
  // Leaves before fnInitializeBinaryFile, so no file is begun for a dataset without steps.
  if (steps < 1) return false;
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, fnGetBinaryObjectType(options.moduleKind),
                                        made.GetFilePath(), 4);
  if (!file || !fniWriteDataSetHeader(vector,
                                      {nd, nc, made.GetName(), made.GetRefTime(), made.guid, made.headerTag,
                                       fnGetOwnerGuid(options.moduleKind)},
                                      file.get())) {
    return false;
  }
  const int current = std::max(old.GetCurrentTimestep(), 0);
  const timesteprec* currentRecord = nullptr;
  std::vector<Value> values;
  std::vector<unsigned char> flags;
  for (int step = 0; step < steps; ++step) {
    if (!fniReadStep(old, step, values, flags) || values.size() != static_cast<std::size_t>(nd)) return false;
    timesteprec* record = made.NewTimeStep();
    if (!record) return false;
    // Filled before the edit runs, so an edit that returns at once keeps the old step's time and
    // range.
    record->time = old.GetTime(step);
    record->minimum = old.GetTimestepMin(step);
    record->maximum = old.GetTimestepMax(step);
    edit(step, values, flags, *record);
    // Tested after the edit, which may resize the flags: a step takes either none or exactly nc of
    // them.
    if (!flags.empty() && flags.size() != static_cast<std::size_t>(nc)) return false;
    made.minimum = std::min(made.minimum, record->minimum);
    made.maximum = std::max(made.maximum, record->maximum);
    record->filePosition = fniWriteStep(nd, nc, flags, values, record->time, file.get());
    // A position of 0 means the write failed; a real step lies behind the header.
    if (record->filePosition == 0) return false;
    if (step == current) currentRecord = record;
  }
  // Sorting may move the current step to another index, hence the record pointer and not the step
  // number.
  made.SortTimesteps();
  made.SetCurrentTimestepRecord(currentRecord);
  return true;
}

template <typename Value>
functionrec* rebuild(functionrec* old, const RebuildOptions& options, const StepEdit<Value>& edit) {
  constexpr bool vector = isVectorValue<Value>;
  if (!old || options.numValues <= 0) return nullptr;
  functionlisttype* list = owningList(*old, options.moduleKind, vector);
  if (!list) return nullptr;
  // The new dataset belongs to the list from here on, so a failed write has to take it out again
  // through fnDeleteFunction.
  functionrec* made = fnNewFunction(*list, nullptr, nullptr);
  if (!made) return nullptr;
  bool written = false;
  // Running out of memory on a large step counts as a failed write, so the cleanup below still
  // happens.
  try {
    written = writeSteps<Value>(*old, *made, options, edit);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(vector ? "fnReplaceVectorDatasetValues" : "fnReplaceScalarDatasetValues");
  }
  if (!written) {
    fnDeleteFunction(*list, &made);
    return nullptr;
  }
  // Both roles are read while the old dataset is still in the list; after its deletion the
  // comparison would be pointless.
  const bool wasActive = list->GetActive(false) == old;
  const bool wasSecond = list->secondActive() == old;
  made->TakeTreeItemOf(*old);
  const std::string oldPath = old->GetFilePath();
  const bool ownFile = old->loadMode == LOAD_FILE_BACKED;
  // The ZOPA or solution file the values were read from is not the dataset's to delete.
  if (!ownFile) {
    // With an empty path the deletion has no file to remove. The new dataset took its copy of
    // dataCode in writeSteps, so clearing it here does not reach that copy.
    old->SetFilePath({});
    old->dataCode = 0;
  }
  fnDeleteFunction(*list, &old);
  // The old path is free only after the deletion above. A failed rename is no error: the new
  // dataset keeps the path it was written to.
  if (vector && ownFile) {
    std::error_code failed;
    std::filesystem::rename(made->GetFilePath(), oldPath, failed);
    if (!failed) made->SetFilePath(oldPath);
  }
  // With makeActive false the new dataset still becomes active if the old one was.
  if (options.makeActive || wasActive) list->SetActive(made);
  if (wasSecond) list->setSecondActive(made);
  return made;
}

}  // namespace

bool fnModuleHasDataSets(int moduleKind) {
  switch (moduleKind) {
    case MK_TIN:
    case MK_BOREHOLE:
    case MK_MESH2D:
    case MK_GRID2D:
    case MK_SCAT2D:
    case MK_MESH3D:
    case MK_GRID3D:
    case MK_SCAT3D:
    case MK_MESH1D:
      return true;
    default:
      return false;
  }
}

functionrec* fnRebuildScalarDataSet(functionrec* old, const RebuildOptions& options, const ScalarStepEdit& edit) {
  return rebuild<float>(old, options, edit);
}

functionrec* fnRebuildVectorDataSet(functionrec* old, const RebuildOptions& options, const VectorStepEdit& edit) {
  return rebuild<EVector3f>(old, options, edit);
}
